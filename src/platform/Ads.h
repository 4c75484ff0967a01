#pragma once
// The two ad networks, simulated on this machine. They take the calls a device's ad extensions
// take and answer with the same events, always later (through the display runtime's one-shot
// delays, never inside the call that caused them), with the delays and fill of the settings
// (Settings::ads). A shown interstitial or video covers the screen: while it does, showing() is
// true and cover() describes it for the window and screenshots to draw; the app is deactivated
// behind it and activated again when it closes, as on a device:
//   show -> (open delay) deactivate, "opened" -> ... -> tapClose() or the ad's duration ->
//   (close delay after a tap) "closed", activate.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Runtime.h"

namespace platform {

struct AdCover {
    std::string network;  // "AdMob" or "AdColony"
    std::string kind;     // "interstitial" or "video"
    std::string id;       // ad unit or zone
    double openedAt = 0;  // runtime clock, ms
    double closesAt = 0;  // when it closes by itself; 0: only by a tap
};

// Shared by both networks: the ad that covers the screen, and the timers behind it.
class AdScreen {
public:
    bool showing() const { return showing_; }
    const std::optional<AdCover>& cover() const { return cover_; }
    bool busy() const { return pending_ || showing_; }  // a show is under way or on screen

    // Used by the services.
    void begin(AdCover cover, double openDelayMs, double durationMs, std::function<void()> onOpened,
               std::function<void()> onClosed);
    void tapClose(double closeDelayMs);
    void reset();

private:
    void close();
    bool pending_ = false;
    bool showing_ = false;
    bool closing_ = false;
    std::optional<AdCover> cover_;
    std::function<void()> onClosed_;
    std::vector<display::TimerId> timers_;
    int generation_ = 0;
};

// ---------------- AdMob ----------------

enum class AdKind { Banner, Interstitial };
enum class AdMobEventType { Closed, Failed, Loaded, Opened, LeftApp, BannerSize };
const char* adMobEventName(AdMobEventType t);

struct AdMobEvent {
    AdMobEventType type;
    AdKind kind;
    std::string unit;
    int errorCode = 0;                  // Failed: 3 is "no fill"
    double width = 0, height = 0;       // BannerSize
};

class AdMob {
public:
    using Listener = void (*)(const AdMobEvent&);
    static constexpr int kNoFill = 3;
    static constexpr double kStageWidth = display::Stage::kWidth;
    static constexpr double kBannerHeight = 50;  // the adaptive banner at the stage's width

    static AdMob& get();
    // Back to a fresh service: nothing initialised, prepared, loading or on screen; no listeners.
    void reset();

    void init(const std::string& appId);
    bool initialised() const { return initialised_; }
    const std::string& appId() const { return appId_; }

    void addListener(Listener l);
    void removeListener(Listener l);
    bool hasListener(Listener l) const;

    // ---- banner ----
    struct Banner {
        bool prepared = false;
        bool loading = false;
        bool loaded = false;  // filled: on screen at (x, y)
        std::string unit;
        double x = 0, y = 0, width = 0, height = 0;
    };
    // Prepare the adaptive banner for a unit (no request yet).
    void prepareBanner(const std::string& unit);
    // A new ad request for the prepared banner: later "banner size" and "loaded", or "failed".
    void loadBanner();
    void moveBanner(double x, double y);
    void disposeBanner();
    const Banner& banner() const { return banner_; }
    int bannerRequests() const { return bannerRequests_; }

    // ---- interstitial ----
    // A new interstitial for the unit (drops one that is loading or loaded).
    void prepareInterstitial(const std::string& unit);
    // A new ad request: later "loaded" or "failed". Without a prepared interstitial, nothing.
    void loadInterstitial();
    bool isInterstitialLoaded() const { return interstitial_ == State::Loaded; }
    bool interstitialPrepared() const { return interstitial_ != State::None; }
    const std::string& interstitialUnit() const { return interstitialUnit_; }
    // Show the loaded interstitial; false (and nothing happens) when none is loaded or an ad
    // already covers the screen.
    bool showInterstitial();
    void disposeInterstitial();
    int interstitialRequests() const { return interstitialRequests_; }
    int interstitialShows() const { return interstitialShows_; }

    // ---- the ad on screen ----
    bool showing() const { return screen_.showing(); }
    bool busy() const { return screen_.busy(); }
    const std::optional<AdCover>& cover() const { return screen_.cover(); }
    void tapClose();
    // A tap on the ad itself: the player leaves the app ("left app").
    void tapAd();

private:
    enum class State { None, Prepared, Loading, Loaded };
    void emit(const AdMobEvent& e);
    void later(double ms, std::function<void()> fn);
    bool nextFilled(int& counter);

    bool initialised_ = false;
    std::string appId_;
    std::vector<Listener> listeners_;
    Banner banner_;
    int bannerGen_ = 0;
    int bannerRequests_ = 0;
    int bannerFillCount_ = 0;
    State interstitial_ = State::None;
    std::string interstitialUnit_;
    int interstitialGen_ = 0;
    int interstitialRequests_ = 0;
    int interstitialFillCount_ = 0;
    int interstitialShows_ = 0;
    AdScreen screen_;
    std::vector<display::TimerId> timers_;
    int generation_ = 0;  // bumped by reset: older timers do nothing
};

// ---------------- AdColony ----------------

struct AdColonyInterstitial {
    int id = 0;
    std::string zoneId;
    bool expired = false;
    bool shown = false;
};
using AdColonyAd = std::shared_ptr<AdColonyInterstitial>;

enum class AdColonyEventType { Opened, Closed, Clicked, Expiring, InAppPurchase, LeftApp, RequestFilled,
                               RequestNotFilled };
const char* adColonyEventName(AdColonyEventType t);

struct AdColonyEvent {
    AdColonyEventType type;
    AdColonyAd interstitial;  // null for "not filled", which carries only the zone
    std::string zoneId;
};

struct AdColonyOptions {
    bool gdprRequired = false;
    std::string gdprConsent;
};

class AdColony {
public:
    using Listener = void (*)(const AdColonyEvent&);
    static AdColony& get();
    void reset();

    // The supported query answers with the adcolony_supported setting.
    bool isSupported() const;
    void setOptions(const AdColonyOptions& o) { options_ = o; }
    const AdColonyOptions& options() const { return options_; }
    void configure(const std::string& appId, const std::vector<std::string>& zones);
    bool configured() const { return configured_; }
    const std::string& appId() const { return appId_; }
    const std::vector<std::string>& zones() const { return zones_; }

    void addListener(Listener l);
    void removeListener(Listener l);
    bool hasListener(Listener l) const;

    // Ask for an interstitial of a zone: later "request filled" (with the interstitial) or
    // "not filled" (with the zone). Where AdColony is not supported the request is taken and
    // nothing happens; a zone that was not configured is not filled.
    void request(const std::string& zone);
    // Show a filled interstitial; false when it cannot be shown (none, expired, already shown,
    // not supported, or an ad already covers the screen).
    bool show(const AdColonyAd& ad);
    int requests() const { return requests_; }
    int shows() const { return shows_; }

    bool showing() const { return screen_.showing(); }
    bool busy() const { return screen_.busy(); }
    const std::optional<AdCover>& cover() const { return screen_.cover(); }
    void tapClose();
    // A tap on the video: "clicked", then "left app".
    void tapAd();
    // Deliver an event of the given type for the zone later, as the network may on its own
    // (in-app purchase, expiring, ...). It carries the shown interstitial when there is one.
    void sendLater(AdColonyEventType type, const std::string& zone, double ms = 0);

private:
    void emit(const AdColonyEvent& e);
    void later(double ms, std::function<void()> fn);

    AdColonyOptions options_;
    bool configured_ = false;
    std::string appId_;
    std::vector<std::string> zones_;
    std::vector<Listener> listeners_;
    int requests_ = 0;
    int fillCount_ = 0;
    int shows_ = 0;
    int nextId_ = 1;
    AdColonyAd onScreen_;
    AdScreen screen_;
    std::vector<display::TimerId> timers_;
    int generation_ = 0;
};

// The ad that covers the screen, whichever network shows it.
std::optional<AdCover> adCover();
// The player taps the close button of that ad (nothing when none shows).
void tapAdClose();

}  // namespace platform
