// Start-up and screen flow: the loader, the title and instructions pages, the game screen's
// set-up, and the interstitial preloads of start-up.
#include "ShellTest.h"
#include "com/room/LevelEnd.h"

namespace gametest {
namespace {

class Startup : public ShellTest {
public:
    // Frames between the loader's "a4" and "a5", in milliseconds.
    double loaderA4ToA5Ms() {
        return (loader()->frameOfLabel("a5") - loader()->frameOfLabel("a4")) * kFrameMs;
    }
    bool loaderAt(const char* label) { return loader() && loader()->currentLabel() == label; }
};

TEST_F(Startup, DesktopLoaderFreezesInputAndOpensTheTitleByItsOwnA5) {
    startApp("desktop");
    // Nothing moved the main timeline: the loader's callbacks ran because it rests on "a1".
    EXPECT_EQ(document->currentFrame(), 1);
    ASSERT_TRUE(loader());
    EXPECT_EQ(loader()->currentLabel(), "a2");
    EXPECT_TRUE(loader()->isPlaying());
    EXPECT_FALSE(touchable(loader())) << "input must be frozen from the loader's a2";
    EXPECT_FALSE(MainClass::onLoaderStart);

    ASSERT_TRUE(advanceUntil([this] { return loaderAt("a3"); }));
    EXPECT_TRUE(MainClass::onLoaderStart);

    reachTitle();
    EXPECT_EQ(document->currentFrame(), 2);
    EXPECT_FALSE(document->isPlaying());
    EXPECT_TRUE(touchable(screenObj("play_btn")));
    // Off Android AdMob is never touched.
    EXPECT_FALSE(admob().initialised());
    EXPECT_EQ(admob().interstitialRequests(), 0);
    EXPECT_FALSE(admob().banner().prepared);
    // AdColony: GDPR options, configured for the video zone, one video asked for.
    EXPECT_TRUE(adcolony().options().gdprRequired);
    EXPECT_EQ(adcolony().options().gdprConsent, "0");
    EXPECT_EQ(adcolony().appId(), settings().adcolonyAppId);
    EXPECT_EQ(adcolony().zones(), std::vector<std::string>{settings().adcolonyVideoZone});
    EXPECT_EQ(adcolony().requests(), 1);
}

// A level's closing clip reaches the finish flow only through the room engine's table, which the
// document class fills in as it is created.
TEST_F(Startup, TheDocumentClassHandsTheFinishFlowToTheLevelEnd) {
    LevelEnd::setShellOps({});
    startApp("desktop");
    EXPECT_EQ(LevelEnd::shellOps().FinLevelFun, &MainClass::FinLevelFun);
    LevelEnd::setShellOps({});
}

TEST_F(Startup, AndroidPreloadsAtStartUpAtTheLoadersA1AndTwiceAtItsA5) {
    // The interstitial never loads, so nothing covers the loader and it plays through.
    settings().ads.loadDelayMs = 1e9;
    startApp("android");
    EXPECT_TRUE(admob().initialised());
    EXPECT_EQ(admob().appId(), settings().admobAppId);
    EXPECT_TRUE(admob().banner().prepared);
    EXPECT_EQ(admob().banner().unit, settings().admobBannerUnit);
    EXPECT_EQ(admob().bannerRequests(), 0) << "the banner is first requested on the game screen";
    EXPECT_EQ(admob().interstitialUnit(), settings().admobInterstitialUnit);
    EXPECT_EQ(admob().interstitialRequests(), 2) << "init, then the loader's a1";

    ASSERT_TRUE(advanceUntil([this] { return loaderAt("a4"); }));
    if (loaderA4ToA5Ms() >= 700) GTEST_SKIP() << "this loader stays at a4 longer than the ad's continuation";
    EXPECT_EQ(admob().interstitialShows(), 0) << "nothing had loaded";
    reachTitle();
    EXPECT_EQ(admob().interstitialRequests(), 4) << "a5 preloads twice, after its dispose and the title's";
    EXPECT_TRUE(touchable(screenObj("play_btn")));
    EXPECT_FALSE(MainClass::OnAdComplete);
    EXPECT_FALSE(MainClass::addisposed);
}

TEST_F(Startup, AndroidInterstitialAtA4OpensTheTitleByTheContinuationBehindTheAd) {
    settings().ads.loadDelayMs = 1;     // loaded long before the loader's a4
    settings().ads.interstitialMs = 0;  // the ad stays until it is closed
    startApp("android");
    ASSERT_TRUE(advanceUntil([this] { return loaderAt("a4"); }, 20000, 1));
    const double shownAt = rt().now();
    EXPECT_EQ(admob().interstitialShows(), 1);
    const int requests = admob().interstitialRequests();

    // The ad covers the app, which is deactivated behind it; the loader pauses at its a4.
    rt().advance(100);
    ASSERT_TRUE(admob().showing());
    EXPECT_TRUE(MainClass::GAME_DEACTIVE);
    EXPECT_TRUE(MainClass::OnLoaderComplete);
    EXPECT_TRUE(loaderAt("a4"));
    EXPECT_FALSE(loader()->isPlaying());

    // 700 ms after the show the loader check finds it there; the title opens 300 ms later.
    advanceTo(shownAt + 990);
    EXPECT_EQ(mainLabel(), "a1");
    advanceTo(shownAt + 1010);
    EXPECT_EQ(mainLabel(), "a2");
    EXPECT_FALSE(MainClass::OnLoaderComplete);
    // The loader's a5 never ran: nothing was preloaded and the title's dispose is still marked.
    EXPECT_EQ(admob().interstitialRequests(), requests);
    EXPECT_TRUE(MainClass::addisposed);

    // The ad closes: the app comes back on the title page with input free.
    platform::tapAdClose();
    rt().advance(200);
    EXPECT_FALSE(admob().showing());
    EXPECT_FALSE(MainClass::GAME_DEACTIVE);
    EXPECT_EQ(mainLabel(), "a2");
    EXPECT_TRUE(touchable(screenObj("play_btn")));
}

TEST_F(Startup, TheLoaderChecksDelayedStepNeverBringsTheTitleBack) {
    // Nothing loads, so the show at a4 displays nothing; a deactivation by hand pauses the loader.
    settings().ads.loadDelayMs = 1e9;
    startApp("android");
    ASSERT_TRUE(advanceUntil([this] { return loaderAt("a4"); }, 20000, 1));
    const double shownAt = rt().now();
    const double span = loaderA4ToA5Ms();
    if (span >= 690) GTEST_SKIP() << "this loader stays at a4 longer than the ad's continuation";
    rt().deactivate();
    ASSERT_FALSE(loader()->isPlaying());

    // The app returns so that the loader still shows a4 at the check (+700 ms) and reaches its own
    // a5 before the check's delayed step (+1000 ms); the player goes on to the instructions page.
    advanceTo(shownAt + 740 - span);
    rt().activate();
    ASSERT_TRUE(loader()->isPlaying());
    advanceTo(shownAt + 700);
    ASSERT_EQ(mainLabel(), "a1");
    ASSERT_TRUE(advanceUntil([this] { return mainLabel() == "a2"; }, shownAt + 960 - rt().now()));
    tap(screenObj("play_btn"));
    ASSERT_EQ(mainLabel(), "a3");

    advanceTo(shownAt + 1100);
    EXPECT_EQ(mainLabel(), "a3") << "the delayed step moved the timeline back to the title";
    EXPECT_FALSE(MainClass::OnAdComplete);
    EXPECT_FALSE(MainClass::OnLoaderComplete);
}

TEST_F(Startup, TitlePlayOpensTheInstructionsAndRateDoesNothing) {
    startApp();
    reachTitle();
    tap(screenObj("rateBtn"));
    EXPECT_EQ(mainLabel(), "a2");
    tap(screenObj("play_btn"));
    EXPECT_EQ(mainLabel(), "a3");
    tap(screenObj("rateBtn"));
    EXPECT_EQ(mainLabel(), "a3");
    EXPECT_EQ(browserLast(), "");
}

TEST_F(Startup, PrivacyLinkOpensThePrivacyPage) {
    startApp();
    reachTitle();
    tap(screenObj("play_btn"));
    tap(screenObj("PrivacyClip"));
    EXPECT_EQ(browserLast(), settings().privacyUrl);
    EXPECT_EQ(mainLabel(), "a3");
}

struct NextCase {
    const char* name;
    bool storeHoldsRows;
};

class NextButton : public Startup, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButton, ReadsTheMainStoreOnlyWhenItHoldsData) {
    const ResumeRow saved{3, 1, 5, true};
    if (GetParam().storeHoldsRows) {
        json table = json::array({"", json::array({"", 0, 0, 0, false}), json::array({"", 3, 1, 5, true}),
                                  json::array({"", 0, 0, 0, false}), json::array({"", 0, 0, 0, false})});
        platform::Store* s = platform::Store::open("mainshardgthsdfsdvondra");
        s->set("FrameArr", table);
        ASSERT_TRUE(s->flush());
        platform::Store::resetAll();
    }
    startApp();
    reachTitle();
    tap(screenObj("play_btn"));
    MainClass::GAME_LOADED = true;
    tap(screenObj("next_btns"));
    EXPECT_TRUE(MainClass::gametimeStart);
    EXPECT_EQ(mainLabel(), "a4");
    if (GetParam().storeHoldsRows) {
        EXPECT_EQ(MainClass::FrameArr[2], saved);
        EXPECT_TRUE(MainClass::GAME_LOADED);
    } else {
        EXPECT_EQ(MainClass::FrameArr[2], ResumeRow{});
        EXPECT_FALSE(MainClass::GAME_LOADED);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, NextButton,
                         ::testing::Values(NextCase{"Empty", false}, NextCase{"WithRows", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, GameScreenSetUpHidesTheDialogsAndArmsTheLevelTiles) {
    settings().ads.loadDelayMs = 1e9;
    startApp("android");
    reachGameScreen();
    EXPECT_FALSE(document->isPlaying());
    EXPECT_FALSE(screen("popUp")->visible);
    EXPECT_FALSE(screen("watch_vid")->visible);
    for (const char* name : {"PalImg", "SelectionMc", "FinPage", "pannals", "called"})
        EXPECT_EQ(screen(name)->currentLabel(), "empty") << name;
    EXPECT_EQ(screen("nMc")->currentLabel(), "a1");
    EXPECT_EQ(screen("Loadpan_mc")->currentLabel(), "a1");
    EXPECT_EQ(screen("LevelSelectMc")->currentLabel(), "a1");
    EXPECT_EQ(MainClass::LOADPANCLIP, screen("Loadpan_mc"));
    EXPECT_EQ(MainClass::SELECTIONCLIP, screen("SelectionMc"));
    for (int n = 1; n <= 4; ++n) {
        ObjPtr tile = screen("LevelSelectMc")->child("l" + std::to_string(n));
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->prop("num"), n);
        EXPECT_FALSE(tile->tabEnabled);
        EXPECT_TRUE(tile->hasEventListener(EventType::Click, &MainClass::LevelSelectFun));
    }
    EXPECT_TRUE(network().hasChangeListener(&InternetClass::onNetwork_ChangeHandler));
    // Connected after next: the banner is requested at once.
    EXPECT_EQ(admob().bannerRequests(), 1);
}

}  // namespace
}  // namespace gametest
