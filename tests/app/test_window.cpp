// The window, in a process of its own: under Xvfb when xvfb-run is installed, and without any
// display (where it must say so and point to --headless).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "Support.h"

namespace {

// Path of the program under test, set by the build through the macro. It goes into the shell
// commands unquoted.
const std::string kExe = FOURDOORS_FIXTURE_EXE;

// std::system returns a wait status, so the exit status has to be unpacked from it. A shell that
// was killed or couldn't be started gives -1, which no test expects.
int shell(const std::string& command) {
    int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A missing file gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Window, RunsUnderXvfbAndEndsAfterItsFrames) {
    if (shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed: window smoke test skipped";
    std::string err = support::tempFile("window.err");
    // --frames bounds the run, so the program ends by itself.
    int rc = shell("xvfb-run -a -s '-screen 0 1024x768x24' " + kExe + " --content " + support::kFixture +
                   " --frames 20 2>" + err);
    EXPECT_EQ(rc, 0) << slurp(err);
}

TEST(Window, FirstFrameExitInTheWindow) {
    if (shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed: window smoke test skipped";
    std::string err = support::tempFile("window.err");
    int rc = shell("xvfb-run -a " + kExe + " --content " + support::kFixture + " --first-frame-exit 2>" + err);
    EXPECT_EQ(rc, 0) << slurp(err);
}

TEST(Window, WithoutADisplayItSaysSoAndExitsTwo) {
    std::string err = support::tempFile("nodisplay.err");
    // Both display variables are removed and x11 is forced, so SDL can't fall back on a driver
    // that needs no display.
    int rc = shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + kExe + " --content " + support::kFixture +
                   " 2>" + err);
    // 2 sets this apart from a failed scenario, which gives 1.
    EXPECT_EQ(rc, 2);
    std::string text = slurp(err);
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
