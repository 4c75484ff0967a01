#pragma once
// Software rasteriser used by the renderer: drawings, text and glows are painted once into a
// premultiplied float canvas (anti-aliased scanline fill), then turned into a texture.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/Drawing.h"
#include "display/Symbol.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace display::raster {

// DejaVu Sans faces by pixel size, opened on first use.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();
    TTF_Font* get(int pixelSize, bool bold);  // nullptr (with one message) when the font is missing

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool warned_ = false;
};

// A pixel grid over a local rectangle: pixel = (local - origin) * scale. Pixels are
// premultiplied r, g, b, a in 0..1, w * h * 4 floats.
struct Canvas {
    struct Free {
        void operator()(float* p) const { std::free(p); }
    };
    int w = 0, h = 0;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    // From calloc: a large canvas gets its zeroed pages as it is painted, not in a pass before.
    std::unique_ptr<float[], Free> px;

    Canvas() = default;
    Canvas(int width, int height, double originX, double originY, double scaleX, double scaleY);
    double toX(double lx) const { return (lx - ox) * sx; }
    double toY(double ly) const { return (ly - oy) * sy; }
    // Straight-alpha ARGB8888 words, row by row; sets opaque when every pixel is fully covered.
    std::vector<uint32_t> argb(bool* opaque = nullptr) const;
};

struct Env {
    FontCache* fonts = nullptr;
    // An ARGB8888 surface for an image path (owned by the caller), or nullptr.
    std::function<SDL_Surface*(const std::string&)> image;
};

// Local bounds of the painted parts (strokes, text and image boxes included).
Rect drawingBounds(const Drawing& d);

// A canvas holding the drawing at the given scale, its origin on whole pixels; with within, only
// the part of the drawing inside that local rectangle. The scale is lowered for drawings that
// would exceed maxSide pixels.
Canvas rasterise(const Drawing& d, double sx, double sy, const Env& env, int maxSide = 4096,
                 const Rect* within = nullptr);

// The drawing under the linear map (a, b, c, d), for rotated shapes: the canvas is in the mapped
// space at unit scale (origin ox, oy); with within, only the part inside that rectangle of the
// mapped space. Text and image primitives are left out. Empty when too big.
Canvas rasteriseRotated(const Drawing& d, double a, double b, double c, double dd, int maxSide = 4096,
                        const Rect* within = nullptr);

// Paints a text block into box (local units) of the canvas: DejaVu Sans at size units, wrapped
// at the box width, 2 units in from the aligned side and the top, clipped to the box.
void paintText(Canvas& cv, const Env& env, const std::string& text, const Rect& box, double size, bool bold,
               Color color, Align align);

// A glow from a straight-alpha ARGB image: the alpha blurred by radius pixels, multiplied by
// strength, in the glow colour.
std::vector<uint32_t> glow(const std::vector<uint32_t>& argb, int w, int h, double radiusPx, double strength,
                           Color color);

}  // namespace display::raster
