/*
 * Keeps one folder's drawn content loaded and runs the app on it as a Session that can be started,
 * closed and stopped again. The content outlives the sessions, while the runtime, the platform
 * services and the game's static state are shared by the whole process and reset around a run.
 * close() ends the app as a player would but leaves the session running; stop() does the clean-up.
 */
#include "app/Session.h"

#include <exception>

#include "app/Game.h"
#include "display/Content.h"
#include "display/Runtime.h"
#include "platform/Services.h"

namespace app {

bool loadContent(const std::string& dir, const std::string& documentSymbol, std::string* error) {
    static std::string loadedDir;
    static bool loaded = false;
    auto& lib = display::Library::main();
    // Folders are compared as written, so another spelling of the same path loads again.
    if (!loaded || dir != loadedDir) {
        try {
            // Into a fresh library first, so that bad content leaves the loaded one as it was.
            display::Library fresh;
            std::vector<display::RequiredFile> required;
            if (game().contentFiles) required = game().contentFiles();
            fresh.loadDir(dir, required);  // which checks every reference between the symbols too
            if (game().checkContent) {
                std::vector<std::string> problems = game().checkContent(fresh);
                if (!problems.empty()) {
                    *error = "unusable content: " + problems.front();
                    // Only the first problem is spelled out: three problems give its text and
                    // "(and 2 more)".
                    if (problems.size() > 1)
                        *error += " (and " + std::to_string(problems.size() - 1) + " more)";
                    return false;
                }
            }
            lib = std::move(fresh);
        } catch (const std::exception& e) {
            *error = std::string("unusable content: ") + e.what();
            return false;
        }
        // Reached only after a successful load, so a failed folder is tried again on the next
        // call.
        loaded = true;
        loadedDir = dir;
    }
    if (!lib.find(documentSymbol)) {
        *error = "unusable content: " + dir + " has no symbol '" + documentSymbol + "'";
        return false;
    }
    return true;
}

void deviceKey(int keyCode) {
    bool prevented = display::Runtime::get().keyDown(keyCode);
    if (!prevented && keyCode == display::KeyBack) platform::App::endApp();
}

bool Session::start(std::string* error) {
    // Makes start() usable as a restart; on a session that is not running it does nothing.
    stop();
    platform::Settings::current() = settings_;
    platform::Store::setDataDir(settings_.dataDir);
    auto& rt = display::Runtime::get();
    rt.reset();
    rt.setStrict(headless_);
    platform::resetServices();

    const Game& g = game();
    try {
        document_ = display::Library::main().create(g.documentSymbol);
    } catch (const std::exception& e) {
        *error = std::string("unusable content: ") + e.what();
        return false;
    }
    // Set once the clip exists, so stop() has nothing to undo after a failed create, and before
    // the game's hook runs, so stop() cleans up whatever that hook sets up.
    running_ = true;
    if (g.start)
        g.start(document_);
    else
        rt.stage().addChild(document_);
    if (!headless_) platform::Network::current().start();
    return true;
}

void Session::stop() {
    if (!running_) return;
    // Cleared first, so a second stop(), such as the destructor's, returns at once.
    running_ = false;
    const Game& g = game();
    if (g.reset) g.reset();
    document_.reset();
    display::Runtime::get().reset();
    platform::resetServices();
}

void Session::close() {
    if (!running_ || ended()) return;
    display::Runtime::get().deactivate();
    platform::App::endApp();
}

bool Session::ended() const {
    const Game& g = game();
    return g.ended ? g.ended() : platform::App::ended();
}

}  // namespace app
