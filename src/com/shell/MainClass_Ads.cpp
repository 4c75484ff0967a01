// Ads: the AdMob banner and interstitial (Android only), the AdColony video of the hint, the
// marks that decide when an interstitial may load or show, and the continuation that runs 700 ms
// after a show.
//
// A failed interstitial, a failed banner and a video request that was not filled are asked for
// again from a timer, never inside the call that reported the failure: after 5 s, then 10, 20 ...
// up to 5 minutes between tries, and back to 5 s once that kind of ad has come through. Without
// this a network that cannot fill would be asked again and again without pause.
#include <algorithm>

#include "com/room/MainClass.h"
#include "com/shell/ShellRun.h"
#include "com/shell/WalkClass.h"
#include "display/Runtime.h"
#include "platform/Services.h"

using platform::AdColony;
using platform::AdColonyEventType;
using platform::AdKind;
using platform::AdMob;
using platform::AdMobEventType;

namespace {

constexpr double kContinuationMs = 700;
constexpr double kLoaderCheckMs = 300;
constexpr double kExitCheckMs = 200;
constexpr double kFirstRetryMs = 5000;
constexpr double kLastRetryMs = 300000;

bool android() { return platform::Settings::current().isAndroid(); }

// One kind of ad asked for again after a failure, with a growing pause.
class Retry {
public:
    explicit Retry(void (*ask)()) : ask_(ask) {}

    void failed() {
        if (pending_) return;  // one retry at a time
        pending_ = true;
        const double wait = delayMs_;
        delayMs_ = std::min(delayMs_ * 2, kLastRetryMs);
        timer_ = display::Runtime::get().setTimeout(wait, [this] {
            pending_ = false;
            timer_ = 0;
            ask_();
        });
    }
    void succeeded() {
        delayMs_ = kFirstRetryMs;
        if (pending_) display::Runtime::get().clearTimer(timer_);
        pending_ = false;
        timer_ = 0;
    }
    // A new run: the runtime's reset has already dropped the timer.
    void reset() {
        delayMs_ = kFirstRetryMs;
        pending_ = false;
        timer_ = 0;
    }

private:
    void (*ask_)();
    double delayMs_ = kFirstRetryMs;
    bool pending_ = false;
    display::TimerId timer_ = 0;
};

void askBannerAgain() {
    MainClass::destroyAd();
    MainClass::LOAD_BANNER();
    MainClass::showSmartBanner();
}

Retry interstitialRetry(&MainClass::preloadInterstitialAd);
Retry bannerRetry(&askBannerAgain);
Retry videoRetry(&MainClass::AdcolonyRequestFun);

}  // namespace

void shell::resetAdRetries() {
    interstitialRetry.reset();
    bannerRetry.reset();
    videoRetry.reset();
}

// ---------------------------------------------------------------- AdMob

void MainClass::AdMobExample() {
    if (!android()) return;
    AdMob& ads = AdMob::get();
    ads.init(platform::Settings::current().admobAppId);
    // Opened, left-app and the banner's size are not acted on.
    ads.addListener(&MainClass::onAdClosed);
    ads.addListener(&MainClass::onAdFailed);
    ads.addListener(&MainClass::onAdLoaded);
    LOAD_BANNER();
}

void MainClass::LOAD_BANNER() {
    if (android()) AdMob::get().prepareBanner(bta);
}

void MainClass::showSmartBanner() {
    if (android() && !isBackground) AdMob::get().loadBanner();
}

void MainClass::banner_new() {
    LOAD_BANNER();
    showSmartBanner();
}

void MainClass::destroyAd() {
    if (android()) AdMob::get().disposeBanner();
}

void MainClass::preloadInterstitialAd() {
    if (!android()) return;
    AdMob& ads = AdMob::get();
    ads.prepareInterstitial(ita);
    if (!OnLoaderComplete && !isBackground && !GAME_DEACTIVE) ads.loadInterstitial();
}

void MainClass::showPendingInterstitial() {
    if (isBackground || GAME_DEACTIVE) return;
    OnAdComplete = true;
    if (!android()) return;
    // Whether or not an interstitial had loaded, the continuation runs.
    AdMob::get().showInterstitial();
    display::Runtime::get().setTimeout(kContinuationMs, [] {
        PlayGoFun();
        FinalPlayGoFun();
    });
}

void MainClass::disposeInterstitial() {
    addisposed = true;
    OnAdComplete = true;
    if (android()) AdMob::get().disposeInterstitial();
}

void MainClass::PlayGoFun() {
    // The loader check: the loader paused at its "a4" behind the ad goes on to the title page.
    if (shell::mainLabel() == "a1" && onLoaderStart && LOADCLIP && LOADCLIP->currentLabel() == "a4") {
        display::Runtime::get().setTimeout(kLoaderCheckMs, [] {
            OnAdComplete = false;
            OnLoaderComplete = false;
            // Only while the loader still shows: the title page never comes back over a later screen.
            if (shell::mainLabel() == "a1" && FrameClip) FrameClip->gotoAndStop("a2");
        });
    }
    // The exit check: an exit key on the game screen waited for the ad.
    if (shell::mainLabel() == "a4" && ExitAdShow) {
        ExitAdShow = false;
        OnAdComplete = false;
        display::Runtime::get().setTimeout(kExitCheckMs, [] { ETween1(); });
    }
}

void MainClass::ADRESETFUN() {
    preloadInterstitialAd();
    adIsshowed = false;
}

void MainClass::onAdClosed(const platform::AdMobEvent& e) {
    if (e.type != AdMobEventType::Closed) return;
    if (e.kind == AdKind::Interstitial) preloadInterstitialAd();
}

void MainClass::onAdFailed(const platform::AdMobEvent& e) {
    if (e.type != AdMobEventType::Failed) return;
    if (e.kind == AdKind::Interstitial)
        interstitialRetry.failed();
    else
        bannerRetry.failed();
}

void MainClass::onAdLoaded(const platform::AdMobEvent& e) {
    if (e.type != AdMobEventType::Loaded) return;
    if (e.kind == AdKind::Interstitial) {
        interstitialRetry.succeeded();
        return;
    }
    bannerRetry.succeeded();
    // The banner sits on the bottom edge of the stage.
    AdMob& ads = AdMob::get();
    ads.moveBanner(0, display::Stage::kHeight - ads.banner().height);
}

// ---------------------------------------------------------------- AdColony

void MainClass::AdColonyExample() {
    AdColony& ads = AdColony::get();
    options = platform::AdColonyOptions{true, std::string(1, '0')};
    ads.setOptions(options);
    if (!ads.isSupported()) return;
    ads.addListener(&MainClass::handleInterstitialEvent);
    ads.configure(android_app_id, {android_video_zone});
}

void MainClass::AdcolonyRequestFun() { AdColony::get().request(android_video_zone); }

void MainClass::AdcolonyShowFun() { AdColony::get().show(interstitialVideoAd); }

void MainClass::handleInterstitialEvent(const platform::AdColonyEvent& e) {
    if (e.interstitial && e.interstitial->zoneId == android_video_zone) interstitialVideoAd = e.interstitial;
    switch (e.type) {
        case AdColonyEventType::Closed:
            RequestFilled = false;
            AdcolonyRequestFun();
            if (Hint_clicked && !screenDismiss) {
                screenDismiss = true;
                no_Clicked = false;
                if (watch_vid) watch_vid->visible = false;
                Hint_clicked = false;
                WalkClass::openWalkthrough();
            }
            break;
        case AdColonyEventType::Expiring: {
            // The ready video is gone: ask for a new one, so that the hint never waits for it.
            const std::string zone = e.interstitial ? e.interstitial->zoneId : e.zoneId;
            if (zone == android_video_zone) {
                RequestFilled = false;
                AdcolonyRequestFun();
            }
            break;
        }
        case AdColonyEventType::RequestFilled:
            if (interstitialVideoAd) {
                RequestFilled = true;
                videoRetry.succeeded();
            }
            break;
        case AdColonyEventType::RequestNotFilled:
            RequestFilled = false;
            videoRetry.failed();
            break;
        default:
            break;
    }
}
