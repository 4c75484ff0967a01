// Draws the display tree with SDL2's renderer.
//
// Per-frame work is kept to blits: every drawing is rasterised once per scale (RenderRaster) into
// a texture, text once per (text, size, colour, face), and runs of sibling subtrees that have not
// changed for a few frames are composed into one layer texture. A stage on which nothing changed
// is therefore one blit.
#include "display/Render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <fcntl.h>   // open: a picture file, written with checked writes
#include <unistd.h>

#include "display/RenderRaster.h"

namespace display {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStableFrames = 2;            // unchanged this many frames: worth a layer
// A layer let go within this many drawn frames of being composed was not worth it: its
// container's runs must hold still twice as long next time (up to 16 times); one that lasts the
// long count halves it again.
constexpr uint64_t kShortLivedLayer = 8, kLongLivedLayer = 60;
constexpr int kMaxBackoff = 4;
// Textures the last frame did not use (another view, a close-up, a level that was left) are kept
// for a return up to this many bytes, the least recently used dropped first; what the frame on
// screen uses is always kept.
constexpr size_t kSpareBudget = 2u << 20;
// A texture let go and asked for again within this many frames comes back: an animation that
// plays its frames over and over (or a view the player keeps turning back to) would otherwise
// rasterise every frame anew, each one dropped before its turn comes round. Such textures are
// kept while they keep coming back within the window, up to kReturningBudget bytes (the most
// recently used first); one whose turn does not come again falls back to the spare budget.
constexpr uint64_t kReturnWindow = 64;
constexpr size_t kReturningBudget = 16u << 20;
constexpr int kMaxLayerSide = 4096;
constexpr size_t kKeptLayerPixels = 1u << 20;  // the read-back buffer kept between layers
const SDL_Color kBackground{0, 0, 0, 255};

inline uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}
inline uint64_t mixD(uint64_t h, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return mix(h, bits);
}
inline uint64_t mixS(uint64_t h, const std::string& s) { return mix(h, std::hash<std::string>{}(s)); }
inline uint64_t mixC(uint64_t h, Color c) {
    return mix(h, (uint64_t(c.r) << 24) | (uint64_t(c.g) << 16) | (uint64_t(c.b) << 8) | c.a);
}

uint64_t hashDrawing(const Drawing& d) {
    uint64_t h = 0x1234;
    for (const Primitive& p : d.prims) {
        h = mix(h, static_cast<uint64_t>(p.kind));
        for (double v : {p.x, p.y, p.w, p.h, p.radius, p.fill.angle, p.stroke.width, p.fontSize}) h = mixD(h, v);
        for (const Point& q : p.points) h = mixD(mixD(h, q.x), q.y);
        h = mix(h, static_cast<uint64_t>(p.fill.kind));
        h = mixC(mixC(mixC(mixC(h, p.fill.c1), p.fill.c2), p.stroke.color), p.textColor);
        h = mixS(mixS(h, p.text), p.image);
        h = mix(h, (p.bold ? 1u : 0u) | (static_cast<unsigned>(p.align) << 1));
    }
    return h;
}

uint64_t hashText(const TextSpec& t) {
    uint64_t h = mixS(0x7e47, t.text);
    for (double v : {t.w, t.h, t.fontSize}) h = mixD(h, v);
    h = mixC(h, t.color);
    return mix(h, (t.bold ? 1u : 0u) | (static_cast<unsigned>(t.align) << 1));
}

// Scales are rasterised in steps of 1/32 octave (about 2%) from the stage's own scale, so that
// tweens reuse textures and anything at the stage's scale is copied 1:1.
int scaleStep(double s, double base) {
    return static_cast<int>(std::lround(std::log2(std::max(s, 1e-3) / base) * 32));
}
double stepScale(int k, double base) { return base * std::exp2(k / 32.0); }

double glowMargin(const GlowFilter& g) { return g.blur * 1.5 + 2; }

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}
Rect intersect(const Rect& a, const Rect& b) {
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
Rect mapRect(const Matrix& m, const Rect& r) {
    double xs[4], ys[4];
    Point c[4] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
    for (int i = 0; i < 4; ++i) {
        xs[i] = m.a * c[i].x + m.c * c[i].y + m.tx;
        ys[i] = m.b * c[i].x + m.d * c[i].y + m.ty;
    }
    double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    return {x0, y0, x1 - x0, y1 - y0};
}
Matrix multiply(const Matrix& o, const Matrix& i) {  // o applied after i
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b, o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}
Matrix localOf(const DisplayObject& o) {
    double r = o.rotation * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    if (o.rotation == 0) cs = 1, sn = 0;
    return {cs * o.scaleX, sn * o.scaleX, -sn * o.scaleY, cs * o.scaleY, o.x, o.y};
}

// A part of a large texture that is all opaque (copied without blending) or partly covered;
// wholly transparent parts are left out.
struct Piece {
    SDL_Rect src;
    bool opaque;
};

struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    double ox = 0, oy = 0, lw = 0, lh = 0;  // the local rectangle it covers
    bool opaque = false;
    bool transient = false;  // made for one view of a moving shape: dropped once a frame goes without it
    bool returning = false;  // made again soon after it was let go: kept while it keeps coming back
    uint64_t used = 0;
    std::shared_ptr<std::vector<Piece>> pieces;  // large textures only
    size_t bytes() const { return static_cast<size_t>(w) * h * 4; }
};

struct NodeInfo {
    std::weak_ptr<const DisplayObject> self;
    bool valid = false;
    uint64_t rev = 0, own = 0;  // own artwork hash, for the revision it was taken at
    Rect ownBounds;             // and the bounds of that artwork
    uint64_t content = 0;       // own artwork, mask and children, not its own placement
    uint64_t sig = 0;           // content plus placement, alpha, visibility and filters
    int stable = 0;
    int leaves = 0;  // drawn shapes and texts below
    uint64_t seen = 0;
};

using TexMap = std::unordered_map<uint64_t, Tex>;
using TexRef = std::pair<TexMap*, uint64_t>;  // a texture by its cache and key

struct Layer {
    Tex tex;
    // The textures painted into it: the scene still shows them while the layer is copied, and a
    // change inside the run paints them again.
    std::vector<TexRef> parts;
    uint64_t sig = 0;
    int kx = 0, ky = 0;
    Rect built;             // the local rectangle tex covers
    Rect full;              // bounds of the run, for fullSig
    uint64_t fullSig = 0;
    Rect pending;           // the part on view asked for last frame
    uint64_t used = 0;
    const Container* owner = nullptr;
    uint64_t builtAt = 0;   // the frame it was composed in
};

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* r;
    std::string contentDir;
    std::function<void(SDL_Renderer*, int, int)> overlay;
    raster::FontCache fonts;
    raster::Env env;
    uint64_t frame = 0;
    size_t bytes = 0;
    int outW = 0, outH = 0;
    double baseX = 1, baseY = 1;  // output pixels per stage unit
    Stage* stage = nullptr;
    int layerDepth = 0;  // > 0 while painting into a layer
    SDL_Rect targetRect{0, 0, 0, 0};  // the output, or the layer being painted, in its pixels
    std::vector<SDL_Rect> clips;
    RenderStats stats;
    Tex noTexture;  // what a drawing wholly off the view draws (nothing)

    TexMap drawings, texts, glows;
    std::vector<TexRef>* recording = nullptr;  // the parts of the layer being painted
    std::vector<uint32_t> layerPixels;           // a composed layer read back
    // Containers whose layers were let go soon after they were composed (a run that keeps
    // breaking up while things settle after a drop): by how many doublings their children must
    // hold still longer before a run of them is composed again.
    std::unordered_map<const Container*, int> backoff;
    std::unordered_map<uint64_t, Layer> layers;
    // Textures let go from the spare budget lately, by their cache and key: the frame they went.
    std::unordered_map<uint64_t, uint64_t> letGo;
    std::unordered_map<std::string, SDL_Surface*> images;
    std::unordered_map<const DisplayObject*, NodeInfo> nodes;

    Impl(SDL_Renderer* sdl, std::string dir) : r(sdl), contentDir(std::move(dir)) {
        env.fonts = &fonts;
        env.image = [this](const std::string& p) { return image(p); };
    }
    ~Impl() {
        dropTextures();
        for (auto& [k, s] : images) SDL_FreeSurface(s);
    }
    void dropTextures() {
        for (auto* m : {&drawings, &texts, &glows}) {
            for (auto& [k, t] : *m)
                destroyTex(t.tex);
            m->clear();
        }
        for (auto& [k, l] : layers)
            destroyTex(l.tex.tex);
        layers.clear();
        letGo.clear();
        bytes = 0;
    }

    SDL_Surface* image(const std::string& path) {
        auto it = images.find(path);
        if (it != images.end()) return it->second;
        namespace fs = std::filesystem;
        std::string full = path;
        std::error_code ec;
        if (!fs::exists(full, ec) && !contentDir.empty()) full = (fs::path(contentDir) / path).string();
        SDL_Surface* s = IMG_Load(full.c_str());
        SDL_Surface* conv = nullptr;
        if (s) {
            conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        } else {
            std::fprintf(stderr, "fourdoors: cannot load image %s: %s\n", full.c_str(), IMG_GetError());
        }
        return images[path] = conv;
    }

    // ---------------------------------------------------------------- textures

    Tex makeTex(const std::vector<uint32_t>& argb, int w, int h, bool opaque, double ox, double oy, double sx,
                double sy) {
        Tex t;
        if (w <= 0 || h <= 0) return t;
        t.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t.tex) return t;
        SDL_UpdateTexture(t.tex, nullptr, argb.data(), w * 4);
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        t.w = w, t.h = h, t.opaque = opaque;
        t.ox = ox, t.oy = oy, t.lw = w / sx, t.lh = h / sy;
        if (!opaque && w * h >= kPiece * kPiece * 4) t.pieces = cutPieces(argb, w, h);
        return t;
    }

    // Blending is what costs in a software blit: large textures are copied in kPiece-square
    // blocks, opaque ones without blending and empty ones not at all (neighbours of one kind
    // merged into one copy).
    static constexpr int kPiece = 64;
    static std::shared_ptr<std::vector<Piece>> cutPieces(const std::vector<uint32_t>& px, int w, int h) {
        auto out = std::make_shared<std::vector<Piece>>();
        for (int y0 = 0; y0 < h; y0 += kPiece) {
            int bh = std::min(kPiece, h - y0);
            int runKind = -1, runX = 0;
            auto flush = [&](int x) {
                if (runKind > 0) out->push_back({{runX, y0, x - runX, bh}, runKind == 2});
            };
            for (int x0 = 0; x0 < w; x0 += kPiece) {
                int bw = std::min(kPiece, w - x0);
                bool any = false, all = true;
                for (int y = y0; y < y0 + bh; ++y) {
                    const uint32_t* row = &px[static_cast<size_t>(y) * w + x0];
                    for (int x = 0; x < bw; ++x) {
                        uint32_t a = row[x] >> 24;
                        any |= a != 0;
                        all &= a == 255;
                    }
                }
                int kind = all ? 2 : any ? 1 : 0;
                if (kind != runKind) {
                    flush(x0);
                    runKind = kind;
                    runX = x0;
                }
            }
            flush(w);
        }
        return out;
    }

    Tex fromCanvas(const raster::Canvas& cv) {
        bool opaque = false;
        auto px = cv.argb(&opaque);
        return makeTex(px, cv.w, cv.h, opaque, cv.ox, cv.oy, cv.sx, cv.sy);
    }

    Tex* cached(TexMap& map, uint64_t key) {
        auto it = map.find(key);
        if (it == map.end()) return nullptr;
        it->second.used = frame;
        if (recording) recording->push_back({&map, key});
        return &it->second;
    }
    static uint64_t letGoKey(const TexMap* map, uint64_t key) { return mix(key, reinterpret_cast<uintptr_t>(map)); }

    Tex* store(TexMap& map, uint64_t key, Tex t) {
        t.used = frame;
        if (auto it = letGo.find(letGoKey(&map, key)); it != letGo.end()) {
            t.returning = frame - it->second <= kReturnWindow;
            letGo.erase(it);
        }
        bytes += t.bytes();
        if (recording) recording->push_back({&map, key});
        return &(map[key] = t);
    }

    // A drawing is rasterised whole, once per scale step. One that would come out larger than a
    // texture may (a small shape under a huge scale), or that covers more than twice the view
    // (rays about 1040 units across behind a finish message: a whole canvas of them is 17 MB of
    // floats for a frame), is rasterised only where it can reach the view (the target, or the
    // clip around it), at its own scale, so the canvas never outgrows the view.
    Tex* drawingTex(const Drawing& d, uint64_t hash, int kx, int ky, const Rect& bounds, const Matrix& m) {
        const double sx = stepScale(kx, baseX), sy = stepScale(ky, baseY);
        uint64_t key = mix(mix(hash, static_cast<uint64_t>(kx + 4096)), static_cast<uint64_t>(ky + 4096));
        std::optional<Rect> part;
        const SDL_Rect& v = clips.empty() ? targetRect : clips.back();
        const Rect placed = mapRect(m, bounds);
        if (bounds.w * sx > kMaxLayerSide || bounds.h * sy > kMaxLayerSide || placed.w * placed.h > 2.0 * v.w * v.h) {
            constexpr double kMargin = 2;  // anti-aliased edges
            Rect seen = intersect(bounds, mapRect(invert(m), {v.x - kMargin, v.y - kMargin, v.w + 2 * kMargin,
                                                              v.h + 2 * kMargin}));
            if (seen.empty()) return &noTexture;
            // On whole pixels of the canvas, so that a shape that holds still finds its texture again.
            double x0 = std::floor(seen.x * sx), y0 = std::floor(seen.y * sy);
            double x1 = std::ceil(seen.right() * sx), y1 = std::ceil(seen.bottom() * sy);
            part = Rect{x0 / sx, y0 / sy, (x1 - x0) / sx, (y1 - y0) / sy};
            key = mixD(mixD(mixD(mixD(mix(key, 0xc11b), x0), y0), x1), y1);
        }
        if (Tex* t = cached(drawings, key)) return t;
        ++stats.rasterised;
        raster::Canvas cv = raster::rasterise(d, sx, sy, env, kMaxLayerSide, part ? &*part : nullptr);
        stats.largestRaster = std::max(stats.largestRaster, static_cast<long>(cv.w) * cv.h);
        return store(drawings, key, fromCanvas(cv));
    }

    static bool hasTextOrImage(const Drawing& d) {
        for (const Primitive& p : d.prims)
            if (p.kind == Primitive::Kind::Text || p.kind == Primitive::Kind::Image) return true;
        return false;
    }

    // A rotated shape is rasterised with its rotation (in half-degree steps), so that its edges
    // stay smooth and the copy is a plain one.
    Tex* rotatedTex(const Drawing& d, uint64_t hash, const Matrix& m) {
        double sx = std::hypot(m.a, m.b), det = m.a * m.d - m.b * m.c;
        if (sx <= 0 || det == 0) return nullptr;
        int kx = scaleStep(sx, baseX), ky = scaleStep(std::abs(det) / sx, baseY);
        long step = std::lround(std::atan2(m.b, m.a) * 180 / kPi * 2);
        bool mirror = det < 0;
        uint64_t key = mix(mix(mix(mix(mix(hash, 0x707), static_cast<uint64_t>(kx + 4096)),
                                   static_cast<uint64_t>(ky + 4096)),
                               static_cast<uint64_t>(step + 4096)),
                           mirror);
        // A shape far larger than the view (rays turning behind a message) is rasterised only
        // where it can be seen, on whole pixels, so that one holding still finds its texture again.
        std::optional<Rect> part;
        const Rect placed = mapRect(m, raster::drawingBounds(d));
        const SDL_Rect& v = clips.empty() ? targetRect : clips.back();
        if (placed.w * placed.h > 2.0 * v.w * v.h) {
            constexpr double kMargin = 8;  // anti-aliased edges, and the angle rounded to half a degree
            Rect seen = intersect(placed, {v.x - kMargin, v.y - kMargin, v.w + 2 * kMargin, v.h + 2 * kMargin});
            static Tex nothing;  // wholly off the view: nothing to copy
            if (seen.empty()) return &nothing;
            double x0 = std::floor(seen.x - m.tx), y0 = std::floor(seen.y - m.ty);
            double x1 = std::ceil(seen.right() - m.tx), y1 = std::ceil(seen.bottom() - m.ty);
            part = Rect{x0, y0, x1 - x0, y1 - y0};
            key = mixD(mixD(mixD(mixD(mix(key, 0xc11b), x0), y0), x1), y1);
        }
        if (Tex* t = cached(drawings, key)) return t;
        ++stats.rasterised;
        double ang = step / 2.0 * kPi / 180, cs = std::cos(ang), sn = std::sin(ang);
        double qx = stepScale(kx, baseX), qy = stepScale(ky, baseY) * (mirror ? -1 : 1);
        Tex* t = store(drawings, key, fromCanvas(raster::rasteriseRotated(d, cs * qx, sn * qx, -sn * qy, cs * qy, 4096,
                                                                         part ? &*part : nullptr)));
        t->transient = part.has_value();
        return t;
    }

    Tex* textTex(const TextSpec& s, uint64_t hash, int kx, int ky) {
        uint64_t key = mix(mix(hash, static_cast<uint64_t>(kx + 4096)), static_cast<uint64_t>(ky + 4096));
        if (Tex* t = cached(texts, key)) return t;
        ++stats.rasterised;
        double sx = stepScale(kx, baseX), sy = stepScale(ky, baseY);
        int w = static_cast<int>(std::ceil(s.w * sx)), h = static_cast<int>(std::ceil(s.h * sy));
        Tex t;
        if (w > 0 && h > 0 && w <= kMaxLayerSide && h <= kMaxLayerSide && !s.text.empty()) {
            raster::Canvas cv(w, h, 0, 0, sx, sy);
            raster::paintText(cv, env, s.text, {0, 0, s.w, s.h}, s.fontSize, s.bold, s.color, s.align);
            t = fromCanvas(cv);
        }
        return store(texts, key, t);
    }

    // ---------------------------------------------------------------- faded opaque textures

    // SDL's software blitter has no fast path for a texture with an alpha channel drawn with an
    // alpha of its own: a light fading in over the whole view took 1.2 ms a frame, three times a
    // translucent texture's blend. An opaque texture (or the opaque pieces of one) drawn faded
    // onto the output is therefore copied from a twin without an alpha channel, which takes SDL's
    // constant-alpha blend. Only onto the output, which is opaque: into a layer (a transparent
    // target) that blend would leave the target opaque where the twin covers it.
    struct SolidCopy {
        SDL_Texture* tex = nullptr;
        size_t bytes = 0;
    };
    std::unordered_map<SDL_Texture*, SolidCopy> solidCopies;

    SDL_Texture* solidCopy(const Tex& t) {
        if (auto it = solidCopies.find(t.tex); it != solidCopies.end()) return it->second.tex;
        SolidCopy c;
        c.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, t.w, t.h);
        if (c.tex) {
            SDL_Texture* previous = SDL_GetRenderTarget(r);
            SDL_SetRenderTarget(r, c.tex);
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetTextureAlphaMod(t.tex, 255);
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r, t.tex, nullptr, nullptr);
            SDL_SetRenderTarget(r, previous);
            applyClip();
            c.bytes = t.bytes();
            bytes += c.bytes;
        }
        return (solidCopies[t.tex] = c).tex;
    }
    // Destroys a texture of the caches with its twin, if it has one.
    void destroyTex(SDL_Texture* tex) {
        if (!tex) return;
        if (auto it = solidCopies.find(tex); it != solidCopies.end()) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            bytes -= it->second.bytes;
            solidCopies.erase(it);
        }
        SDL_DestroyTexture(tex);
    }

    // Draws t so that its local rectangle lands where m puts it.
    void blit(const Tex& given, const Matrix& m, double alpha) {
        if (!given.tex || alpha <= 0) return;
        ++stats.blits;
        // Faded onto the output: the opaque texture, or its opaque pieces, from the copy without
        // an alpha channel.
        SDL_Texture* solidTex = nullptr;
        Tex solid;
        auto anyOpaquePiece = [](const Tex& t) {
            return t.pieces && std::any_of(t.pieces->begin(), t.pieces->end(), [](const Piece& p) { return p.opaque; });
        };
        if (alpha < 1 && layerDepth == 0 && (given.opaque || anyOpaquePiece(given))) {
            solidTex = solidCopy(given);
            if (solidTex && given.opaque) {
                solid = given;
                solid.tex = solidTex;
                solid.opaque = false;  // blended, by the alpha
            }
        }
        const Tex& t = solid.tex ? solid : given;
        const Uint8 alphaMod = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
        if (solidTex) {
            SDL_SetTextureAlphaMod(solidTex, alphaMod);
            SDL_SetTextureBlendMode(solidTex, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureAlphaMod(t.tex, alphaMod);
        SDL_SetTextureBlendMode(t.tex, t.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (m.b == 0 && m.c == 0) {
            double x0 = m.tx + m.a * t.ox, x1 = m.tx + m.a * (t.ox + t.lw);
            double y0 = m.ty + m.d * t.oy, y1 = m.ty + m.d * (t.oy + t.lh);
            int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);
            double w = std::abs(x1 - x0), h = std::abs(y1 - y0);
            SDL_Rect dst;
            dst.x = static_cast<int>(std::lround(std::min(x0, x1)));
            dst.y = static_cast<int>(std::lround(std::min(y0, y1)));
            // A texture drawn at the scale it was made for is copied 1:1 (the fast path).
            dst.w = std::abs(w - t.w) < 0.75 ? t.w : static_cast<int>(std::lround(w));
            dst.h = std::abs(h - t.h) < 0.75 ? t.h : static_cast<int>(std::lround(h));
            if (flip) {
                SDL_RenderCopyEx(r, t.tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            } else if (t.pieces && dst.w == t.w && dst.h == t.h) {
                for (const Piece& p : *t.pieces) {
                    SDL_Rect d{dst.x + p.src.x, dst.y + p.src.y, p.src.w, p.src.h};
                    if (p.opaque && solidTex) {
                        SDL_RenderCopy(r, solidTex, &p.src, &d);
                        continue;
                    }
                    SDL_SetTextureBlendMode(t.tex, p.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_RenderCopy(r, t.tex, &p.src, &d);
                }
            } else {
                SDL_RenderCopy(r, t.tex, nullptr, &dst);
            }
            return;
        }
        // m = rotation * diag(sx, sy); skew is not kept.
        double sx = std::hypot(m.a, m.b);
        double det = m.a * m.d - m.b * m.c;
        if (sx <= 0 || det == 0) return;
        double sy = det / sx;
        double ang = std::atan2(m.b, m.a);
        double rx0 = sx * t.ox, rx1 = sx * (t.ox + t.lw);
        double ry0 = std::min(sy * t.oy, sy * (t.oy + t.lh)), ry1 = std::max(sy * t.oy, sy * (t.oy + t.lh));
        double cs = std::cos(ang), sn = std::sin(ang);
        SDL_FRect dst{static_cast<float>(m.tx + cs * rx0 - sn * ry0), static_cast<float>(m.ty + sn * rx0 + cs * ry0),
                      static_cast<float>(rx1 - rx0), static_cast<float>(ry1 - ry0)};
        SDL_FPoint centre{0, 0};
        SDL_RenderCopyExF(r, t.tex, nullptr, &dst, ang * 180 / kPi, &centre,
                          sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    // ---------------------------------------------------------------- change tracking

    static std::optional<Rect> maskOf(const DisplayObject& o) { return o.mask; }

    NodeInfo& info(const DisplayObject* o) {
        NodeInfo& ni = nodes[o];
        if (!ni.valid || ni.self.expired()) {
            ni = NodeInfo{};
            ni.self = o->weak_from_this();
            ni.valid = !ni.self.expired();
        }
        return ni;
    }

    // Computes the signatures of o and its visible subtree for this frame.
    NodeInfo& scan(const DisplayObject* o) {
        NodeInfo& ni = info(o);
        uint64_t c = 0x5151;
        int leaves = 0;
        if (auto* s = dynamic_cast<const Shape*>(o)) {
            if (ni.rev != s->revision() || ni.own == 0) {
                ni.own = hashDrawing(s->drawing);
                ni.ownBounds = raster::drawingBounds(s->drawing);
                ni.rev = s->revision();
            }
            c = mix(c, ni.own);
            leaves = s->drawing.prims.empty() ? 0 : 1;
        } else if (auto* t = dynamic_cast<const TextField*>(o)) {
            c = mix(c, hashText(t->style()));
            leaves = t->text().empty() ? 0 : 1;
        }
        if (auto m = maskOf(*o)) c = mixD(mixD(mixD(mixD(mix(c, 77), m->x), m->y), m->w), m->h);
        if (const Container* k = o->asContainer()) {
            for (const ObjPtr& ch : k->children()) {
                if (!ch->visible || ch->alpha <= 0) {
                    c = mix(c, 0xdead);
                    continue;
                }
                NodeInfo& ci = scan(ch.get());
                c = mix(c, ci.sig);
                leaves += ci.leaves;
            }
        }
        NodeInfo& me = nodes[o];  // the scan of children may have rehashed the table
        uint64_t s = c;
        for (double v : {o->x, o->y, o->scaleX, o->scaleY, o->rotation, o->alpha}) s = mixD(s, v);
        for (const GlowFilter& g : o->filters) s = mixD(mixD(mixC(s, g.color), g.blur), g.strength);
        me.stable = (s == me.sig && me.seen + 1 == frame) ? me.stable + 1 : 0;
        me.sig = s;
        me.content = c;
        me.leaves = leaves;
        me.seen = frame;
        return me;
    }

    // Bounds of what o paints, in its own coordinates (without its own placement).
    Rect paintBounds(const DisplayObject* o) {
        Rect b;
        if (auto* s = dynamic_cast<const Shape*>(o)) b = raster::drawingBounds(s->drawing);
        else if (auto* t = dynamic_cast<const TextField*>(o)) b = {0, 0, t->style().w, t->style().h};
        if (const Container* k = o->asContainer()) {
            for (const ObjPtr& ch : k->children()) {
                if (!ch->visible || ch->alpha <= 0) continue;
                Rect cb = paintBounds(ch.get());
                for (const GlowFilter& g : ch->filters) {
                    double m = glowMargin(g);
                    cb = {cb.x - m, cb.y - m, cb.w + 2 * m, cb.h + 2 * m};
                }
                if (!cb.empty()) b = unite(b, mapRect(localOf(*ch), cb));
            }
        }
        if (auto m = maskOf(*o)) b = intersect(b, *m);
        return b;
    }

    // ---------------------------------------------------------------- clipping

    void applyClip() {
        if (clips.empty()) SDL_RenderSetClipRect(r, nullptr);
        else SDL_RenderSetClipRect(r, &clips.back());
    }
    // False when a local rectangle placed by m lies wholly outside the part of the target that
    // can be drawn on: what is off stage, or clipped away, is neither rasterised nor copied.
    bool onView(const Rect& local, const Matrix& m) const {
        if (local.empty()) return false;
        constexpr double kMargin = 2;  // anti-aliased edges and the rasteriser's border
        Rect px = mapRect(m, local);
        const SDL_Rect& v = clips.empty() ? targetRect : clips.back();
        return px.right() > v.x - kMargin && px.x < v.x + v.w + kMargin && px.bottom() > v.y - kMargin &&
               px.y < v.y + v.h + kMargin;
    }

    // Returns false when nothing is left to draw.
    bool pushClip(const Rect& px) {
        double x0 = std::floor(px.x + 0.5), y0 = std::floor(px.y + 0.5);
        double x1 = std::floor(px.right() + 0.5), y1 = std::floor(px.bottom() + 0.5);
        SDL_Rect c{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(0.0, x1 - x0)),
                   static_cast<int>(std::max(0.0, y1 - y0))};
        if (!clips.empty()) {
            SDL_Rect out;
            if (!SDL_IntersectRect(&c, &clips.back(), &out)) out = {0, 0, 0, 0};
            c = out;
        }
        clips.push_back(c);
        if (c.w <= 0 || c.h <= 0) return false;
        applyClip();
        return true;
    }
    void popClip() {
        clips.pop_back();
        applyClip();
    }

    // ---------------------------------------------------------------- layers

    // Paints fn into a texture covering bounds (local units) at scale step (kx, ky). The result
    // is straight alpha, as every other texture.
    template <class Fn>
    Tex paintLayer(const Rect& bounds, int kx, int ky, bool opaqueBackground, Fn&& fn,
                   std::vector<uint32_t>* pixelsOut = nullptr) {
        double sx = stepScale(kx, baseX), sy = stepScale(ky, baseY);
        double px0 = std::floor(bounds.x * sx), py0 = std::floor(bounds.y * sy);
        int w = static_cast<int>(std::ceil(bounds.right() * sx) - px0);
        int h = static_cast<int>(std::ceil(bounds.bottom() * sy) - py0);
        if (w <= 0 || h <= 0 || w > kMaxLayerSide || h > kMaxLayerSide) return {};
        SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) return {};
        ++stats.layers;
        SDL_Texture* previous = SDL_GetRenderTarget(r);
        std::vector<SDL_Rect> savedClips;
        savedClips.swap(clips);
        SDL_Rect savedTarget = targetRect;
        targetRect = {0, 0, w, h};
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        if (opaqueBackground) SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
        else SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        ++layerDepth;
        fn(Matrix{sx, 0, 0, sy, -px0, -py0});
        --layerDepth;
        // Read back into a buffer kept from layer to layer: a new one of a stage's size each
        // time is fresh memory to fault in (a glow's layer, painted inside another, is done with
        // it before the outer one reads back).
        std::vector<uint32_t>& px = layerPixels;
        px.resize(static_cast<size_t>(w) * h);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        SDL_SetRenderTarget(r, previous);
        SDL_DestroyTexture(target);
        clips.swap(savedClips);
        targetRect = savedTarget;
        applyClip();
        // Blending into a transparent target leaves premultiplied colour: undo it. SDL's blend
        // arithmetic loses a little alpha at every blend (254, 253...) where a cover is whole;
        // an opaque base is whole everywhere.
        bool opaque = true;
        for (uint32_t& v : px) {
            uint32_t a = v >> 24;
            if (a >= 250 || opaqueBackground) {
                v |= 0xff000000u;
                continue;
            }
            opaque = false;
            if (a == 0) {
                v = 0;
                continue;
            }
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            v = (a << 24) | (un((v >> 16) & 255) << 16) | (un((v >> 8) & 255) << 8) | un(v & 255);
        }
        if (pixelsOut) *pixelsOut = px;
        Tex made = makeTex(px, w, h, opaque, px0 / sx, py0 / sy, sx, sy);
        if (px.capacity() > kKeptLayerPixels) std::vector<uint32_t>().swap(px);  // a rare huge one
        return made;
    }

    void scaleSteps(const Matrix& m, int& kx, int& ky) const {
        kx = scaleStep(std::hypot(m.a, m.b), baseX);
        ky = scaleStep(std::hypot(m.c, m.d), baseY);
    }

    static bool sameRect(const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.w - b.w) < 1e-6 &&
               std::abs(a.h - b.h) < 1e-6;
    }
    static Matrix invert(const Matrix& m) {
        double det = m.a * m.d - m.b * m.c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double a = m.d / det, b = -m.b / det, c = -m.c / det, d = m.a / det;
        return {a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty)};
    }

    // A run of unchanged children [from, to) of k, composed into one texture. A run that lies
    // partly off the view is composed for the part on view, once that part holds still.
    // Returns false when the caller should draw the children itself.
    bool drawRun(const Container* k, size_t from, size_t to, const Matrix& m, double alpha) {
        const auto& ch = k->children();
        uint64_t key = mix(mix(reinterpret_cast<uintptr_t>(k), from), to);
        uint64_t sig = key;
        for (size_t i = from; i < to; ++i)
            sig = mix(sig, ch[i]->visible && ch[i]->alpha > 0 ? nodes[ch[i].get()].sig : 0xdead);
        int kx, ky;
        scaleSteps(m, kx, ky);
        Layer& l = layers[key];
        l.used = frame;
        bool whole = k == stage && from == 0 && to == ch.size();
        Rect b;
        bool partial = false;
        if (whole) {
            b = {0, 0, Stage::kWidth, Stage::kHeight};
        } else {
            if (l.fullSig != sig) {
                Rect full;
                for (size_t i = from; i < to; ++i) {
                    const DisplayObject* o = ch[i].get();
                    if (!o->visible || o->alpha <= 0) continue;
                    Rect cb = paintBounds(o);
                    for (const GlowFilter& g : o->filters) {
                        double gm = glowMargin(g);
                        cb = {cb.x - gm, cb.y - gm, cb.w + 2 * gm, cb.h + 2 * gm};
                    }
                    if (!cb.empty()) full = unite(full, mapRect(localOf(*o), cb));
                }
                l.full = full;
                l.fullSig = sig;
            }
            if (l.full.empty()) return true;
            SDL_Rect view = clips.empty() ? SDL_Rect{0, 0, outW, outH} : clips.back();
            Rect onView = intersect(l.full, mapRect(invert(m), {double(view.x), double(view.y), double(view.w),
                                                                double(view.h)}));
            if (onView.empty()) return true;
            if (onView.w < l.full.w - 1e-6 || onView.h < l.full.h - 1e-6) {
                partial = true;
                b = onView;
            } else {
                b = l.full;
            }
        }
        if (l.tex.tex && l.sig == sig && l.kx == kx && l.ky == ky && sameRect(l.built, b)) {
            for (auto& [map, k] : l.parts)
                if (auto it = map->find(k); it != map->end()) it->second.used = frame;
            blit(l.tex, m, alpha);
            return true;
        }
        if (partial && !sameRect(l.pending, b)) {  // still moving across the view edge
            l.pending = b;
            return false;
        }
        if (l.tex.tex) {
            if (frame - l.builtAt <= kShortLivedLayer) backoff[k] = std::min(backoff[k] + 1, kMaxBackoff);
            destroyTex(l.tex.tex);
        }
        l.parts.clear();
        recording = &l.parts;
        l.tex = paintLayer(b, kx, ky, whole, [&](const Matrix& base) {
            for (size_t i = from; i < to; ++i) drawNode(ch[i].get(), base, 1);
        });
        recording = nullptr;
        if (!l.tex.tex) return false;
        l.sig = sig;
        l.kx = kx, l.ky = ky;
        l.built = b;
        l.owner = k;
        l.builtAt = frame;
        blit(l.tex, m, alpha);
        return true;
    }

    void drawGlows(const DisplayObject* o, const Matrix& m, double alpha) {
        int kx, ky;
        scaleSteps(m, kx, ky);
        uint64_t content = nodes[o].content;
        for (const GlowFilter& g : o->filters) {
            uint64_t key = mix(mix(mix(mixD(mixD(mixC(content, g.color), g.blur), g.strength), kx), ky),
                               reinterpret_cast<uintptr_t>(o));
            Tex* t = cached(glows, key);
            if (!t) {
                Rect b = paintBounds(o);
                double gm = glowMargin(g);
                b = {b.x - gm, b.y - gm, b.w + 2 * gm, b.h + 2 * gm};
                if (!onView(b, m)) continue;
                std::vector<uint32_t> px;
                Tex shape = paintLayer(b, kx, ky, false, [&](const Matrix& base) { drawContent(o, base, 1); }, &px);
                Tex made;
                if (shape.tex) {
                    double scale = std::sqrt(stepScale(kx, baseX) * stepScale(ky, baseY));
                    auto glowPx = raster::glow(px, shape.w, shape.h, g.blur * scale, g.strength, g.color);
                    made = makeTex(glowPx, shape.w, shape.h, false, shape.ox, shape.oy, stepScale(kx, baseX),
                                   stepScale(ky, baseY));
                    SDL_DestroyTexture(shape.tex);
                }
                t = store(glows, key, made);
            }
            blit(*t, m, alpha);
        }
    }

    // ---------------------------------------------------------------- the tree

    void drawNode(const DisplayObject* o, const Matrix& parent, double parentAlpha) {
        if (!o->visible || o->alpha <= 0) return;
        Matrix m = multiply(parent, localOf(*o));
        double alpha = parentAlpha * std::min(1.0, o->alpha);
        if (!o->filters.empty()) drawGlows(o, m, alpha);
        drawContent(o, m, alpha);
    }

    void drawContent(const DisplayObject* o, const Matrix& m, double alpha) {
        auto mask = maskOf(*o);
        if (mask && !pushClip(mapRect(m, *mask))) {
            popClip();
            return;
        }
        if (auto* s = dynamic_cast<const Shape*>(o)) {
            NodeInfo* ni = &nodes[o];
            if (ni->seen != frame) ni = &scan(o);
            if (!s->drawing.prims.empty() && onView(ni->ownBounds, m)) {
                int kx, ky;
                scaleSteps(m, kx, ky);
                uint64_t hash = ni->own;
                Tex* rotated = (m.b != 0 || m.c != 0) && !hasTextOrImage(s->drawing)
                                   ? rotatedTex(s->drawing, hash, m)
                                   : nullptr;
                if (rotated && rotated->tex) blit(*rotated, Matrix{1, 0, 0, 1, m.tx, m.ty}, alpha);
                else blit(*drawingTex(s->drawing, hash, kx, ky, ni->ownBounds, m), m, alpha);
            }
        } else if (auto* t = dynamic_cast<const TextField*>(o)) {
            if (!t->text().empty() && onView({0, 0, t->style().w, t->style().h}, m)) {
                int kx, ky;
                scaleSteps(m, kx, ky);
                blit(*textTex(t->style(), hashText(t->style()), kx, ky), m, alpha);
            }
        }
        if (const Container* k = o->asContainer()) drawChildren(k, m, alpha);
        if (mask) popClip();
    }

    void drawChildren(const Container* k, const Matrix& m, double alpha) {
        const auto& ch = k->children();
        size_t n = ch.size();
        size_t i = 0;
        auto shown = [](const DisplayObject* c) { return c->visible && c->alpha > 0; };
        auto held = backoff.find(k);
        const int need = kStableFrames << (held == backoff.end() ? 0 : held->second);
        auto settled = [&](const DisplayObject* c) {
            auto it = nodes.find(c);
            return it != nodes.end() && it->second.seen == frame && it->second.stable >= need;
        };
        while (i < n) {
            // A hidden child draws nothing and ends a run: when the one dragged, or a dialog, is
            // hidden, the layers on either side of it stay as they are instead of being composed
            // again as one.
            if (!shown(ch[i].get())) {
                ++i;
                continue;
            }
            if (layerDepth == 0 && settled(ch[i].get())) {
                size_t j = i;
                int leaves = 0;
                while (j < n && shown(ch[j].get()) && settled(ch[j].get())) {
                    leaves += nodes[ch[j].get()].leaves;
                    ++j;
                }
                if (leaves >= 2 && drawRun(k, i, j, m, alpha)) {
                    i = j;
                    continue;
                }
                for (; i < j; ++i) drawNode(ch[i].get(), m, alpha);
                continue;
            }
            drawNode(ch[i].get(), m, alpha);
            ++i;
        }
    }

    // ---------------------------------------------------------------- the frame

    void evict() {
        for (auto it = layers.begin(); it != layers.end();) {
            const Layer& l = it->second;
            if (l.owner && l.used == frame && frame - l.builtAt == kLongLivedLayer) {
                if (auto b = backoff.find(l.owner); b != backoff.end() && --b->second <= 0) backoff.erase(b);
            }
            if (l.used != frame) {
                if (l.owner && l.tex.tex && frame - l.builtAt <= kShortLivedLayer)
                    backoff[l.owner] = std::min(backoff[l.owner] + 1, kMaxBackoff);
                destroyTex(it->second.tex.tex);
                it = layers.erase(it);
            } else {
                ++it;
            }
        }
        if (frame % 64 == 0) {
            for (auto it = nodes.begin(); it != nodes.end();)
                it = (it->second.seen + 32 < frame) ? nodes.erase(it) : std::next(it);
            for (auto it = backoff.begin(); it != backoff.end();)
                it = nodes.count(it->first) ? std::next(it) : backoff.erase(it);
            for (auto it = letGo.begin(); it != letGo.end();)
                it = (frame - it->second > kReturnWindow) ? letGo.erase(it) : std::next(it);
        }
        std::vector<std::pair<uint64_t, TexRef>> spare, returning;
        size_t spareBytes = 0, returningBytes = 0;
        for (auto* m : {&drawings, &texts, &glows})
            for (auto it = m->begin(); it != m->end();) {
                Tex& t = it->second;
                if (t.used == frame) {
                    ++it;
                } else if (t.transient) {
                    bytes -= t.bytes();
                    destroyTex(t.tex);
                    it = m->erase(it);
                } else if (t.returning && frame - t.used <= kReturnWindow) {
                    returning.push_back({t.used, {m, it->first}});
                    returningBytes += t.bytes();
                    ++it;
                } else {
                    t.returning = false;
                    spare.push_back({t.used, {m, it->first}});
                    spareBytes += t.bytes();
                    ++it;
                }
            }
        if (returningBytes > kReturningBudget) {  // the most recently used are kept, the rest are spare
            std::sort(returning.begin(), returning.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            size_t kept = 0;
            for (auto& [used, where] : returning) {
                Tex& t = where.first->find(where.second)->second;
                if (kept + t.bytes() <= kReturningBudget) {
                    kept += t.bytes();
                    continue;
                }
                t.returning = false;
                spare.push_back({used, where});
                spareBytes += t.bytes();
            }
        }
        if (spareBytes <= kSpareBudget) return;
        std::sort(spare.begin(), spare.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [used, where] : spare) {
            if (spareBytes <= kSpareBudget) break;
            auto it = where.first->find(where.second);
            spareBytes -= it->second.bytes();
            bytes -= it->second.bytes();
            destroyTex(it->second.tex);
            letGo[letGoKey(where.first, where.second)] = frame;
            where.first->erase(it);
        }
    }

    void draw(Stage& st) {
        ++frame;
        stats = {};
        stage = &st;
        SDL_SetRenderTarget(r, nullptr);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        if (w != outW || h != outH) {  // every texture was made for the old size
            dropTextures();
            outW = w, outH = h;
            baseX = outW / Stage::kWidth, baseY = outH / Stage::kHeight;
        }
        clips.clear();
        targetRect = {0, 0, outW, outH};
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(r);
        Matrix base{baseX, 0, 0, baseY, 0, 0};
        scan(&st);
        drawNode(&st, base, 1);
        SDL_RenderSetClipRect(r, nullptr);
        if (overlay) overlay(r, outW, outH);
        evict();
        stats.cachedBytes = bytes;
        stage = nullptr;
    }
};

// ---------------------------------------------------------------- change detection

namespace {

// Game code sets the public fields directly (they do not touch the revision), so those are
// read here; everything else that changes the picture bumps the revision of every ancestor.
uint64_t placementSignature(const DisplayObject& o, uint64_t h) {
    h = mix(h, o.visible ? 1 : 2);
    if (!o.visible) return h;
    for (double v : {o.x, o.y, o.scaleX, o.scaleY, o.rotation, o.alpha}) h = mixD(h, v);
    if (o.mask) h = mixD(mixD(mixD(mixD(mix(h, 77), o.mask->x), o.mask->y), o.mask->w), o.mask->h);
    for (const GlowFilter& g : o.filters) h = mixD(mixD(mixC(h, g.color), g.blur), g.strength);
    if (const Container* k = o.asContainer()) {
        h = mix(h, k->children().size());
        for (const ObjPtr& ch : k->children()) h = placementSignature(*ch, h);
    }
    return h;
}

}  // namespace

uint64_t pictureSignature(const DisplayObject& root) { return placementSignature(root, mix(0x51c, root.revision())); }

Renderer::Renderer(SDL_Renderer* sdl, std::string contentDir)
    : impl_(std::make_unique<Impl>(sdl, std::move(contentDir))) {
    if (!TTF_WasInit()) TTF_Init();
    IMG_Init(IMG_INIT_PNG);
}

Renderer::~Renderer() = default;

void Renderer::draw(Stage& stage) { impl_->draw(stage); }

void Renderer::setOverlay(const std::function<void(SDL_Renderer*, int, int)>& fn) { impl_->overlay = fn; }

const RenderStats& Renderer::lastFrame() const { return impl_->stats; }

bool savePng(SDL_Surface* surface, const std::string& path, std::string* error) {
    // Encoded in memory first, then written with every write and the close checked: SDL_image
    // does not report a write that failed (a full disk, /dev/full), so a picture could pass for
    // written when nothing was.
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        *error = std::string("cannot encode a picture: ") + SDL_GetError();
        return false;
    }
    rw->hidden.unknown.data1 = &png;
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    if (IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty()) {
        *error = "cannot encode a picture for " + path + ": " + IMG_GetError();
        return false;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    int failure = fd < 0 ? errno : 0;
    for (size_t at = 0; !failure && at < png.size();) {
        ssize_t n = ::write(fd, png.data() + at, png.size() - at);
        if (n > 0) at += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR) failure = errno;
    }
    if (fd >= 0 && ::close(fd) != 0 && !failure) failure = errno;
    if (failure) {
        *error = "cannot write " + path + ": " + std::strerror(failure);
        return false;
    }
    return true;
}

bool screenshot(Stage& stage, const std::string& contentDir, const std::string& pngPath, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "fourdoors: screenshot: %s\n", SDL_GetError());
        return false;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        std::fprintf(stderr, "fourdoors: screenshot: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    bool ok;
    {
        Renderer renderer(sdl, contentDir);
        renderer.draw(stage);
        SDL_RenderPresent(sdl);
        std::string error;
        ok = savePng(surface, pngPath, &error);
        if (!ok) std::fprintf(stderr, "fourdoors: %s\n", error.c_str());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace display
