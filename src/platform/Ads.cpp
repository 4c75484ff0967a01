/*
 * Simulates two ad networks on the display runtime's one-shot timers, taking the fill and the
 * load, open and close delays from the settings. A load or request settles its fill at once and
 * reports it from a timer. A show hands the cover to that network's AdScreen, whose callbacks
 * become opened and closed events for the listeners. Each network checks the other's busy state
 * before showing, so at most one ad covers the app. Timer callbacks capture a generation counter
 * and compare it when they fire, so work that was replaced or reset ends silently.
 */
#include "platform/Ads.h"

#include <algorithm>

#include "platform/Settings.h"

namespace platform {

namespace {

display::Runtime& rt() { return display::Runtime::get(); }

// Keep the ids of timers that may still fire, so that a reset can cancel them.
void track(std::vector<display::TimerId>& ids, display::TimerId id) {
    // Ids of timers that are no longer active go first, so the list doesn't grow with each
    // request.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](display::TimerId t) { return !rt().timerActive(t); }),
              ids.end());
    ids.push_back(id);
}

void cancelAll(std::vector<display::TimerId>& ids) {
    for (display::TimerId id : ids) rt().clearTimer(id);
    ids.clear();
}

bool decideFill(AdFill fill, int& counter) {
    // The counter moves on in each mode, so EveryOther goes by the number of earlier calls: n = 0
    // is filled, 1 is not, 2 is filled again.
    int n = counter++;
    switch (fill) {
        case AdFill::All: return true;
        case AdFill::None: return false;
        case AdFill::EveryOther: return n % 2 == 0;
    }
    return true;
}

template <class L>
void addUnique(std::vector<L>& v, L l) {
    // Null is dropped here because deliver calls its entries unchecked; a duplicate is dropped so
    // that one event reaches a listener once.
    if (l && std::find(v.begin(), v.end(), l) == v.end()) v.push_back(l);
}

template <class L>
void removeOne(std::vector<L>& v, L l) {
    v.erase(std::remove(v.begin(), v.end(), l), v.end());
}

// Pass the network's own list, not a copy: the search before each call has to see removals made by
// listeners during the loop. A listener added meanwhile first hears the next event.
template <class L, class E>
void deliver(const std::vector<L>& listeners, const E& e) {
    // A listener may add or remove listeners: go over a copy, skipping removed ones.
    std::vector<L> copy = listeners;
    for (L l : copy)
        if (std::find(listeners.begin(), listeners.end(), l) != listeners.end()) l(e);
}

}  // namespace

// ---------------- AdScreen ----------------

void AdScreen::begin(AdCover cover, double openDelayMs, double durationMs, std::function<void()> onOpened,
                     std::function<void()> onClosed) {
    // The caller must have checked busy(), since an earlier onClosed_ is overwritten here without
    // being run. pending_ keeps busy() true through the open delay, when nothing shows yet.
    pending_ = true;
    onClosed_ = std::move(onClosed);
    const int gen = generation_;
    track(timers_, rt().setTimeout(openDelayMs, [this, gen, cover, durationMs, onOpened]() mutable {
        if (gen != generation_) return;
        pending_ = false;
        showing_ = true;
        cover.openedAt = rt().now();
        // Opened at 2000 with a duration of 5000, the ad closes at 7000. With a duration of 0 no
        // timer is set below and only a tap closes it.
        cover.closesAt = durationMs > 0 ? cover.openedAt + durationMs : 0;
        cover_ = cover;
        if (durationMs > 0)
            track(timers_, rt().setTimeout(durationMs, [this, gen] {
                // Once a tap has started the close delay, that delay alone ends the ad. With a
                // duration of 5000, a tap at 4900 and a close delay of 300, it closes at 5200, not
                // at 5000.
                if (gen == generation_ && showing_ && !closing_) close();
            }));
        // The ad's screen comes up over the app: the app goes to the background first.
        rt().deactivate();
        // The app may react to the deactivation by resetting this screen, so the generation is
        // compared again before the opening is reported.
        if (gen == generation_ && onOpened) onOpened();
    }));
}

void AdScreen::tapClose(double closeDelayMs) {
    // A second tap during the close delay is ignored and doesn't restart it. A tap during the open
    // delay does nothing either.
    if (!showing_ || closing_) return;
    closing_ = true;
    const int gen = generation_;
    track(timers_, rt().setTimeout(closeDelayMs, [this, gen] {
        if (gen == generation_ && showing_) close();
    }));
}

void AdScreen::close() {
    ++generation_;  // the duration's timer, if any, does nothing now
    showing_ = false;
    closing_ = false;
    pending_ = false;
    cover_.reset();
    // Moved out before the call because the callback may start the next show, whose begin() stores
    // a new onClosed_. The flags are already cleared, so that show finds the screen free.
    std::function<void()> closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) closed();
    // Listeners hear of the closing before the app is activated again.
    rt().activate();
}

// Unlike close(), this drops the callback without running it and doesn't activate the app, so a
// reset sends no closed event.
void AdScreen::reset() {
    ++generation_;
    cancelAll(timers_);
    pending_ = showing_ = closing_ = false;
    cover_.reset();
    onClosed_ = nullptr;
}

// ---------------- AdMob ----------------

const char* adMobEventName(AdMobEventType t) {
    switch (t) {
        case AdMobEventType::Closed: return "closed";
        case AdMobEventType::Failed: return "failed";
        case AdMobEventType::Loaded: return "loaded";
        case AdMobEventType::Opened: return "opened";
        case AdMobEventType::LeftApp: return "left-app";
        case AdMobEventType::BannerSize: return "banner-size";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

AdMob& AdMob::get() {
    static AdMob a;
    return a;
}

// bannerGen_ and interstitialGen_ keep counting across a reset. Callbacks compare them only for
// equality, and those still waiting are stopped by the cancelled timers and generation_.
void AdMob::reset() {
    ++generation_;
    cancelAll(timers_);
    screen_.reset();
    initialised_ = false;
    appId_.clear();
    listeners_.clear();
    banner_ = Banner{};
    bannerRequests_ = bannerFillCount_ = 0;
    interstitial_ = State::None;
    interstitialUnit_.clear();
    interstitialRequests_ = interstitialFillCount_ = interstitialShows_ = 0;
}

void AdMob::later(double ms, std::function<void()> fn) {
    const int gen = generation_;
    track(timers_, rt().setTimeout(ms, [this, gen, fn = std::move(fn)] {
        if (gen == generation_) fn();
    }));
}

void AdMob::emit(const AdMobEvent& e) { deliver(listeners_, e); }

bool AdMob::nextFilled(int& counter) { return decideFill(Settings::current().ads.admobFill, counter); }

void AdMob::init(const std::string& appId) {
    initialised_ = true;
    appId_ = appId;
}

void AdMob::addListener(Listener l) { addUnique(listeners_, l); }
void AdMob::removeListener(Listener l) { removeOne(listeners_, l); }
bool AdMob::hasListener(Listener l) const {
    return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
}

// The fresh Banner puts the position back to 0, 0, so moveBanner must come after this call.
// Raising bannerGen_ silences a load still on its way.
void AdMob::prepareBanner(const std::string& unit) {
    ++bannerGen_;
    banner_ = Banner{};
    banner_.prepared = true;
    banner_.unit = unit;
    banner_.width = kStageWidth;
    banner_.height = kBannerHeight;
}

void AdMob::loadBanner() {
    if (!banner_.prepared) return;
    ++bannerRequests_;
    banner_.loading = true;
    // Settled now, so the pattern follows the order of requests even if this one is replaced.
    // Under EveryOther, two quick first requests give a filled one that stays silent, then a
    // failed one.
    const bool filled = nextFilled(bannerFillCount_);
    const int gen = ++bannerGen_;
    later(Settings::current().ads.loadDelayMs, [this, gen, filled] {
        if (gen != bannerGen_) return;  // prepared, requested again or disposed since
        banner_.loading = false;
        // Until this reply, loaded keeps the result of the previous request; a failed reload
        // clears it.
        banner_.loaded = filled;
        // A copy, because a listener to the size event may dispose of or prepare the banner before
        // the second event goes out.
        const std::string unit = banner_.unit;
        if (filled) {
            emit({AdMobEventType::BannerSize, AdKind::Banner, unit, 0, banner_.width, banner_.height});
            emit({AdMobEventType::Loaded, AdKind::Banner, unit});
        } else {
            emit({AdMobEventType::Failed, AdKind::Banner, unit, kNoFill});
        }
    });
}

void AdMob::moveBanner(double x, double y) {
    banner_.x = x;
    banner_.y = y;
}

void AdMob::disposeBanner() {
    ++bannerGen_;
    banner_ = Banner{};
}

void AdMob::prepareInterstitial(const std::string& unit) {
    ++interstitialGen_;
    interstitial_ = State::Prepared;
    interstitialUnit_ = unit;
}

void AdMob::loadInterstitial() {
    if (interstitial_ == State::None) return;
    ++interstitialRequests_;
    // Loading again gives up an interstitial that was already loaded: it can't be shown until the
    // new reply arrives.
    interstitial_ = State::Loading;
    const bool filled = nextFilled(interstitialFillCount_);
    const int gen = ++interstitialGen_;
    later(Settings::current().ads.loadDelayMs, [this, gen, filled] {
        if (gen != interstitialGen_) return;
        // A failure goes back to Prepared, so the same unit can be requested again without
        // preparing it anew.
        interstitial_ = filled ? State::Loaded : State::Prepared;
        if (filled)
            emit({AdMobEventType::Loaded, AdKind::Interstitial, interstitialUnit_});
        else
            emit({AdMobEventType::Failed, AdKind::Interstitial, interstitialUnit_, kNoFill});
    });
}

bool AdMob::showInterstitial() {
    if (interstitial_ != State::Loaded || screen_.busy() || AdColony::get().busy()) return false;
    const AdSimulation& sim = Settings::current().ads;
    // Kept for the events, since another unit may be prepared while this ad is on screen.
    const std::string unit = interstitialUnit_;
    interstitial_ = State::None;  // an interstitial shows once
    ++interstitialGen_;
    ++interstitialShows_;
    screen_.begin({"AdMob", "interstitial", unit}, sim.openDelayMs, sim.interstitialMs,
                  [this, unit] { emit({AdMobEventType::Opened, AdKind::Interstitial, unit}); },
                  [this, unit] { emit({AdMobEventType::Closed, AdKind::Interstitial, unit}); });
    return true;
}

void AdMob::disposeInterstitial() {
    // The ad on screen, if any, stays there until it is closed.
    ++interstitialGen_;
    // With the counter raised, a load under way reports neither success nor failure.
    interstitial_ = State::None;
}

void AdMob::tapClose() { screen_.tapClose(Settings::current().ads.closeDelayMs); }

void AdMob::tapAd() {
    if (!screen_.showing()) return;
    // Read now, because the cover may be gone when the timer fires.
    const std::string unit = screen_.cover()->id;
    later(0, [this, unit] { emit({AdMobEventType::LeftApp, AdKind::Interstitial, unit}); });
}

// ---------------- AdColony ----------------

const char* adColonyEventName(AdColonyEventType t) {
    switch (t) {
        case AdColonyEventType::Opened: return "opened";
        case AdColonyEventType::Closed: return "closed";
        case AdColonyEventType::Clicked: return "clicked";
        case AdColonyEventType::Expiring: return "expiring";
        case AdColonyEventType::InAppPurchase: return "in-app-purchase";
        case AdColonyEventType::LeftApp: return "left-app";
        case AdColonyEventType::RequestFilled: return "request-filled";
        case AdColonyEventType::RequestNotFilled: return "request-not-filled";
    }
    return "?";
}

AdColony& AdColony::get() {
    static AdColony a;
    return a;
}

void AdColony::reset() {
    ++generation_;
    cancelAll(timers_);
    screen_.reset();
    options_ = AdColonyOptions{};
    configured_ = false;
    appId_.clear();
    zones_.clear();
    listeners_.clear();
    requests_ = fillCount_ = shows_ = 0;
    // Ids start over, so an interstitial kept from before the reset can share its id with a new
    // one.
    nextId_ = 1;
    onScreen_.reset();
}

bool AdColony::isSupported() const { return Settings::current().ads.adcolonySupported; }

void AdColony::configure(const std::string& appId, const std::vector<std::string>& zones) {
    configured_ = true;
    appId_ = appId;
    zones_ = zones;
}

void AdColony::addListener(Listener l) { addUnique(listeners_, l); }
void AdColony::removeListener(Listener l) { removeOne(listeners_, l); }
bool AdColony::hasListener(Listener l) const {
    return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
}

void AdColony::emit(const AdColonyEvent& e) { deliver(listeners_, e); }

void AdColony::later(double ms, std::function<void()> fn) {
    const int gen = generation_;
    track(timers_, rt().setTimeout(ms, [this, gen, fn = std::move(fn)] {
        if (gen == generation_) fn();
    }));
}

void AdColony::request(const std::string& zone) {
    ++requests_;
    if (!isSupported()) return;
    // Zone names must match exactly, against the list of the latest configure call.
    const bool known = configured_ && std::find(zones_.begin(), zones_.end(), zone) != zones_.end();
    // An unknown zone doesn't use up a turn of the fill pattern. Under EveryOther, requests for a
    // known, an unknown and a known zone take n = 0, none and n = 1, so only the first is filled.
    const bool filled = known && decideFill(Settings::current().ads.adcolonyFill, fillCount_);
    const AdSimulation& sim = Settings::current().ads;
    const double expireMs = sim.videoExpireMs;
    later(sim.requestDelayMs, [this, zone, filled, expireMs] {
        if (!filled) {
            emit({AdColonyEventType::RequestNotFilled, nullptr, zone});
            return;
        }
        auto ad = std::make_shared<AdColonyInterstitial>();
        ad->id = nextId_++;
        ad->zoneId = zone;
        emit({AdColonyEventType::RequestFilled, ad, zone});
        if (expireMs > 0)
            later(expireMs, [this, ad] {
                // The expiry timer isn't cancelled by a show; it finds the ad shown and does
                // nothing.
                if (ad->shown || ad->expired) return;
                ad->expired = true;
                emit({AdColonyEventType::Expiring, ad, ad->zoneId});
            });
    });
}

bool AdColony::show(const AdColonyAd& ad) {
    if (!isSupported() || !ad || ad->expired || ad->shown || screen_.busy() || AdMob::get().busy()) return false;
    const AdSimulation& sim = Settings::current().ads;
    // Set before the open delay, so the same interstitial is refused from now on, even after it
    // closes.
    ad->shown = true;
    ++shows_;
    onScreen_ = ad;
    screen_.begin({"AdColony", "video", ad->zoneId}, sim.openDelayMs, sim.videoMs,
                  [this, ad] { emit({AdColonyEventType::Opened, ad, ad->zoneId}); },
                  [this, ad] {
                      // Cleared before the event goes out: a listener may show the next
                      // interstitial from it, and clearing afterwards would lose that one.
                      onScreen_.reset();
                      emit({AdColonyEventType::Closed, ad, ad->zoneId});
                  });
    return true;
}

void AdColony::tapClose() { screen_.tapClose(Settings::current().ads.closeDelayMs); }

void AdColony::tapAd() {
    if (!screen_.showing() || !onScreen_) return;
    // Holds the interstitial, so both events carry it even if the video closes first.
    AdColonyAd ad = onScreen_;
    later(0, [this, ad] {
        emit({AdColonyEventType::Clicked, ad, ad->zoneId});
        emit({AdColonyEventType::LeftApp, ad, ad->zoneId});
    });
}

void AdColony::sendLater(AdColonyEventType type, const std::string& zone, double ms) {
    // onScreen_ is read when the timer fires, not at the call, so the event carries whichever
    // interstitial is up by then, or null.
    later(ms, [this, type, zone] { emit({type, onScreen_, zone}); });
}

// ---------------- either ----------------

std::optional<AdCover> adCover() {
    if (AdMob::get().showing()) return AdMob::get().cover();
    if (AdColony::get().showing()) return AdColony::get().cover();
    return std::nullopt;
}

void tapAdClose() {
    // A tap only starts a delay, so neither check is affected by the other.
    if (AdMob::get().showing()) AdMob::get().tapClose();
    if (AdColony::get().showing()) AdColony::get().tapClose();
}

}  // namespace platform
