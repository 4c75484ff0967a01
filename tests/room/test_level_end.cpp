// The level end as a closing clip reaches it: the final ad's start (the final-ad clip moved to
// "a2" first, so that the inner clip its wiring keeps is the one that plays), whether a final ad
// is under way, and the finish page shown at once with the shell's finish flow run through the
// table the shell fills in.
#include <string>

#include "com/room/LevelEnd.h"
#include "support/GameTest.h"

namespace {

using namespace display;

// How often the shell's finish flow ran, and the finish page's label when it did.
int finishRuns = 0;
std::string finishPageAtRun;

class LevelEndTest : public gametest::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        finishRuns = 0;
        finishPageAtRun.clear();
        lib.add("ins", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}});
        lib.add("nMc", 2, {{"a1", 1}, {"a2", 2}}).children = {gametest::symbolAt("ins", "ins", 2, 2)};
        lib.add("FinPage", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"empty", 5}});
        SymbolDef& main = lib.add("Main", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}});
        main.children = {gametest::symbolAt("FinPage", "FinPage", 1, 4), gametest::symbolAt("nMc", "nMc", 1, 4)};
        ClipPtr root = lib.make("Main");
        Runtime::get().stage().addChild(root);
        root->gotoAndStop(4);
        MainClass::MainMC = MainClass::FrameClip = root;
        MainClass::nMc = root->clip("nMc");
        MainClass::FinPage = root->clip("FinPage");
        MainClass::FinPage->gotoAndStop("empty");
        // The shell's wiring of the final-ad clip keeps the inner clip when the clip reaches "a2".
        wire(MainClass::nMc, {{"a2", [] { MainClass::ADS_SUBCLIP = MainClass::nMc->clip("ins"); }}});
    }
    void TearDown() override {
        LevelEnd::setShellOps({});
        GameTest::TearDown();
    }
    static void shellFinish() {
        ++finishRuns;
        finishPageAtRun = MainClass::FinPage->currentLabel();
    }
    static bool inputFree() { return MainClass::MainMC->mouseChildren; }
};

TEST_F(LevelEndTest, TheFinalAdStartsWithTheInnerClipItsMoveKept) {
    MainClass::nMc->visible = false;
    LevelEnd::FinalAdStartFun();
    EXPECT_TRUE(MainClass::LevelCompletbg);
    EXPECT_TRUE(MainClass::nMc->visible);
    EXPECT_EQ(MainClass::nMc->currentLabel(), "a2");
    ASSERT_TRUE(MainClass::ADS_SUBCLIP);
    EXPECT_EQ(MainClass::ADS_SUBCLIP, MainClass::nMc->clip("ins"));
    EXPECT_EQ(MainClass::ADS_SUBCLIP->currentLabel(), "a2");
    EXPECT_TRUE(MainClass::ADS_SUBCLIP->isPlaying());
    EXPECT_EQ(finishRuns, 0);  // the finish flow waits for the final ad
}

TEST_F(LevelEndTest, AFinalAdIsUnderWayOnlyWhileItsClipShowsAtA2) {
    struct Case {
        bool visible;
        const char* label;
        bool running;
    };
    for (const Case& c : {Case{true, "a1", false}, Case{false, "a2", false}, Case{true, "a2", true}}) {
        SCOPED_TRACE(std::string(c.label) + (c.visible ? " shown" : " hidden"));
        MainClass::nMc->visible = c.visible;
        MainClass::nMc->gotoAndStop(c.label);
        EXPECT_EQ(LevelEnd::FinalAdRunningFun(), c.running);
    }
}

TEST_F(LevelEndTest, TheLastStateShowsTheLevelsOwnFinishPageAndRunsTheShellsFinishOnce) {
    LevelEnd::setShellOps({.FinLevelFun = &shellFinish});
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        finishRuns = 0;
        MainClass::FinPage->gotoAndStop("empty");
        MainClass::DisabledFunc();
        LevelEnd::FinishPageFun(level);
        EXPECT_TRUE(inputFree());
        EXPECT_EQ(finishRuns, 1);
        // The finish flow finds the page already on the level's label.
        EXPECT_EQ(finishPageAtRun, "a" + std::to_string(level));
    }
}

TEST_F(LevelEndTest, WithoutTheShellTheLastStateOnlyShowsTheFinishPage) {
    MainClass::DisabledFunc();
    LevelEnd::FinishPageFun(3);
    EXPECT_TRUE(inputFree());
    EXPECT_EQ(MainClass::FinPage->currentLabel(), "a3");
    EXPECT_EQ(finishRuns, 0);
}

}  // namespace
