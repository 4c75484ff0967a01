// Codes on keys: both wrong-entry rules, the glow and press feedback, the gate, and the success.
#include "com/puzzles/CodeEntry.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;
using Code = puzzles::CodeEntry;

ClipPtr keypad, lastKey;
std::string entry;
const std::string kCode = "d1d2d2";
const GlowFilter kGlow{Color{0x99, 0xFF, 0x00, 255}, 15, 2};
const Code* active = nullptr;
void keyHandler(Event& e) { puzzles::codeTap(*active, e); }

class CodeEntry : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        entry.clear();
        symbol("Key", 2);  // 1 released, 2 pressed
        keypad = face({{"d", 3, "Key"}});
    }
    void TearDown() override {
        keypad = lastKey = nullptr;
        active = nullptr;
        PuzzleTest::TearDown();
    }
    Code code(Code::Wrong wrong, Code::Feedback feedback) {
        return {.closeup = &keypad, .keys = 3, .entry = &entry, .code = &kCode, .lastKey = &lastKey,
                .handler = &keyHandler, .wrong = wrong, .feedback = feedback, .glow = &kGlow, .gateFlag = 7,
                .solvedFlag = 8, .successDelayMs = 300};
    }
    // Taps the keys named by the digits of `keys` ("122" taps d1, d2, d2), letting each glow end.
    void enter(const std::string& keys) {
        for (char k : keys) {
            tap(keypad->child(std::string("d") + k));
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

TEST_F(CodeEntry, WrongEntriesFollowTheRuleOfTheKeypad) {
    const EntryCase cases[] = {
        {"right code", Code::Wrong::KeepUntilDown, "122", "d1d2d2", true},
        {"right code, clearing rule", Code::Wrong::ClearAtOnce, "122", "d1d2d2", true},
        {"a wrong tap stays until Down", Code::Wrong::KeepUntilDown, "2122", "d2d1d2d2", false},
        {"a wrong tap clears at once, then the code", Code::Wrong::ClearAtOnce, "2122", "d1d2d2", true},
        {"a wrong tap in the middle clears", Code::Wrong::ClearAtOnce, "13", "", false},
        {"the code at the end of a longer entry", Code::Wrong::KeepUntilDown, "1122", "d1d1d2d2", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        setFlag(7);
        const Code cfg = code(c.wrong, Code::Feedback::Glow);
        active = &cfg;
        puzzles::armCode(cfg);
        enter(c.keys);
        EXPECT_EQ(entry, c.entryAfter);
        EXPECT_EQ(flag(8), c.solved ? 1 : 0);
    }
}

TEST_F(CodeEntry, GlowHoldsInputForItsTimeAndPressStepsTheKey) {
    setFlag(7);
    const Code glow = code(Code::Wrong::KeepUntilDown, Code::Feedback::Glow);
    active = &glow;
    puzzles::armCode(glow);
    tap(keypad->child("d2"));
    EXPECT_TRUE(frozen());
    EXPECT_EQ(keypad->child("d2")->filters.size(), 1u);
    EXPECT_EQ(lastKey, keypad->clip("d2"));
    wait(310);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(keypad->child("d2")->filters.empty());

    entry.clear();
    const Code press = code(Code::Wrong::ClearAtOnce, Code::Feedback::Press);
    active = &press;
    tap(keypad->child("d1"));
    EXPECT_FALSE(frozen());
    EXPECT_EQ(keypad->clip("d1")->currentFrame(), 2);
    tap(keypad->child("d3"));  // wrong: every key springs back
    EXPECT_EQ(keypad->clip("d1")->currentFrame(), 1);
    EXPECT_EQ(keypad->clip("d3")->currentFrame(), 1);
    EXPECT_EQ(entry, "");
}

TEST_F(CodeEntry, TheGateKeepsTheCodeAndASolveLetsTheKeysGo) {
    const Code cfg = code(Code::Wrong::KeepUntilDown, Code::Feedback::Press);
    active = &cfg;
    puzzles::armCode(cfg);
    enter("122");
    EXPECT_EQ(flag(8), 0) << "the gate flag is not set";
    entry.clear();
    setFlag(7);
    enter("12");
    tap(keypad->child("d2"));
    EXPECT_EQ(flag(8), 1);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(keypad->child("d1")->buttonMode);
    wait(310);
    EXPECT_TRUE(playingFrom(keypad, "a3"));
    const std::string before = entry;
    tap(keypad->child("d1"));  // unhooked: no more entry
    EXPECT_EQ(entry, before);
}

TEST_F(CodeEntry, ASolvedCodeIsNotTakenAgain) {
    setFlag(7);
    setFlag(8);
    const Code cfg = code(Code::Wrong::KeepUntilDown, Code::Feedback::Press);
    active = &cfg;
    puzzles::armCode(cfg);
    enter("122");
    wait(400);
    EXPECT_EQ(keypad->currentLabel(), "a2");
}

}  // namespace
