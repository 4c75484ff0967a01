// The command line: flags, help, and the one-line errors with exit status 2.
#include <filesystem>

#include "Support.h"

using support::Result;
using support::runArgs;

namespace {

// One failing command line. Cases that name their own --content set fixtureContent to false, so
// that runArgs does not append a second one. The message need only be the beginning of standard
// error.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    bool fixtureContent;
    std::string message;
};

// Lets gtest show a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& o, const CliCase& c) { return o << c.name; }

// The file is written on the first call and its path reused after that. The script is valid, so a
// case that uses it fails for the reason under test and not for its script.
std::string script() {
    static std::string s = support::writeFile("ok.scn", "expect / label \"a1\"\n");
    return s;
}

// Where the rest of a message is not fixed here, as with the broken content, the text stops after
// the common prefix; BrokenContentNamesTheFileAndSymbol looks at the remainder.
std::vector<CliCase> cliCases() {
    const std::string data = FOURDOORS_TEST_DATA;
    return {
        {"unknown_flag", {"--bogus"}, true, "fourdoors: unknown flag '--bogus'"},
        {"flag_without_value", {"--script"}, true, "fourdoors: --script needs a value"},
        {"headless_without_script", {"--headless"}, true, "fourdoors: --headless needs --script FILE"},
        {"missing_script", {"--headless", "--script", "/no/such.scn"}, true, "fourdoors: cannot read script /no/such.scn"},
        {"script_is_a_folder", {"--headless", "--script", "/tmp"}, true, "fourdoors: cannot read script /tmp"},
        {"bad_platform", {"--platform", "ios"}, true, "fourdoors: --platform takes android or desktop, not 'ios'"},
        {"missing_settings_file", {"--headless", "--script", script(), "--settings", "/no/such.json"}, true,
         "fourdoors: cannot use settings file /no/such.json"},
        {"bad_frames", {"--frames", "0"}, true, "fourdoors: --frames takes a whole number above 0"},
        {"missing_content", {"--headless", "--script", script(), "--content", "/no/content"}, false,
         "fourdoors: content folder /no/content not found"},
        {"broken_content", {"--headless", "--script", script(), "--content", data + "/broken"}, false,
         "fourdoors: unusable content: "},
        {"content_without_document", {"--headless", "--script", script(), "--content", data + "/nodoc"}, false,
         "fourdoors: unusable content: " + std::string(FOURDOORS_TEST_DATA) + "/nodoc has no symbol 'MainTimeline'"},
    };
}

class Cli : public testing::TestWithParam<CliCase> {};

TEST_P(Cli, OneLineAndExitTwo) {
    Result r = runArgs(GetParam().args, GetParam().fixtureContent);
    EXPECT_EQ(r.status, 2) << r.err;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // output begins with the message.
    EXPECT_EQ(r.err.rfind(GetParam().message, 0), 0u) << r.err;
    // One newline in total means that no second line, such as a usage text, follows the error.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
}

// The case name becomes part of the test name, where gtest takes only letters, digits and
// underscores, so new cases must keep to those.
INSTANTIATE_TEST_SUITE_P(Flags, Cli, testing::ValuesIn(cliCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, BrokenContentNamesTheFileAndSymbol) {
    Result r = runArgs({"--headless", "--script", script(), "--content", FOURDOORS_TEST_DATA "/broken"}, false);
    EXPECT_NE(r.err.find("main.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NoSuchSymbol"), std::string::npos) << r.err;
}

// The order is the test: the failed load comes first, and the good content must then load and play
// in the same process.
TEST(Cli, BrokenContentLeavesNothingHalfLoaded) {
    EXPECT_EQ(runArgs({"--headless", "--script", script(), "--content", FOURDOORS_TEST_DATA "/broken"}, false).status, 2);
    Result r = runArgs({"--headless", "--script", script()});
    EXPECT_EQ(r.status, 0) << r.err;
}

// runArgs still appends --content here, so help has to win over the other arguments and end with
// status 0.
TEST(Cli, HelpListsFlagsAndSettings) {
    Result r = runArgs({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* s : {"--headless", "--script FILE", "--data-dir DIR", "--platform", "--settings FILE", "--content DIR",
                          "--help", "data_dir", "ad_fill", "expect store NAME KEY JSON"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s;
    EXPECT_EQ(r.err, "");
}

TEST(Cli, ScriptRunsTwiceInOneProcess) {
    // Content is loaded once; the second run starts afresh on it.
    EXPECT_EQ(runArgs({"--headless", "--script", support::writeFile("a.scn", "tap btnNext\nexpect score text \"1\"\n")}).status, 0);
    // The score counts up in the process-wide State, so without a reset between the runs this tap
    // would show 2.
    Result r = runArgs({"--headless", "--script", support::writeFile("b.scn", "tap btnNext\nexpect score text \"1\"\n")});
    EXPECT_EQ(r.status, 0) << r.err;
}

// No script is given: --first-frame-exit is enough for a headless run, while --headless alone ends
// with status 2.
TEST(Cli, FirstFrameExitHeadless) {
    Result r = runArgs({"--headless", "--first-frame-exit"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

}  // namespace
