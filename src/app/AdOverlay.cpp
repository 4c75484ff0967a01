#include "app/AdOverlay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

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
    TTF_Font* f = font(std::max(px, 6), bold);
    if (!f || s.empty()) return;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), color);
    if (!surf) return;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, surf);
    if (tex) {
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

}  // namespace

void drawAdCover(SDL_Renderer* sdl, int w, int h) {
    auto cover = platform::adCover();
    if (!cover) return;
    const double sx = w / 800.0, sy = h / 480.0;
    auto X = [&](double v) { return static_cast<int>(v * sx); };
    auto Y = [&](double v) { return static_cast<int>(v * sy); };
    const int fontScale = static_cast<int>(std::min(sx, sy) * 100);
    auto pt = [&](int units) { return units * fontScale / 100; };

    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    // Backdrop: a deep blue band gradient.
    for (int i = 0; i < 16; ++i) {
        Uint8 shade = static_cast<Uint8>(24 + i * 4);
        fill(sdl, 0, h * i / 16, w, h * (i + 1) / 16 - h * i / 16 + 1, SDL_Color{shade, static_cast<Uint8>(shade + 10), 70, 255});
    }
    const bool video = cover->kind == "video";
    // The card in the middle.
    fill(sdl, X(150), Y(90), X(650) - X(150), Y(370) - Y(90), SDL_Color{245, 240, 228, 255});
    fill(sdl, X(150), Y(90), X(650) - X(150), Y(150) - Y(90), video ? SDL_Color{200, 80, 60, 255} : SDL_Color{60, 130, 200, 255});
    text(sdl, cover->network + (video ? " video" : " interstitial"), pt(26), true, SDL_Color{255, 255, 255, 255}, X(400), Y(103));
    text(sdl, "Advertisement", pt(34), true, SDL_Color{40, 40, 50, 255}, X(400), Y(185));
    text(sdl, video ? "Watch to the end for your hint" : "Thanks for playing Four Doors", pt(20), false,
         SDL_Color{70, 70, 80, 255}, X(400), Y(245));
    text(sdl, "Tap anywhere to close", pt(18), false, SDL_Color{90, 90, 100, 255}, X(400), Y(320));
    // Time left, when it closes by itself.
    if (cover->closesAt > cover->openedAt) {
        double now = display::Runtime::get().now();
        double left = std::clamp((cover->closesAt - now) / (cover->closesAt - cover->openedAt), 0.0, 1.0);
        fill(sdl, X(170), Y(295), X(630) - X(170), std::max(Y(8), 2), SDL_Color{210, 205, 195, 255});
        fill(sdl, X(170), Y(295), static_cast<int>((X(630) - X(170)) * left), std::max(Y(8), 2),
             video ? SDL_Color{200, 80, 60, 255} : SDL_Color{60, 130, 200, 255});
    }
    // The close button, top right.
    fill(sdl, X(730), Y(14), X(786) - X(730), Y(70) - Y(14), SDL_Color{20, 20, 28, 255});
    text(sdl, "X", pt(30), true, SDL_Color{255, 255, 255, 255}, X(758), Y(22));
}

namespace {

struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Offscreen() {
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
    SDL_RenderPresent(o.renderer);
    return true;
}

}  // namespace

bool screenshotPng(display::Stage& stage, const std::string& contentDir, const std::string& path,
                   std::string* error) {
    Offscreen o;
    if (!drawTo(o, stage, contentDir, error)) return false;
    if (IMG_SavePNG(o.surface, path.c_str()) != 0) {
        *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool drawOffscreen(display::Stage& stage, const std::string& contentDir, std::string* error) {
    Offscreen o;
    return drawTo(o, stage, contentDir, error);
}

}  // namespace app
