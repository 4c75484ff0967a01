#pragma once
// The app's own lifecycle: ending it and keeping the screen awake. Activation, deactivation and
// the device keys (display::KeyBack, KeyMenu, KeySearch) reach the game through
// display::Runtime::activate(), deactivate() and keyDown().
#include <functional>

namespace platform {

class App {
public:
    // The app ends: the window or the scenario runner sees ended() and stops.
    static void endApp() { state().ended = true; }
    static bool ended() { return state().ended; }

    static void keepAwake(bool on) {
        state().awake = on;
        if (state().onKeepAwake) state().onKeepAwake(on);
    }
    static bool keepingAwake() { return state().awake; }
    // The window turns the screen saver off and on through this.
    static void setKeepAwakeHook(std::function<void(bool)> hook) { state().onKeepAwake = std::move(hook); }

    // A new run: not ended, not kept awake (the hook stays).
    static void reset() {
        state().ended = false;
        state().awake = false;
    }

private:
    struct State {
        bool ended = false;
        bool awake = false;
        std::function<void(bool)> onKeepAwake;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace platform
