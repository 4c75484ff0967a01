#pragma once
// One run of the app inside this process: boot (the settings, fresh runtime and services, the
// document clip handed to the game) and shutdown (the game, the runtime and the stores forgotten).
// A restart is a shutdown and a boot on the same settings, so it behaves like a new process on the
// same data folder and the same network.
#include <string>

#include "display/DisplayObject.h"
#include "platform/Settings.h"

namespace app {

// Loads every content file of dir into display::Library::main() and checks that the document
// symbol is there. A second call for the same folder does nothing (a restart reuses what was
// loaded); another folder replaces the content. Bad content leaves the library as it was.
bool loadContent(const std::string& dir, const std::string& documentSymbol, std::string* error);

// The device key: the game's handlers first; when none prevented the default, the system's
// default runs (the back key ends the app; menu and search do nothing here).
void deviceKey(int keyCode);

class Session {
public:
    Session(platform::Settings settings, bool headless) : settings_(std::move(settings)), headless_(headless) {}
    ~Session() { stop(); }

    // Starts the app; false with the reason when the document clip cannot be made.
    bool start(std::string* error);
    // Ends this run of the app (nothing when it is not running).
    void stop();
    // The player closes the window, or the system ends the app (SIGTERM): as on a phone, the app
    // is deactivated first, which saves the game, and then ends. Nothing when it has ended.
    void close();
    bool running() const { return running_; }
    bool ended() const;

    const display::ClipPtr& document() const { return document_; }
    const platform::Settings& settings() const { return settings_; }

private:
    platform::Settings settings_;
    bool headless_;
    bool running_ = false;
    display::ClipPtr document_;
};

}  // namespace app
