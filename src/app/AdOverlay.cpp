/*
 * Paints the simulated ads with plain SDL rectangles and text over a stage that is already drawn.
 * drawAdCover reads the banner and cover state from the platform afresh on each call, converts
 * stage units to pixels through ToOutput, and paints the banner before the cover.
 * adOverlaySignature folds the same state into one number. The off-screen functions share drawTo,
 * which installs drawAdCover as the renderer's overlay, so a screenshot includes the ads.
 */
#include "app/AdOverlay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string>

#include "display/Render.h"
#include "display/RenderRaster.h"
#include "display/Runtime.h"
#include "platform/Ads.h"

namespace app {

namespace {

TTF_Font* font(int px, bool bold) {
    // One font per size and face (the cover uses three), closed again when the program ends.
    static display::raster::FontCache cache;
    return cache.get(px, bold);
}

// Text centred on (cx, y top).
void text(SDL_Renderer* sdl, const std::string& s, int px, bool bold, SDL_Color color, int cx, int y) {
    // The floor of 6 keeps a very small output from asking for a size of 0.
    TTF_Font* f = font(std::max(px, 6), bold);
    if (!f || s.empty()) return;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), color);
    if (!surf) return;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, surf);
    if (tex) {
        // The surface gives the text's size, so it is freed only after the copy.
        SDL_Rect dst{cx - surf->w / 2, y, surf->w, surf->h};
        SDL_RenderCopy(sdl, tex, nullptr, &dst);
        SDL_DestroyTexture(tex);
    }
    SDL_FreeSurface(surf);
}

void fill(SDL_Renderer* sdl, int x, int y, int w, int h, SDL_Color c) {
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(sdl, &r);
}

// Stage units to output pixels.
struct ToOutput {
    double sx, sy;
    ToOutput(int w, int h) : sx(w / display::Stage::kWidth), sy(h / display::Stage::kHeight) {}
    int X(double v) const { return static_cast<int>(v * sx); }
    int Y(double v) const { return static_cast<int>(v * sy); }
    // Text follows the smaller scale, as letters are not stretched: with sx 2 and sy 1.5, 20 units
    // become 30 pixels.
    int pt(int units) const { return static_cast<int>(units * std::min(sx, sy)); }
};

// The banner as a test ad looks on a phone: a light strip with a framed label, over the stage
// where the network placed it (the bottom 50 units).
void drawBanner(SDL_Renderer* sdl, const ToOutput& o) {
    const auto& b = platform::AdMob::get().banner();
    if (!b.loaded || b.width <= 0 || b.height <= 0) return;
    // Both edges are converted and the width is their difference, because X and Y cut off
    // fractions. At a scale of 1.25, 3 to 6 becomes 3 to 7, 4 wide; the width 3 converted alone
    // would give 3 and leave a gap.
    int x0 = o.X(b.x), y0 = o.Y(b.y), x1 = o.X(b.x + b.width), y1 = o.Y(b.y + b.height);
    fill(sdl, x0, y0, x1 - x0, y1 - y0, SDL_Color{250, 250, 246, 255});
    fill(sdl, x0, y0, x1 - x0, std::max(o.Y(2), 1), SDL_Color{190, 190, 185, 255});
    const double cy = b.y + b.height / 2;
    fill(sdl, o.X(b.x + 8), o.Y(cy - 11), o.X(b.x + 38) - o.X(b.x + 8), o.Y(cy + 11) - o.Y(cy - 11),
         SDL_Color{240, 180, 40, 255});
    text(sdl, "Ad", o.pt(14), true, SDL_Color{40, 40, 50, 255}, o.X(b.x + 23), o.Y(cy - 9));
    text(sdl, "Test ad: a banner of the AdMob simulation", o.pt(17), false, SDL_Color{50, 50, 60, 255},
         o.X(b.x + b.width / 2), o.Y(cy - 11));
}

}  // namespace

uint64_t adOverlaySignature() {
    const auto& b = platform::AdMob::get().banner();
    uint64_t h = b.loaded ? 0x1000 : 0;
    // Steps of 1/64 unit count as a change. The 1e6 keeps the value positive before the unsigned
    // cast: a y of -10 gives 999360.
    for (double v : {b.x, b.y, b.width, b.height}) h = h * 1000003 + static_cast<uint64_t>(v * 64 + 1e6);
    // The tick count is mixed in because the cover's other state stands still while its time bar
    // shrinks.
    if (platform::adCover()) h = h * 31 + 1 + display::Runtime::get().tickCount() * 2654435761u;
    return h;
}

void drawAdCover(SDL_Renderer* sdl, int w, int h) {
    const ToOutput o(w, h);
    // Fills replace the pixels under them; text still blends, since its texture carries a blend
    // mode of its own.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    drawBanner(sdl, o);
    auto cover = platform::adCover();
    if (!cover) return;

    // Backdrop: a deep blue band gradient.
    for (int i = 0; i < 16; ++i) {
        Uint8 shade = static_cast<Uint8>(24 + i * 4);
        // Bands start at rounded-down sixteenths and run one pixel over, so no gap shows: with h
        // 100 the first covers 0 to 6 and the second starts at 6.
        fill(sdl, 0, h * i / 16, w, h * (i + 1) / 16 - h * i / 16 + 1, SDL_Color{shade, static_cast<Uint8>(shade + 10), 70, 255});
    }
    const bool video = cover->kind == "video";
    // The card in the middle.
    fill(sdl, o.X(150), o.Y(90), o.X(650) - o.X(150), o.Y(370) - o.Y(90), SDL_Color{245, 240, 228, 255});
    fill(sdl, o.X(150), o.Y(90), o.X(650) - o.X(150), o.Y(150) - o.Y(90), video ? SDL_Color{200, 80, 60, 255} : SDL_Color{60, 130, 200, 255});
    text(sdl, cover->network + (video ? " video" : " interstitial"), o.pt(26), true, SDL_Color{255, 255, 255, 255}, o.X(400), o.Y(103));
    text(sdl, "Advertisement", o.pt(34), true, SDL_Color{40, 40, 50, 255}, o.X(400), o.Y(185));
    text(sdl, video ? "Watch to the end for your hint" : "Thanks for playing Four Doors", o.pt(20), false,
         SDL_Color{70, 70, 80, 255}, o.X(400), o.Y(245));
    text(sdl, "Tap anywhere to close", o.pt(18), false, SDL_Color{90, 90, 100, 255}, o.X(400), o.Y(320));
    // Time left, when it closes by itself.
    if (cover->closesAt > cover->openedAt) {
        double now = display::Runtime::get().now();
        // Opened at 1000 and closing at 6000, at 2500 there is 3500 / 5000 = 0.7 left. The clamp
        // holds the bar at 0 once the closing time has passed.
        double left = std::clamp((cover->closesAt - now) / (cover->closesAt - cover->openedAt), 0.0, 1.0);
        fill(sdl, o.X(170), o.Y(295), o.X(630) - o.X(170), std::max(o.Y(8), 2), SDL_Color{210, 205, 195, 255});
        fill(sdl, o.X(170), o.Y(295), static_cast<int>((o.X(630) - o.X(170)) * left), std::max(o.Y(8), 2),
             video ? SDL_Color{200, 80, 60, 255} : SDL_Color{60, 130, 200, 255});
    }
    // The close button, top right.
    fill(sdl, o.X(730), o.Y(14), o.X(786) - o.X(730), o.Y(70) - o.Y(14), SDL_Color{20, 20, 28, 255});
    text(sdl, "X", o.pt(30), true, SDL_Color{255, 255, 255, 255}, o.X(758), o.Y(22));
}

namespace {

struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Offscreen() {
        // The software renderer draws into the surface, so it goes first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

bool drawTo(Offscreen& o, display::Stage& stage, const std::string& contentDir, std::string* error) {
    o.surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    if (o.surface) o.renderer = SDL_CreateSoftwareRenderer(o.surface);
    if (!o.renderer) {
        *error = std::string("cannot draw off screen: ") + SDL_GetError();
        return false;
    }
    display::Renderer r(o.renderer, contentDir);
    r.setOverlay(drawAdCover);
    r.draw(stage);
    // Finishes any queued drawing, so that the surface holds the picture before a caller saves it.
    SDL_RenderPresent(o.renderer);
    return true;
}

}  // namespace

bool screenshotPng(display::Stage& stage, const std::string& contentDir, const std::string& path,
                   std::string* error) {
    Offscreen o;
    if (!drawTo(o, stage, contentDir, error)) return false;
    return display::savePng(o.surface, path, error);
}

bool drawOffscreen(display::Stage& stage, const std::string& contentDir, std::string* error) {
    Offscreen o;
    return drawTo(o, stage, contentDir, error);
}

}  // namespace app
