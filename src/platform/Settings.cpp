/*
 * Turns setting names and text values into checked writes to the fields of Settings, and reads
 * those fields back as text. A table built on first use pairs a setting's name and help line with
 * a setter that checks the text and a getter that formats the field. A single set, a JSON object
 * and a settings file all end in the table's setters, so a value meets the same checks whichever
 * way it comes. A refusal travels outwards as text: the setter gives the reason, set puts the
 * setting's name before it, and loadFile the file's path.
 */
#include "platform/Settings.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>

#include "platform/Browser.h"   // isWebAddress: the opener's own check of an address
#include "display/FileRead.h"  // a settings file is read only when it is a regular file

namespace platform {

namespace {

// The length test comes first so that the loop never indexes past the end; a text too short for
// the range simply fails. Characters go to pred as unsigned char, so a byte above 127 arrives as a
// positive number and not a negative one.
bool allOf(const std::string& s, size_t from, size_t count, int (*pred)(int)) {
    if (s.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (!pred(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Shared by privacy_url and the walkthrough settings, so both describe a refused address in the
// same words.
const char* const kWebAddress = "an http:// or https:// address with a host and no blanks";

// Plain range tests, independent of the locale; they take and return int to fit allOf's predicate
// type.
int isDigit(int c) { return c >= '0' && c <= '9'; }
int isLowerHex(int c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

// "<prefix><16 digits><sep><10 digits>"
bool isAdMobId(const std::string& s, char sep) {
    static const std::string prefix = "ca-app-pub-";
    // The exact length is settled before any position is looked at: 11 for the prefix, 16, 1 and
    // 10 make 38 characters. The digits then sit at 11 to 26, the separator at 27 and the last
    // digits at 28 to 37, so indexing the separator stays in range.
    if (s.size() != prefix.size() + 16 + 1 + 10 || s.compare(0, prefix.size(), prefix) != 0) return false;
    return allOf(s, prefix.size(), 16, isDigit) && s[prefix.size() + 16] == sep &&
           allOf(s, prefix.size() + 17, 10, isDigit);
}

// The length must match exactly: 21 characters with the prefix "app", 20 with "vz". Upper-case hex
// digits are refused.
bool isAdColonyId(const std::string& s, const std::string& prefix) {
    return s.size() == prefix.size() + 18 && s.compare(0, prefix.size(), prefix) == 0 &&
           allOf(s, prefix.size(), 18, isLowerHex);
}


// The words are matched exactly, so "True" is refused. *out is written only on success.
bool parseBool(const std::string& v, bool* out) {
    // The comma operator stores the flag first and then makes true the value returned.
    if (v == "true" || v == "1" || v == "yes" || v == "on") return *out = true, true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return *out = false, true;
    return false;
}

// Accepts a finite number that is not negative and fills the whole text; *out stays untouched
// otherwise.
bool parseMs(const std::string& v, double* out) {
    try {
        size_t used = 0;
        double d = std::stod(v, &used);
        // stod stops quietly at the first character it cannot use: "500ms" gives 500 with used at
        // 3 of 5 characters, and is refused here. It also reads "nan" and "inf", and nan would
        // slip through the d < 0 test, hence isfinite.
        if (used != v.size() || !std::isfinite(d) || d < 0) return false;
        *out = d;
        return true;
    } catch (...) {
        // stod throws when there is no number at all (an empty text, "abc") and when the number is
        // out of range ("1e999"); both count as a bad value.
        return false;
    }
}

// Three spellings mean every other request, but adFillName gives back just "every-other".
bool parseFill(const std::string& v, AdFill* out) {
    if (v == "all") return *out = AdFill::All, true;
    if (v == "none") return *out = AdFill::None, true;
    if (v == "every-other" || v == "every_other" || v == "alternate") return *out = AdFill::EveryOther, true;
    return false;
}

// Default stream formatting keeps whole numbers short: 500.0 becomes "500". At most six
// significant digits are shown.
std::string msText(double d) {
    std::ostringstream o;
    o << d;
    return o.str();
}

using Setter = std::function<bool(Settings&, const std::string&, std::string*)>;
using Getter = std::function<std::string(const Settings&)>;
// One row of the table. A setter must check before it writes, because Settings::set relies on a
// false result meaning that nothing changed; its error pointer may be null.
struct Entry {
    Settings::Info info;
    Setter set;
    Getter get;
};

// Builds a row for a plain text field, reached through a pointer to member. The check may be null,
// which accepts every text. The name, help and expected pointers are kept and not copied, so they
// must outlive the table, as string literals do.
Entry textEntry(const char* name, const char* help, std::string Settings::*field,
                bool (*check)(const std::string&), const char* expected) {
    return {{name, help},
            [field, check, expected](Settings& s, const std::string& v, std::string* err) {
                if (check && !check(v)) {
                    if (err) *err = "expected " + std::string(expected) + ", got " + quotedText(v);
                    return false;
                }
                s.*field = v;
                return true;
            },
            [field](const Settings& s) { return s.*field; }};
}

// As textEntry, for a duration inside Settings::ads. The minimum is inclusive: with a minimum of
// 1, "1" passes and "0.5" is refused, while a minimum of 0 also lets "0" through.
Entry msEntry(const char* name, const char* help, double AdSimulation::*field, double minimum) {
    return {{name, help},
            [field, minimum](Settings& s, const std::string& v, std::string* err) {
                double d = 0;
                if (!parseMs(v, &d) || d < minimum) {
                    if (err) *err = "expected milliseconds (at least " + msText(minimum) + "), got " + quotedText(v);
                    return false;
                }
                s.ads.*field = d;
                return true;
            },
            [field](const Settings& s) { return msText(s.ads.*field); }};
}

// Takes two functions instead of a pointer to member because one setting may write more than one
// field, as ad_fill does.
Entry fillEntry(const char* name, const char* help, std::function<void(Settings&, AdFill)> put,
                std::function<AdFill(const Settings&)> read) {
    return {{name, help},
            [put](Settings& s, const std::string& v, std::string* err) {
                AdFill f{};
                if (!parseFill(v, &f)) {
                    if (err) *err = "expected all, none or every-other, got " + quotedText(v);
                    return false;
                }
                put(s, f);
                return true;
            },
            [read](const Settings& s) { return std::string(adFillName(read(s))); }};
}

// The rows never change once built, so the pointers find returns stay valid. Their order here is
// the order names() reports.
const std::vector<Entry>& table() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> t;
        t.push_back(textEntry("admob_app_id", "AdMob application id (ca-app-pub-<16 digits>~<10 digits>)",
                              &Settings::admobAppId, isAdMobAppId, "ca-app-pub-<16 digits>~<10 digits>"));
        t.push_back(textEntry("admob_banner_unit", "AdMob banner unit id (ca-app-pub-<16 digits>/<10 digits>)",
                              &Settings::admobBannerUnit, isAdMobUnitId, "ca-app-pub-<16 digits>/<10 digits>"));
        t.push_back(textEntry("admob_interstitial_unit", "AdMob interstitial unit id",
                              &Settings::admobInterstitialUnit, isAdMobUnitId,
                              "ca-app-pub-<16 digits>/<10 digits>"));
        t.push_back(textEntry("adcolony_app_id", "AdColony application id (app<18 hex>)",
                              &Settings::adcolonyAppId, isAdColonyAppId, "app<18 lower-case hex>"));
        t.push_back(textEntry("adcolony_video_zone", "AdColony video zone id (vz<18 hex>)",
                              &Settings::adcolonyVideoZone, isAdColonyZoneId, "vz<18 lower-case hex>"));
        // Addresses pass the browser's own check, so one the opener would refuse stops the game
        // at start instead of failing quietly when the player taps.
        t.push_back(textEntry("privacy_url", "privacy policy page", &Settings::privacyUrl, isWebAddress,
                              kWebAddress));
        static const char* walkNames[4] = {"walkthrough_1", "walkthrough_2", "walkthrough_3", "walkthrough_4"};
        // The index is captured by value, so each pair of functions keeps its own: walkthrough_1
        // reads and writes element 0, walkthrough_4 element 3.
        for (size_t i = 0; i < 4; ++i) {
            t.push_back({{walkNames[i], "walkthrough video page of that level"},
                         [i](Settings& s, const std::string& v, std::string* err) {
                             if (!isWebAddress(v)) {
                                 if (err) *err = std::string("expected ") + kWebAddress + ", got " + quotedText(v);
                                 return false;
                             }
                             s.walkthroughUrls[i] = v;
                             return true;
                         },
                         [i](const Settings& s) { return s.walkthroughUrls[i]; }});
        }
        // No check, so an empty text is accepted too; Store::dataDir then goes on to the
        // environment for a folder.
        t.push_back(textEntry("data_dir", "folder of the stores (default $XDG_DATA_HOME/fourdoors)",
                              &Settings::dataDir, nullptr, ""));
        // The spelling must match exactly, since isAndroid compares the stored text with
        // "android".
        t.push_back(textEntry("platform", "android or desktop (AdMob runs only on android)", &Settings::platform,
                              [](const std::string& v) { return v == "android" || v == "desktop"; },
                              "android or desktop"));
        t.push_back(textEntry("browser", "program that opens web addresses", &Settings::browserCommand,
                              [](const std::string& v) { return !v.empty(); }, "a program name"));
        t.push_back(textEntry("renderer", "how the window draws: software or accelerated", &Settings::renderer,
                              [](const std::string& v) { return v == "software" || v == "accelerated"; },
                              "software or accelerated"));
        // Writes both networks' fill but reads back AdMob's alone. In a JSON object the keys come
        // in sorted order, so ad_fill is applied before adcolony_fill and admob_fill, and these
        // can then override it for one network. With separate set calls the last one wins.
        t.push_back(fillEntry(
            "ad_fill", "fill of both simulated networks: all, none or every-other",
            [](Settings& s, AdFill f) { s.ads.admobFill = s.ads.adcolonyFill = f; },
            [](const Settings& s) { return s.ads.admobFill; }));
        t.push_back(fillEntry(
            "admob_fill", "fill of simulated AdMob requests", [](Settings& s, AdFill f) { s.ads.admobFill = f; },
            [](const Settings& s) { return s.ads.admobFill; }));
        t.push_back(fillEntry(
            "adcolony_fill", "fill of simulated AdColony requests",
            [](Settings& s, AdFill f) { s.ads.adcolonyFill = f; },
            [](const Settings& s) { return s.ads.adcolonyFill; }));
        t.push_back({{"adcolony_supported", "whether AdColony reports itself supported (true/false)"},
                     [](Settings& s, const std::string& v, std::string* err) {
                         bool b = false;
                         if (!parseBool(v, &b)) {
                             if (err) *err = "expected true or false, got " + quotedText(v);
                             return false;
                         }
                         s.ads.adcolonySupported = b;
                         return true;
                     },
                     [](const Settings& s) { return std::string(s.ads.adcolonySupported ? "true" : "false"); }});
        // The two answer delays have a minimum of 1, which keeps a request and its answer from
        // falling in the same instant; the delays and durations below may be 0.
        t.push_back(msEntry("ad_load_delay", "ms until AdMob answers a load", &AdSimulation::loadDelayMs, 1));
        t.push_back(msEntry("adcolony_request_delay", "ms until AdColony answers a request",
                            &AdSimulation::requestDelayMs, 1));
        t.push_back(msEntry("ad_open_delay", "ms from a show to the ad covering the screen",
                            &AdSimulation::openDelayMs, 0));
        t.push_back(msEntry("ad_close_delay", "ms from the close tap to the closed event",
                            &AdSimulation::closeDelayMs, 0));
        t.push_back(msEntry("interstitial_duration", "ms after which an interstitial closes itself (0: never)",
                            &AdSimulation::interstitialMs, 0));
        t.push_back(msEntry("video_duration", "ms after which a video closes itself (0: never)",
                            &AdSimulation::videoMs, 0));
        t.push_back(msEntry("video_expire", "ms after which an unshown video expires (0: never)",
                            &AdSimulation::videoExpireMs, 0));
        return t;
    }();
    return entries;
}

// Dashes are changed in a copy of the name, so "ad-load-delay" finds ad_load_delay. Upper and
// lower case are distinct, and an unknown name gives nullptr.
const Entry* find(const std::string& rawName) {
    std::string name = rawName;
    for (char& c : name)
        if (c == '-') c = '_';
    for (const Entry& e : table())
        if (name == e.info.name) return &e;
    return nullptr;
}

}  // namespace

// The replace handler matters because dump otherwise throws on invalid UTF-8, and this runs while
// a bad value is being reported.
std::string quotedText(const std::string& text) {
    // JSON's escapes; bytes that are not UTF-8 show as U+FFFD.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The names are spellings parseFill accepts, so a value read with get can be given to set again.
// The return after the switch covers a value outside the enumerators.
const char* adFillName(AdFill f) {
    switch (f) {
        case AdFill::All: return "all";
        case AdFill::None: return "none";
        case AdFill::EveryOther: return "every-other";
    }
    return "all";
}

// The separator is the one difference between the two AdMob formats, so an application id given as
// a unit id is refused, and the other way round.
bool isAdMobAppId(const std::string& s) { return isAdMobId(s, '~'); }
bool isAdMobUnitId(const std::string& s) { return isAdMobId(s, '/'); }
bool isAdColonyAppId(const std::string& s) { return isAdColonyId(s, "app"); }
bool isAdColonyZoneId(const std::string& s) { return isAdColonyId(s, "vz"); }

// These values are assigned directly and skip the setters' checks, so a changed default has to be
// kept in its format by hand.
Settings Settings::defaults() {
    Settings s;
    // Placeholders in the networks' formats; a release build sets the real ones.
    s.admobAppId = "ca-app-pub-0000000000000000~0000000000";
    s.admobBannerUnit = "ca-app-pub-0000000000000000/0000000001";
    s.admobInterstitialUnit = "ca-app-pub-0000000000000000/0000000002";
    s.adcolonyAppId = "app000000000000000000";
    s.adcolonyVideoZone = "vz000000000000000001";
    s.privacyUrl = "https://example.com/fourdoors/privacy";
    s.walkthroughUrls = {"https://example.com/fourdoors/walkthrough/level1",
                         "https://example.com/fourdoors/walkthrough/level2",
                         "https://example.com/fourdoors/walkthrough/level3",
                         "https://example.com/fourdoors/walkthrough/level4"};
    s.dataDir = "";
    s.platform = "desktop";
    s.browserCommand = "xdg-open";
    s.renderer = "software";
    // The simulation's defaults come from the member initialisers of AdSimulation.
    s.ads = AdSimulation{};
    return s;
}

// One object for the whole run, made on first use. resetCurrent assigns over it, so a held
// reference stays valid but sees the new values.
Settings& Settings::current() {
    static Settings s = defaults();
    return s;
}

// Hands the text to the row's setter, which does the checking and the write.
bool Settings::set(const std::string& name, const std::string& value, std::string* error) {
    const Entry* e = find(name);
    if (!e) {
        if (error) *error = "unknown setting \"" + name + "\"";
        return false;
    }
    std::string why;
    // The setter gets a local string even when the caller passed no error pointer. The message
    // uses the table's name, so a setting typed with dashes is reported with underscores.
    if (!e->set(*this, value, &why)) {
        if (error) *error = "setting " + std::string(e->info.name) + ": " + why;
        return false;
    }
    return true;
}

// For an unknown name nothing is written to *value, so the result has to be looked at. With a null
// value pointer this just tells whether the name exists.
bool Settings::get(const std::string& name, std::string* value) const {
    const Entry* e = find(name);
    if (!e) return false;
    if (value) *value = e->get(*this);
    return true;
}

// Entries accepted before a bad one stay applied; loadFile avoids that by calling this on a copy.
bool Settings::apply(const nlohmann::json& object, std::string* error) {
    if (!object.is_object()) {
        if (error) *error = "settings must be a JSON object of name: value";
        return false;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const nlohmann::json& v = it.value();
        // Flags and numbers become text so that they pass through the same setters: true becomes
        // "true", 800 becomes "800". A number is therefore also accepted where a setting takes
        // free text.
        std::string text;
        if (v.is_string())
            text = v.get<std::string>();
        else if (v.is_boolean())
            text = v.get<bool>() ? "true" : "false";
        else if (v.is_number())
            text = v.dump();
        else {
            // Null, lists and nested objects end here, as they have no text form a setter could
            // take.
            if (error) *error = "setting " + it.key() + ": expected text, a number or a flag";
            return false;
        }
        if (!set(it.key(), text, error)) return false;
    }
    return true;
}

// Reads, parses, then applies to a copy; the live settings are assigned as the last step, once
// nothing can be refused any more.
bool Settings::loadFile(const std::string& path, std::string* error) {
    std::string text, why;
    if (display::readRegularFile(path, kMaxFileBytes, &text, &why) != display::ReadResult::Ok) {
        if (error) *error = "settings file " + path + " " + why;
        return false;
    }
    // The final false turns parse exceptions off: bad text, an empty file included, yields a
    // discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "settings file " + path + " is not valid JSON";
        return false;
    }
    // All or nothing: a bad entry leaves the settings as they were.
    Settings copy = *this;
    if (!copy.apply(j, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    *this = copy;
    return true;
}

// Copied once from the table, so names and help lines cannot drift from what set accepts. The
// reference stays valid for the whole run.
const std::vector<Settings::Info>& Settings::names() {
    static const std::vector<Info> infos = [] {
        std::vector<Info> v;
        for (const Entry& e : table()) v.push_back(e.info);
        return v;
    }();
    return infos;
}

}  // namespace platform
