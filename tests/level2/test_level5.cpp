// Level 2's script on its drawn scene (content/level2.json and the main timeline), in strict mode:
// every view, every hotspot zoomed and closed and every window close-up, in several states of the
// record, reach only children the scene has; each dial lock stays shut on a wrong setting and
// opens once on the right one; the crank shows in the clockwork's picture only once turned out;
// the plane's tow line is off once the crank is in the door.
#include <string>
#include <vector>

#include "Globe/Globe5.h"
#include "com/level2/Level5.h"
#include "com/level2/Level5_Tables.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"
#include "display/Content.h"
#include "display/Runtime.h"
#include "support/LevelScene.h"

namespace {

using display::ClipPtr;

// The view each hotspot lies in.
int viewOf(int k) { return k <= 2 ? 1 : k <= 7 ? 2 : k <= 11 ? 3 : k <= 14 ? 4 : k <= 18 ? 5 : 6; }

class Level5Scene : public gametest::LevelScene {
public:
    Level5Scene() : LevelScene(2, "LevelMClip5", Level5::hooks(), level5Tables()) {}
    ClipPtr scene() { return MainClass::SceneClip; }
    ClipPtr hot(int k) { return scene()->clip("Clip" + std::to_string(viewOf(k)))->clip("m" + std::to_string(k)); }
    ClipPtr closeup(int k) { return hot(k)->clip("m" + std::to_string(k) + "_1"); }
    static void setFlags(const std::vector<int>& flags) {
        for (int f : flags) Globe5::HitProcessArr[static_cast<size_t>(f)] = 1;
    }
    static void takeAll() {
        for (int i = 1; i <= Globe5::kItems; ++i) Globe5::ObjectTakeArr[static_cast<size_t>(i)] = 1;
    }
};

// Every flag but 40 and 41 (the crank in the door, the closing clip under way): with those the
// level ends as soon as view a1 is set up (the saves scenario plays that).
std::vector<int> allFlags() {
    std::vector<int> f;
    for (int i = 1; i <= Globe5::kFlags; ++i)
        if (i != 40 && i != 41) f.push_back(i);
    return f;
}

TEST_F(Level5Scene, EveryStateOfEveryHotspotReachesOnlyWhatTheSceneHas) {
    struct State {
        const char* what;
        std::vector<int> flags;
        bool allTaken;
    };
    const std::vector<State> states = {
        {"a new game", {}, false},
        {"every first drop made", {3, 22, 27, 36, 14}, false},
        {"every drop made, the chain run, nothing taken", allFlags(), false},
        {"the level done, everything taken", allFlags(), true},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.what);
        Globe5::reset_fun();
        setFlags(st.flags);
        if (st.allTaken) takeAll();
        for (int v = 1; v <= 6; ++v) {
            enter(v);
            EXPECT_EQ(scene()->currentLabel(), "a" + std::to_string(v));
            // Every window close-up of the level, opened on this view.
            for (int w = 1; w <= 5; ++w) {
                scene()->clip("InWind")->gotoAndStop(w);
                ResetClass::InCallFun();
            }
            MainClass::InWindCloseFun();
        }
        for (int k = 1; k <= 22; ++k) {
            SCOPED_TRACE("m" + std::to_string(k));
            enter(viewOf(k), k);
            EXPECT_EQ(hot(k)->currentFrame(), 2);
            MainClass::ZoomResetFun();
            EXPECT_EQ(hot(k)->currentFrame(), 1);
        }
        display::Runtime::get().advance(3000);  // delays and animations run to their end
        EXPECT_TRUE(reports.empty()) << reports.front();
        reports.clear();
    }
}

struct LockCase {
    int k;
    std::vector<int> answer;
    int gate, solved;
    std::vector<std::string> rewards;
    display::Handler click, change;
};

TEST_F(Level5Scene, EachDialLockStaysShutOnAWrongSettingAndOpensOnceOnItsClue) {
    const std::vector<LockCase> locks = {
        {3, {7, 3, 5, 6}, 20, 21, {"obj17_0"}, &Level5::LEVEL5_FRAMEMC2_SUB3_M3_ClickFun,
         &Level5::LEVEL5_FRAMEMC2_SUB3_M3_changefun},
        {8, {9, 1, 8, 7}, 25, 26, {"obj20_0", "obj21_0"}, &Level5::LEVEL5_FRAMEMC3_SUB8_M8_ClickFun,
         &Level5::LEVEL5_FRAMEMC3_SUB8_M8_changefun},
        {20, {8, 4, 5, 6}, 15, 16, {"obj10_0"}, &Level5::LEVEL5_FRAMEMC6_SUB20_M20_ClickFun,
         &Level5::LEVEL5_FRAMEMC6_SUB20_M20_changefun},
    };
    for (const LockCase& l : locks) {
        SCOPED_TRACE("m" + std::to_string(l.k));
        Globe5::reset_fun();
        enter(viewOf(l.k), l.k);
        ClipPtr c = closeup(l.k);
        ASSERT_EQ(c->currentLabel(), "a1");
        tapOn(c->child("clickmc"), l.click);
        ASSERT_EQ(c->currentLabel(), "a2");
        EXPECT_EQ(MainClass::DOWNPARENT_CLIP, c);
        auto setDials = [&](const std::vector<int>& frames) {
            for (int i = 1; i <= 4; ++i) {
                ClipPtr d = c->clip("c" + std::to_string(i));
                if (!d) return;
                for (int n = 0; n < 11 && d->currentFrame() != frames[static_cast<size_t>(i - 1)]; ++n)
                    tapOn(d, l.change);
            }
        };
        // Before its clue's task is done, the right setting opens nothing.
        setDials(l.answer);
        display::Runtime::get().advance(1000);
        EXPECT_EQ(c->currentLabel(), "a2");
        EXPECT_EQ(Globe5::HitProcessArr[static_cast<size_t>(l.solved)], 0);
        EXPECT_TRUE(c->clip("c1")->buttonMode);
        setFlags({l.gate});
        // A wrong setting (the answer's last two dials swapped) leaves it shut.
        setDials({l.answer[0], l.answer[1], l.answer[3], l.answer[2]});
        display::Runtime::get().advance(1000);
        EXPECT_EQ(c->currentLabel(), "a2");
        EXPECT_EQ(Globe5::HitProcessArr[static_cast<size_t>(l.solved)], 0);
        // The Down arrow shuts the face; opened again, the dials start from 1 and the right
        // setting opens the lock once, on its reward.
        display::Event down{display::EventType::Click};
        MainClass::DownBtnFun(down);
        ASSERT_EQ(c->currentLabel(), "a1");
        tapOn(c->child("clickmc"), l.click);
        EXPECT_EQ(c->clip("c1")->currentFrame(), 1);
        setDials(l.answer);
        display::Runtime::get().advance(1000);
        EXPECT_EQ(c->currentLabel(), "a4");
        EXPECT_EQ(Globe5::HitProcessArr[static_cast<size_t>(l.solved)], 1);
        for (const std::string& r : l.rewards) {
            EXPECT_TRUE(c->child(r)->buttonMode) << r;
        }
        EXPECT_TRUE(doc->mouseChildren);
        EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Level5Scene, ThePumpsZoomedStateCallbackArmsItsCloseUp) {
    // m4's callback of its "a2", run again on the zoomed pump, keeps its close-up and arms it.
    Globe5::reset_fun();
    enter(2, 4);
    Level5::LEVEL5_FRAMEMC2_SUB4_M4 = nullptr;
    Level5::LEVEL5_FRAMEMC2_SUB4FUN_2();
    EXPECT_EQ(Level5::LEVEL5_FRAMEMC2_SUB4_M4, closeup(4));
    EXPECT_EQ(closeup(4)->currentLabel(), "a1");
    display::Runtime::get().advance(400);
    EXPECT_EQ(MainClass::HIT_ID, 6);
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP, closeup(4));
}

TEST_F(Level5Scene, TwoUseItemsComeBackOnceAfterTheirFirstUseOnly) {
    struct Case {
        const char* what;
        int k;       // the hotspot whose close-up ends the use (0: the window)
        int window;  // the window's label number
        std::vector<int> flags;
        int item, guard;
        bool back;
    };
    const std::vector<Case> cases = {
        {"the gem in the pump first", 4, 0, {3, 4, 8}, 5, 6, true},
        {"the gem in the pump after the book", 4, 0, {3, 4, 8, 5}, 5, 6, false},
        {"the gem in the book first", 0, 1, {5}, 5, 7, true},
        {"the gem in the book after the pump", 0, 1, {5, 4}, 5, 7, false},
        {"the key in the cabinet first", 1, 0, {22, 23}, 16, 30, true},
        {"the key in the cabinet after the chest", 1, 0, {22, 23, 29}, 16, 30, false},
        {"the key in the chest first", 0, 2, {27, 28, 29}, 16, 31, true},
        {"the key in the chest after the cabinet", 0, 2, {27, 28, 29, 23}, 16, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globe5::reset_fun();
        setFlags(c.flags);
        Globe5::array = {28};
        // Shown at its last label twice (opened again): the item comes back at most once.
        for (int shown = 0; shown < 2; ++shown) {
            if (c.k) {
                enter(viewOf(c.k), c.k);
            } else {
                enter(1);
                scene()->clip("InWind")->gotoAndStop(c.window);
                ResetClass::InCallFun();
            }
        }
        EXPECT_EQ(Globe5::array, c.back ? std::vector<int>({c.item, 28}) : std::vector<int>({28}));
        EXPECT_EQ(Globe5::HitProcessArr[static_cast<size_t>(c.guard)], c.back ? 1 : 0);
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Level5Scene, ACourtyardChainCutOffGoesOnFromItsNextStepWhenTheViewIsBuiltAgain) {
    struct Case {
        const char* what;
        std::vector<int> flags;
    };
    const std::vector<Case> cases = {
        {"the pump started", {3, 4, 8}},
        {"the pump done, the stone not started", {3, 4, 8, 10}},
        {"the stone started", {3, 4, 8, 10, 9}},
        {"the stone done, the water not started", {3, 4, 8, 10, 9, 11}},
        {"the water started", {3, 4, 8, 10, 9, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globe5::reset_fun();
        setFlags(c.flags);
        enter(2);
        display::Runtime::get().advance(6000);
        for (int f : {8, 9, 10, 11, 12}) EXPECT_EQ(Globe5::HitProcessArr[static_cast<size_t>(f)], 1) << f;
        EXPECT_EQ(hot(4)->clip("m4_2")->currentLabel(), "a3");
        EXPECT_EQ(scene()->clip("Clip2")->clip("stone")->currentLabel(), "a3");
        EXPECT_EQ(scene()->clip("Clip2")->clip("water")->currentLabel(), "a3");
        EXPECT_EQ(Globe5::CompleteArr[7], 0);  // the pond's floor can be looked at
        EXPECT_TRUE(doc->mouseChildren);
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Level5Scene, TheCrankShowsInTheClockworkOnlyOnceTurnedOut) {
    struct Case {
        const char* what;
        std::vector<int> flags;
        bool taken;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"both parts in, the lever not pulled", {36, 37}, false, false},
        {"the lever pulled", {36, 37, 38}, false, true},
        {"the crank taken", {36, 37, 38}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globe5::reset_fun();
        setFlags(c.flags);
        Globe5::ObjectTakeArr[29] = c.taken ? 1 : 0;
        enter(4);
        ClipPtr pic = hot(12)->clip("m12_2");
        EXPECT_EQ(pic->currentLabel(), "a3");
        EXPECT_EQ(pic->child("obj29_0")->visible, c.shown);
        EXPECT_FALSE(pic->child("obj29_0")->mouseEnabled);
    }
}

TEST_F(Level5Scene, ThePlanesTowLineIsOffOnceTheCrankIsInTheDoor) {
    for (bool crankIn : {false, true}) {
        SCOPED_TRACE(crankIn ? "crank in the door" : "door waiting");
        Globe5::reset_fun();
        setFlags(crankIn ? std::vector<int>{39, 40, 41} : std::vector<int>{39});
        enter(2);  // the hangar is built anew on the way back
        enter(1);
        ClipPtr plane = scene()->clip("Clip1")->clip("plane");
        EXPECT_EQ(plane->currentLabel(), "a3");
        EXPECT_EQ(plane->child("rr")->visible, !crankIn);
    }
}

TEST_F(Level5Scene, AResumedZoomShowsItsCloseUpInItsState) {
    // Load zooms the saved hotspot again on a new scene, before and after its callbacks are wired.
    struct Case {
        int k;
        std::vector<int> flags;
        const char* label;  // the close-up's label
    };
    const std::vector<Case> cases = {
        {1, {}, "a1"},          {1, {22}, "a3"},         {2, {39}, "a1"},         // the hangar
        {4, {3}, "a2"},         {5, {}, "a1"},           {3, {20}, "a1"},         // the courtyard
        {12, {36}, "a2"},       {12, {36, 37}, "a3"},    {14, {32}, "a1"},        // the stairwell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.k) + " at " + c.label);
        Globe5::reset_fun();
        setFlags(c.flags);
        if (c.k == 2) Globe5::CompleteArr[2] = 0;
        if (c.k == 14) Globe5::CompleteArr[14] = 0;
        enter(viewOf(c.k), c.k);
        EXPECT_EQ(hot(c.k)->currentFrame(), 2);
        EXPECT_EQ(closeup(c.k)->currentLabel(), c.label);
        EXPECT_TRUE(MainClass::DOWNPRESSED);
        display::Runtime::get().advance(400);   // the close-ups that arm after 300 ms have armed
        EXPECT_TRUE(doc->mouseChildren);
    }
}

TEST_F(Level5Scene, CloseUpsAndTheWindowTakeTheTouchesOfWhatLiesUnder) {
    auto tapAt = [](const display::DisplayObject& o) {
        const display::Rect b = o.stageBounds();
        display::Runtime::get().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        display::Runtime::get().pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    };
    // The pond drained; the shovel taken and its window open over the pond's close-up.
    Globe5::reset_fun();
    setFlags({8, 9, 10, 11, 12});
    Globe5::CompleteArr[7] = 0;
    Globe5::ObjectTakeArr[9] = 1;
    Globe5::array = {9};
    enter(2, 7);
    display::ObjPtr candle = closeup(7)->child("obj7_0");
    ClipPtr window = scene()->clip("InWind");
    MainClass::INWIND_INT = 9;
    window->gotoAndStop(5);
    ResetClass::InCallFun();
    tapAt(*candle);
    display::Runtime::get().advance(1500);
    EXPECT_EQ(Globe5::ObjectTakeArr[7], 0);
    EXPECT_EQ(Globe5::array, (std::vector<int>{9}));
    // Closed, the same touch takes the candle.
    display::Event close{display::EventType::Click};
    MainClass::CloseBtnFun(close);
    tapAt(*candle);
    display::Runtime::get().advance(1500);
    EXPECT_EQ(Globe5::ObjectTakeArr[7], 1);
    // With the pump zoomed, a touch where the garden safe stands zooms nothing else.
    enter(2, 4);
    ClipPtr safe = hot(3);
    tapAt(*safe);
    EXPECT_EQ(safe->currentFrame(), 1);
    EXPECT_EQ(MainClass::TopCount, 4);
}

}  // namespace
