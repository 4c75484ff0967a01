// The level end: the final ad, the finish flow and the finish page with Play again.
#include "platform/Services.h"
#include "test_level_fixture.h"

using namespace leveltest;

namespace {

class Finish : public LevelFlowTest {
protected:
    void SetUp() override {
        platform::Settings::resetCurrent();
        platform::AdMob::get().reset();
        LevelFlowTest::SetUp();
        Stage& stage = Runtime::get().stage();
        stage.addEventListener(EventType::Activate, &MainClass::onResume);
        stage.addEventListener(EventType::Deactivate, &MainClass::handleDeactivate);
    }
    void TearDown() override {
        platform::AdMob::get().reset();
        platform::Settings::resetCurrent();
        LevelFlowTest::TearDown();
    }

    // Android with an interstitial loaded and ready to show.
    void androidWithInterstitial() {
        platform::Settings::current().platform = "android";
        platform::AdMob::get().prepareInterstitial(platform::Settings::current().admobInterstitialUnit);
        platform::AdMob::get().loadInterstitial();
        wait(600);
        ASSERT_TRUE(platform::AdMob::get().isInterstitialLoaded());
    }

    // A game played for three seconds on view a2 with hotspot m3 zoomed and flag 5 set.
    void playToTheEnd() {
        MainClass::FrameArr[3] = ResumeRow{4, 2, 17, true};
        choose(1);
        play();
        tapName(scene(), "RightBtn");
        ASSERT_EQ(scene()->currentLabel(), "a2");
        tap(scene()->clip("Clip2")->getChildByName("m3"));
        ASSERT_TRUE(MainClass::DOWNPRESSED);
        Globe4::HitProcessArr[5] = 1;
        wait(3000);
        ASSERT_EQ(TimerClass::Tscore, 21);
    }

    void expectFinishPageOfLevel1() {
        EXPECT_EQ(fin()->currentLabel(), "a1");
        EXPECT_EQ(fin()->text("total_txt")->text(), "21");
        EXPECT_EQ(finalAd()->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::FinalAdShow);
        EXPECT_TRUE(MainClass::adIsshowed);
        EXPECT_TRUE(MainClass::LevelCompletbg);
        EXPECT_FALSE(MainClass::GAME_LOADED);
        EXPECT_FALSE(inputFrozen());
        EXPECT_TRUE(fin()->getChildByName("again_btn")->hasEventListener(EventType::Click, &MainClass::playagainBtnFun));
        EXPECT_TRUE(fin()->getChildByName("hm_btn")->hasEventListener(EventType::Click, &MainClass::SelecthmbtnFun));
    }

    // What the finish flow writes: the scene's frame in the row, a fresh record, the finished
    // game's countdown and score with the started flag set.
    void expectFinishStores() {
        EXPECT_EQ(stored(kMainStore, "FrameArr"),
                  json::array({"", row(2, 0, 0, false), row(0, 0, 0, false), row(4, 2, 17, true), row(0, 0, 0, false)}));
        EXPECT_EQ(stored(kProgress1, "HitProcessArr")[5], 0);
        EXPECT_EQ(stored(kTimer1, "timeCnt"), 477);
        EXPECT_EQ(stored(kTimer1, "score"), 21);
        EXPECT_EQ(stored(kTimer1, "gametimeStart"), true);
        EXPECT_EQ(stored(kTimer1, "gameStatus"), false);
    }
};

TEST_F(Finish, OnDesktopTheInnerClipReachesA4AndRunsTheFinishFlowOnce) {
    playToTheEnd();
    closingClipEnds();
    EXPECT_TRUE(inputFrozen());
    EXPECT_TRUE(MainClass::FinalAdShow);
    wait(400);  // frame 14: still running, the counters paused
    EXPECT_EQ(fin()->currentLabel(), "empty");
    EXPECT_EQ(screenText("scoretxt"), "21");
    wait(1200);
    expectFinishPageOfLevel1();
    expectFinishStores();
    EXPECT_EQ(MainClass::FrameArr[1], (ResumeRow{2, 0, 0, false}));
    EXPECT_EQ(MainClass::CurFrame, 2);
    EXPECT_EQ(Globe4::HitProcessArr[5], 0);
    EXPECT_EQ(panel()->currentLabel(), "a2");
    EXPECT_EQ(picture()->currentLabel(), "empty");
    EXPECT_EQ(scene()->parent(), MainClass::MCClip.get());  // behind the finish page

    // No second finish for this level end, from any way in.
    const int saves = PanelLevel::saves;
    TimerClass::Tscore = 999;
    MainClass::FinalPlayGoFun();
    MainClass::FinLevelFun();
    EXPECT_EQ(PanelLevel::saves, saves);
    EXPECT_EQ(fin()->text("total_txt")->text(), "21");
    // The counters stay stopped.
    wait(2000);
    EXPECT_EQ(TimerClass::TtInt, 0);
    EXPECT_EQ(TimerClass::Tgid, 0);
}

TEST_F(Finish, OnAndroidTheContinuationRunsItBehindTheAd) {
    androidWithInterstitial();
    playToTheEnd();
    closingClipEnds();
    wait(1000);  // the inner clip's "a3" (frame 30) showed the interstitial
    ASSERT_TRUE(platform::AdMob::get().showing());
    EXPECT_TRUE(MainClass::GAME_DEACTIVE);
    EXPECT_EQ(fin()->currentLabel(), "empty");
    ClipPtr inner = MainClass::ADS_SUBCLIP;
    EXPECT_FALSE(inner->isPlaying());  // paused behind the ad
    wait(700);
    EXPECT_TRUE(platform::AdMob::get().showing());
    expectFinishPageOfLevel1();
    expectFinishStores();
    // The ad closes: the app comes back to the finish page; the inner clip does not go on.
    wait(4000);
    EXPECT_FALSE(platform::AdMob::get().showing());
    EXPECT_FALSE(MainClass::GAME_DEACTIVE);
    EXPECT_EQ(fin()->currentLabel(), "a1");
    EXPECT_EQ(finalAd()->currentLabel(), "a1");
    EXPECT_FALSE(inner->isPlaying());
}

TEST_F(Finish, OnAndroidWithNothingDisplayedTheEarlierWayWinsAndTheLaterDoesNothing) {
    // No interstitial ever fills: the show displays nothing.
    platform::Settings::current().platform = "android";
    platform::Settings::current().ads.admobFill = platform::AdFill::None;
    playToTheEnd();
    closingClipEnds();
    wait(1000);  // "a3" at frame 30: the continuation is due 700 ms later
    EXPECT_FALSE(platform::AdMob::get().showing());
    wait(600);  // the inner clip's "a4" (frame 45) came first
    expectFinishPageOfLevel1();
    EXPECT_TRUE(finalAd()->visible);
    const int saves = PanelLevel::saves;
    wait(500);  // the continuation finds the final ad over
    EXPECT_EQ(PanelLevel::saves, saves);
    EXPECT_TRUE(finalAd()->visible);
    expectFinishStores();
}

TEST_F(Finish, AClosingClipsLastStateRunsTheFinishFlowDirectly) {
    playToTheEnd();
    MainClass::DisabledFunc();
    MainClass::EnabledFunc();
    fin()->gotoAndStop("a1");
    MainClass::FinLevelFun();
    expectFinishPageOfLevel1();
    expectFinishStores();
    const int saves = PanelLevel::saves;
    MainClass::FinLevelFun();
    EXPECT_EQ(PanelLevel::saves, saves);
}

TEST_F(Finish, PlayAgainReopensThePanelWithLoadInactive) {
    playToTheEnd();
    closingClipEnds();
    wait(1600);
    ASSERT_EQ(fin()->currentLabel(), "a1");
    tapName(fin(), "again_btn");
    EXPECT_EQ(fin()->currentLabel(), "empty");
    EXPECT_EQ(panel()->currentLabel(), "a1");
    EXPECT_EQ(picture()->currentLabel(), "a1");
    EXPECT_EQ(loadBtn()->currentFrame(), 1);
    EXPECT_FALSE(loadBtn()->hasEventListener(EventType::Click, &MainClass::SelectloadbtnFun));
    EXPECT_FALSE(MainClass::GAME_LOADED);
    EXPECT_EQ(MainClass::FrameArr[1], ResumeRow{});
    EXPECT_EQ(stored(kMainStore, "FrameArr"),
              json::array({"", row(0, 0, 0, false), row(0, 0, 0, false), row(4, 2, 17, true), row(0, 0, 0, false)}));
    // The timer and score store still holds the finished game's countdown and score.
    EXPECT_EQ(stored(kTimer1, "timeCnt"), 477);
    EXPECT_EQ(stored(kTimer1, "score"), 21);
    EXPECT_EQ(stored(kTimer1, "gametimeStart"), true);
    // The scene stays until Play replaces it.
    ClipPtr old = scene();
    EXPECT_EQ(old->parent(), MainClass::MCClip.get());
    play();
    EXPECT_NE(scene(), old);
    EXPECT_EQ(panel()->currentLabel(), "a2");
    EXPECT_EQ(TimerClass::Tscore, 0);
}

TEST_F(Finish, HomeFromTheFinishPageStopsTheCountersAndOpensTheDialog) {
    playToTheEnd();
    closingClipEnds();
    wait(1600);
    ASSERT_EQ(fin()->currentLabel(), "a1");
    tapName(fin(), "hm_btn");
    EXPECT_TRUE(MainClass::HomeMc->visible);
    EXPECT_EQ(TimerClass::TtInt, 0);
}

TEST_F(Finish, NoFinishFlowOnceTheLevelWasLeftDuringTheFinalAd) {
    playToTheEnd();
    closingClipEnds();
    wait(400);
    HomeClass::HomeYesFunc();
    ASSERT_EQ(scene(), nullptr);
    const json mainStore = stored(kMainStore, "FrameArr");
    const ResumeRow left = MainClass::FrameArr[1];
    wait(1200);  // past the inner clip's "a4"
    EXPECT_EQ(fin()->currentLabel(), "empty");
    EXPECT_EQ(finalAd()->currentLabel(), "a1");
    EXPECT_FALSE(MainClass::FinalAdShow);
    EXPECT_FALSE(MainClass::adIsshowed);
    EXPECT_EQ(MainClass::FrameArr[1], left);
    EXPECT_EQ(stored(kMainStore, "FrameArr"), mainStore);
}

TEST_F(Finish, NoFinishFlowForALevelChosenAgainWhileTheOldFinalAdRuns) {
    playToTheEnd();
    closingClipEnds();
    wait(200);
    HomeClass::HomeYesFunc();
    Event e{EventType::Click};
    e.currentTarget = MainClass::LevelSelectMc->getChildByName("l1").get();
    MainClass::LevelSelectFun(e);
    ASSERT_TRUE(scene());
    wait(1400);  // the old inner clip reaches "a4"
    EXPECT_EQ(fin()->currentLabel(), "empty");
    EXPECT_EQ(finalAd()->currentLabel(), "a1");
    EXPECT_EQ(panel()->currentLabel(), "a1");
    EXPECT_FALSE(MainClass::FinalAdShow);
    // The new game can still end normally.
    MainClass::EnabledFunc();
    play();
    closingClipEnds();
    wait(1600);
    EXPECT_EQ(fin()->currentLabel(), "a1");
}

}  // namespace
