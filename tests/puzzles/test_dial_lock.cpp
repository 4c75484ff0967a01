// Dial locks on a fixture close-up of four dials: stepping and wrapping, a wrong setting that
// leaves the lock shut, the right one without its gate, the right one that opens it once (dials
// let go, the nested face closed, input frozen, the close-up playing on 300 ms later), an item
// that leaves the strip, and the face shown again from frame 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Globe/Globe5.h"
#include "com/puzzles/DialLock.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"
#include "support/GameTest.h"

namespace {

using gametest::MemLibrary;
using gametest::symbolAt;

void onDial(display::Event&);

class DialLockTest : public gametest::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        chooseLevel(2);
        lib.add("Dial", 11);
        display::SymbolDef& face = lib.add("Lock", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}});
        for (int i = 1; i <= 4; ++i) face.children.push_back(symbolAt("c" + std::to_string(i), "Dial", 2, 2));
        doc = std::make_shared<display::Clip>();
        display::Runtime::get().stage().addChild(doc);
        MainClass::MainMC = doc;
        closeup = lib.make("Lock");
        doc->addChild(closeup);
        closeup->gotoAndStop("a2");
        lock.closeup = &closeup;
        lock.dials = 4;
        lock.wrap = 11;
        lock.answer = &answer;
        lock.gateFlag = 25;
        lock.changefun = &onDial;
        puzzles::armDials(lock);
    }
    void TearDown() override {
        closeup = doc = nullptr;
        GameTest::TearDown();
    }
    display::ClipPtr dial(int i) { return closeup->clip("c" + std::to_string(i)); }
    bool tap(int i) {
        display::Event e{display::EventType::Click};
        e.currentTarget = e.target = dial(i).get();
        return puzzles::dialTap(lock, e);
    }
    // Taps dial i until it shows frame f (at most one turn); returns whether a tap opened the lock.
    bool setTo(int i, int f) {
        bool opened = false;
        for (int n = 0; n < 11 && dial(i)->currentFrame() != f; ++n) opened = tap(i) || opened;
        return opened;
    }
    bool frozen() const { return !doc->mouseChildren; }
    bool armed(int i) { return dial(i)->buttonMode && dial(i)->hasEventListener(display::EventType::Click, &onDial); }

    MemLibrary lib;
    display::ClipPtr doc, closeup;
    std::vector<int> answer{0, 9, 1, 8, 7};
    puzzles::DialLock lock;
};

void onDial(display::Event&) {}

TEST_F(DialLockTest, EachDialStepsOneFrameAndWrapsBackToOne) {
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(dial(i)->currentFrame(), 1);
        EXPECT_EQ(dial(i)->prop("num"), i);
        EXPECT_TRUE(armed(i));
    }
    for (int n = 2; n <= 10; ++n) {
        tap(2);
        EXPECT_EQ(dial(2)->currentFrame(), n);
    }
    tap(2);  // the wrap frame is never shown
    EXPECT_EQ(dial(2)->currentFrame(), 1);
}

TEST_F(DialLockTest, SettingsThatLeaveTheLockShut) {
    struct Case {
        const char* what;
        std::vector<int> frames;  // dials c1..c4
        bool gate;
    };
    const std::vector<Case> cases = {
        {"one dial off", {9, 1, 8, 6}, true},
        {"the answer turned round", {7, 8, 1, 9}, true},
        {"every dial at its start", {1, 1, 1, 1}, true},
        {"the right setting before its clue has been seen", {9, 1, 8, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globe5::HitProcessArr[25] = c.gate ? 1 : 0;
        puzzles::armDials(lock);
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(setTo(i, c.frames[static_cast<size_t>(i - 1)]));
        display::Runtime::get().advance(400);
        EXPECT_EQ(closeup->currentLabel(), "a2");
        EXPECT_FALSE(frozen());
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(armed(i));
    }
}

TEST_F(DialLockTest, TheRightSettingOpensItOnce) {
    Globe5::HitProcessArr[25] = 1;
    int openings = 0;
    display::wire(closeup, {{"a3", [this, &openings] {
                                 ++openings;
                                 closeup->stop();
                             }}});
    MainClass::DOWNPARENT_CLIP = closeup;
    MainClass::DOWNPARENT_PRESSED = true;
    EXPECT_FALSE(setTo(1, 9));
    EXPECT_FALSE(setTo(2, 1));
    EXPECT_FALSE(setTo(3, 8));
    EXPECT_TRUE(setTo(4, 7));
    // At once: the dials let go, the Down arrow no longer closes a nested face, input is held.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(armed(i));
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(frozen());
    EXPECT_EQ(closeup->currentLabel(), "a2");
    EXPECT_EQ(openings, 0);
    // 300 ms later the close-up plays on from its opening label, once.
    display::Runtime::get().advance(320);
    EXPECT_EQ(closeup->currentLabel(), "a3");
    EXPECT_EQ(openings, 1);
    display::Runtime::get().advance(1000);
    EXPECT_EQ(openings, 1);
}

TEST_F(DialLockTest, AnItemThatOpenedTheWayLeavesTheStripOnSuccess) {
    Globe5::HitProcessArr[25] = 1;
    Globe5::ObjectTakeArr[10] = 1;
    Globe5::array = {10, 4};
    lock.removeItem = 10;
    for (int i = 1; i <= 4; ++i) setTo(i, answer[static_cast<size_t>(i)]);
    EXPECT_EQ(Globe5::array, (std::vector<int>{4}));
}

TEST_F(DialLockTest, AClosedFaceOpensAgainWithEveryDialAtOne) {
    setTo(1, 5);
    setTo(3, 2);
    closeup->gotoAndStop("a1");  // the Down arrow shuts the face: the dials are gone
    closeup->gotoAndStop("a2");
    puzzles::armDials(lock);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(dial(i)->currentFrame(), 1);
}

}  // namespace
