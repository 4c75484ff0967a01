// Code entry on a fixture box of four controls d1..d4 (three frames each): tap dials that keep a
// spoiled entry, keypads that clear at the first wrong key, the clue that must be set, the hold of
// each tap, and the success whose release and reveal come together, also when the box was closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/puzzles/CodeEntry.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"
#include "support/GameTest.h"

namespace {

using gametest::MemLibrary;
using gametest::symbolAt;
using Wrong = puzzles::CodeEntry::Wrong;

class CodeEntryTest : public ::testing::Test {
public:
    static inline CodeEntryTest* self = nullptr;
    static void onTap(display::Event& e) { puzzles::tap(self->code, e); }

    void SetUp() override {
        self = this;
        MainClass::resetStatics();
        lib.add("Key", 3);
        display::SymbolDef& box = lib.add("Box", 30, {{"a1", 1}, {"a2", 2}});
        for (int i = 1; i <= 4; ++i) box.children.push_back(symbolAt("d" + std::to_string(i), "Key", 1, 30));
        lib.add("Doc", 1);
        doc = lib.make("Doc");
        display::Runtime::get().stage().addChild(doc);
        MainClass::MainMC = doc;
    }
    void TearDown() override {
        MainClass::MainMC = nullptr;
        last = closeup = doc = nullptr;
        display::Runtime::get().reset();
        self = nullptr;
    }
    // A fresh box with the clue seen or not, configured with a wrong-entry rule and a hold.
    void fresh(Wrong rule, bool hold, bool clue) {
        if (closeup) doc->removeChild(closeup.get());
        closeup = lib.make("Box");
        doc->addChild(closeup);
        entry.clear();
        flags.assign(10, 0);
        flags[7] = clue ? 1 : 0;
        code = {&closeup, 4, &entry, &answer, &last, &flags, 7, 8, 0, "a2", rule, hold, &onTap, &glowFilter};
        puzzles::arm(code);
    }
    // A tap on control k, and no time passing.
    void tapNow(char k) {
        display::Event e(display::EventType::Click);
        e.currentTarget = closeup->child(std::string("d") + k).get();
        onTap(e);
    }
    void press(const std::string& keys) {
        for (char k : keys) {
            tapNow(k);
            display::Runtime::get().advance(350);
        }
    }
    std::string frames() {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += std::to_string(closeup->clip("d" + std::to_string(i))->currentFrame());
        return out;
    }

    MemLibrary lib;
    display::ClipPtr doc, closeup, last;
    std::string entry, answer = "d1d1d2";
    std::vector<int> flags;
    display::GlowFilter glowFilter{};
    puzzles::CodeEntry code{};
};

struct Entry {
    const char* what;
    Wrong rule;
    bool clue;
    std::string keys;     // the controls pressed, by number
    bool solved;
    std::string entry;    // what is kept
    std::string frames;   // d1..d4's frames after
};

TEST_F(CodeEntryTest, WrongEntriesFollowTheirRule) {
    const std::vector<Entry> cases = {
        {"tap dials: the code opens", Wrong::Grow, true, "112", true, "d1d1d2", "3211"},
        {"tap dials: the same taps in another order keep the spoiled entry", Wrong::Grow, true, "121", false,
         "d1d2d1", "3211"},
        {"tap dials: a dial on its last frame stays there", Wrong::Grow, true, "1111", false, "d1d1d1d1", "3111"},
        {"tap dials: the code before the clue opens nothing, and nothing after it", Wrong::Grow, false, "112", false,
         "d1d1d2", "3211"},
        {"keypad: the code opens", Wrong::ClearAtOnce, true, "112", true, "d1d1d2", "3211"},
        {"keypad: a wrong first key clears at once, itself included", Wrong::ClearAtOnce, true, "3", false, "", "1111"},
        {"keypad: a wrong key after right ones clears them all", Wrong::ClearAtOnce, true, "114", false, "", "1111"},
        {"keypad: the code before the clue does nothing; the next key clears", Wrong::ClearAtOnce, false, "1121",
         false, "", "1111"},
        {"keypad: a fresh start after a clear opens", Wrong::ClearAtOnce, true, "3112", true, "d1d1d2", "3211"},
    };
    for (const Entry& c : cases) {
        fresh(c.rule, false, c.clue);
        press(c.keys);
        EXPECT_EQ(flags[8] == 1, c.solved) << c.what;
        EXPECT_EQ(entry, c.entry) << c.what;
        EXPECT_EQ(frames(), c.frames) << c.what;
    }
}

TEST_F(CodeEntryTest, EachTapIsHeldGlowingWithInputFrozen) {
    fresh(Wrong::Grow, true, true);
    tapNow('1');
    EXPECT_FALSE(doc->mouseChildren);
    EXPECT_EQ(last, closeup->clip("d1"));
    EXPECT_EQ(last->filters.size(), 1u);
    display::Runtime::get().advance(300);
    EXPECT_TRUE(doc->mouseChildren);
    EXPECT_TRUE(last->filters.empty());
}

TEST_F(CodeEntryTest, ASolvedCodeUnhooksItsControlsAndRevealsAfterTheHold) {
    fresh(Wrong::Grow, true, true);
    press("11");
    tapNow('2');
    EXPECT_EQ(flags[8], 1);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(closeup->child("d" + std::to_string(i))->hasEventListener(display::EventType::Click, &onTap));
    EXPECT_FALSE(doc->mouseChildren);
    display::Runtime::get().advance(300);
    // The hold's release and the reveal in one go: the glow is off and the box plays from "a2".
    EXPECT_TRUE(last->filters.empty());
    EXPECT_GE(closeup->currentFrame(), 2);
    EXPECT_TRUE(closeup->isPlaying());
}

TEST_F(CodeEntryTest, ABoxClosedDuringTheHoldLeavesInputLiveAndPlaysNothing) {
    fresh(Wrong::Grow, true, true);
    press("11");
    tapNow('2');
    display::ClipPtr box = closeup;
    doc->removeChild(box.get());  // the Down arrow left the zoom meanwhile
    display::Runtime::get().advance(300);
    EXPECT_TRUE(doc->mouseChildren);
    EXPECT_EQ(box->currentFrame(), 0);
}

}  // namespace
