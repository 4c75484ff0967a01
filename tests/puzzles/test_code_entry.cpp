// Code entry on keys: both wrong-entry rules, the glowing hold and the pressed key, the clue,
// and the reveal (after the hold, or at once).
#include "com/puzzles/CodeEntry.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;
using Code = puzzles::CodeEntry;

// code() hands out the addresses of these variables, so a Code sees their current values and they
// must outlive it.
ClipPtr keypad, lastKey;
std::string entry;
// An entry is the names of the tapped keys run together: d1, d2, d2 gives "d1d2d2".
const std::string kCode = "d1d2d2";
const GlowFilter kGlow{Color{0x99, 0xFF, 0x00, 255}, 15, 2};
// A plain function used as handler cannot capture a configuration, so keyHandler finds it here. It
// must be set before the first tap, and it points at a local of the running test.
const Code* active = nullptr;
int holdsEnded = 0;
void keyHandler(Event& e) { puzzles::tap(*active, e); }
void levelHoldEnd() {
    ++holdsEnded;
    puzzles::endHold(*active);
}

class CodeEntry : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        entry.clear();
        holdsEnded = 0;
        symbol("Key", 2);  // 1 released, 2 pressed
        keypad = face({{"d", 3, "Key"}});
    }
    void TearDown() override {
        // These globals would otherwise keep the clips alive past the end of the test.
        keypad = lastKey = nullptr;
        active = nullptr;
        PuzzleTest::TearDown();
    }
    Code code(Code::Wrong wrong, bool hold) {
        // Flag 7 is the clue, without which the right code does not count; flag 8 is set by the
        // solve; a3 is the label the close-up then plays from.
        return {&keypad, 3,    &entry, &kCode, &lastKey, &Globe4::HitProcessArr, 7, 8, 0, "a3", wrong, hold,
                &keyHandler, &kGlow};
    }
    // Taps the keys named by the digits of `keys` ("122" taps d1, d2, d2), letting each hold end.
    void enter(const std::string& keys) {
        for (char k : keys) {
            tap(keypad->child(std::string("d") + k));
            // Just over the 300 ms of a hold, so input is live again for the next key.
            wait(310);
        }
    }
};

struct EntryCase {
    const char* name;
    Code::Wrong wrong;
    std::string keys;
    std::string entryAfter;
    bool solved;
};

TEST_F(CodeEntry, WrongEntriesFollowTheRuleOfTheKeys) {
    // Traced for 2122: under Grow the first d2 stays and the entry can never equal the code again,
    // while under ClearAtOnce d2 is dropped as no start of the code and 122 then solves. In 1122
    // the code stands at the end, but the whole entry has to match.
    const EntryCase cases[] = {
        {"right code", Code::Wrong::Grow, "122", "d1d2d2", true},
        {"right code, clearing rule", Code::Wrong::ClearAtOnce, "122", "d1d2d2", true},
        {"a wrong tap stays until Down", Code::Wrong::Grow, "2122", "d2d1d2d2", false},
        {"a wrong tap clears at once, then the code", Code::Wrong::ClearAtOnce, "2122", "d1d2d2", true},
        {"a wrong tap in the middle clears", Code::Wrong::ClearAtOnce, "13", "", false},
        {"the code at the end of a longer entry", Code::Wrong::Grow, "1122", "d1d1d2d2", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs these two only around the whole test, so each row calls them itself to get a
        // new keypad, an empty entry and unset flags.
        TearDown();
        SetUp();
        setFlag(7);
        const Code cfg = code(c.wrong, true);
        active = &cfg;
        puzzles::arm(cfg);
        enter(c.keys);
        EXPECT_EQ(entry, c.entryAfter);
        EXPECT_EQ(flag(8), c.solved ? 1 : 0);
        EXPECT_FALSE(frozen());
    }
}

TEST_F(CodeEntry, AHoldGlowsWithInputFrozenAndAPressStepsTheKey) {
    setFlag(7);
    const Code hold = code(Code::Wrong::Grow, true);
    active = &hold;
    puzzles::arm(hold);
    tap(keypad->child("d2"));
    EXPECT_TRUE(frozen());
    EXPECT_EQ(keypad->child("d2")->filters.size(), 1u);
    EXPECT_EQ(lastKey, keypad->clip("d2"));
    wait(310);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(keypad->child("d2")->filters.empty());

    entry.clear();
    // Not armed again: the keys still call keyHandler, which reads active, so switching the
    // pointer is enough to change the rule.
    const Code press = code(Code::Wrong::ClearAtOnce, false);
    active = &press;
    tap(keypad->child("d1"));
    EXPECT_FALSE(frozen());
    EXPECT_EQ(keypad->clip("d1")->currentFrame(), 2);
    // The entry would become d1d3, which does not begin the code d1d2d2.
    tap(keypad->child("d3"));  // wrong: every key springs back
    EXPECT_EQ(keypad->clip("d1")->currentFrame(), 1);
    EXPECT_EQ(keypad->clip("d3")->currentFrame(), 1);
    EXPECT_EQ(entry, "");
}

TEST_F(CodeEntry, TheClueKeepsTheCodeAndASolveRevealsAfterTheHold) {
    const Code cfg = code(Code::Wrong::Grow, false);
    active = &cfg;
    puzzles::arm(cfg);
    enter("122");
    EXPECT_EQ(flag(8), 0) << "the clue flag is not set";
    // Under Grow the unrewarded d1d2d2 would stay, and the next taps would only lengthen it.
    entry.clear();
    setFlag(7);
    enter("12");
    // Tapped without enter(), whose wait would run past the hold before the frozen state could be
    // checked.
    tap(keypad->child("d2"));
    EXPECT_EQ(flag(8), 1);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(keypad->child("d1")->buttonMode);
    wait(250);
    EXPECT_EQ(keypad->currentLabel(), "a2");
    // 250 + 60 = 310 ms, just past the hold.
    wait(60);
    EXPECT_TRUE(playingFrom(keypad, "a3"));
    const std::string before = entry;
    tap(keypad->child("d1"));  // unhooked: no more entry
    EXPECT_EQ(entry, before);
}

TEST_F(CodeEntry, ARevealAtOnceLeavesTheHoldToRunOutThroughTheLevel) {
    setFlag(7);
    Code cfg = code(Code::Wrong::Grow, true);
    cfg.revealAtOnce = true;
    cfg.afterHold = &levelHoldEnd;
    active = &cfg;
    puzzles::arm(cfg);
    enter("12");
    // Each of the two taps was followed by 310 ms, so both holds have ended through afterHold.
    EXPECT_EQ(holdsEnded, 2);
    tap(keypad->child("d2"));
    // Checked before any wait: the close-up is already playing while the hold still freezes input.
    EXPECT_TRUE(playingFrom(keypad, "a3"));
    EXPECT_TRUE(frozen());
    wait(310);
    EXPECT_EQ(holdsEnded, 3);
    EXPECT_FALSE(frozen()) << "the hold ends 300 ms after the solving tap, as every hold";
    EXPECT_TRUE(lastKey->filters.empty());
}

TEST_F(CodeEntry, AKeypadClosedDuringTheHoldLeavesInputLiveAndPlaysNothing) {
    setFlag(7);
    const Code cfg = code(Code::Wrong::Grow, true);
    active = &cfg;
    puzzles::arm(cfg);
    enter("12");
    tap(keypad->child("d2"));
    EXPECT_EQ(flag(8), 1);
    ClipPtr closed = keypad;
    closed->parent()->removeChild(closed.get());  // the Down arrow left the zoom meanwhile
    wait(310);
    EXPECT_FALSE(frozen()) << "the hold's release comes with the reveal, close-up or not";
    // Label a3 is frame 3 of this face, so a reveal played on the closed keypad would show 3 or
    // more.
    EXPECT_EQ(closed->currentFrame(), 0);
}

}  // namespace
