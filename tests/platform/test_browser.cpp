/*
 * Checks that a browser accepts http and https addresses, refuses other text, and passes an
 * accepted address to the opener program as one plain argument. Some tests give DesktopBrowser a
 * spawn function that only records the argument list, and others let it try to start a real
 * process. The opener's name comes from the shared current Settings, so the fixture resets that
 * object before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "support/TempDir.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

using platform::DesktopBrowser;

namespace {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Settings::resetCurrent(); }
    void TearDown() override { platform::Settings::resetCurrent(); }

    // A browser whose opener is only recorded.
    DesktopBrowser fakeSpawning() {
        // The function captures this, so the browser must not outlive the fixture. Returning 0
        // counts as a successful start, which is why open() gives true below.
        return DesktopBrowser([this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return pid_t(0);
        });
    }
    std::vector<std::vector<std::string>> spawned;
};

TEST_F(BrowserTest, AddressesThatAreNotWebPagesAreRefusedAndNothingIsSpawned) {
    // Covers wrong schemes, a missing scheme or host, a blank or line break inside, and a leading
    // dash that an opener could read as an option.
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "", "http://", "https:///path",
        "http://exa mple.com", "https://example.com/a\nb", "-https://example.com", "example.com",
        "mailto:someone@example.com", "xdg-open",
    };
    DesktopBrowser b = fakeSpawning();
    platform::RecordingBrowser rec;
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(b.open(url));
        EXPECT_FALSE(rec.open(url));
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("refused"), std::string::npos) << err;
    }
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(rec.opened().empty());
    EXPECT_EQ(rec.last(), "");
}

TEST_F(BrowserTest, WebAddressIsHandedToTheOpenerAsOneArgument) {
    // The upper-case address must arrive in upper case: the scheme check ignores case but does not
    // rewrite the text.
    const std::vector<std::string> urls = {
        "https://example.com/fourdoors/walkthrough/level1",
        "http://example.com/a?x=1&y=$(touch%20pwned);echo'\"|`id`",
        "HTTPS://EXAMPLE.COM/",
    };
    DesktopBrowser b = fakeSpawning();
    for (const std::string& url : urls) EXPECT_TRUE(b.open(url)) << url;
    ASSERT_EQ(spawned.size(), urls.size());
    for (size_t i = 0; i < urls.size(); ++i)
        EXPECT_EQ(spawned[i], (std::vector<std::string>{"xdg-open", urls[i]}));

    // The browser already exists here, so the opener's name has to be looked up at each open, not
    // kept from construction.
    ASSERT_TRUE(platform::Settings::current().set("browser", "firefox", nullptr));
    EXPECT_TRUE(b.open(urls[0]));
    EXPECT_EQ(spawned.back(), (std::vector<std::string>{"firefox", urls[0]}));
}

TEST_F(BrowserTest, RealSpawnPassesTheAddressUntouchedAndNoShellRunsIt) {
    TempDir dir;
    const std::string out = dir.file("args.txt");
    const std::string opener = dir.file("opener");
    // The opener writes how many arguments it got, and each one on its own line.
    TempDir::write(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out + "'\n");
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
    ASSERT_TRUE(platform::Settings::current().set("browser", opener, nullptr));

    // In a shell, ";" would end the command and touch would create "pwned". ${IFS} stands in for
    // the blank, because an address with a real blank is refused.
    const std::string url = "https://example.com/p?a=1;touch${IFS}" + dir.file("pwned") + "&b=`id`|$(id)";
    DesktopBrowser b;
    ASSERT_TRUE(b.open(url));
    // Waits for the opener to finish; without it args.txt might not be written yet when it is
    // read.
    b.reap(true);
    EXPECT_EQ(b.running(), 0u);
    EXPECT_EQ(TempDir::read(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
}

TEST_F(BrowserTest, MissingOpenerIsReportedAndNotCountedAsOpened) {
    ASSERT_TRUE(platform::Settings::current().set("browser", "/nonexistent/fourdoors-opener", nullptr));
    DesktopBrowser b;
    ::testing::internal::CaptureStderr();
    // The failed start has to reach the caller as false, not just show up later as a child that
    // exited.
    EXPECT_FALSE(b.open("https://example.com/"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot start"), std::string::npos);
}

TEST_F(BrowserTest, RecordingBrowserKeepsTheLastAddressAndIsTheDefault) {
    // Removes any installed browser so that current() falls back to its default.
    platform::Browser::setCurrent(nullptr);
    auto* rec = dynamic_cast<platform::RecordingBrowser*>(&platform::Browser::current());
    ASSERT_NE(rec, nullptr) << "without a real browser installed, nothing is spawned";
    EXPECT_TRUE(platform::Browser::current().open("https://example.com/privacy"));
    EXPECT_TRUE(platform::Browser::current().open("https://example.com/walk2"));
    EXPECT_EQ(rec->last(), "https://example.com/walk2");
    EXPECT_EQ(rec->opened().size(), 2u);
}

}  // namespace
