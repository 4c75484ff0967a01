// The desktop window: the stage stretched to fill it, the mouse as the finger, keys and focus as
// the device's keys and the app's lifecycle, the game clock in real time at 30 frames a second.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "app/AdOverlay.h"
#include "app/Main.h"
#include "app/Session.h"
#include "display/Render.h"
#include "display/Runtime.h"
#include "platform/Ads.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Services.h"

namespace app {

namespace {

struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

double nowMs() {
    static const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    return static_cast<double>(SDL_GetPerformanceCounter()) / perMs;
}

}  // namespace

int runWindow(const Options& options, const platform::Settings& settings, const std::string& contentDir,
              std::ostream& err) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        err << "fourdoors: no display available (" << SDL_GetError()
            << "); use --headless --script FILE to play a scenario without a window" << std::endl;
        return 2;
    }
    bool software = settings.renderer != "accelerated";
    // The software renderer draws into the window's own surface: no GPU context is needed.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlWindow w;
    w.window = SDL_CreateWindow("Four Doors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                SDL_WINDOW_RESIZABLE);
    if (!w.window) {
        err << "fourdoors: no display available (" << SDL_GetError()
            << "); use --headless --script FILE to play a scenario without a window" << std::endl;
        return 2;
    }
    SDL_SetWindowMinimumSize(w.window, 200, 120);
    if (!software) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        err << "fourdoors: cannot draw in the window: " << SDL_GetError() << std::endl;
        return 2;
    }

    platform::useDesktopServices();
    platform::App::setKeepAwakeHook([](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });

    display::Renderer renderer(w.renderer, contentDir);
    renderer.setOverlay(drawAdCover);

    Session session(settings, false);
    std::string error;
    if (!session.start(&error)) {
        err << "fourdoors: " << error << std::endl;
        return 2;
    }

    auto& rt = display::Runtime::get();
    const double frameMs = 1000.0 / display::Runtime::kFrameRate;
    bool quit = false, active = true, pressed = false, dirty = true;
    int drawn = 0;
    uint64_t drawnTick = ~uint64_t{0};
    bool adWasShowing = false;
    double last = nowMs();
    double nextFrame = last;

    auto toStage = [&](int px, int py, double* sx, double* sy) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(w.window, &ww, &wh);
        *sx = px * display::Stage::kWidth / std::max(ww, 1);
        *sy = py * display::Stage::kHeight / std::max(wh, 1);
    };
    auto setActive = [&](bool on) {
        if (on == active) return;
        active = on;
        if (on)
            rt.activate();
        else
            rt.deactivate();
    };
    auto handle = [&](const SDL_Event& e) {
        double sx = 0, sy = 0;
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                setActive(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                setActive(true);
                break;
            default:
                break;
            }
            dirty = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            if (platform::adCover()) {
                platform::tapAdClose();  // the ad takes the touch
                break;
            }
            toStage(e.button.x, e.button.y, &sx, &sy);
            pressed = true;
            rt.pointerDown(sx, sy);
            break;
        case SDL_MOUSEMOTION:
            if (!pressed) break;
            toStage(e.motion.x, e.motion.y, &sx, &sy);
            rt.pointerMove(sx, sy);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pressed) break;
            pressed = false;
            toStage(e.button.x, e.button.y, &sx, &sy);
            rt.pointerUp(sx, sy);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                deviceKey(display::KeyBack);
                break;
            case SDLK_F1:
            case SDLK_MENU:
                deviceKey(display::KeyMenu);
                break;
            case SDLK_F3:
                deviceKey(display::KeySearch);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    };

    while (!quit) {
        double now = nowMs();
        // After a stall (a debugger, a suspended machine) the game goes on from where it was.
        rt.advance(std::min(now - last, 1000.0));
        last = now;
        if (session.ended()) break;

        bool adShowing = platform::adCover().has_value();
        if (dirty || rt.tickCount() != drawnTick || adShowing != adWasShowing) {
            renderer.draw(rt.stage());
            SDL_RenderPresent(w.renderer);
            drawnTick = rt.tickCount();
            adWasShowing = adShowing;
            dirty = false;
            ++drawn;
            if (options.firstFrameExit || (options.frames > 0 && drawn >= options.frames)) break;
        }

        // Sleep in the event queue until the next frame is due.
        now = nowMs();
        if (nextFrame < now - frameMs) nextFrame = now;  // fell behind: do not try to catch up
        while (nextFrame <= now) nextFrame += frameMs;
        int timeout = static_cast<int>(nextFrame - now) + 1;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout)) {
            handle(e);
            while (SDL_PollEvent(&e)) handle(e);
        }
    }
    session.stop();
    platform::App::setKeepAwakeHook({});
    SDL_EnableScreenSaver();
    return 0;
}

}  // namespace app
