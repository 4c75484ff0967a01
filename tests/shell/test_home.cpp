// The home dialog: Home on the level panel, Yes and No from the panel's first state, during a
// game and from the finish page, and what each Yes writes.
#include "test_level_fixture.h"

using namespace leveltest;

namespace {

// Fixture for the home dialog on top of the level flow. Tests choose level 1, open the dialog from
// the panel or the finish page, answer it, and compare the screen, the counters and the stores.
// Level 1 keeps its state in the classes numbered 4, hence Globe4 and LevelScriptState<4>.
class Home : public LevelFlowTest {
protected:
    // Level 1's timer and score store as a previous run left it.
    void storedCounters(double timeCnt, int score, bool started) {
        LevelScriptState<4>::timeCnt = timeCnt;
        LevelScriptState<4>::score = score;
        LevelScriptState<4>::gametimeStart = started;
        LevelScriptState<4>::LEVELSAVEFUN();
        // Clears the statics after saving, so values seen later must have been read back from the
        // store.
        LevelScriptState<4>::resetStateStatics();
    }
    void home() { tapName(panel(), "hm_btn"); }
    void yes() { tapName(MainClass::HomeMc, "hmeYesBtn"); }
    void no() { tapName(MainClass::HomeMc, "hmeNoBtn"); }

    void expectBackOnTheMenu() {
        EXPECT_EQ(scene(), nullptr);
        EXPECT_EQ(MainClass::currentClassClip, nullptr);
        EXPECT_EQ(MainClass::MCClip->numChildren(), 0);
        EXPECT_EQ(panel()->currentLabel(), "empty");
        EXPECT_EQ(picture()->currentLabel(), "empty");
        EXPECT_EQ(fin()->currentLabel(), "empty");
        EXPECT_EQ(MainClass::pannals->currentLabel(), "empty");
        EXPECT_EQ(MainClass::called->currentLabel(), "empty");
        EXPECT_FALSE(MainClass::HomeMc->visible);
        EXPECT_FALSE(MainClass::GAME_LOADED);
        EXPECT_FALSE(TimerClass::TgametimeStart);
        EXPECT_FALSE(MainClass::gametimeStart);
        // Both ids are zero while the counters are stopped; the No tests read a nonzero id as
        // running.
        EXPECT_EQ(TimerClass::TtInt, 0);
        EXPECT_EQ(TimerClass::Tgid, 0);
        // The last chosen level stays remembered after leaving, so this helper suits tests that
        // chose level 1.
        EXPECT_EQ(MainClass::LevelClip, MainClass::LevelSelectMc->getChildByName("l1"));
    }
};

TEST_F(Home, TheDialogStartsHiddenWithItsButtonsArmed) {
    EXPECT_FALSE(MainClass::HomeMc->visible);
    EXPECT_TRUE(MainClass::HomeMc->getChildByName("hmeYesBtn")->hasEventListener(EventType::Click, &HomeClass::HomeYes_Fun));
    EXPECT_TRUE(MainClass::HomeMc->getChildByName("hmeNoBtn")->hasEventListener(EventType::Click, &HomeClass::HomeNo_Fun));
}

TEST_F(Home, YesOnThePanelsFirstStateWritesTheLevelsStoresButNotTheMainStore) {
    storedCounters(200, 14, true);
    Globe4::HitProcessArr[7] = 1;
    globeRef(1)->SAVEFUN();
    // The saved 1 in slot 7 now exists in the store alone. Finding it there after Yes shows that
    // the level was loaded before it was written back.
    Globe4::resetStatics();
    // A marker string in place of the row array: any write of the rows by Yes would replace it.
    platform::Store::open(kMainStore)->set("FrameArr", "as before");
    platform::Store::open(kMainStore)->flush();

    choose(1);
    home();
    EXPECT_TRUE(MainClass::HomeMc->visible);
    yes();

    expectBackOnTheMenu();
    EXPECT_EQ(stored(kMainStore, "FrameArr"), json("as before"));
    // The values read at "a1", with the started flag clear.
    EXPECT_EQ(stored(kTimer1, "timeCnt"), 200);
    EXPECT_EQ(stored(kTimer1, "score"), 14);
    EXPECT_EQ(stored(kTimer1, "gametimeStart"), false);
    EXPECT_EQ(stored(kProgress1, "HitProcessArr")[7], 1);
    // One save from the panel's first state, against two when a game is running.
    EXPECT_EQ(PanelLevel::saves, 1);
}

TEST_F(Home, YesDuringAGameWritesAllThreeStoresAndTheGameCanBeResumed) {
    // A row for another level, which must come through the save of level 1 unchanged.
    MainClass::FrameArr[3] = ResumeRow{4, 2, 17, true};
    choose(1);
    play();
    tapName(scene(), "RightBtn");
    ClipPtr view = scene()->clip("Clip2");
    // Zooms hotspot m3 on view a2. The saved row holds this position as 2, 1, 3, true, and Load
    // has to restore it.
    tap(view->getChildByName("m3"));
    Globe4::HitProcessArr[9] = 1;
    // Three seconds take the countdown from 480 to 477 and the score to 21, which is 7 a second.
    wait(3000);
    home();
    wait(2000);  // Home stopped the counters
    EXPECT_EQ(screenText("timetxt"), "477");
    yes();

    expectBackOnTheMenu();
    EXPECT_EQ(PanelLevel::saves, 2);  // the level's two stores are written twice
    EXPECT_EQ(stored(kMainStore, "FrameArr"),
              json::array({"", row(2, 1, 3, true), row(0, 0, 0, false), row(4, 2, 17, true), row(0, 0, 0, false)}));
    EXPECT_EQ(stored(kTimer1, "timeCnt"), 477);
    EXPECT_EQ(stored(kTimer1, "score"), 21);
    EXPECT_EQ(stored(kTimer1, "gametimeStart"), false);
    EXPECT_EQ(stored(kProgress1, "HitProcessArr")[9], 1);

    // Chosen again, the level offers Load, which resumes on the zoomed hotspot.
    Globe4::resetStatics();
    choose(1);
    EXPECT_EQ(loadBtn()->currentFrame(), 2);
    load();
    EXPECT_EQ(scene()->currentLabel(), "a2");
    // Frame 2 is the zoomed state of the hotspot, so Load restored the zoom as well as the view.
    EXPECT_EQ(scene()->clip("Clip2")->clip("m3")->currentFrame(), 2);
    EXPECT_EQ(Globe4::HitProcessArr[9], 1);
    EXPECT_EQ(TimerClass::TtimeCnt, 477);
    EXPECT_EQ(TimerClass::Tscore, 21);
    // One more second gives 476, so the countdown goes on from the stored 477 and does not start
    // over at 480.
    wait(1000);
    EXPECT_EQ(screenText("timetxt"), "476");
}

TEST_F(Home, YesFromTheFinishPageZeroesTheRowAndLoadIsInactiveNextTime) {
    MainClass::FrameArr[3] = ResumeRow{4, 2, 17, true};
    choose(1);
    play();
    tapName(scene(), "RightBtn");
    wait(2000);
    closingClipEnds();
    // Long enough for the final ad to run out and the finish page to open.
    wait(1600);
    ASSERT_EQ(fin()->currentLabel(), "a1");
    // The finish flow left the scene's frame, 2, in the row. Checking it here proves that the
    // zeroes found later come from Yes.
    ASSERT_EQ(MainClass::FrameArr[1].CurFrame, 2);
    tapName(fin(), "hm_btn");
    ASSERT_TRUE(MainClass::HomeMc->visible);
    yes();

    expectBackOnTheMenu();
    EXPECT_EQ(MainClass::FrameArr[1], ResumeRow{});
    EXPECT_EQ(MainClass::CurFrame, 0);
    EXPECT_EQ(stored(kMainStore, "FrameArr"),
              json::array({"", row(0, 0, 0, false), row(0, 0, 0, false), row(4, 2, 17, true), row(0, 0, 0, false)}));
    EXPECT_EQ(stored(kTimer1, "gametimeStart"), false);
    choose(1);
    // Frame 1 without a click listener is the inactive Load button; a level that can be resumed
    // shows frame 2.
    EXPECT_EQ(loadBtn()->currentFrame(), 1);
    EXPECT_FALSE(loadBtn()->hasEventListener(EventType::Click, &MainClass::SelectloadbtnFun));
}

TEST_F(Home, NoDuringAGameRestartsTheCountersFromTheirRunningValues) {
    choose(1);
    play();
    wait(2000);
    home();
    // These three seconds must not count: 480 less the first two is 478, and the second after No
    // makes it 477 with a score of 21.
    wait(3000);
    EXPECT_EQ(screenText("timetxt"), "478");
    no();
    EXPECT_FALSE(MainClass::HomeMc->visible);
    EXPECT_EQ(panel()->currentLabel(), "a2");
    wait(1000);
    EXPECT_EQ(screenText("timetxt"), "477");
    EXPECT_EQ(screenText("scoretxt"), "21");
}

struct NoOnPanelCase {
    const char* name;
    bool storedStarted;
    bool countersRun;
};

class HomeNoOnThePanel : public Home, public ::testing::WithParamInterface<NoOnPanelCase> {};

// Play is not pressed here, so the started flag can come from the store alone. No must restart the
// counters if it was stored as set, and leave both ids at zero otherwise, with the panel still on
// "a1" either way.
TEST_P(HomeNoOnThePanel, RestartsTheCountersOnlyWhenTheStoredStartedFlagWasSet) {
    storedCounters(300, 70, GetParam().storedStarted);
    MainClass::FrameArr[1] = ResumeRow{1, 0, 0, false};
    choose(1);
    home();
    no();
    EXPECT_EQ(panel()->currentLabel(), "a1");
    EXPECT_EQ(TimerClass::TtInt != 0, GetParam().countersRun);
    EXPECT_EQ(TimerClass::Tgid != 0, GetParam().countersRun);
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeNoOnThePanel,
                         ::testing::Values(NoOnPanelCase{"StartedFlagSet", true, true},
                                           NoOnPanelCase{"StartedFlagClear", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
