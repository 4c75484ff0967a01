// Level choice, the loading panel, the level panel, Play and Load.
#include "test_level_fixture.h"

using namespace leveltest;

namespace {

// The tests here tap a level tile with the game screen as the fixture leaves it, so what they
// check comes from the tap and from the time that wait() adds.
class LevelChoice : public LevelFlowTest {};

// Stored and held records differ in flag 1, so its value tells which record was in use at a given
// moment: 1 from memory during the set-up, 0 once the stored record has been read over it.
TEST_F(LevelChoice, TheTileCreatesSceneAndScriptAndTheFirstSetUpUsesTheRecordInMemory) {
    // The stored record has flag 1 clear; the one in memory has it set.
    Globe4::HitProcessArr[1] = 0;
    globeRef(1)->SAVEFUN();
    Globe4::HitProcessArr[1] = 1;
    MainClass::FrameArr[1] = ResumeRow{2, 0, 0, false};

    // No wait follows the tap, so the checks below describe the state before the loading panel has
    // played out.
    tapName(MainClass::LevelSelectMc, "l1");

    ASSERT_TRUE(scene());
    ASSERT_TRUE(MainClass::currentClassClip);
    EXPECT_EQ(MainClass::MCClip->getChildIndex(scene().get()), 0);
    EXPECT_EQ(MainClass::MCClip->getChildIndex(MainClass::currentClassClip.get()), 1);
    EXPECT_EQ(scene()->symbol()->name, "LevelMClip4");
    EXPECT_EQ(PanelLevel::LevelMC4, scene());
    EXPECT_EQ(MainClass::levelNum(), 1);
    EXPECT_EQ(MainClass::ClassRef, globeRef(1));
    EXPECT_EQ(PanelLevel::setups, 1);
    EXPECT_EQ(PanelLevel::flag1AtSetup, 1);      // set up with the record held in memory
    // The row's frame 2 reaches the scene through MainClass::CurFrame, which the fixture's set-up
    // passes to gotoAndStop.
    EXPECT_EQ(PanelLevel::sceneFrameAtSetup, 2);  // on the resume row's frame
    EXPECT_EQ(MainClass::CurFrame, 2);
    EXPECT_EQ(MainClass::ZoomMC, scene()->clip("Clip2"));
    // If the stored record were read before the set-up, flag1AtSetup above would be 0; the pair of
    // checks fixes that order.
    EXPECT_EQ(Globe4::HitProcessArr[1], 0);  // the panel's "a1" read the stored record afterwards
    EXPECT_EQ(picture()->currentLabel(), "a1");
    EXPECT_EQ(panel()->currentLabel(), "a1");
    EXPECT_EQ(MainClass::pannals->currentLabel(), "a1");
    EXPECT_EQ(screenText("f1"), "2");
    EXPECT_EQ(screenText("f4"), "false");
}

// The panel has "a2" on frame 2, "a3" on frame 10 and "a4" on frame 20. At about 33 ms a frame,
// 250 ms adds 7 frames (2 to 9, still "a2") and 300 ms adds 9 (2 to 11, just past "a3"), so the
// two waits lie on either side of the release of input.
TEST_F(LevelChoice, TheLoadingPanelFreezesInputFromItsA2UntilItsA3) {
    tapName(MainClass::LevelSelectMc, "l1");
    EXPECT_EQ(loading()->currentLabel(), "a2");
    EXPECT_TRUE(loading()->isPlaying());
    EXPECT_TRUE(inputFrozen());
    wait(250);  // frame 9
    EXPECT_EQ(loading()->currentLabel(), "a2");
    EXPECT_TRUE(inputFrozen());
    wait(50);  // frame 11
    EXPECT_EQ(loading()->currentLabel(), "a3");
    EXPECT_FALSE(inputFrozen());
    wait(700);
    EXPECT_EQ(loading()->currentFrame(), 1);
    EXPECT_FALSE(loading()->isPlaying());
    EXPECT_FALSE(inputFrozen());
}

// The fixture registers hooks for level 1 alone, so the tile of level 2 takes the tap but has no
// script to create. Scene, panel and picture must then stay as the set-up left them, and input
// must stay free.
TEST_F(LevelChoice, ALevelWithoutItsScriptLeavesTheTileInert) {
    tapName(MainClass::LevelSelectMc, "l2");
    wait(1000);
    EXPECT_EQ(MainClass::LevelClip, nullptr);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_EQ(MainClass::MCClip->numChildren(), 0);
    EXPECT_EQ(panel()->currentLabel(), "empty");
    EXPECT_EQ(picture()->currentLabel(), "empty");
    EXPECT_EQ(loading()->currentFrame(), 1);
    EXPECT_FALSE(inputFrozen());
    // Level 1 can still be chosen afterwards.
    choose(1);
    EXPECT_EQ(panel()->currentLabel(), "a1");
}

// rowFrame goes into level 1's resume row and gameLoaded into GAME_LOADED; active is the expected
// result. The cases show that either one is enough by itself and that neither leaves the button
// dead.
struct LoadCase {
    const char* name;
    int rowFrame;
    bool gameLoaded;
    bool active;
};

class LoadButton : public LevelFlowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadButton, IsActiveWhenTheRowHoldsAFrameOrAGameWasStarted) {
    const LoadCase& c = GetParam();
    // Row and flag must be in place before choose(), because the panel reaches its "a1" during
    // that call and the button is checked right after it.
    MainClass::FrameArr[1] = ResumeRow{c.rowFrame, 0, 0, false};
    MainClass::GAME_LOADED = c.gameLoaded;
    choose(1);
    ClipPtr btn = loadBtn();
    EXPECT_EQ(btn->currentFrame(), c.active ? 2 : 1);
    EXPECT_EQ(btn->hasEventListener(EventType::Click, &MainClass::SelectloadbtnFun), c.active);
    // The tap is made in the inactive case too: with no listener on the button, the panel has to
    // stay on "a1".
    load();
    EXPECT_EQ(panel()->currentLabel(), c.active ? "a2" : "a1");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadButton,
                         ::testing::Values(LoadCase{"NothingSaved", 0, false, false},
                                           LoadCase{"RowHoldsAFrame", 3, false, true},
                                           LoadCase{"GameStarted", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class Play : public LevelFlowTest {};

TEST_F(Play, StartsANewGameAndWritesTheWholeResumeTable) {
    // Another level's row lives in memory and on the device; level 1 has a saved game.
    MainClass::FrameArr[3] = ResumeRow{4, 2, 17, true};
    MainClass::FrameArr[1] = ResumeRow{3, 1, 4, true};
    // LevelClip names level 1 while MainSaveFun runs and is cleared again, so choose() below
    // starts with no level chosen.
    MainClass::LevelClip = MainClass::LevelSelectMc->child("l1");
    MainClass::MainSaveFun();
    MainClass::LevelClip = nullptr;
    // Flag 5 is 1 in the store and 0 in memory, so the 1 asserted after choose() must have come
    // from the store, and the 0 after play() from the new record.
    Globe4::HitProcessArr[5] = 1;
    globeRef(1)->SAVEFUN();
    Globe4::HitProcessArr[5] = 0;

    choose(1);
    // Holding the old scene and script keeps them alive, so a new object cannot reuse their
    // address and the inequality checks below prove a replacement.
    ClipPtr chosenScene = scene();
    ObjPtr chosenScript = MainClass::currentClassClip;
    ASSERT_EQ(Globe4::HitProcessArr[5], 1);  // read at "a1"
    play();

    EXPECT_NE(scene(), chosenScene);
    EXPECT_NE(MainClass::currentClassClip, chosenScript);
    EXPECT_EQ(chosenScene->parent(), nullptr);
    EXPECT_EQ(MainClass::MCClip->numChildren(), 2);
    // One set-up belongs to the choice and one to Play.
    EXPECT_EQ(PanelLevel::setups, 2);
    EXPECT_EQ(Globe4::HitProcessArr[5], 0);  // a fresh record
    EXPECT_TRUE(MainClass::GAME_LOADED);
    EXPECT_EQ(MainClass::CurFrame, 1);
    // In memory the new game's row already has frame 1, while the stored row checked below still
    // has frame 0.
    EXPECT_EQ(MainClass::FrameArr[1], (ResumeRow{1, 0, 0, false}));
    EXPECT_EQ(MainClass::FrameArr[3], (ResumeRow{4, 2, 17, true}));
    EXPECT_EQ(picture()->currentLabel(), "empty");
    EXPECT_EQ(panel()->currentLabel(), "a2");
    EXPECT_TRUE(panel()->getChildByName("hint")->hasEventListener(EventType::Click, &MainClass::hintBtnFun));

    // The main store keeps every row (level 1's zeroed); the level's stores are cleared.
    EXPECT_EQ(stored(kMainStore, "FrameArr"),
              json::array({"", row(0, 0, 0, false), row(0, 0, 0, false), row(4, 2, 17, true), row(0, 0, 0, false)}));
    EXPECT_EQ(storeSize(kProgress1), 0u);
    EXPECT_EQ(storeSize(kTimer1), 0u);

    // The counters run from 480 and 0.
    EXPECT_EQ(TimerClass::TtimeCnt, 480);
    EXPECT_EQ(TimerClass::Tscore, 0);
    // One second takes 1 from the time and adds 7 to the score: 480 to 479 and 0 to 7.
    wait(1000);
    EXPECT_EQ(screenText("timetxt"), "479");
    EXPECT_EQ(screenText("scoretxt"), "7");
}

TEST_F(Play, ClearsTheNestedCloseUpAndTheZoom) {
    // The row asks for view 1 with hotspot m2 zoomed, so there is a zoom for Play to undo; the
    // nested close-up is then set by hand.
    MainClass::FrameArr[1] = ResumeRow{1, 0, 2, true};
    choose(1);
    MainClass::DOWNPARENT_CLIP = scene()->clip("InWind");
    MainClass::DOWNPARENT_PRESSED = true;
    play();
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_EQ(MainClass::TopCount, 0);
    EXPECT_EQ(scene()->clip("Clip1")->clip("m2")->currentFrame(), 1);
}

TEST_F(Play, TheHintOpensItsDialogAndPausesTheCounters) {
    choose(1);
    play();
    wait(1000);
    tapName(panel(), "hint");
    EXPECT_TRUE(MainClass::watch_vid->visible);
    EXPECT_TRUE(MainClass::Hint_clicked);
    // With the counters running, three more seconds would show 476.
    wait(3000);
    EXPECT_EQ(screenText("timetxt"), "479");
}

class Load : public LevelFlowTest {};

TEST_F(Load, ResumesTheSavedViewZoomAndCounters) {
    // A game saved on view a2 with hotspot m3 zoomed, 300 seconds left and 70 points.
    MainClass::FrameArr[1] = ResumeRow{2, 1, 3, true};
    // The counters go to the timer store and the statics are then reset, so 300 and 70 can come
    // back from the store alone.
    LevelScriptState<4>::timeCnt = 300;
    LevelScriptState<4>::score = 70;
    LevelScriptState<4>::gametimeStart = true;
    LevelScriptState<4>::LEVELSAVEFUN();
    LevelScriptState<4>::resetStateStatics();
    Globe4::CompleteArr[3] = 0;
    // This marker is no resume table, so the row that Load resumes must be the one in memory, and
    // a write of the table would replace the marker.
    platform::Store::open(kMainStore)->set("FrameArr", "untouched");
    platform::Store::open(kMainStore)->flush();

    choose(1);
    // The set-up at the choice may already have zoomed m3, so the count is taken here and Load has
    // to raise it further.
    const int zoomsBefore = PanelLevel::zoomedRuns[3];
    load();

    ClipPtr view = scene()->clip("Clip2");
    ClipPtr m3 = view->clip("m3");
    EXPECT_EQ(scene()->currentLabel(), "a2");
    EXPECT_EQ(m3->currentFrame(), 2);
    EXPECT_EQ(view->getChildIndex(m3.get()), view->numChildren() - 1);
    EXPECT_GT(PanelLevel::zoomedRuns[3], zoomsBefore);  // the view set-up zoomed it again
    EXPECT_EQ(MainClass::MClip, m3);
    EXPECT_TRUE(MainClass::DOWNPRESSED);
    EXPECT_EQ(MainClass::IdNum, 1);
    EXPECT_TRUE(scene()->getChildByName("DownBtn")->visible);
    EXPECT_FALSE(scene()->getChildByName("RightBtn")->visible);
    EXPECT_EQ(panel()->currentLabel(), "a2");
    EXPECT_EQ(picture()->currentLabel(), "empty");
    EXPECT_FALSE(MainClass::GAME_LOADED);

    // The counters go on from the stored values.
    EXPECT_EQ(TimerClass::TtimeCnt, 300);
    EXPECT_EQ(TimerClass::Tscore, 70);
    wait(1000);
    EXPECT_EQ(screenText("timetxt"), "299");
    EXPECT_EQ(screenText("scoretxt"), "77");

    // Load writes no store.
    EXPECT_EQ(stored(kMainStore, "FrameArr"), json("untouched"));

    // Down leaves the zoom and puts the hotspot back at its index.
    tapName(scene(), "DownBtn");
    EXPECT_EQ(m3->currentFrame(), 1);
    // FxView2 lists its backdrop first and m3 second, which makes 1 the hotspot's own index.
    EXPECT_EQ(view->getChildIndex(m3.get()), 1);
    // Leaving the zoom clears the row's last three fields and keeps the view's frame.
    EXPECT_EQ(MainClass::FrameArr[1], (ResumeRow{2, 0, 0, false}));
}

TEST_F(Load, OfLevelOneAppliesTheContainerRule) {
    // A piece of item 4 placed, flag 40 clear, pieces of item 5 still to take.
    Globe4::HitProcessArr[36] = 1;
    // Flag 36 has to be in the store, because the panel's "a1" reads the stored record over the
    // one in memory.
    globeRef(1)->SAVEFUN();
    MainClass::FrameArr[1] = ResumeRow{1, 0, 0, false};
    choose(1);
    load();
    EXPECT_EQ(Globe4::HitProcessArr[40], 1);
    ASSERT_FALSE(Globe4::array.empty());
    EXPECT_EQ(Globe4::array.front(), 26);
}

}  // namespace
