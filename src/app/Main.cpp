/*
 * Turns the command line into one run of the app and an exit status. The arguments become Options,
 * the options are laid over the settings, and the script and content are read before a session or
 * a window exists, so a bad file is reported without either. The run then goes one of three ways:
 * a single frame drawn off screen, a scenario with or without a window, or play by hand in the
 * window. Content has to be loaded before a Session starts, because the document clip is created
 * from the loaded library.
 */
#include "app/Main.h"

#include <filesystem>
#include <ostream>

#include "app/AdOverlay.h"
#include "app/Game.h"
#include "app/QuitSignal.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "app/Window.h"
#include "display/Runtime.h"
#include "display/FileRead.h"
#include "platform/Services.h"  // the desktop's browser and network for the game in the window

namespace app {

namespace {

constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// The game in the window until the player closes it (or --frames of play have passed).
int playInWindow(const Options& o, const platform::Settings& settings, GameWindow& window, std::ostream& err) {
    // Has to come before session.start(), which starts the current network for a run that is not
    // headless.
    platform::useDesktopServices();
    Session session(settings, false);
    std::string error;
    if (!session.start(&error)) {
        err << "fourdoors: " << error << std::endl;
        return 2;
    }
    // A limit of 0 ms still draws: play() runs its first pass at once, draws and returns true.
    // This flag wins over --frames when both are given.
    if (o.firstFrameExit) {
        window.play(session, 0);
    } else if (o.frames > 0) {
        // The frame count becomes milliseconds of game time; at 25 frames a second, 50 frames
        // would be 2000 ms. play() returns true when that time is up and false when the app has
        // already been closed or has ended, so close() is called just for the first case.
        if (window.play(session, o.frames * 1000.0 / display::Runtime::kFrameRate)) session.close();
    } else {
        // A negative time means no limit: play() returns when the app closes or ends.
        window.play(session, -1);
    }
    session.stop();
    return 0;
}

void usageText(std::ostream& out) {
    out << "Usage: fourdoors [FLAGS]\n"
           "Four Doors, a room-puzzle game. Without flags it opens a window of 800 by 480 (resizable).\n"
           "  Mouse: your finger. Escape: the back key. F1: the menu key. F3: the search key.\n"
           "\n"
           "Flags:\n"
           "  --headless             run without a window (needs --script)\n"
           "  --script FILE          play the scenario FILE; exit 0 when every expectation held,\n"
           "                         1 with \"FAIL line N: ...\" otherwise. Without --headless it plays\n"
           "                         in the window, in real time\n"
           "  --data-dir DIR         folder of the saved game (headless default: a fresh empty folder)\n"
           "  --platform NAME        android or desktop (headless default: desktop)\n"
           "  --settings FILE        a JSON object of settings, {\"name\": value, ...}\n"
           "  --content DIR          the drawn content (default " FOURDOORS_CONTENT_DIR ")\n"
           "  --help                 this text\n"
           "\n"
           "Scenario commands, one a line (# starts a comment):\n"
           "  tap PATH | tapxy X Y | tap PATH until PATH frame N | drag PATH to PATH | wait MS\n"
           "  key back|menu|search | deactivate | activate | network on|off | close | restart\n"
           "  expect PATH label \"L\" | frame N | visible true|false | text \"T\"\n"
           "  expect flag N V | expect item N V | expect inventory 3,4,26 (- for empty)\n"
           "  expect store NAME KEY JSON | expect browser \"URL\" | expect ended true\n"
           "  screenshot FILE.png | print PATH | set NAME VALUE (before the first command)\n"
           "  PATH: instance names joined by dots, matching the end of one object's name chain;\n"
           "  a leading / starts at the document clip, / alone is the document clip.\n"
           "\n"
           "Settings (settings file, or `set` in a scenario):\n";
    for (const auto& s : platform::Settings::names()) {
        std::string name = s.name;
        // Pads names to a 24-character column: a name of 8 characters gets 16 spaces. A name of 24
        // or more gets one space, which also keeps the unsigned subtraction from wrapping round.
        out << "  " << name << std::string(name.size() < 24 ? 24 - name.size() : 1, ' ') << s.help << "\n";
    }
    out << "\nExit status: 0 fine, 1 a scenario failed, 2 bad command line, missing file, unusable content\n"
           "or no display.\n";
}

}  // namespace

// Works on a local Options and copies it to *out at the very end, so a failed parse leaves the
// caller's options untouched. A flag given twice keeps its last value.
bool parseOptions(const std::vector<std::string>& args, Options* out, std::string* error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop does not
        // read it as a flag. An argument that begins with two dashes is never taken as a value:
        // "--script --headless" fails with "--script needs a value".
        auto value = [&](std::string* into) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                *error = a + " needs a value";
                return false;
            }
            *into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so an unknown flag behind --help is still an error.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--first-frame-exit") {
            o.firstFrameExit = true;
        } else if (a == "--script") {
            if (!value(&o.script)) return false;
        } else if (a == "--data-dir") {
            if (!value(&o.dataDir)) return false;
        } else if (a == "--platform") {
            if (!value(&o.platform)) return false;
            if (o.platform != "android" && o.platform != "desktop") {
                *error = "--platform takes android or desktop, not '" + o.platform + "'";
                return false;
            }
        } else if (a == "--settings") {
            if (!value(&o.settingsFile)) return false;
        } else if (a == "--content") {
            if (!value(&o.contentDir)) return false;
        } else if (a == "--frames") {
            std::string n;
            if (!value(&n)) return false;
            try {
                size_t used = 0;
                o.frames = std::stoi(n, &used);
                // stoi stops quietly at the first character that is not a digit: "12abc" gives 12
                // with used at 2, while the text has 5 characters. Comparing the two refuses it,
                // and the throw joins stoi's own failures (no number, out of range) in the one
                // handler below.
                if (used != n.size() || o.frames < 1) throw std::invalid_argument(n);
            } catch (const std::exception&) {
                *error = "--frames takes a whole number above 0, not '" + n + "'";
                return false;
            }
        } else {
            *error = "unknown flag '" + a + "'";
            return false;
        }
    }
    // Checked after the loop, so the flags may come in any order.
    if (o.headless && o.script.empty() && !o.firstFrameExit) {
        *error = "--headless needs --script FILE";
        return false;
    }
    *out = o;
    return true;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    std::string error;
    if (!parseOptions(args, &o, &error)) {
        err << "fourdoors: " << error << " (fourdoors --help lists the flags)" << std::endl;
        return 2;
    }
    if (o.help) {
        usageText(out);
        return 0;
    }

    // From here on SIGTERM and SIGINT close the app the way the window's close button does.
    QuitSignals quitSignals;
    platform::Settings settings = platform::Settings::defaults();
    // Later sources override earlier ones: the defaults, this headless default, the settings file,
    // then the flags. Moved below loadFile, this line would overwrite a platform named in the
    // file.
    if (o.headless) settings.platform = "desktop";
    if (!o.settingsFile.empty() && !settings.loadFile(o.settingsFile, &error)) {
        err << "fourdoors: cannot use settings file " << o.settingsFile << ": " << error << std::endl;
        return 2;
    }
    if ((!o.dataDir.empty() && !settings.set("data_dir", o.dataDir, &error)) ||
        (!o.platform.empty() && !settings.set("platform", o.platform, &error))) {
        err << "fourdoors: " << error << std::endl;
        return 2;
    }

    // A script is looked at once it is open: a FIFO or a device is refused, never waited on.
    std::string script, why;
    if (!o.script.empty() &&
        display::readRegularFile(o.script, kMaxScriptBytes, &script, &why) != display::ReadResult::Ok) {
        err << "fourdoors: cannot read script " << o.script << ": it " << why << std::endl;
        return 2;
    }

    std::string contentDir = o.contentDir.empty() ? std::string(FOURDOORS_CONTENT_DIR) : o.contentDir;
    std::error_code ec;
    // The error_code overload answers false when the path cannot be examined, where the other
    // overload would throw out of run().
    if (!std::filesystem::is_directory(contentDir, ec)) {
        err << "fourdoors: content folder " << contentDir << " not found" << std::endl;
        return 2;
    }
    if (!loadContent(contentDir, game().documentSymbol, &error)) {
        err << "fourdoors: " << error << std::endl;
        return 2;
    }

    // Comes before the scenario branch, so with both --first-frame-exit and --script the script is
    // read but not played. The session's destructor stops the app on each return.
    if (o.headless && o.firstFrameExit) {
        // Start-up to the first drawn frame, off screen.
        Session session(settings, true);
        if (!session.start(&error)) {
            err << "fourdoors: " << error << std::endl;
            return 2;
        }
        display::Runtime::get().runFrame();
        if (!drawOffscreen(display::Runtime::get().stage(), contentDir, &error)) {
            err << "fourdoors: " << error << std::endl;
            return 2;
        }
        return 0;
    }
    ScenarioOptions so;
    so.scriptName = o.script;
    so.script = script;
    so.contentDir = contentDir;
    so.settings = settings;
    // Looks at the merged settings, not at the flag, so a folder named in the settings file counts
    // as given too.
    so.dataDirGiven = !settings.dataDir.empty();
    if (o.headless) return runScenario(so, out, err);

    std::unique_ptr<GameWindow> window = GameWindow::open(settings, contentDir, &error);
    if (!window) {
        err << "fourdoors: " << error << std::endl;
        return 2;
    }
    // Only this path looks at --frames and --first-frame-exit in a window; with a script, the
    // scenario decides how long the run lasts.
    if (o.script.empty()) return playInWindow(o, settings, *window, err);
    // The scenario decides the lifecycle; the window's focus does not.
    window->setFocusIsLifecycle(false);
    // A borrowed pointer: the unique_ptr here owns the window and outlives the scenario run.
    so.window = window.get();
    return runScenario(so, out, err);
}

}  // namespace app
