// Ads: the retries after a failure (from a timer, 5 s doubling to 5 minutes, reset after a
// success), the marks that keep an interstitial from loading, AdMob's and AdColony's events.
#include "ShellTest.h"

namespace gametest {
namespace {

class Ads : public ShellTest {
public:
    // The ad services set up as start-up does, without the screens.
    void setUpServices(const std::string& platformName = "android") {
        settings().platform = platformName;
        settings().ads.loadDelayMs = 1;
        settings().ads.requestDelayMs = 1;
        MainClass::bta = settings().admobBannerUnit;
        MainClass::ita = settings().admobInterstitialUnit;
        MainClass::android_app_id = settings().adcolonyAppId;
        MainClass::android_video_zone = settings().adcolonyVideoZone;
        MainClass::AdMobExample();
        MainClass::AdColonyExample();
    }
};

// One kind of ad that is asked for again after a failure.
struct RetryCase {
    const char* name;
    void (*noFill)(platform::Settings&);
    void (*fill)(platform::Settings&);
    void (*ask)();
    int (*requests)();
};

const RetryCase kRetryCases[] = {
    {"Interstitial", [](platform::Settings& s) { s.ads.admobFill = platform::AdFill::None; },
     [](platform::Settings& s) { s.ads.admobFill = platform::AdFill::All; }, &MainClass::preloadInterstitialAd,
     [] { return platform::AdMob::get().interstitialRequests(); }},
    {"Banner", [](platform::Settings& s) { s.ads.admobFill = platform::AdFill::None; },
     [](platform::Settings& s) { s.ads.admobFill = platform::AdFill::All; }, &MainClass::banner_new,
     [] { return platform::AdMob::get().bannerRequests(); }},
    {"Video", [](platform::Settings& s) { s.ads.adcolonyFill = platform::AdFill::None; },
     [](platform::Settings& s) { s.ads.adcolonyFill = platform::AdFill::All; }, &MainClass::AdcolonyRequestFun,
     [] { return platform::AdColony::get().requests(); }},
};

class AdRetry : public Ads, public ::testing::WithParamInterface<RetryCase> {
public:
    void ask() {
        GetParam().ask();
        lastAt = rt().now();
    }
    // The next request comes `gap` ms after the last one failed (the answer takes 1 ms).
    void expectRetryAfter(double gap) {
        const int before = GetParam().requests();
        const double due = lastAt + 1 + gap;
        advanceTo(due - 3);
        ASSERT_EQ(GetParam().requests(), before) << "asked again before " << gap << " ms";
        ASSERT_TRUE(advanceUntil([&] { return GetParam().requests() == before + 1; }, 6, 0.5))
            << "not asked again " << gap << " ms after the failure";
        lastAt = rt().now();
    }
    double lastAt = 0;
};

TEST_P(AdRetry, AsksAgainFromATimerWithAPauseDoublingToFiveMinutes) {
    setUpServices();
    GetParam().noFill(settings());
    ask();
    ASSERT_EQ(GetParam().requests(), 1);
    // Doubling 160000 would give 320000, so the limit of 300000 applies from the seventh retry on.
    // It is listed twice to show that the pause then stays there.
    for (double gap : {5000.0, 10000.0, 20000.0, 40000.0, 80000.0, 160000.0, 300000.0, 300000.0})
        expectRetryAfter(gap);
}

TEST_P(AdRetry, ThePauseStartsAgainAtFiveSecondsAfterASuccess) {
    setUpServices();
    GetParam().noFill(settings());
    ask();
    expectRetryAfter(5000);
    expectRetryAfter(10000);
    // The next try comes through; a later failure waits 5 s again.
    GetParam().fill(settings());
    // The retry already waiting keeps its 20 s pause, because the ads becoming available does not
    // bring it forward. Its success is what resets the pause.
    expectRetryAfter(20000);
    // Gives the successful answer time to arrive before the ads are turned off again. Without it
    // the request could still be open and the failure count would not have been reset.
    rt().advance(100);
    GetParam().noFill(settings());
    const int before = GetParam().requests();
    ask();
    ASSERT_EQ(GetParam().requests(), before + 1);
    expectRetryAfter(5000);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdRetry, ::testing::ValuesIn(kRetryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The failures are handed straight to the game's handlers, and the counters are read before any
// time passes. A request made inside the handler would show at once; instead it comes from a
// timer, one for each kind, after 5 s.
TEST_F(Ads, AFailureReportedToTheGameIsNotRetriedInsideTheCall) {
    setUpServices();
    const int interstitials = admob().interstitialRequests();
    const int banners = admob().bannerRequests();
    const int videos = adcolony().requests();
    MainClass::onAdFailed({platform::AdMobEventType::Failed, platform::AdKind::Interstitial, MainClass::ita, 3});
    MainClass::onAdFailed({platform::AdMobEventType::Failed, platform::AdKind::Banner, MainClass::bta, 3});
    MainClass::handleInterstitialEvent(
        {platform::AdColonyEventType::RequestNotFilled, nullptr, MainClass::android_video_zone});
    EXPECT_EQ(admob().interstitialRequests(), interstitials);
    EXPECT_EQ(admob().bannerRequests(), banners);
    EXPECT_EQ(adcolony().requests(), videos);
    rt().advance(5001);
    EXPECT_EQ(admob().interstitialRequests(), interstitials + 1);
    EXPECT_EQ(admob().bannerRequests(), banners + 1);
    EXPECT_EQ(adcolony().requests(), videos + 1);
}

// `mark` points at one of the app's static flags, so a single test can set it, check that the
// request is held back, and clear it again.
struct GuardCase {
    const char* name;
    bool* mark;
};

class PreloadGuard : public Ads, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PreloadGuard, PreparesTheInterstitialButSendsNoRequest) {
    setUpServices();
    *GetParam().mark = true;
    MainClass::preloadInterstitialAd();
    // The mark blocks the request, not the preparation: the ad unit is already in place. Once the
    // mark is cleared, a second preload call sends the first request.
    EXPECT_TRUE(admob().interstitialPrepared());
    EXPECT_EQ(admob().interstitialUnit(), MainClass::ita);
    EXPECT_EQ(admob().interstitialRequests(), 0);
    *GetParam().mark = false;
    MainClass::preloadInterstitialAd();
    EXPECT_EQ(admob().interstitialRequests(), 1);
}

INSTANTIATE_TEST_SUITE_P(Marks, PreloadGuard,
                         ::testing::Values(GuardCase{"LoaderPaused", &MainClass::OnLoaderComplete},
                                           GuardCase{"ExitDialogOpen", &MainClass::isBackground},
                                           GuardCase{"Deactivated", &MainClass::GAME_DEACTIVE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, OffAndroidAdMobIsNeverCalledAndOnlyTheMarksChange) {
    setUpServices("desktop");
    MainClass::preloadInterstitialAd();
    MainClass::banner_new();
    MainClass::showPendingInterstitial();
    MainClass::disposeInterstitial();
    // Long enough for any delayed request or retry timer started by the calls above to show up in
    // the counters, since the answers are set to take 1 ms.
    rt().advance(2000);
    EXPECT_FALSE(admob().initialised());
    EXPECT_FALSE(admob().interstitialPrepared());
    EXPECT_FALSE(admob().banner().prepared);
    // Counters cannot go below zero, so a sum of 0 means that each of the three is 0.
    EXPECT_EQ(admob().interstitialRequests() + admob().bannerRequests() + admob().interstitialShows(), 0);
    EXPECT_TRUE(MainClass::addisposed);
    EXPECT_TRUE(MainClass::OnAdComplete);
}

TEST_F(Ads, ABlockedShowStartsNothing) {
    setUpServices();
    MainClass::isBackground = true;
    MainClass::showPendingInterstitial();
    // Cleared before the other mark is set, so that the two calls are each blocked by one mark
    // alone. With both set together, one broken check would go unnoticed.
    MainClass::isBackground = false;
    MainClass::GAME_DEACTIVE = true;
    MainClass::showPendingInterstitial();
    EXPECT_FALSE(MainClass::OnAdComplete);
    EXPECT_EQ(admob().interstitialShows(), 0);
    EXPECT_EQ(rt().pendingTimers(), 0u) << "no continuation may be waiting";
}

TEST_F(Ads, ClosedInterstitialPreloadsAndALoadedBannerSitsOnTheBottomEdge) {
    setUpServices();
    // The closed event carries the kind of ad, and only an interstitial leads to a new preload. A
    // closed banner must leave the count at 0.
    MainClass::onAdClosed({platform::AdMobEventType::Closed, platform::AdKind::Banner, MainClass::bta});
    EXPECT_EQ(admob().interstitialRequests(), 0);
    MainClass::onAdClosed({platform::AdMobEventType::Closed, platform::AdKind::Interstitial, MainClass::ita});
    EXPECT_EQ(admob().interstitialRequests(), 1);

    MainClass::banner_new();
    rt().advance(10);
    ASSERT_TRUE(admob().banner().loaded);
    EXPECT_EQ(admob().banner().x, 0);
    // The banner's y is its top edge, so the stage height less the banner's own height puts it
    // exactly on the bottom edge.
    EXPECT_EQ(admob().banner().y, Stage::kHeight - admob().banner().height);

    // No banner request while the exit dialog is open.
    MainClass::isBackground = true;
    MainClass::banner_new();
    EXPECT_EQ(admob().bannerRequests(), 1);
}

// A filled request is accepted only if its zone matches the configured one. The foreign ad must
// leave both the stored video and the RequestFilled mark unset, and the request that follows shows
// that the right zone sets both.
TEST_F(Ads, OnlyAVideoOfTheVideoZoneIsKept) {
    setUpServices();
    auto other = std::make_shared<platform::AdColonyInterstitial>();
    other->zoneId = "vz000000000000000000";
    MainClass::handleInterstitialEvent({platform::AdColonyEventType::RequestFilled, other, other->zoneId});
    EXPECT_EQ(MainClass::interstitialVideoAd, nullptr);
    EXPECT_FALSE(MainClass::RequestFilled);

    MainClass::AdcolonyRequestFun();
    rt().advance(10);
    ASSERT_TRUE(MainClass::interstitialVideoAd);
    EXPECT_EQ(MainClass::interstitialVideoAd->zoneId, MainClass::android_video_zone);
    EXPECT_TRUE(MainClass::RequestFilled);
}

TEST_F(Ads, AnExpiringVideoIsAskedForAgain) {
    // Set before the request, because the expiry time is fixed when the request is made. That is
    // why changing it to 0 right afterwards spares the first video nothing and affects the
    // replacement.
    settings().ads.videoExpireMs = 1000;
    setUpServices();
    MainClass::AdcolonyRequestFun();
    settings().ads.videoExpireMs = 0;  // the next one stays
    rt().advance(10);
    ASSERT_TRUE(MainClass::RequestFilled);
    const int requests = adcolony().requests();
    // Together with the 10 ms before it, this passes the first video's 1000 ms of life. The
    // replacement is requested on expiry itself, with no 5 s pause, since running out is not a
    // failure.
    rt().advance(1000);
    EXPECT_EQ(adcolony().requests(), requests + 1);
    rt().advance(10);
    EXPECT_TRUE(MainClass::RequestFilled);
    EXPECT_FALSE(MainClass::interstitialVideoAd->expired);
}

TEST_F(Ads, AVideoClosedWhileNoHintWaitsOnlyAsksForANewOne) {
    setUpServices();
    MainClass::AdcolonyRequestFun();
    rt().advance(10);
    ASSERT_TRUE(MainClass::RequestFilled);
    const int requests = adcolony().requests();
    MainClass::handleInterstitialEvent(
        {platform::AdColonyEventType::Closed, MainClass::interstitialVideoAd, MainClass::android_video_zone});
    // The mark is already false although a new video has been requested, because the answer needs
    // time to pass. The two checks at the end show that the reward path for a hint was not taken:
    // no dismissal and no page opened.
    EXPECT_FALSE(MainClass::RequestFilled);
    EXPECT_EQ(adcolony().requests(), requests + 1);
    EXPECT_FALSE(MainClass::screenDismiss);
    EXPECT_EQ(browserLast(), "");
}

TEST_F(Ads, WithoutAdColonySupportNoEventIsListenedToButTheRequestIsMade) {
    // Has to come before setUpServices, which is where the listener would be added and the service
    // configured.
    settings().ads.adcolonySupported = false;
    setUpServices();
    EXPECT_FALSE(adcolony().hasListener(&MainClass::handleInterstitialEvent));
    EXPECT_FALSE(adcolony().configured());
    MainClass::AdcolonyRequestFun();
    // Leaves ample time for an answer. The request is counted, but with no listener attached
    // nothing reaches the game and RequestFilled stays false.
    rt().advance(2000);
    EXPECT_EQ(adcolony().requests(), 1);
    EXPECT_FALSE(MainClass::RequestFilled);
}

}  // namespace
}  // namespace gametest
