#pragma once
// The command line of `fourdoors`: a window, or a headless scenario run.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string platform;
    std::string settingsFile;
    std::string contentDir;
    int frames = 0;               // the window closes after this many frames of play (0: never)
    bool firstFrameExit = false;  // exit as soon as the first frame is drawn
};

// False with a one-line reason for an unknown flag or a flag without its value.
bool parseOptions(const std::vector<std::string>& args, Options* out, std::string* error);

// Runs the app for the arguments (without the program name). 0: fine; 1: a scenario failed;
// 2: bad command line, missing file, unusable content or no display.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
