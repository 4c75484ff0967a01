#pragma once
// The desktop window: the stage stretched to fill it, the mouse as the finger, keys and focus as
// the device's keys and the app's lifecycle, the game clock in real time at 30 frames a second.
// A frame is drawn and presented only when the picture changed (or the window was exposed or
// resized), so a still view costs next to nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Settings.h"

namespace app {

class Session;

class GameWindow {
public:
    // Opens the window of 800 by 480 (resizable) and its renderer. nullptr with a one-line reason
    // when there is no display.
    static std::unique_ptr<GameWindow> open(const platform::Settings& settings, const std::string& contentDir,
                                            std::string* error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Whether focus, minimising and hiding deactivate and activate the app (the game's own
    // window: yes; a scenario that plays in the window decides the lifecycle itself: no).
    void setFocusIsLifecycle(bool on) { focusIsLifecycle_ = on; }

    // Plays the session in real time: ms of game time (ms < 0: until the app ends), handling the
    // player's input and drawing what changed. A close of the window, SIGTERM or SIGINT closes the
    // session (Session::close) and returns at once. False when the app has ended.
    bool play(Session& session, double ms);
    // Handles the events that are waiting, without letting game time pass.
    bool pump(Session& session);
    // The close button, as the window manager reports it: an SDL_QUIT into the event queue.
    static void requestClose();

    uint64_t framesDrawn() const { return drawn_; }
    uint64_t framesRun() const { return ticks_; }  // frame slots of the clock played in the window

    // Draws now if the picture changed since the last frame shown; true when it drew.
    bool drawIfChanged();

private:
    struct Impl;
    explicit GameWindow(std::unique_ptr<Impl> impl);
    bool handle(Session& session, const void* event);
    bool focusIsLifecycle_ = true;
    uint64_t drawn_ = 0;
    uint64_t ticks_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
