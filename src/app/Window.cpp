// The desktop window: opening it, the event path (mouse, keys, focus, the close button) and the
// real-time loop that draws only what changed.
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>  // mallopt: pixel buffers go back to the system when freed
#endif

#include "app/AdOverlay.h"
#include "app/QuitSignal.h"
#include "app/Session.h"
#include "display/Render.h"
#include "display/Runtime.h"
#include "platform/Ads.h"  // the ad on screen takes the touches
#include "platform/App.h"  // the screen is kept awake through the window

namespace app {

namespace {

double nowMs() {
    static const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    return static_cast<double>(SDL_GetPerformanceCounter()) / perMs;
}

void noDisplay(std::string* error) {
    *error = std::string("no display available (") + SDL_GetError() +
             "); use --headless --script FILE to play a scenario without a window";
}

}  // namespace

// ---------------------------------------------------------------- the window and its renderer

struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<display::Renderer> renderer;  // its textures go before the SDL renderer
    bool active = true, pressed = false;
    bool exposed = true;  // the window's pixels must be drawn again whatever changed
    uint64_t shownSignature = 0;

    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        platform::App::setKeepAwakeHook({});
        SDL_EnableScreenSaver();
    }

    void toStage(int px, int py, double* sx, double* sy) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        *sx = px * display::Stage::kWidth / std::max(ww, 1);
        *sy = py * display::Stage::kHeight / std::max(wh, 1);
    }
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::open(const platform::Settings& settings, const std::string& contentDir,
                                             std::string* error) {
    // SIGTERM and SIGINT are ours (QuitSignals): they close the game as the close button does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef __GLIBC__
    // Textures and rasteriser canvases are large blocks that come and go with the scenes. glibc
    // raises its mmap threshold after the first such block is freed and serves the next ones
    // from the heap, whose freed pages it keeps: a fixed threshold gives them back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        noDisplay(error);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    bool software = settings.renderer != "accelerated";
    // The software renderer draws into the window's own surface: no GPU context is needed.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl->window = SDL_CreateWindow("Four Doors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        noDisplay(error);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 200, 120);
    if (!software) impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl->sdl) impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->sdl) {
        *error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = std::make_unique<display::Renderer>(impl->sdl, contentDir);
    impl->renderer->setOverlay(drawAdCover);
    platform::App::setKeepAwakeHook([](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

void GameWindow::requestClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// ---------------------------------------------------------------- the event path

// False when the event closed the app.
bool GameWindow::handle(Session& session, const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    Impl& w = *impl_;
    auto& rt = display::Runtime::get();
    auto setActive = [&](bool on) {
        if (!focusIsLifecycle_ || on == w.active) return;
        w.active = on;
        on ? rt.activate() : rt.deactivate();
    };
    double sx = 0, sy = 0;
    switch (e.type) {
    case SDL_QUIT:
        session.close();
        return false;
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
        w.exposed = true;  // exposed, resized, shown: the window wants its picture again
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        if (platform::adCover()) {
            platform::tapAdClose();  // the ad takes the touch
            break;
        }
        w.toStage(e.button.x, e.button.y, &sx, &sy);
        w.pressed = true;
        rt.pointerDown(sx, sy);
        break;
    case SDL_MOUSEMOTION:
        if (!w.pressed) break;
        w.toStage(e.motion.x, e.motion.y, &sx, &sy);
        rt.pointerMove(sx, sy);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !w.pressed) break;
        w.pressed = false;
        w.toStage(e.button.x, e.button.y, &sx, &sy);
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
    return !session.ended();
}

bool GameWindow::pump(Session& session) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handle(session, &e)) return false;
    if (quitSignal()) {
        session.close();
        return false;
    }
    return !session.ended();
}

// ---------------------------------------------------------------- drawing

bool GameWindow::drawIfChanged() {
    Impl& w = *impl_;
    auto& stage = display::Runtime::get().stage();
    uint64_t sig = display::pictureSignature(stage) ^ (adOverlaySignature() * 0x9e3779b97f4a7c15ull);
    if (!w.exposed && sig == w.shownSignature) return false;
    w.renderer->draw(stage);
    SDL_RenderPresent(w.sdl);
    w.shownSignature = sig;
    w.exposed = false;
    ++drawn_;
#ifdef __GLIBC__
    // Now and then the heap's free pages go back to the system, so that the next scene's
    // drawings start from what the game holds, not from what it once held.
    if (drawn_ % 64 == 0) malloc_trim(0);
#endif
    return true;
}

// ---------------------------------------------------------------- the loop

bool GameWindow::play(Session& session, double ms) {
    auto& rt = display::Runtime::get();
    const double frameMs = 1000.0 / display::Runtime::kFrameRate;
    double left = ms < 0 ? std::numeric_limits<double>::infinity() : ms;
    double last = nowMs();
    double nextFrame = last;  // the first frame at once
    while (true) {
        if (!pump(session)) return false;
        double now = nowMs();
        // After a stall (a debugger, a suspended machine) the game goes on from where it was.
        double dt = std::min({now - last, 1000.0, left});
        // Game time passes and the picture is drawn once a frame (input is handled as it comes),
        // and when the time this call was given is up.
        if (now >= nextFrame || dt >= left) {
            last = now;
            uint64_t before = rt.tickCount();
            rt.advance(dt);
            left -= dt;
            ticks_ += rt.tickCount() - before;
            if (session.ended()) return false;
            drawIfChanged();
            if (left <= 0) return true;
            if (nextFrame < now - frameMs) nextFrame = now;  // fell behind: do not try to catch up
            while (nextFrame <= now) nextFrame += frameMs;
        }
        // Sleep in the event queue until the next frame is due, or this call's time is up.
        double wait = std::min(nextFrame - now, last + left - now);
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::max(static_cast<int>(wait) + 1, 1)) && !handle(session, &e)) return false;
    }
}

}  // namespace app
