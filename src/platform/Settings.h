#pragma once
// The game's settings: ad identifiers, web addresses, where the stores live, which platform the
// game reports, and how the simulated ad networks answer. The defaults live in Settings::defaults()
// and nowhere else; a settings file (--settings FILE) and `set NAME VALUE` pairs (the scenario
// runner's and the command line's) override them.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// How a simulated ad network answers requests: every one filled, none, or every other one
// (the first filled, the second not, ...).
enum class AdFill { All, None, EveryOther };
const char* adFillName(AdFill f);

struct AdSimulation {
    AdFill admobFill = AdFill::All;
    AdFill adcolonyFill = AdFill::All;
    bool adcolonySupported = true;
    // Milliseconds of game time. Answers to requests take at least 1 ms, so that a game that asks
    // again at once after "not filled" cannot spin inside one instant.
    double loadDelayMs = 500;        // AdMob banner and interstitial answer (loaded / failed)
    double requestDelayMs = 800;     // AdColony request answer (filled / not filled)
    double openDelayMs = 50;         // show -> app deactivated, "opened"
    double closeDelayMs = 50;        // tap on the close button -> "closed", app activated
    double interstitialMs = 4000;    // an interstitial closes itself after this (0: only a tap)
    double videoMs = 15000;          // likewise the AdColony video
    double videoExpireMs = 0;        // a filled video expires unshown after this (0: never)
};

struct Settings {
    // Ad identifiers, placeholders in the networks' formats.
    std::string admobAppId;              // ca-app-pub-<16 digits>~<10 digits>
    std::string admobBannerUnit;         // ca-app-pub-<16 digits>/<10 digits>  (bta)
    std::string admobInterstitialUnit;   // ca-app-pub-<16 digits>/<10 digits>  (ita)
    std::string adcolonyAppId;           // app<18 lower-case hex>  (android_app_id)
    std::string adcolonyVideoZone;       // vz<18 lower-case hex>   (android_video_zone)

    std::string privacyUrl;
    std::array<std::string, 4> walkthroughUrls;  // level 1 .. 4

    std::string dataDir;          // empty: $XDG_DATA_HOME/fourdoors, else ~/.local/share/fourdoors
    std::string platform;         // "android" or "desktop"
    std::string browserCommand;   // the desktop's opener, spawned with the address as its argument
    // How the window draws: "software" (SDL's software renderer; the game rasterises everything
    // itself and only copies, so this is fast and loads no GPU driver) or "accelerated".
    std::string renderer;

    AdSimulation ads;

    bool isAndroid() const { return platform == "android"; }

    static Settings defaults();
    // The settings the game runs with.
    static Settings& current();
    static void resetCurrent() { current() = defaults(); }

    // Override one setting by name (dashes count as underscores). On a bad name or value, returns
    // false, leaves the settings unchanged and says why in *error (when given).
    bool set(const std::string& name, const std::string& value, std::string* error);
    // Read the value of a setting as text ("" and false for an unknown name).
    bool get(const std::string& name, std::string* value) const;
    // A JSON object of name: value (text, number or flag). Stops at the first bad entry.
    bool apply(const nlohmann::json& object, std::string* error);
    // Only a regular file of at most kMaxFileBytes is read (a folder or FIFO is an error).
    bool loadFile(const std::string& path, std::string* error);
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    struct Info {
        const char* name;
        const char* help;
    };
    // Every setting's name and a line of help, for --help.
    static const std::vector<Info>& names();
};

// Text as it can stand in a one-line message: in double quotes, with quotes, backslashes and
// control characters (a newline in an address) escaped.
std::string quotedText(const std::string& text);

// Format checks for the five identifiers.
bool isAdMobAppId(const std::string& s);
bool isAdMobUnitId(const std::string& s);
bool isAdColonyAppId(const std::string& s);
bool isAdColonyZoneId(const std::string& s);

}  // namespace platform
