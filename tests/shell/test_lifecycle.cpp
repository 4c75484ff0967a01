// Lifecycle, device keys and the exit dialog.
#include "ShellTest.h"

namespace gametest {
namespace {

// Members are public because the screen cases below drive the fixture from plain functions outside
// the class.
class Lifecycle : public ShellTest {
public:
    // False while there is no loader clip, so it can serve as a condition to wait on from the
    // start of the app.
    bool loaderAt(const char* label) { return loader() && loader()->currentLabel() == label; }
    // A level chosen on the game screen, with resume rows for level 1 and another level.
    void chooseLevelWithRows() {
        chooseFixtureLevel(1);
        // CurFrame and the rows are set after the choice, so the choice cannot replace them before
        // the test saves. CurFrame agrees with row 1, and the saves tested below store frame 3 for
        // that level.
        MainClass::CurFrame = 3;
        MainClass::FrameArr[1] = ResumeRow{3, 0, 0, false};
        MainClass::FrameArr[2] = ResumeRow{5, 2, 7, true};
    }
    // Element 0 of the stored table is a placeholder, so level n is element n with no shift. The
    // result is null when the store, the key or the row is missing or the value is not an array,
    // and a comparison with an expected row then fails cleanly.
    json storedRow(int n) {
        platform::Store* s = reread("mainshardgthsdfsdvondra");
        const json* t = s ? s->get("FrameArr") : nullptr;
        return t && t->is_array() && t->size() > static_cast<size_t>(n) ? (*t)[n] : json();
    }
};

// ---------------------------------------------------------------- keys

struct EarlyKey {
    const char* name;
    int key;
    // Expected twice over: the app ends, and the key's default is prevented. Back gives true for
    // both; Menu and Search give false and are left to the system.
    bool ends;
};

class KeysBeforeTheLoaderStarted : public Lifecycle, public ::testing::WithParamInterface<EarlyKey> {};

TEST_P(KeysBeforeTheLoaderStarted, OnlyBackEndsTheAppTheOthersAreTheSystems) {
    startApp();
    // Guards the premise: once the loader has set this flag, the same keys open the exit dialog.
    ASSERT_FALSE(MainClass::onLoaderStart);
    const bool prevented = rt().keyDown(GetParam().key);
    EXPECT_EQ(platform::App::ended(), GetParam().ends);
    EXPECT_EQ(prevented, GetParam().ends);
    EXPECT_FALSE(exitDialogOpen());
    EXPECT_FALSE(MainClass::BackPressed);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysBeforeTheLoaderStarted,
                         ::testing::Values(EarlyKey{"Back", KeyBack, true}, EarlyKey{"Menu", KeyMenu, false},
                                           EarlyKey{"Search", KeySearch, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    int key;
    // A plain function pointer that is given the fixture, since the parameters are built before a
    // test object exists to capture.
    void (*reach)(Lifecycle&);
};

class KeysOffTheGameScreen : public Lifecycle, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(KeysOffTheGameScreen, OpenTheExitDialogAtOnce) {
    // With a short load delay an interstitial can be ready by the time the key is pressed, which
    // gives the disposal check below something to find.
    settings().ads.loadDelayMs = 1;
    startApp("android");
    GetParam().reach(*this);
    // Counted after the screen is reached, so ads shown on the way there do not matter.
    const int shows = admob().interstitialShows();
    EXPECT_TRUE(rt().keyDown(GetParam().key)) << "the system's default must be suppressed";
    EXPECT_TRUE(exitDialogOpen());
    EXPECT_TRUE(MainClass::isBackground);
    EXPECT_TRUE(MainClass::BackPressed);
    EXPECT_EQ(admob().interstitialShows(), shows) << "no interstitial before the dialog off the game screen";
    EXPECT_FALSE(admob().interstitialPrepared()) << "the interstitial is disposed";
    // Input has to be free whatever the screen had done before, or the dialog's own buttons could
    // not be tapped.
    EXPECT_TRUE(shell::inputFree());
    EXPECT_TRUE(exitButton("exYes")->hasEventListener(EventType::Click, &MainClass::ETween2));
    EXPECT_TRUE(exitButton("exNo")->hasEventListener(EventType::Click, &MainClass::ETween3));
}

// The last two cases are on the game screen, but LevelCompletbg or FinalAdShow is set by hand.
// With either flag the key skips the interstitial and its delay, which the next test covers.
INSTANTIATE_TEST_SUITE_P(
    Screens, KeysOffTheGameScreen,
    ::testing::Values(
        ScreenCase{"LoaderAfterA3", KeyBack,
                   [](Lifecycle& t) { ASSERT_TRUE(t.advanceUntil([&] { return MainClass::onLoaderStart; })); }},
        ScreenCase{"TitleMenu", KeyMenu, [](Lifecycle& t) { t.reachTitle(); }},
        ScreenCase{"InstructionsSearch", KeySearch,
                   [](Lifecycle& t) {
                       t.reachTitle();
                       t.tap(t.screenObj("play_btn"));
                   }},
        ScreenCase{"GameScreenAfterALevelEnd", KeyBack,
                   [](Lifecycle& t) {
                       t.reachGameScreen();
                       MainClass::LevelCompletbg = true;
                   }},
        ScreenCase{"GameScreenDuringTheFinalAd", KeyBack,
                   [](Lifecycle& t) {
                       t.reachGameScreen();
                       MainClass::FinalAdShow = true;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, OnTheGameScreenTheDialogOpens900msAfterTheKeyBehindTheInterstitial) {
    settings().ads.loadDelayMs = 1;
    startApp("android");
    reachGameScreen();
    // The loader's interstitial is closed; the activation preloads a new one.
    platform::tapAdClose();
    // Gives the preload, with its 1 ms delay, time to finish; the two assertions then make sure
    // that the app is active and an ad is ready before the key is pressed.
    rt().advance(200);
    ASSERT_FALSE(MainClass::GAME_DEACTIVE);
    ASSERT_TRUE(admob().isInterstitialLoaded());
    settings().ads.interstitialMs = 0;
    chooseLevelWithRows();
    const int shows = admob().interstitialShows();
    // Times are measured from the key press: the checks at 895 ms and 905 ms lie 5 ms on either
    // side of the 900 ms at which the dialog opens.
    const double keyAt = rt().now();
    EXPECT_TRUE(rt().keyDown(KeyBack));
    // The ad is shown within the key handler itself, before time moves on.
    EXPECT_EQ(admob().interstitialShows(), shows + 1);
    EXPECT_TRUE(MainClass::ExitAdShow);
    // Behind the ad the app is deactivated, which saves the level.
    rt().advance(100);
    EXPECT_TRUE(MainClass::GAME_DEACTIVE);
    // Frame 3 comes from chooseLevelWithRows; the row has reached the file before the dialog
    // opens.
    EXPECT_EQ(storedRow(1), json::array({"", 3, 0, 0, false}));
    advanceTo(keyAt + 895);
    EXPECT_FALSE(exitDialogOpen());
    advanceTo(keyAt + 905);
    EXPECT_TRUE(exitDialogOpen());
    EXPECT_FALSE(MainClass::ExitAdShow);
    EXPECT_TRUE(MainClass::timedeactive);
    EXPECT_GE(platform::Sounds::stopAllCount(), 1);
}

TEST_F(Lifecycle, OnTheGameScreenWithoutAdMobTheKeyDoesNothing) {
    startApp("desktop");
    reachGameScreen();
    EXPECT_TRUE(rt().keyDown(KeyBack));
    // 3000 ms is far beyond the 900 ms delay, so a closed dialog here does not just mean a late
    // one.
    rt().advance(3000);
    EXPECT_FALSE(exitDialogOpen());
    // The flag stays set because the dialog, at whose opening it is cleared in the test above,
    // does not open.
    EXPECT_TRUE(MainClass::ExitAdShow);
    EXPECT_FALSE(platform::App::ended());
}

// ---------------------------------------------------------------- the exit dialog

TEST_F(Lifecycle, YesEndsTheApp) {
    startApp();
    reachTitle();
    rt().keyDown(KeyBack);
    ASSERT_TRUE(exitDialogOpen());
    tap(exitButton("exYes"));
    EXPECT_TRUE(platform::App::ended());
    EXPECT_FALSE(exitDialogOpen());
    EXPECT_FALSE(MainClass::isBackground);
    EXPECT_FALSE(MainClass::BackPressed);
    // The flag is back to its value from before the loader started, the state in which Back ends
    // the app without a dialog.
    EXPECT_FALSE(MainClass::onLoaderStart);
}

struct NoCase {
    const char* name;
    // The two flags make three cases; a release while the dialog is open matters just when input
    // was frozen at the opening.
    bool frozenAtOpening;
    bool releasedWhileOpen;  // the step that froze input gives it back while the dialog is open
};

class ExitDialogNo : public Lifecycle, public ::testing::WithParamInterface<NoCase> {};

TEST_P(ExitDialogNo, HidesTheDialogAndGivesInputBackOnlyIfItWasFree) {
    startApp();
    reachGameScreen();
    // Without this flag the key on the game screen would go through the interstitial instead.
    MainClass::LevelCompletbg = true;  // the dialog opens at once
    if (GetParam().frozenAtOpening) MainClass::DisabledFunc();
    rt().keyDown(KeyBack);
    ASSERT_TRUE(exitDialogOpen());
    EXPECT_TRUE(MainClass::timedeactive);
    // The dialog frees input even when it was frozen, so it has to remember the earlier state for
    // the answer No.
    EXPECT_TRUE(shell::inputFree()) << "the dialog's buttons must take touches";
    if (GetParam().releasedWhileOpen) MainClass::EnabledFunc();
    tap(exitButton("exNo"));
    EXPECT_FALSE(exitDialogOpen());
    EXPECT_FALSE(MainClass::isBackground);
    EXPECT_FALSE(MainClass::BackPressed);
    EXPECT_FALSE(MainClass::timedeactive);
    EXPECT_FALSE(platform::App::ended());
    // Free gives true, Frozen gives false, and FrozenAndReleasedWhileOpen gives true: a release
    // made meanwhile must win over the state remembered at the opening.
    EXPECT_EQ(shell::inputFree(), !GetParam().frozenAtOpening || GetParam().releasedWhileOpen);
    // The button's listener goes with the dialog, so a later opening starts without one left over.
    EXPECT_FALSE(exitButton("exNo")->hasEventListener(EventType::Click, &MainClass::ETween3));
}

INSTANTIATE_TEST_SUITE_P(Input, ExitDialogNo,
                         ::testing::Values(NoCase{"Free", false, false}, NoCase{"Frozen", true, false},
                                           NoCase{"FrozenAndReleasedWhileOpen", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, TheDialogPausesTheLoaderAndNoResumesIt) {
    startApp();
    ASSERT_TRUE(advanceUntil([this] { return loaderAt("a4"); }, 20000, 1));
    rt().keyDown(KeyMenu);
    ASSERT_TRUE(exitDialogOpen());
    // LoadOnce marks a loader that the dialog paused at "a4"; No clears it and sets the loader
    // playing again.
    EXPECT_TRUE(MainClass::LoadOnce);
    EXPECT_FALSE(loader()->isPlaying());
    tap(exitButton("exNo"));
    EXPECT_FALSE(MainClass::LoadOnce);
    EXPECT_TRUE(loader()->isPlaying());
    EXPECT_FALSE(shell::inputFree()) << "the loader still holds input until its a5";
    // Playing on to the title shows that the resumed loader reaches its own release of input,
    // which the dialog left to it.
    reachTitle();
    EXPECT_TRUE(shell::inputFree());
}

TEST_F(Lifecycle, ALoaderThatReachesTheTitleUnderTheDialogLeavesInputFreeAfterNo) {
    // Between its a3 and a4 the loader is not paused by the dialog: it plays on to its a5, which
    // gives input back and opens the title page behind the dialog.
    startApp();
    ASSERT_TRUE(advanceUntil([this] { return MainClass::onLoaderStart; }, 20000, 1));
    ASSERT_TRUE(loaderAt("a3"));
    rt().keyDown(KeyBack);
    ASSERT_TRUE(exitDialogOpen());
    // The flag stays clear because the loader was not paused, so No has nothing to resume.
    EXPECT_FALSE(MainClass::LoadOnce);
    ASSERT_TRUE(advanceUntil([this] { return mainLabel() == "a2"; }));
    tap(exitButton("exNo"));
    // Input was frozen when the dialog opened and released by the loader while it was up; putting
    // the old state back would freeze the title page.
    EXPECT_TRUE(shell::inputFree());
    EXPECT_TRUE(touchable(screenObj("play_btn"))) << "the title page stays frozen for good";
}

TEST_F(Lifecycle, TheDialogPausesTheFinalAdAndTheLoadingPanelAndNoResumesThem) {
    startApp();
    reachGameScreen();
    ClipPtr panel = screen("Loadpan_mc");
    panel->gotoAndPlay("a2");
    frame();
    ClipPtr ads = screen("nMc");
    // ins is looked up after the jump to "a2", and the assertion stops the test if that frame does
    // not hold it.
    ads->gotoAndStop("a2");
    ClipPtr ins = ads->clip("ins");
    ASSERT_TRUE(ins);
    ins->gotoAndPlay("a2");
    // Lets the key open the dialog at once while both clips are playing, so the stops checked
    // below come from the dialog and the restarts from No.
    MainClass::FinalAdShow = true;
    rt().keyDown(KeyBack);
    ASSERT_TRUE(exitDialogOpen());
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_FALSE(ins->isPlaying());
    tap(exitButton("exNo"));
    EXPECT_TRUE(panel->isPlaying());
    EXPECT_TRUE(ins->isPlaying());
}

// ---------------------------------------------------------------- deactivation and activation

TEST_F(Lifecycle, ADeactivationPausesTheLoaderAtA4AndTheActivationResumesItToItsA5) {
    startApp();
    ASSERT_TRUE(advanceUntil([this] { return loaderAt("a4"); }, 20000, 1));
    rt().deactivate();
    EXPECT_TRUE(MainClass::GAME_DEACTIVE);
    // OnLoaderComplete marks the pause made by the deactivation, as LoadOnce does for the dialog;
    // the activation clears it and plays the loader on.
    EXPECT_TRUE(MainClass::OnLoaderComplete);
    rt().advance(5000);
    EXPECT_EQ(mainLabel(), "a1") << "off Android nothing else moves the paused loader on";
    rt().activate();
    EXPECT_FALSE(MainClass::GAME_DEACTIVE);
    EXPECT_FALSE(MainClass::OnLoaderComplete);
    EXPECT_TRUE(platform::App::keepingAwake());
    reachTitle();
    EXPECT_TRUE(shell::inputFree());
}

TEST_F(Lifecycle, OnTheGameScreenDeactivationStopsTheCountersAndActivationPreloads) {
    // With so long a delay no interstitial finishes loading during the test, so what is compared
    // is requests and not loaded ads.
    settings().ads.loadDelayMs = 1e9;
    startApp("android");
    reachGameScreen();
    ClipPtr panel = screen("Loadpan_mc");
    panel->gotoAndPlay("a3");
    rt().deactivate();
    EXPECT_TRUE(MainClass::timedeactive);
    EXPECT_TRUE(MainClass::addisposed);
    EXPECT_FALSE(admob().interstitialPrepared());
    EXPECT_FALSE(panel->isPlaying());
    // Read after the deactivation, so the one extra request below belongs to the activation.
    const int requests = admob().interstitialRequests();
    rt().activate();
    EXPECT_FALSE(MainClass::timedeactive);
    EXPECT_FALSE(MainClass::addisposed);
    EXPECT_EQ(admob().interstitialRequests(), requests + 1);
    EXPECT_TRUE(panel->isPlaying());
}

TEST_F(Lifecycle, AfterALevelEndTheActivationPreloadsNothing) {
    settings().ads.loadDelayMs = 1e9;
    startApp("android");
    reachGameScreen();
    // Set before the deactivation. It is what separates this test from the one above: the ad is
    // still disposed, but the activation requests no new one and addisposed stays true.
    MainClass::LevelCompletbg = true;
    rt().deactivate();
    const int requests = admob().interstitialRequests();
    rt().activate();
    EXPECT_EQ(admob().interstitialRequests(), requests);
    EXPECT_TRUE(MainClass::addisposed);
}

TEST_F(Lifecycle, DeactivationDuringAGameSavesTheLevel) {
    startApp();
    reachGameScreen();
    chooseLevelWithRows();
    rt().deactivate();
    EXPECT_EQ(storedRow(1), json::array({"", 3, 0, 0, false}));
    // Level 2 was not being played, yet its row must be in the file too, because the resume table
    // is stored as one value and a save that left it out would lose that level.
    EXPECT_EQ(storedRow(2), json::array({"", 5, 2, 7, true}));
    EXPECT_GT(reread("level4shared")->size(), 0u);
    EXPECT_GT(reread("subLEVEL4shared")->size(), 0u);
}

TEST_F(Lifecycle, OnTheFinishPageTheExitDialogResetsTheLevelAndKeepsTheOtherRows) {
    startApp();
    reachGameScreen();
    chooseLevelWithRows();
    // Fills the level's stores first, so the sizes of 0 at the end show a clearing and not stores
    // that were empty all along.
    ResetClass::LEVELSSAVEFUNC();
    // The finish page is open on "a1" and LevelCompletbg is set: the key then opens the dialog at
    // once, and opening it resets the level before an answer is given.
    screen("FinPage")->gotoAndStop("a1");
    MainClass::LevelCompletbg = true;
    rt().keyDown(KeyBack);
    ASSERT_TRUE(exitDialogOpen());
    // A default row is all zeros and false, in memory as in the store; row 2 keeps its 5, 2, 7 and
    // true.
    EXPECT_EQ(MainClass::FrameArr[1], ResumeRow{});
    EXPECT_EQ(storedRow(1), json::array({"", 0, 0, 0, false}));
    EXPECT_EQ(storedRow(2), json::array({"", 5, 2, 7, true})) << "other levels' rows must stay on the device";
    EXPECT_EQ(reread("level4shared")->size(), 0u);
    EXPECT_EQ(reread("subLEVEL4shared")->size(), 0u);
}

}  // namespace
}  // namespace gametest
