#pragma once
// The scenario runner: plays a script of commands (one a line, `#` starts a comment) against the
// game the way a player would, and checks what the script expects. Headless, game time passes as
// fast as the machine goes; in a window it passes in real time and every change is drawn.
#include <iosfwd>
#include <string>

#include "platform/Settings.h"

namespace app {

class GameWindow;

struct ScenarioOptions {
    std::string scriptName;         // for messages
    std::string script;             // the script's text
    std::string contentDir;         // content folder (already loaded)
    platform::Settings settings;    // defaults, settings file and flags already applied
    bool dataDirGiven = false;      // else each run gets a fresh temporary data folder
    GameWindow* window = nullptr;   // play in this window in real time (nullptr: headless)
};

// Runs the scenario. 0 when every command and expectation held; 1 after printing
// "FAIL line N: ..." on err (also when SIGTERM or SIGINT ended the app before the script's end:
// the app is then closed as the window's close button closes it). print output goes to out.
int runScenario(const ScenarioOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
