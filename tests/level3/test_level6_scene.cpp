// Level 3's script on its drawn scene (content/level3.json and the main timeline), in strict mode:
// the nested close-ups open their puzzle through their own tap handlers, and each held tap of the
// tap dials and of the safe's keypad ends through its puzzle's check; the safe reveals its piece with
// input live, and the candle left before its spark waits for it.
#include <string>
#include <vector>

#include "Globe/Globe6.h"
#include "com/level3/Level6.h"
#include "com/level3/Level6_Tables.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"
#include "support/LevelScene.h"

namespace {

using display::ClipPtr;

// The view each hotspot lies in.
int viewOf(int k) { return k <= 7 ? 1 : k <= 9 ? 2 : k <= 15 ? 3 : k <= 20 ? 4 : 5; }

class Level6Scene : public gametest::LevelScene {
public:
    Level6Scene() : LevelScene(3, "LevelMClip6", Level6::hooks(), level6Tables()) {}
    // The level set up anew on the view of hotspot k, zoomed on it, with these flags set; its close-up.
    ClipPtr zoomed(int k, const std::vector<int>& flags) {
        Globe6::reset_fun();
        for (int f : flags) Globe6::HitProcessArr[static_cast<size_t>(f)] = 1;
        enter(viewOf(k), k);
        const std::string m = "m" + std::to_string(k);
        return MainClass::SceneClip->clip("Clip" + std::to_string(viewOf(k)))->clip(m)->clip(m + "_1");
    }
};

TEST_F(Level6Scene, EachNestedCloseUpOpensItsPuzzleThroughItsOwnTap) {
    struct Case {
        int k;
        std::vector<int> flags;  // what lets the hotspot be reached
        display::Handler click;
    };
    const std::vector<Case> cases = {
        {3, {}, &Level6::LEVEL6_FRAMEMC1_SUB3_M3_Clickfun},
        {10, {}, &Level6::LEVEL6_FRAMEMC3_SUB10_M10_Clickfun},
        {11, {}, &Level6::LEVEL6_FRAMEMC3_SUB11_M11_Clickfun},
        {14, {23, 24, 25, 26}, &Level6::LEVEL6_FRAMEMC3_SUB14_M14_Clickfun},
        {19, {}, &Level6::LEVEL6_FRAMEMC4_SUB19_M19_Clickfun},
        {24, {}, &Level6::LEVEL6_FRAMEMC5_SUB24_M24_Clickfun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        ClipPtr box = zoomed(c.k, c.flags);
        ASSERT_TRUE(box);
        ASSERT_EQ(box->currentLabel(), "a1");
        display::ObjPtr opener = box->child("ClickMc");
        ASSERT_TRUE(opener);
        EXPECT_TRUE(opener->hasEventListener(display::EventType::Click, c.click));
        tapOn(opener, c.click);
        EXPECT_EQ(box->currentLabel(), "a2");
        EXPECT_EQ(MainClass::DOWNPARENT_CLIP, box);
        EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_FALSE(opener->hasEventListener(display::EventType::Click, c.click));
    }
}

TEST_F(Level6Scene, EachHeldTapEndsThroughItsPuzzlesCheck) {
    struct Case {
        int k;
        std::vector<int> flags;         // what shows the puzzle
        bool nested;
        display::Handler tap;
        void (*check)();
        ClipPtr* last;
    };
    const std::vector<Case> cases = {
        {1, {}, false, &Level6::LEVEL6_FRAMEMC1_SUB1_M1_Numberfun, &Level6::LEVEL6_FRAMEMC1_SUB1_M1_checkfun,
         &Level6::LEVEL6_FRAMEMC1_SUB1_M1_Clip},
        {3, {}, true, &Level6::LEVEL6_FRAMEMC1_SUB3_M3_Numberfun, &Level6::LEVEL6_FRAMEMC1_SUB3_M3_checkfun,
         &Level6::LEVEL6_FRAMEMC1_SUB3_M3_Clip},
        {10, {}, true, &Level6::LEVEL6_FRAMEMC3_SUB10_M10_Numberfun, &Level6::LEVEL6_FRAMEMC3_SUB10_M10_checkfun,
         &Level6::LEVEL6_FRAMEMC3_SUB10_M10_Clip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        ClipPtr box = zoomed(c.k, c.flags);
        ASSERT_TRUE(box);
        if (c.nested) box->gotoAndStop("a2");
        ClipPtr d1 = box->clip("d1");
        ASSERT_TRUE(d1);
        tapOn(d1, c.tap);
        EXPECT_FALSE(doc->mouseChildren);
        EXPECT_EQ(*c.last, d1);
        EXPECT_FALSE(d1->filters.empty());
        c.check();
        EXPECT_TRUE(doc->mouseChildren);
        EXPECT_TRUE(d1->filters.empty());
        display::Runtime::get().advance(400);
        EXPECT_TRUE(doc->mouseChildren);
        Level6::ResetVariableFun();
    }
}

TEST_F(Level6Scene, TheSafeRevealsWithInputLiveAndTheDownArrowLeavesAtOnce) {
    ClipPtr safe = zoomed(10, {30});
    tapOn(safe->child("ClickMc"), &Level6::LEVEL6_FRAMEMC3_SUB10_M10_Clickfun);
    for (const char* key : {"d5", "d3", "d7", "d5"}) {
        tapOn(safe->child(key), &Level6::LEVEL6_FRAMEMC3_SUB10_M10_Numberfun);
        display::Runtime::get().advance(320);
    }
    EXPECT_EQ(Globe6::HitProcessArr[31], 1);
    EXPECT_EQ(safe->currentLabel(), "a3");
    EXPECT_TRUE(doc->mouseChildren);
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    display::Event down{display::EventType::Click};
    MainClass::DownBtnFun(down);
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_TRUE(doc->mouseChildren);
    // Reopened, it shows the open safe with the puzzle piece.
    ClipPtr again = zoomed(10, {30, 31});
    EXPECT_EQ(again->currentLabel(), "a4");
    EXPECT_TRUE(again->child("obj16_0")->buttonMode);
}

TEST_F(Level6Scene, TheCandleLeftBeforeItsSparkWaitsForItWhenReopened) {
    ClipPtr stand = zoomed(13, {23});
    EXPECT_EQ(stand->currentLabel(), "a3");
    EXPECT_TRUE(stand->child("ClickMc")->hasEventListener(display::EventType::Click,
                                                          &Level6::LEVEL6_FRAMEMC3_SUB13_M13_Clickfun));
    EXPECT_TRUE(doc->mouseChildren);
}

}  // namespace
