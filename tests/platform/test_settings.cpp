/*
 * Checks that settings are validated, set and read back by name, and loaded from a JSON file.
 * set() and get() exchange text, while other code reads typed fields such as ads.loadDelayMs.
 * loadFile() uses the same names but applies a file only as a whole. Some tests work on a local
 * copy of the defaults and others on the shared current object, which the fixture resets around
 * each test.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "platform/Settings.h"

using platform::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::resetCurrent(); }
    void TearDown() override { Settings::resetCurrent(); }
};

TEST_F(SettingsTest, IdentifierFormats) {
    struct Case {
        // A plain function pointer, so that one table can run the four different checks.
        bool (*check)(const std::string&);
        const char* id;
        bool ok;
    };
    // The first two formats have 16 digits, a separator and 10 digits, and differ only in "~" for
    // an app and "/" for a unit. The other two have a prefix and 18 lower-case hex digits, so a
    // "g" is refused.
    const std::vector<Case> cases = {
        {platform::isAdMobAppId, "ca-app-pub-1234567890123456~1234567890", true},
        {platform::isAdMobAppId, "ca-app-pub-1234567890123456/1234567890", false},  // a unit's separator
        {platform::isAdMobAppId, "ca-app-pub-123456789012345~1234567890", false},   // 15 digits
        {platform::isAdMobAppId, "ca-app-pub-1234567890123456~12345678901", false},
        {platform::isAdMobAppId, "ca-app-pub-12345678901234a6~1234567890", false},
        {platform::isAdMobUnitId, "ca-app-pub-1234567890123456/1234567890", true},
        {platform::isAdMobUnitId, "ca-app-pub-1234567890123456~1234567890", false},
        {platform::isAdMobUnitId, "pub-1234567890123456/1234567890", false},
        {platform::isAdColonyAppId, "app0123456789abcdef01", true},
        {platform::isAdColonyAppId, "app0123456789ABCDEF01", false},  // upper case
        {platform::isAdColonyAppId, "app0123456789abcdef0", false},   // 17 characters
        {platform::isAdColonyAppId, "vz0123456789abcdef01", false},
        {platform::isAdColonyZoneId, "vz0123456789abcdef01", true},
        {platform::isAdColonyZoneId, "vz0123456789abcdeg01", false},
        {platform::isAdColonyZoneId, "app0123456789abcdef01", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.id), c.ok) << c.id;

    // The built-in values have to pass the same checks as values that are set.
    const Settings d = Settings::defaults();
    EXPECT_TRUE(platform::isAdMobAppId(d.admobAppId));
    EXPECT_TRUE(platform::isAdMobUnitId(d.admobBannerUnit));
    EXPECT_TRUE(platform::isAdMobUnitId(d.admobInterstitialUnit));
    EXPECT_NE(d.admobBannerUnit, d.admobInterstitialUnit);
    EXPECT_TRUE(platform::isAdColonyAppId(d.adcolonyAppId));
    EXPECT_TRUE(platform::isAdColonyZoneId(d.adcolonyVideoZone));
}

TEST_F(SettingsTest, SetChangesOneSettingOrExplainsWhyNot) {
    struct Case {
        const char* name;
        const char* value;
        bool ok;
        const char* readBack;  // the value as get() gives it after the set
    };
    // A name may be written with hyphens, as in the third row, for both set() and get(). A refused
    // row reads back the default, so "ios" leaves "desktop".
    const std::vector<Case> cases = {
        {"platform", "android", true, "android"},
        {"platform", "ios", false, "desktop"},
        {"admob-app-id", "ca-app-pub-1234567890123456~1234567890", true, "ca-app-pub-1234567890123456~1234567890"},
        {"admob_banner_unit", "banner", false, "ca-app-pub-0000000000000000/0000000001"},
        {"adcolony_video_zone", "vz0123456789abcdef01", true, "vz0123456789abcdef01"},
        {"walkthrough_3", "https://example.org/level3", true, "https://example.org/level3"},
        {"walkthrough_3", "javascript:alert(1)", false, "https://example.com/fourdoors/walkthrough/level3"},
        {"privacy_url", "ftp://example.org", false, "https://example.com/fourdoors/privacy"},
        {"ad_fill", "every-other", true, "every-other"},
        {"adcolony_fill", "sometimes", false, "all"},
        {"adcolony_supported", "false", true, "false"},
        {"adcolony_supported", "maybe", false, "true"},
        {"ad_load_delay", "250", true, "250"},
        {"ad_load_delay", "0", false, "500"},  // an answer in the same instant could spin
        {"ad_open_delay", "-5", false, "50"},
        {"interstitial_duration", "0", true, "0"},
        {"video_duration", "1e400", false, "15000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        // A fresh copy for each row keeps an accepted value from showing up as the "default" of a
        // later row with the same name.
        Settings s = Settings::defaults();
        std::string error;
        EXPECT_EQ(s.set(c.name, c.value, &error), c.ok);
        // The error text must be empty exactly when the set succeeds.
        EXPECT_EQ(error.empty(), c.ok) << error;
        std::string got;
        ASSERT_TRUE(s.get(c.name, &got));
        EXPECT_EQ(got, c.readBack);
    }
    std::string error;
    EXPECT_FALSE(Settings::current().set("no_such_setting", "1", &error));
    EXPECT_NE(error.find("no_such_setting"), std::string::npos);

    Settings s = Settings::defaults();
    // This one name sets the fill of both ad networks, while adcolony_fill above sets just one. A
    // null error pointer is allowed when the reason is not wanted.
    ASSERT_TRUE(s.set("ad_fill", "none", nullptr));
    EXPECT_EQ(s.ads.admobFill, platform::AdFill::None);
    EXPECT_EQ(s.ads.adcolonyFill, platform::AdFill::None);
    ASSERT_TRUE(s.set("platform", "android", nullptr));
    EXPECT_TRUE(s.isAndroid());
}

TEST_F(SettingsTest, SettingsFileOverridesAllOrNothing) {
    TempDir dir;
    const std::string good = dir.file("good.json");
    // Values may keep their JSON types: false and 120 are not written as texts.
    TempDir::write(good, R"({"platform": "android", "adcolony_supported": false, "ad_load_delay": 120,
                             "data_dir": "/var/tmp/fd", "walkthrough_1": "https://example.org/w1"})");
    Settings& s = Settings::current();
    std::string error;
    ASSERT_TRUE(s.loadFile(good, &error)) << error;
    EXPECT_TRUE(s.isAndroid());
    EXPECT_FALSE(s.ads.adcolonySupported);
    EXPECT_EQ(s.ads.loadDelayMs, 120);
    EXPECT_EQ(s.dataDir, "/var/tmp/fd");
    // Names count from 1 and the array from 0, so walkthrough_1 is element 0. Element 1 is not in
    // the file and keeps its default.
    EXPECT_EQ(s.walkthroughUrls[0], "https://example.org/w1");
    EXPECT_EQ(s.walkthroughUrls[1], Settings::defaults().walkthroughUrls[1]);

    // s is used again below, so the reset must refill the same object and not replace it.
    Settings::resetCurrent();
    const std::string bad = dir.file("bad.json");
    // "platform" is valid by itself; it must still not be applied, because "ad_fill" beside it is
    // refused.
    TempDir::write(bad, R"({"platform": "android", "ad_fill": "most"})");
    EXPECT_FALSE(s.loadFile(bad, &error));
    EXPECT_NE(error.find("ad_fill"), std::string::npos) << error;
    EXPECT_FALSE(s.isAndroid()) << "a bad file changes nothing";

    // In turn: no JSON at all, JSON that is not an object, a value of a type that cannot be used,
    // and an unknown name.
    for (const char* text : {"not json", "[1]", R"({"platform": null})", R"({"nonsense": 1})"}) {
        TempDir::write(bad, text);
        // Without this, the text from the previous failure would satisfy the check below.
        error.clear();
        EXPECT_FALSE(s.loadFile(bad, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(s.loadFile(dir.file("missing.json"), &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST_F(SettingsTest, EveryListedNameCanBeReadAndSetToItsOwnValue) {
    Settings s = Settings::defaults();
    ASSERT_FALSE(Settings::names().empty());
    // Keeps the list of names in step with get() and set(): a name that either of them does not
    // know fails here, and so does a default that set() would refuse.
    for (const auto& info : Settings::names()) {
        std::string value;
        ASSERT_TRUE(s.get(info.name, &value)) << info.name;
        if (value.empty()) continue;  // data_dir: unset by default
        std::string error;
        EXPECT_TRUE(s.set(info.name, value, &error)) << info.name << ": " << error;
    }
}

}  // namespace
