// Level 4's keypad (m22) on a fixture close-up of nine keys: the code 3, 4 and 8 in any order
// opens it; a key pressed twice, or one not in the code, starts it again half a second later; the
// marks of right presses stay where they are stored until the Down arrow puts them back.
#include <string>
#include <vector>

#include "com/level4/Level7.h"
#include "support/GameTest.h"

namespace {

using gametest::GameTest;
using gametest::symbolAt;

class Level7Keypad : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        Level7::resetStatics();
        chooseLevel(4);
        lib.add("Key", 2);
        display::SymbolDef& pad = lib.add("Keypad", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}});
        for (int i = 1; i <= 9; ++i) pad.children.push_back(symbolAt("num" + std::to_string(i), "Key", 3, 3));
        keypad = lib.make("Keypad");
        display::Runtime::get().stage().addChild(keypad);
        keypad->gotoAndStop("a3");
        Level7::closeupClip[22] = keypad;
        Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
    }
    void TearDown() override {
        Level7::resetStatics();
        keypad = nullptr;
        GameTest::TearDown();
    }
    display::ClipPtr key(int n) { return keypad->clip("num" + std::to_string(n)); }
    void press(int n) {
        display::Event e{display::EventType::Click};
        e.target = e.currentTarget = key(n).get();
        Level7::LEVEL7_FRAMEMC2_SUB22_M22_numOrderFun(e);
    }
    std::vector<int> storedMarks() { return *Level7::LEVEL7_FRAMEMC2_SUB22_M22_ValueArr[1]; }
    int flag40() { return Globe7::HitProcessArr[40]; }

    display::ClipPtr keypad;
};

TEST_F(Level7Keypad, TheCodeInAnyOrderOpensItAndAWrongKeyStartsItAgain) {
    struct Case {
        std::vector<int> keys;
        bool opens;
    };
    const std::vector<Case> cases = {
        {{8, 3, 4}, true}, {{3, 4, 8}, true}, {{4, 8, 3}, true},
        {{3, 3}, false},   {{3, 5}, false},   {{8, 3, 3}, false}, {{1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        display::Runtime::get().advance(600);  // whatever the last case left to run has run
        keypad->gotoAndStop("a3");
        Globe7::reset_fun();
        Level7::resetKeypad();
        Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
        for (int k : c.keys) press(k);
        EXPECT_EQ(flag40(), c.opens ? 1 : 0);
        if (c.opens) {
            for (int k : c.keys) EXPECT_EQ(key(k)->currentFrame(), 2) << k;  // the pressed keys stay lit
            continue;
        }
        // Half a second later every key is up again and no mark is left: 8, 3, 4 then opens it.
        display::Runtime::get().advance(500);
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(key(k)->currentFrame(), 1) << k;
        EXPECT_EQ(storedMarks(), (std::vector<int>{0, 0, 0, 0}));
        for (int k : {8, 3, 4}) press(k);
        EXPECT_EQ(flag40(), 1);
    }
}

TEST_F(Level7Keypad, ARightPressKeepsItsMarkWhereItIsStored) {
    // The current lists are let go after each right press, never cleared: clearing them would
    // wipe the stored code and marks, and the keypad could never open.
    press(8);
    EXPECT_EQ(storedMarks(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(*Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderArr[1], (std::vector<int>{0, 3, 4, 8}));
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC2_SUB22_M22_ValueTempArr, Level7::LEVEL7_FRAMEMC2_SUB22_M22_ValueArr[1]);
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC2_SUB22_M22_IncCount, 1);
}

TEST_F(Level7Keypad, MarksOutliveTheCloseUpButNotTheDownArrow) {
    press(8);
    // The keypad shown again (a new scene after Home, Yes and Load): the 8 still counts.
    Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
    press(3);
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC2_SUB22_M22_IncCount, 2);
    // The Down arrow puts the working fields back: the keypad starts from nothing.
    Level7::ResetVariableFun();
    Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
    EXPECT_EQ(storedMarks(), (std::vector<int>{0, 0, 0, 0}));
    press(4);
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC2_SUB22_M22_IncCount, 1);
    EXPECT_EQ(flag40(), 0);
}

TEST_F(Level7Keypad, TheDrawerOpensOnlyWhileTheCloseUpIsOnTheScreen) {
    for (int k : {8, 3, 4}) press(k);
    display::Runtime::get().advance(300);
    EXPECT_GE(keypad->currentFrame(), 4);  // played on from "a4"

    Globe7::reset_fun();
    keypad->gotoAndStop("a3");
    Level7::resetKeypad();
    Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
    for (int k : {8, 3, 4}) press(k);
    display::Container* view = keypad->parent();
    view->removeChild(keypad.get());  // the player left the zoom within the 300 ms
    display::Runtime::get().advance(300);
    view->addChild(keypad);
    EXPECT_EQ(keypad->currentFrame(), 3);
    EXPECT_FALSE(keypad->isPlaying());
}

TEST_F(Level7Keypad, AWrongKeyAfterTheCloseUpLeftStillGivesInputBack) {
    buildScreen();
    press(5);
    EXPECT_FALSE(MainClass::MainMC->mouseChildren);
    keypad->parent()->removeChild(keypad.get());
    display::Runtime::get().advance(500);
    EXPECT_TRUE(MainClass::MainMC->mouseChildren);
}

}  // namespace
