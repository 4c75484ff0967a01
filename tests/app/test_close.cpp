// Closing the real game from outside its script: SIGTERM or SIGINT to a headless run and to the
// window under Xvfb, and the window's close button through its event path. Each is followed by a
// new run on the same data folder whose Load must bring back the game as it stood when it closed.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Support.h"

namespace {

const std::string kGame = FOURDOORS_GAME_EXE;
const std::string kScenarios = FOURDOORS_GAME_SCENARIOS;

int shell(const std::string& command) {
    int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
bool haveXvfb() { return shell("command -v xvfb-run >/dev/null 2>&1") == 0; }

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Level 1 started, saved by Home then Yes with the medal in the strip, then played on: the study
// with its dresser zoomed. What was played after the save is what a close must keep.
const char* kPlayOn = R"(wait 3000
tap play_btn
tap next_btns
tap l1
wait 1500
tap SelectionMc.play_btn
wait 500
tap obj24_0
wait 1200
tap SelectionMc.hm_btn
tap HomeMc.hmeYesBtn
tap l1
wait 1500
tap SelectionMc.loadbtn
wait 500
tap RightBtn
tap Clip2.m7
wait 1000
print m7
# Hours of play for the signal to come in: a wait is at most an hour of game time.
wait 3600000
wait 3600000
wait 3600000
wait 3600000
wait 3600000
)";

const char* kResume = R"(wait 3000
tap play_btn
tap next_btns
tap l1
wait 1500
tap SelectionMc.loadbtn
wait 500
expect LevelMClip4 label "a2"
expect m7 frame 2
expect item 24 1
expect inventory 24
)";

// A folder of its own under the test's temporary folder, removed again.
struct Folder {
    std::string path = support::tempFile("close");
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

struct Case {
    const char* name;
    const char* signal;  // as kill names it
    bool window;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CloseBySignal : public testing::TestWithParam<Case> {};

TEST_P(CloseBySignal, SavesAsADeactivationAndLoadResumes) {
    const Case& c = GetParam();
    if (c.window && !haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed: window close test skipped";
    Folder dir;
    std::ofstream(dir.file("play.scn")) << kPlayOn;
    std::ofstream(dir.file("resume.scn")) << kResume;
    // The run is signalled once its script has printed the zoomed dresser.
    std::string run = kGame + (c.window ? "" : " --headless") + " --script " + dir.file("play.scn") +
                      " --data-dir " + dir.file("data");
    std::string script = run + " >" + dir.file("out") + " 2>" + dir.file("err") +
                         " & pid=$!; n=0; until grep -q m7: " + dir.file("out") +
                         " || [ $n -gt 600 ]; do sleep 0.05; n=$((n+1)); done; kill -" + c.signal +
                         " $pid; wait $pid; echo $? >" + dir.file("rc");
    std::string command = "sh -c '" + script + "'";
    if (c.window) command = "xvfb-run -a " + command;
    shell(command);
    std::string err = slurp(dir.file("err"));
    EXPECT_EQ(slurp(dir.file("rc")), "1\n") << err;
    EXPECT_NE(err.find(std::string("ended by SIG") + c.signal), std::string::npos) << err;

    int rc = shell(kGame + " --headless --script " + dir.file("resume.scn") + " --data-dir " + dir.file("data") +
                   " >" + dir.file("out2") + " 2>&1");
    EXPECT_EQ(rc, 0) << slurp(dir.file("out2"));
}

INSTANTIATE_TEST_SUITE_P(Signals, CloseBySignal,
                         testing::Values(Case{"TermHeadless", "TERM", false}, Case{"IntHeadless", "INT", false},
                                         Case{"TermWindow", "TERM", true}),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The scenario's close pushes the window manager's close request through the window's event
// path; the scenario then restarts and checks that Load resumes what was played after the save.
TEST(CloseButton, SavesAsADeactivationAndLoadResumes) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed: window close test skipped";
    Folder dir;
    int rc = shell("xvfb-run -a " + kGame + " --script " + kScenarios + "/shell/shell_close.scn --data-dir " +
                   dir.file("data") + " >" + dir.file("out") + " 2>&1");
    EXPECT_EQ(rc, 0) << slurp(dir.file("out"));
}

}  // namespace
