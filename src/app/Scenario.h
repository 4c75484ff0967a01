#pragma once
// The scenario runner: plays a script of commands (one a line, `#` starts a comment) against the
// game without a window, the way a player would, and checks what the script expects.
#include <iosfwd>
#include <string>

#include "platform/Settings.h"

namespace app {

struct ScenarioOptions {
    std::string scriptName;         // for messages
    std::string script;             // the script's text
    std::string contentDir;         // content folder (already loaded)
    platform::Settings settings;    // defaults, settings file and flags already applied
    bool dataDirGiven = false;      // else each run gets a fresh temporary data folder
};

// Runs the scenario. 0 when every command and expectation held; 1 after printing
// "FAIL line N: ..." on err. print output goes to out.
int runScenario(const ScenarioOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
