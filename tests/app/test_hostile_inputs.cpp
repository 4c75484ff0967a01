// Hostile settings files and scenarios: each ends in one line and exit 2, or in a FAIL line of
// its own, never in a crash, a hang or a file written outside the run's own folder.
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>  // mkfifo
#include <unistd.h>    // alarm: a run that blocks fails the test instead of hanging it

#include "Support.h"

namespace {

namespace fs = std::filesystem;

// One folder a case: the run's temporary files (TMPDIR points here) and the case's own.
struct Folder {
    // tempFile puts a running number before the name, so each Folder gets a path of its own.
    std::string path = support::tempFile("hostile");
    Folder() { fs::create_directories(path); }
    // The error_code form keeps a failed removal from throwing out of the destructor.
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    // The stream is a temporary that closes at the end of its statement, so the text is written
    // out before the path is returned.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }
    // Sorted because a directory is listed in no fixed order, and two listings are compared for
    // equality.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// One input with its expected end. The arguments come from a function because their paths depend
// on a folder that exists only once the test runs.
struct Hostile {
    const char* name;
    // The arguments of the run, with whatever files it needs made in the folder.
    std::function<std::vector<std::string>(const Folder&)> args;
    // 2 is a refusal before play, 1 a script that failed while playing, and 0 a run that must
    // pass.
    int status;
    std::string message;  // standard error starts with it (exit 2) or holds it (FAIL)
};

std::ostream& operator<<(std::ostream& o, const Hostile& c) { return o << c.name; }

// A script that passes by itself, so the settings file alone decides how the run ends.
const char* const kOk = "expect / label \"a1\"\n";

std::vector<std::string> withSettings(const Folder& f, const std::string& json) {
    return {"--headless", "--script", f.write("ok.scn", kOk), "--settings", f.write("s.json", json)};
}
std::vector<std::string> playing(const Folder& f, const std::string& script) {
    return {"--headless", "--script", f.write("s.scn", script)};
}
// Nothing ever opens the other end, so a plain blocking open for reading would wait for good.
std::string fifo(const Folder& f, const std::string& name) {
    mkfifo(f.file(name).c_str(), 0600);
    return f.file(name);
}
// Depth 2 gives [[]]. The limit in the messages is 16 levels, so 17 is the smallest depth refused.
std::string deepJson(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Several cases sit right at a limit: an hour is 3600000 ms, so 3600001 is the first whole number
// refused. A harmless first line in some scripts shows that the FAIL line carries the right
// number. /dev/full can be opened but fails on writing, which tests the write and not the open.
std::vector<Hostile> hostileInputs() {
    return {
        {"settings_is_a_folder",
         [](const Folder& f) {
             fs::create_directory(f.file("dir.json"));
             return std::vector<std::string>{"--headless", "--script", f.write("ok.scn", kOk), "--settings",
                                             f.file("dir.json")};
         },
         2, "fourdoors: cannot use settings file "},
        {"settings_is_a_fifo",
         [](const Folder& f) {
             return std::vector<std::string>{"--headless", "--script", f.write("ok.scn", kOk), "--settings",
                                             fifo(f, "fifo.json")};
         },
         2, "fourdoors: cannot use settings file "},
        {"script_is_a_fifo",
         [](const Folder& f) { return std::vector<std::string>{"--headless", "--script", fifo(f, "fifo.scn")}; }, 2,
         "fourdoors: cannot read script "},
        {"address_without_a_host", [](const Folder& f) { return withSettings(f, R"({"privacy_url": "https://"})"); },
         2, "fourdoors: cannot use settings file "},
        {"address_with_a_blank",
         [](const Folder& f) { return withSettings(f, R"({"walkthrough_1": "https://a b"})"); }, 2,
         "fourdoors: cannot use settings file "},
        {"address_with_a_newline_is_printed_escaped",
         [](const Folder& f) { return withSettings(f, R"({"walkthrough_2": "https://a\nb"})"); }, 2,
         "fourdoors: cannot use settings file "},
        {"address_of_another_scheme",
         [](const Folder& f) { return withSettings(f, R"({"privacy_url": "file:///etc/passwd"})"); }, 2,
         "fourdoors: cannot use settings file "},
        {"upper_case_scheme_is_an_address",
         [](const Folder& f) { return withSettings(f, R"({"privacy_url": "HTTPS://Example.com/p"})"); }, 0, ""},
        {"set_address_with_a_blank", [](const Folder& f) { return playing(f, "set privacy_url \"https://a b\"\n"); },
         1, "FAIL line 1: setting privacy_url: expected an http:// or https:// address"},
        {"wait_of_1e12_ms", [](const Folder& f) { return playing(f, "wait 100\nwait 1e12\n"); }, 1,
         "FAIL line 2: cannot wait more than an hour of game time"},
        {"wait_just_beyond_an_hour", [](const Folder& f) { return playing(f, "wait 3600001\n"); }, 1,
         "FAIL line 1: cannot wait more than an hour of game time"},
        {"expect_store_a_million_deep",
         [](const Folder& f) { return playing(f, "wait 1\nexpect store adFreeQMR k " + deepJson(1000000) + "\n"); },
         1, "FAIL line 2: JSON value nested deeper than 16 levels"},
        {"expect_flag_too_deep",
         [](const Folder& f) { return playing(f, "expect flag 1 " + deepJson(17) + "\n"); }, 1,
         "FAIL line 1: JSON value nested deeper than 16 levels"},
        {"screenshot_to_dev_full", [](const Folder& f) { return playing(f, "wait 1\nscreenshot /dev/full\n"); }, 1,
         "FAIL line 2: cannot write /dev/full: No space left on device"},
        {"screenshot_into_a_missing_folder",
         [](const Folder& f) { return playing(f, "screenshot " + f.file("no/such/shot.png") + "\n"); }, 1,
         "FAIL line 1: cannot write "},
    };
}

class HostileInput : public testing::TestWithParam<Hostile> {};

// The order of the set-up matters. The Folder is made before TMPDIR changes, so the process-wide
// temporary folder behind tempFile is not created inside a case's folder and removed with it.
TEST_P(HostileInput, EndsInOneLineAndWritesOnlyItsOwnFolder) {
    const Hostile& c = GetParam();
    // If the run blocks, SIGALRM ends the whole test process after 60 seconds.
    alarm(60);
    Folder folder;
    const char* oldTmp = std::getenv("TMPDIR");
    // Copied because setenv may overwrite or move the text that getenv points to.
    const std::string savedTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", folder.path.c_str(), 1);
    std::vector<std::string> args = c.args(folder);
    // Taken after the case has made its input files, so that only what the run itself leaves
    // behind counts as a difference.
    const auto before = folder.names();

    support::Result r = support::runArgs(args);
    // Cancelled at once, or the alarm would go off during a later test.
    alarm(0);
    // Put back before the checks, as later tests share this environment. A variable that was not
    // set is removed again rather than left empty.
    if (oldTmp) setenv("TMPDIR", savedTmp.c_str(), 1); else unsetenv("TMPDIR");

    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 2) {
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    } else if (c.status == 1) {
        // Searched for anywhere in the output, unlike the prefix test for status 2, as a FAIL
        // message may have text before it.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    } else {
        EXPECT_NE(r.out.find("PASS"), std::string::npos) << r.err;
    }
    // The run's fresh data folder is gone again, and nothing else was added.
    EXPECT_EQ(folder.names(), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileInput, testing::ValuesIn(hostileInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// The JSON parser turns \n and \" into a real newline and a real quote. The message must turn them
// back into escapes, or the address would break the one-line error in two.
TEST(HostileInput, AnAddressIsPrintedOnOneLineWithItsEscapes) {
    Folder folder;
    support::Result r = support::runArgs(withSettings(folder, R"({"walkthrough_2": "https://a\nb\"c"})"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(R"("https://a\nb\"c")"), std::string::npos) << r.err;
}

// The limit itself is allowed; the table's case of one millisecond more is refused.
TEST(HostileInput, AWaitOfAnHourIsPlayed) {
    support::Result r = support::play("wait 3600000\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
