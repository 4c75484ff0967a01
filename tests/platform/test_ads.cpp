/*
 * Drives the simulated AdMob and AdColony services on the runtime's clock and compares the log of
 * what the game would hear. Listeners append a line to a shared log, and fixed delays let a test
 * stop one millisecond before an answer and then step onto it. Requests, shows and closes are
 * answered by later events, not inside the call. The services, the settings and the log outlive a
 * test, so the fixture resets them, and tests clear the log between steps to see just what
 * follows.
 */
#include <gtest/gtest.h>

#include "display/Runtime.h"
#include "platform/Ads.h"
#include "platform/Settings.h"

using platform::AdColony;
using platform::AdColonyEvent;
using platform::AdColonyEventType;
using platform::AdMob;
using platform::AdMobEvent;
using platform::AdMobEventType;

namespace {

// Everything the game would see, in order: ad events and the app's activation and deactivation.
std::vector<std::string> seen;
// Keeps the ad from the latest filled request, which show() needs after the event is over. Other
// events leave it alone, so a test can still offer an ad that was closed or has expired.
platform::AdColonyAd lastFilled;

// Makes lines such as "admob loaded interstitial"; a size event adds whole numbers, as in "admob
// banner-size banner 800x50".
void onAdMob(const AdMobEvent& e) {
    std::string s = std::string("admob ") + platform::adMobEventName(e.type) + " " +
                    (e.kind == platform::AdKind::Banner ? "banner" : "interstitial");
    if (e.type == AdMobEventType::BannerSize) s += " " + std::to_string(int(e.width)) + "x" + std::to_string(int(e.height));
    seen.push_back(s);
}
// The ending tells whether the event carried an ad, so a test also catches a "not filled" that
// brings one.
void onAdColony(const AdColonyEvent& e) {
    seen.push_back(std::string("adcolony ") + platform::adColonyEventName(e.type) + " " + e.zoneId +
                   (e.interstitial ? " ad" : " no-ad"));
    if (e.type == AdColonyEventType::RequestFilled) lastFilled = e.interstitial;
}
// These go into the same list as the ad events, so their order against opened and closed is
// checked too.
void onActivate(display::Event&) { seen.push_back("activate"); }
void onDeactivate(display::Event&) { seen.push_back("deactivate"); }

const std::string kUnit = "ca-app-pub-0000000000000000/0000000002";
const std::string kZone = "vz000000000000000001";

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        display::Runtime::get().reset();
        platform::Settings::resetCurrent();
        platform::AdSimulation& sim = platform::Settings::current().ads;
        // Set after the settings are reset, so that the reset cannot undo them.
        sim.loadDelayMs = 500;
        sim.requestDelayMs = 800;
        sim.openDelayMs = 50;
        sim.closeDelayMs = 50;
        sim.interstitialMs = 0;  // only a tap closes, unless a test says otherwise
        sim.videoMs = 0;
        AdMob::get().reset();
        AdColony::get().reset();
        // Listeners go on after the services are reset; the reset test below adds them again in
        // the same way.
        AdMob::get().addListener(onAdMob);
        AdColony::get().addListener(onAdColony);
        display::Runtime::get().stage().addEventListener(display::EventType::Activate, onActivate);
        display::Runtime::get().stage().addEventListener(display::EventType::Deactivate, onDeactivate);
        // Emptied last, so nothing logged during the set-up counts and no ad from an earlier test
        // is held.
        seen.clear();
        lastFilled.reset();
    }
    void TearDown() override {
        AdMob::get().reset();
        AdColony::get().reset();
        display::Runtime::get().reset();
        platform::Settings::resetCurrent();
    }
    // Moves the runtime's time on, which is what lets delayed events happen.
    static void advance(double ms) { display::Runtime::get().advance(ms); }
    using Log = std::vector<std::string>;
};

TEST_F(AdsTest, FilledInterstitialLoadsShowsCoversTheScreenAndCloses) {
    AdMob& ad = AdMob::get();
    ad.init("ca-app-pub-0000000000000000~0000000000");
    ad.prepareInterstitial(kUnit);
    ad.loadInterstitial();
    EXPECT_EQ(seen, Log{}) << "never inside the call";
    advance(499);
    EXPECT_EQ(seen, Log{});
    EXPECT_FALSE(ad.isInterstitialLoaded());
    advance(1);
    EXPECT_EQ(seen, Log{"admob loaded interstitial"});
    EXPECT_TRUE(ad.isInterstitialLoaded());

    seen.clear();
    // True means only that the show was accepted: the ad opens 50 ms later, so until then nothing
    // is logged and showing() is false.
    EXPECT_TRUE(ad.showInterstitial());
    EXPECT_EQ(seen, Log{});
    EXPECT_FALSE(ad.showing());
    advance(50);
    // The app is deactivated before the ad reports that it opened; on closing the order is
    // mirrored, with closed first and activate after it.
    EXPECT_EQ(seen, (Log{"deactivate", "admob opened interstitial"}));
    ASSERT_TRUE(ad.showing());
    ASSERT_TRUE(platform::adCover().has_value());
    EXPECT_EQ(platform::adCover()->network, "AdMob");
    EXPECT_EQ(platform::adCover()->id, kUnit);
    EXPECT_FALSE(ad.isInterstitialLoaded()) << "an interstitial shows once";

    // The game disposes of its interstitial when it is deactivated: the ad stays on screen.
    ad.disposeInterstitial();
    advance(10000);
    EXPECT_TRUE(ad.showing()) << "with no duration set, only the close button ends it";
    seen.clear();
    // The tap only starts the 50 ms closing delay, and the ad still covers the screen until that
    // has passed.
    platform::tapAdClose();
    EXPECT_EQ(seen, Log{});
    EXPECT_TRUE(ad.showing());
    advance(50);
    EXPECT_EQ(seen, (Log{"admob closed interstitial", "activate"}));
    EXPECT_FALSE(ad.showing());
    EXPECT_FALSE(platform::adCover().has_value());
}

TEST_F(AdsTest, InterstitialClosesItselfAfterItsDuration) {
    platform::Settings::current().ads.interstitialMs = 3000;
    AdMob& ad = AdMob::get();
    ad.prepareInterstitial(kUnit);
    ad.loadInterstitial();
    advance(500);
    ASSERT_TRUE(ad.showInterstitial());
    advance(50);
    // The duration runs from the opening, not from the call to show. It is the whole wait: the ad
    // closes at 3000 ms exactly, without the 50 ms that follow a tap.
    EXPECT_EQ(ad.cover()->closesAt, ad.cover()->openedAt + 3000);
    seen.clear();
    advance(2999);
    EXPECT_EQ(seen, Log{});
    advance(1);
    EXPECT_EQ(seen, (Log{"admob closed interstitial", "activate"}));
    platform::tapAdClose();  // too late: nothing more
    advance(1000);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AdsTest, NotFilledInterstitialFailsAndCannotBeShown) {
    ASSERT_TRUE(platform::Settings::current().set("admob_fill", "none", nullptr));
    AdMob& ad = AdMob::get();
    ad.prepareInterstitial(kUnit);
    ad.loadInterstitial();
    advance(500);
    EXPECT_EQ(seen, Log{"admob failed interstitial"});
    EXPECT_FALSE(ad.isInterstitialLoaded());
    // A refused show must leave nothing scheduled either, hence the long wait and the unchanged
    // log.
    EXPECT_FALSE(ad.showInterstitial());
    advance(10000);
    EXPECT_EQ(seen, Log{"admob failed interstitial"}) << "no deactivation, no events";
    EXPECT_FALSE(ad.showing());
}

TEST_F(AdsTest, PreparedAgainOrDisposedBeforeTheAnswerHearsNothing) {
    AdMob& ad = AdMob::get();
    ad.loadInterstitial();  // nothing prepared: no request
    EXPECT_EQ(ad.interstitialRequests(), 0);
    ad.prepareInterstitial(kUnit);
    ad.loadInterstitial();
    ad.disposeInterstitial();
    // Preparing again must not revive the disposed request; 1000 ms is twice the load delay, so
    // its answer would have come by then.
    ad.prepareInterstitial(kUnit);
    advance(1000);
    EXPECT_EQ(seen, Log{});
    EXPECT_FALSE(ad.isInterstitialLoaded());
    ad.loadInterstitial();
    ad.loadInterstitial();  // a second request replaces the first
    // Both requests were made at the same moment, so if the first had survived there would be two
    // loaded lines.
    advance(500);
    EXPECT_EQ(seen, Log{"admob loaded interstitial"});
}

TEST_F(AdsTest, BannerSendsItsSizeThenLoadedOrFailed) {
    AdMob& ad = AdMob::get();
    ad.prepareBanner("ca-app-pub-0000000000000000/0000000001");
    advance(1000);
    EXPECT_EQ(seen, Log{}) << "preparing makes no request";
    ad.loadBanner();
    EXPECT_EQ(seen, Log{});
    advance(500);
    // The size comes before loaded, so a listener knows the banner's height by the time it is
    // ready to be placed.
    EXPECT_EQ(seen, (Log{"admob banner-size banner 800x50", "admob loaded banner"}));
    EXPECT_TRUE(ad.banner().loaded);
    // 480 - 50 = 430, which puts the banner's lower edge at 480.
    ad.moveBanner(0, 480 - ad.banner().height);
    EXPECT_EQ(ad.banner().y, 430);

    seen.clear();
    // Changed after a banner has already loaded, so the fill setting has to be read anew for later
    // requests.
    ASSERT_TRUE(platform::Settings::current().set("admob_fill", "none", nullptr));
    ad.disposeBanner();
    EXPECT_FALSE(ad.banner().loaded);
    ad.prepareBanner("ca-app-pub-0000000000000000/0000000001");
    ad.loadBanner();
    advance(500);
    EXPECT_EQ(seen, Log{"admob failed banner"});
    EXPECT_FALSE(ad.banner().loaded);
}

TEST_F(AdsTest, FillEveryOtherAlternatesFromFilled) {
    ASSERT_TRUE(platform::Settings::current().set("ad_fill", "every-other", nullptr));
    AdMob& ad = AdMob::get();
    ad.prepareInterstitial(kUnit);
    for (int i = 0; i < 4; ++i) {
        // One prepare serves all four loads. Each waits for its answer before the next, since a
        // new request would replace one still waiting.
        ad.loadInterstitial();
        advance(500);
    }
    EXPECT_EQ(seen, (Log{"admob loaded interstitial", "admob failed interstitial", "admob loaded interstitial",
                         "admob failed interstitial"}));

    seen.clear();
    AdColony& ac = AdColony::get();
    ac.configure("app000000000000000000", {kZone});
    for (int i = 0; i < 3; ++i) {
        ac.request(kZone);
        advance(800);
    }
    EXPECT_EQ(seen, (Log{"adcolony request-filled " + kZone + " ad", "adcolony request-not-filled " + kZone + " no-ad",
                         "adcolony request-filled " + kZone + " ad"}));
}

TEST_F(AdsTest, VideoFilledShownAndClosedWithTheAppDeactivatedBehindIt) {
    AdColony& ac = AdColony::get();
    ASSERT_TRUE(ac.isSupported());
    ac.setOptions({true, "0"});
    ac.configure("app000000000000000000", {kZone});
    ac.request(kZone);
    EXPECT_EQ(seen, Log{});
    advance(800);
    EXPECT_EQ(seen, Log{"adcolony request-filled " + kZone + " ad"});
    ASSERT_TRUE(lastFilled);
    EXPECT_EQ(lastFilled->zoneId, kZone);

    seen.clear();
    EXPECT_TRUE(ac.show(lastFilled));
    EXPECT_FALSE(AdMob::get().showInterstitial()) << "one ad covers the screen at a time";
    EXPECT_EQ(seen, Log{});
    advance(50);
    EXPECT_EQ(seen, (Log{"deactivate", "adcolony opened " + kZone + " ad"}));
    ASSERT_TRUE(platform::adCover().has_value());
    EXPECT_EQ(platform::adCover()->network, "AdColony");
    EXPECT_EQ(platform::adCover()->kind, "video");

    seen.clear();
    ac.tapAd();
    EXPECT_EQ(seen, Log{});
    // Even a tap on the ad is reported by a later event. Clicked comes before left-app, and the
    // video stays open until it is closed.
    advance(1);
    EXPECT_EQ(seen, (Log{"adcolony clicked " + kZone + " ad", "adcolony left-app " + kZone + " ad"}));

    seen.clear();
    ac.tapClose();
    advance(50);
    EXPECT_EQ(seen, (Log{"adcolony closed " + kZone + " ad", "activate"}));
    EXPECT_FALSE(ac.showing());
    // The pointer still holds the closed ad, so it is the used ad that is refused here, not a null
    // one.
    EXPECT_FALSE(ac.show(lastFilled)) << "a video shows once";
    advance(1000);
    EXPECT_EQ(seen.size(), 2u);
}

// Asks again from inside the event's own dispatch, always for kZone whatever zone the event names.
// A filled request is not followed by another, so the chain pauses until that ad closes.
void requestAgainOnClose(const AdColonyEvent& e) {
    if (e.type == AdColonyEventType::Closed || e.type == AdColonyEventType::RequestNotFilled)
        AdColony::get().request(kZone);
}

TEST_F(AdsTest, VideoNotFilledCarriesOnlyTheZoneAndAskingAgainInTheHandlerWorks) {
    ASSERT_TRUE(platform::Settings::current().set("adcolony_fill", "every-other", nullptr));
    AdColony& ac = AdColony::get();
    ac.configure("app000000000000000000", {kZone});
    ac.addListener(requestAgainOnClose);
    // An unknown zone is answered "not filled" without using up a turn of the alternation: the
    // next request, for kZone, is still the first turn and is filled.
    ac.request("vz0000000000000000ff");  // a zone that was not configured
    advance(800);
    EXPECT_EQ(seen, Log{"adcolony request-not-filled vz0000000000000000ff no-ad"});
    // The game asks again at once on "not filled": the answer comes one delay later, not at once.
    advance(799);
    EXPECT_EQ(seen.size(), 1u);
    advance(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "adcolony request-filled " + kZone + " ad");

    ASSERT_TRUE(ac.show(lastFilled));
    advance(50);
    ac.tapClose();
    advance(50);
    seen.clear();
    advance(800);
    // This request was made by the handler when the video closed, so its answer falls exactly 800
    // ms later. It is the second turn of the alternation and is not filled.
    EXPECT_EQ(seen, Log{"adcolony request-not-filled " + kZone + " no-ad"});
    // The four are the unknown zone, the retry after it, the one made on closing, and the one the
    // handler has just made on this last "not filled".
    EXPECT_EQ(ac.requests(), 4);
}

TEST_F(AdsTest, UnsupportedAdColonyTakesRequestsAndAnswersNothing) {
    ASSERT_TRUE(platform::Settings::current().set("adcolony_supported", "false", nullptr));
    AdColony& ac = AdColony::get();
    EXPECT_FALSE(ac.isSupported());
    ac.request(kZone);
    advance(100000);
    EXPECT_EQ(seen, Log{});
    // The request is still counted, though no answer ever comes.
    EXPECT_EQ(ac.requests(), 1);
    EXPECT_FALSE(ac.show(std::make_shared<platform::AdColonyInterstitial>()));
}

TEST_F(AdsTest, UnshownVideoExpires) {
    platform::Settings::current().ads.videoExpireMs = 5000;
    AdColony& ac = AdColony::get();
    ac.configure("app000000000000000000", {kZone});
    ac.request(kZone);
    advance(800);
    seen.clear();
    advance(5000);
    // The 5000 ms run from the moment the request was filled. The ad held by the test is the same
    // object that the service marks as expired.
    EXPECT_EQ(seen, Log{"adcolony expiring " + kZone + " ad"});
    EXPECT_TRUE(lastFilled->expired);
    EXPECT_FALSE(ac.show(lastFilled));
}

TEST_F(AdsTest, ResetDropsEverythingUnderWay) {
    AdMob& ad = AdMob::get();
    ad.prepareInterstitial(kUnit);
    ad.loadInterstitial();
    advance(500);
    ASSERT_TRUE(ad.showInterstitial());
    AdColony::get().configure("app000000000000000000", {kZone});
    AdColony::get().request(kZone);
    // At this point the interstitial is accepted but not yet open and the video request is
    // unanswered, so both resets have something to cancel.
    ad.reset();
    AdColony::get().reset();
    // Added again so that an event surviving the reset would be logged; without listeners the
    // empty log would prove nothing.
    AdMob::get().addListener(onAdMob);
    AdColony::get().addListener(onAdColony);
    seen.clear();
    advance(100000);
    EXPECT_EQ(seen, Log{});
    EXPECT_FALSE(ad.showing());
    EXPECT_EQ(display::Runtime::get().pendingTimers(), 0u);
}

}  // namespace
