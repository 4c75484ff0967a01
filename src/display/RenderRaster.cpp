#include "display/RenderRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <new>
#include <memory>
#include <system_error>
#include <thread>

#include "display/Cores.h"  // how many bands a large canvas is painted in

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace display::raster {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Vertical coverage is sampled at this many heights per pixel row, so a horizontal edge can only
// land on steps of 1/8, while coverage across a row is exact.
constexpr int kSubScanlines = 8;
// Space kept free on every side of a text box, in local units; layoutText scales it with the
// canvas.
constexpr double kTextGutter = 2;

using Contour = std::vector<Point>;

// Colour channels from 0 to 1 that are not multiplied by alpha. Canvas pixels are premultiplied,
// so the conversion happens at blending time.
struct RGBA {
    float r, g, b, a;  // straight
};

RGBA toRGBA(Color c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

// What a fill paints at a local point.
struct Paint {
    Fill::Kind kind = Fill::Kind::Solid;
    RGBA c1{}, c2{};
    // linear: t = (dot(p, dir) - t0) / span; radial: distance from the centre over the radii
    double dx = 0, dy = 1, t0 = 0, span = 1;
    double cx = 0, cy = 0, rx = 1, ry = 1;
    // Canvas space to the primitive's own (rotated canvases): x' = ia*x + ic*y, y' = ib*x + id*y
    double ia = 1, ib = 0, ic = 0, id = 1;

    // The paint along pixel row y of a canvas. The gradient parameter is linear in x there: t
    // itself for linear gradients, the point (u, v) in units of the radii for radial ones.
    struct Row {
        Fill::Kind kind;
        RGBA c1, c2;
        double a0, da, b0, db;  // t (or u) = a0 + x * da, v = b0 + x * db

        // Takes a pixel column, not a local coordinate. The parameter is clamped to 0..1, so
        // beyond its ends a gradient continues in its end colour. At t = 0.25 a channel going from
        // 0 to 1 gives 0.25, and alpha is interpolated the same way.
        RGBA at(int x) const {
            if (kind == Fill::Kind::Solid) return c1;
            double t = a0 + x * da;
            if (kind == Fill::Kind::Radial) {
                double v = b0 + x * db;
                t = std::sqrt(t * t + v * v);
            }
            float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
            return {c1.r + (c2.r - c1.r) * f, c1.g + (c2.g - c1.g) * f, c1.b + (c2.b - c1.b) * f,
                    c1.a + (c2.a - c1.a) * f};
        }
    };

    // Pixel centres: local x = (x + 0.5) / sx + ox, local y = (y + 0.5) / sy + oy. A row along
    // which a gradient does not change (a vertical one) is painted as one colour, the one at x0.
    Row row(int y, int x0, int x1, double sx, double ox, double sy, double oy) const {
        Row r{kind, c1, c2, 0, 0, 0, 0};
        if (kind == Fill::Kind::Solid) return r;
        // Sampling is at pixel centres: with sx = 2 and ox = 10, pixel 0 reads local x = 10.25 and
        // each further pixel adds 0.5. The inverse matrix is applied to the row's start and to
        // this step, so no pixel needs a matrix multiplication of its own.
        double px = 0.5 / sx + ox, py = (y + 0.5) / sy + oy, step = 1 / sx;
        double lx = ia * px + ic * py, ly = ib * px + id * py;  // at x = 0
        double sxStep = ia * step, syStep = ib * step;           // per pixel
        if (kind == Fill::Kind::Linear) {
            r.a0 = (lx * dx + ly * dy - t0) / span;
            r.da = (sxStep * dx + syStep * dy) / span;
            // The change over the whole row is tested rather than the change per pixel, since tiny
            // steps add up on a wide row. The colour has to be taken before kind becomes Solid,
            // because at() returns c1 unchanged after that.
            if (std::abs(r.da) * (x1 - x0) < 1e-12) {
                r.c1 = r.at(x0);
                r.kind = Fill::Kind::Solid;
            }
        } else {
            // In units of the radii the ellipse becomes a unit circle, so at() needs just one
            // distance: 0 at the centre, 1 on the rim.
            r.a0 = (lx - cx) / rx, r.da = sxStep / rx;
            r.b0 = (ly - cy) / ry, r.db = syStep / ry;
        }
        return r;
    }
};

// Fits the gradient to the primitive's unstroked box in local units. The inverse matrix is left as
// the identity; a caller that paints in a transformed space has to set it afterwards.
Paint makePaint(const Fill& f, const Rect& box) {
    Paint p;
    p.kind = f.kind;
    p.c1 = toRGBA(f.c1);
    p.c2 = toRGBA(f.c2);
    if (f.kind == Fill::Kind::Linear) {
        double a = f.angle * kPi / 180;
        p.dx = std::cos(a);
        p.dy = std::sin(a);
        // A linear gradient runs between the extreme projections of the four corners on its
        // direction, so both end colours are reached inside the box at any angle. At 90 degrees, a
        // box from y = 20 with height 100 gives t0 = 20 and span = 100.
        double lo = 1e300, hi = -1e300;
        for (double x : {box.x, box.right()})
            for (double y : {box.y, box.bottom()}) {
                double t = x * p.dx + y * p.dy;
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
        p.t0 = lo;
        // A box without extent along the gradient would otherwise divide by zero in row(). The
        // radii below have the same floor.
        p.span = std::max(hi - lo, 1e-9);
    } else if (f.kind == Fill::Kind::Radial) {
        p.cx = box.x + box.w / 2;
        p.cy = box.y + box.h / 2;
        p.rx = std::max(box.w / 2, 1e-9);
        p.ry = std::max(box.h / 2, 1e-9);
    }
    return p;
}

Paint solid(Color c) {
    Paint p;
    p.c1 = p.c2 = toRGBA(c);
    return p;
}

inline void blendPixel(float* d, const RGBA& c, float cover) {
    float a = c.a * cover;
    if (a <= 0) return;
    if (a >= 1) {  // covers what was there
        d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 1;
        return;
    }
    float k = 1 - a;
#if defined(__SSE2__)
    // The four channels at once, each the same two products and sum (alpha is 1 times a).
    __m128 colour = _mm_set_ps(1.f, c.b, c.g, c.r);
    _mm_storeu_ps(d, _mm_add_ps(_mm_mul_ps(colour, _mm_set1_ps(a)), _mm_mul_ps(_mm_loadu_ps(d), _mm_set1_ps(k))));
#else
    d[0] = c.r * a + d[0] * k;
    d[1] = c.g * a + d[1] * k;
    d[2] = c.b * a + d[2] * k;
    d[3] = a + d[3] * k;
#endif
}

// Blends a row's coverage into pixels [xa, xe): the cover of pixel x is acc[x] plus the running
// sum of diff up to x, taken pixel by pixel in the pieces the spans wrote to and at the sum as it
// stands in the others (each pixel comes out as it would one by one).
template <class ColourAt>
void blendRow(float* row, const float* acc, const float* diff, const uint8_t* written, int chunk, int xa, int xe,
              const ColourAt& colourAt) {
    float run = 0;
    for (int from = xa; from < xe;) {
        int c = from / chunk, to = std::min(xe, (c + 1) * chunk);
        if (written[c]) {
            for (int x = from; x < to; ++x) {
                run += diff[x];
                float cover = std::min(1.f, acc[x] + run);
                if (cover > 1e-4f) blendPixel(row + x * 4, colourAt(x), cover);
            }
        } else if (float cover = std::min(1.f, run); cover > 1e-4f) {
            for (int x = from; x < to; ++x) blendPixel(row + x * 4, colourAt(x), cover);
        }
        from = to;
    }
}

// Runs paint(rowBegin, rowEnd) over the rows of a canvas: a large one in bands side by side
// (painting never reads outside its rows, so a pixel comes out the same either way).
template <class Fn>
void byBands(const Canvas& cv, const Fn& paint) {
    constexpr size_t kBandPixels = size_t{1} << 16;  // a smaller band is not worth a thread
    size_t pixels = static_cast<size_t>(cv.w) * cv.h;
    // An 800 by 480 canvas has 384000 pixels, which allows 5 bands if workerThreads() permits that
    // many. The upper limit must be at least 1 for the clamp to be valid.
    int bands = static_cast<int>(std::clamp<size_t>(pixels / kBandPixels, 1, workerThreads()));
    // Band k ends where band k + 1 begins, so the rows are covered without gap or overlap: 100
    // rows in 3 bands split at 0, 33, 66 and 100.
    auto rows = [&](int k) { return static_cast<int>(static_cast<long>(cv.h) * k / bands); };
    // An exception leaving a thread's function would end the process, so each band stores its own
    // in a separate slot, which needs no lock. It is rethrown after the joins, when no helper uses
    // the canvas or these locals any more.
    std::vector<std::exception_ptr> errors(bands);
    auto band = [&](int k) {
        try {
            paint(rows(k), rows(k + 1));
        } catch (...) {
            errors[k] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    int k = 1;
    try {
        for (; k < bands; ++k) helpers.emplace_back(band, k);
    } catch (const std::system_error&) {
        // no more threads: the bands left are painted here
    }
    // k stopped at the first band that got no thread, so this loop does nothing when all of them
    // started. Band 0 is kept for the calling thread, which works instead of just waiting.
    for (int rest = k; rest < bands; ++rest) band(rest);
    band(0);
    for (std::thread& t : helpers) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

// An edge stored top to bottom whatever way the contour ran; dir keeps the original direction, 1
// for downwards and -1 for upwards, for the winding count.
struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    int dir;
};

// Contours given in canvas pixels, ready to fill: their edges sorted by their tops, and the
// pixels they may touch.
struct EdgeList {
    std::vector<Edge> edges;
    int y0 = 0, y1 = 0, xa = 0, xb = 0;
};

// Contours are closed implicitly, from the last point back to the first, and those with fewer than
// three points are ignored. The ranges are clipped to the canvas but the edges are not: parts
// outside still count towards the winding of pixels inside.
EdgeList edgesOf(const Canvas& cv, const std::vector<Contour>& contours) {
    EdgeList out;
    std::vector<Edge>& edges = out.edges;
    double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
    for (const Contour& c : contours) {
        size_t n = c.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Point a = c[i], b = c[(i + 1) % n];
            minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
            // A horizontal edge never crosses a sub-scanline, and its zero height would divide by
            // zero in fillRows. Its x has been counted before this test, so the column range stays
            // complete.
            if (a.y == b.y) continue;
            if (a.y < b.y) edges.push_back({a.x, a.y, b.x, b.y, 1});
            else edges.push_back({b.x, b.y, a.x, a.y, -1});
            minY = std::min(minY, std::min(a.y, b.y));
            maxY = std::max(maxY, std::max(a.y, b.y));
        }
    }
    if (edges.empty()) return out;
    out.y0 = std::max(0, static_cast<int>(std::floor(minY)));
    out.y1 = std::min(cv.h, static_cast<int>(std::ceil(maxY)));
    out.xa = std::max(0, static_cast<int>(std::floor(minX)));
    out.xb = std::min(cv.w, static_cast<int>(std::ceil(maxX)) + 1);
    // A shape wholly outside the canvas ends up with no edges, which is what fillRows checks
    // before it uses the ranges.
    if (out.y0 >= out.y1 || out.xa >= out.xb) {
        edges.clear();
        return out;
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    return out;
}

// Anti-aliased non-zero fill of the rows [rowBegin, rowEnd) of a shape: exact coverage across
// each sub-scanline, kSubScanlines of them per pixel row. A pixel comes out the same whichever
// rows are filled in one call.
void fillRows(Canvas& cv, const EdgeList& shape, const Paint& paint, int rowBegin, int rowEnd) {
    const std::vector<Edge>& edges = shape.edges;
    int y0 = std::max(shape.y0, rowBegin), y1 = std::min(shape.y1, rowEnd);
    int xa = shape.xa, xb = shape.xb;
    if (edges.empty() || y0 >= y1) return;

    std::vector<float> acc(cv.w + 2, 0.f), diff(cv.w + 2, 0.f);
    // Which kChunk-pixel pieces of the row the spans wrote into acc or diff. In the others the
    // cover is the running sum as it stands (adding zeros changes nothing), so such a piece is
    // blended at one cover, or skipped where that is nothing (the inside of an outline).
    constexpr int kChunk = 16;
    std::vector<uint8_t> written(cv.w / kChunk + 2, 0);
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> xs;
    std::vector<std::pair<double, double>> rowSpans;  // of a row whose sub-scanlines are all alike
    size_t next = 0;
    const float wgt = 1.f / kSubScanlines;
    auto span = [&](double a, double b) {
        a = std::max(a, 0.0);
        b = std::min(b, static_cast<double>(cv.w));
        if (b <= a) return;
        int ia = static_cast<int>(a), ib = static_cast<int>(b);
        written[ia / kChunk] = 1;
        if (ia == ib) {
            acc[ia] += static_cast<float>(b - a) * wgt;
            return;
        }
        acc[ia] += static_cast<float>(ia + 1 - a) * wgt;
        diff[ia + 1] += wgt;
        diff[ib] -= wgt;
        acc[ib] += static_cast<float>(b - ib) * wgt;
        written[(ia + 1) / kChunk] = 1;
        written[ib / kChunk] = 1;
    };
    for (int y = y0; y < y1; ++y) {
        while (next < edges.size() && edges[next].y0 < y + 1) active.push_back(&edges[next++]);
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= y; }),
                     active.end());
        bool any = false;
        // A row that every active edge crosses upright from top to bottom, or not at all (the
        // sides of rectangles, most rows of an outline), has the same spans on each sub-scanline:
        // they are found once and added again for the others, in the same order.
        const double firstSy = y + 0.5 / kSubScanlines, lastSy = y + (kSubScanlines - 0.5) / kSubScanlines;
        bool same = true;
        for (const Edge* e : active) {
            bool none = lastSy < e->y0 || firstSy >= e->y1;
            bool upright = firstSy >= e->y0 && lastSy < e->y1 && e->x0 == e->x1;
            if (!none && !upright) {
                same = false;
                break;
            }
        }
        rowSpans.clear();
        for (int s = 0; s < kSubScanlines; ++s) {
            if (same && s > 0) {
                for (const auto& [a, b] : rowSpans) span(a, b);
                continue;
            }
            double sy = y + (s + 0.5) / kSubScanlines;
            xs.clear();
            for (const Edge* e : active) {
                if (sy < e->y0 || sy >= e->y1) continue;
                double x = e->x0 + (sy - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
                xs.push_back({x, e->dir});
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                wind += xs[i].second;
                if (wind != 0) {
                    span(xs[i].first, xs[i + 1].first);
                    if (same) rowSpans.push_back({xs[i].first, xs[i + 1].first});
                    any = true;
                }
            }
        }
        if (!any) continue;
        float* row = &cv.px[static_cast<size_t>(y) * cv.w * 4];
        int xe = std::min(xb + 1, cv.w);
        const Paint::Row rowPaint = paint.row(y, xa, xe, cv.sx, cv.ox, cv.sy, cv.oy);
        if (rowPaint.kind == Fill::Kind::Solid) {
            blendRow(row, acc.data(), diff.data(), written.data(), kChunk, xa, xe, [&](int) { return rowPaint.c1; });
        } else {
            blendRow(row, acc.data(), diff.data(), written.data(), kChunk, xa, xe, [&](int x) { return rowPaint.at(x); });
        }
        for (int c = xa / kChunk, last = (xb + 1) / kChunk; c <= last; ++c) {
            if (!written[c]) continue;
            written[c] = 0;
            int from = c * kChunk, to = std::min(from + kChunk, cv.w + 2);
            std::fill(acc.begin() + from, acc.begin() + to, 0.f);
            std::fill(diff.begin() + from, diff.begin() + to, 0.f);
        }
    }
}

void fillContours(Canvas& cv, const std::vector<Contour>& contours, const Paint& paint) {
    fillRows(cv, edgesOf(cv, contours), paint, 0, cv.h);
}

// Shoelace formula. With y pointing down, a contour that runs clockwise on the screen is positive:
// (0,0), (1,0), (1,1), (0,1) gives 1.
double signedArea(const Contour& c) {
    double a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

void orientPositive(Contour& c) {
    if (signedArea(c) < 0) std::reverse(c.begin(), c.end());
}

// Aims at one chord per 1.5 pixels of arc, so curves stay smooth at any scale. A quarter circle of
// radius 10 pixels is 15.7 long and gets 11 segments; the limits stop tiny arcs from collapsing
// and huge ones from growing without end.
int segmentsFor(double radiusPx, double sweep) {
    int n = static_cast<int>(std::ceil(sweep * std::max(radiusPx, 1.0) / 1.5));
    return std::clamp(n, 4, 512);
}

// Appends n + 1 points, both ends included. Radii are in local units, and pxScale serves just to
// choose how finely to divide.
void arc(Contour& out, double cx, double cy, double rx, double ry, double a0, double a1, double pxScale) {
    int n = segmentsFor(std::max(rx, ry) * pxScale, std::abs(a1 - a0));
    for (int i = 0; i <= n; ++i) {
        double a = a0 + (a1 - a0) * i / n;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

// Outline of a primitive in local units (empty for text and images).
Contour outline(const Primitive& p, double pxScale) {
    Contour c;
    switch (p.kind) {
        case Primitive::Kind::Rect:
            c = {{p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w, p.y + p.h}, {p.x, p.y + p.h}};
            break;
        case Primitive::Kind::RoundRect: {
            // The radius is limited to half the shorter side, so opposite corners cannot overlap.
            // The four arcs run clockwise from the top right corner, and the straight sides arise
            // from joining the end of one arc to the start of the next.
            double r = std::min({p.radius, p.w / 2, p.h / 2});
            arc(c, p.x + p.w - r, p.y + r, r, r, -kPi / 2, 0, pxScale);
            arc(c, p.x + p.w - r, p.y + p.h - r, r, r, 0, kPi / 2, pxScale);
            arc(c, p.x + r, p.y + p.h - r, r, r, kPi / 2, kPi, pxScale);
            arc(c, p.x + r, p.y + r, r, r, kPi, 1.5 * kPi, pxScale);
            break;
        }
        case Primitive::Kind::Ellipse: {
            // For ellipses x and y are the centre and w and h the radii, not a corner and a size;
            // primBox converts them to a box.
            int n = segmentsFor(std::max(p.w, p.h) * pxScale, 2 * kPi);
            for (int i = 0; i < n; ++i) {
                double a = 2 * kPi * i / n;
                c.push_back({p.x + p.w * std::cos(a), p.y + p.h * std::sin(a)});
            }
            break;
        }
        case Primitive::Kind::Polygon:
        case Primitive::Kind::Line: c = p.points; break;
        default: break;
    }
    return c;
}

// The box of the bare geometry without its stroke. Gradients are fitted to it, so a thicker stroke
// does not shift the colours; drawingBounds adds the stroke itself.
Rect primBox(const Primitive& p) {
    switch (p.kind) {
        case Primitive::Kind::Ellipse: return {p.x - p.w, p.y - p.h, 2 * p.w, 2 * p.h};
        case Primitive::Kind::Polygon:
        case Primitive::Kind::Line: {
            if (p.points.empty()) return {};
            double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
            for (const Point& q : p.points) {
                x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
                x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
            }
            return {x0, y0, x1 - x0, y1 - y0};
        }
        default: return {p.x, p.y, p.w, p.h};
    }
}

// A stroke as the union of one quad per segment and a disc at every vertex (round joins and
// caps); all pieces wind the same way so the non-zero fill unites them.
std::vector<Contour> strokeContours(const Contour& pts, bool closed, double hw) {
    std::vector<Contour> out;
    size_t n = pts.size();
    if (n < 2 || hw <= 0) return out;
    // An open line has one segment fewer than points; a closed outline also joins the last point
    // to the first.
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Point a = pts[i], b = pts[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction to build a quad from. Their discs are still added
        // below, so a line whose points coincide appears as a dot.
        if (len < 1e-9) continue;
        // The segment's normal scaled to half the line width; the quad lies that far to either
        // side of the segment.
        double nx = -dy / len * hw, ny = dx / len * hw;
        Contour q = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        orientPositive(q);
        out.push_back(std::move(q));
    }
    int discN = std::clamp(static_cast<int>(std::ceil(hw * 2)), 8, 64);
    for (size_t i = 0; i < n; ++i) {
        Contour d;
        for (int k = 0; k < discN; ++k) {
            double t = 2 * kPi * k / discN;
            d.push_back({pts[i].x + hw * std::cos(t), pts[i].y + hw * std::sin(t)});
        }
        orientPositive(d);
        out.push_back(std::move(d));
    }
    return out;
}

// Composites a straight-alpha ARGB image into the pixel rectangle (dx, dy, dw, dh), sampled
// bilinearly, clipped to clip (canvas pixels) and to the rows [rowBegin, rowEnd).
void compositeImage(Canvas& cv, const uint32_t* src, int sw, int sh, int pitchWords, double dx, double dy,
                    double dw, double dh, float alphaMul, const Rect& clip, const RGBA* tint = nullptr,
                    int rowBegin = 0, int rowEnd = std::numeric_limits<int>::max()) {
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    int x0 = std::max({0, static_cast<int>(std::floor(dx)), static_cast<int>(std::floor(clip.x))});
    int y0 = std::max({rowBegin, static_cast<int>(std::floor(dy)), static_cast<int>(std::floor(clip.y))});
    int x1 = std::min({cv.w, static_cast<int>(std::ceil(dx + dw)), static_cast<int>(std::ceil(clip.right()))});
    int y1 = std::min({cv.h, rowEnd, static_cast<int>(std::ceil(dy + dh)), static_cast<int>(std::ceil(clip.bottom()))});
    // Reads a source pixel premultiplied, with coordinates clamped to the image so that borders
    // repeat. Premultiplying before interpolation keeps the colour of fully transparent pixels
    // from bleeding into visible edges.
    auto fetch = [&](int x, int y, float out[4]) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        uint32_t v = src[static_cast<size_t>(y) * pitchWords + x];
        float a = ((v >> 24) & 255) / 255.f;
        out[0] = ((v >> 16) & 255) / 255.f * a;
        out[1] = ((v >> 8) & 255) / 255.f * a;
        out[2] = (v & 255) / 255.f * a;
        out[3] = a;
    };
    // An image at its own size on whole pixels is copied pixel for pixel, which keeps text crisp
    // and saves the four fetches. This is why callers round their positions.
    bool exact = std::abs(dw - sw) < 1e-6 && std::abs(dh - sh) < 1e-6 && dx == std::floor(dx) && dy == std::floor(dy);
    for (int y = y0; y < y1; ++y) {
        float* row = &cv.px[static_cast<size_t>(y) * cv.w * 4];
        // Maps the centre of a canvas row to the source, where pixel centres lie at whole numbers.
        // At double size the first row gives v = -0.25, so iy = -1 and fy = 0.75; the clamp in
        // fetch makes both neighbours row 0.
        double v = (y + 0.5 - dy) / dh * sh - 0.5;
        int iy = static_cast<int>(std::floor(v));
        float fy = static_cast<float>(v - iy);
        for (int x = x0; x < x1; ++x) {
            float s[4];
            if (exact) {
                fetch(x - static_cast<int>(dx), y - static_cast<int>(dy), s);
            } else {
                double u = (x + 0.5 - dx) / dw * sw - 0.5;
                int ix = static_cast<int>(std::floor(u));
                float fx = static_cast<float>(u - ix);
                float p00[4], p10[4], p01[4], p11[4];
                fetch(ix, iy, p00), fetch(ix + 1, iy, p10), fetch(ix, iy + 1, p01), fetch(ix + 1, iy + 1, p11);
                for (int k = 0; k < 4; ++k)
                    s[k] = (p00[k] * (1 - fx) + p10[k] * fx) * (1 - fy) + (p01[k] * (1 - fx) + p11[k] * fx) * fy;
            }
            // With a tint the source counts as a coverage mask: its colour is replaced and only
            // its alpha is kept. The tint's own alpha is not used here and has to arrive through
            // alphaMul.
            if (tint) s[0] = tint->r * s[3], s[1] = tint->g * s[3], s[2] = tint->b * s[3];
            float a = s[3] * alphaMul;
            if (a <= 0) continue;
            float k = 1 - a;
            float* d = row + x * 4;
            d[0] = s[0] * alphaMul + d[0] * k;
            d[1] = s[1] * alphaMul + d[1] * k;
            d[2] = s[2] * alphaMul + d[2] * k;
            d[3] = a + d[3] * k;
        }
    }
}

// An ARGB8888 surface to composite into a canvas, and where (canvas pixels).
struct Placed {
    SDL_Surface* s = nullptr;
    double dx = 0, dy = 0, dw = 0, dh = 0;
    float alpha = 1;
    Rect clip;
    bool tinted = false;
    RGBA tint{};

    // The caller holds the surface locked.
    void composite(Canvas& cv, int rowBegin, int rowEnd) const {
        compositeImage(cv, static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, dx, dy, dw, dh, alpha,
                       clip, tinted ? &tint : nullptr, rowBegin, rowEnd);
    }
};

// Breaks greedily at spaces and obeys line breaks in the text. A single word wider than maxW gets
// a line to itself and is not split. Empty paragraphs yield empty lines, so blank lines keep their
// height in the layout.
std::vector<std::string> wrapLines(TTF_Font* font, const std::string& text, int maxW) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        size_t i = 0;
        // The end position is included so that an empty paragraph, or the empty word after a
        // trailing space, still passes through once.
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string::npos) sp = para.size();
            std::string word = para.substr(i, sp - i);
            std::string cand = line.empty() ? word : line + " " + word;
            int w = 0, h = 0;
            TTF_SizeUTF8(font, cand.c_str(), &w, &h);
            if (w > maxW && !line.empty()) {
                lines.push_back(line);
                line = word;
            } else {
                line = cand;
            }
            i = sp + 1;
        }
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

FontCache::~FontCache() {
    // Once SDL_ttf has been shut down its fonts can no longer be closed, so at that point the
    // pointers are just dropped.
    if (!TTF_WasInit()) return;
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// Sizes are clamped before the lookup, so a request for 600 shares the entry for 512. Failures are
// stored as null as well: a missing font is not opened again for each text, and callers have to
// handle null. The cache keeps ownership of what it returns.
TTF_Font* FontCache::get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!warned_) std::fprintf(stderr, "fourdoors: cannot start SDL_ttf: %s\n", TTF_GetError());
        warned_ = true;
        return fonts_[key] = nullptr;
    }
    const char* path = bold ? FOURDOORS_FONT_BOLD : FOURDOORS_FONT;
    TTF_Font* f = TTF_OpenFont(path, pixelSize);
    if (!f && !warned_) {
        std::fprintf(stderr, "fourdoors: cannot open font %s: %s\n", path, TTF_GetError());
        warned_ = true;
    }
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return fonts_[key] = f;
}

Canvas::Canvas(int width, int height, double originX, double originY, double scaleX, double scaleY)
    : w(width), h(height), ox(originX), oy(originY), sx(scaleX), sy(scaleY) {
    // Four floats per pixel, cleared by calloc to transparent black. At least one float is
    // requested because calloc may return null for zero bytes, which would look like a failed
    // allocation for an empty canvas.
    size_t floats = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
    px.reset(static_cast<float*>(std::calloc(std::max<size_t>(floats, 1), sizeof(float))));
    if (!px) throw std::bad_alloc();
}

std::vector<uint32_t> Canvas::argb(bool* opaque) const {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    std::vector<uint32_t> least(h, 255);  // the lowest alpha of each row
    byBands(*this, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            uint32_t rowLeast = 255;
            for (size_t i = static_cast<size_t>(y) * w, end = i + w; i < end; ++i) {
                const float* p = &px[i * 4];
                float a = std::clamp(p[3], 0.f, 1.f);
                auto A = static_cast<uint32_t>(a * 255 + 0.5f);
                rowLeast = std::min(rowLeast, A);
                if (A == 0) {
                    out[i] = 0;
                    continue;
                }
#if defined(__SSE2__)
                // The three channels at once, each with the same division, clamp and rounding as
                // one by one (the fourth lane is not used).
                __m128 q = _mm_div_ps(_mm_loadu_ps(p), _mm_set1_ps(a));
                q = _mm_min_ps(_mm_max_ps(q, _mm_setzero_ps()), _mm_set1_ps(1.f));
                q = _mm_add_ps(_mm_mul_ps(q, _mm_set1_ps(255.f)), _mm_set1_ps(0.5f));
                alignas(16) int32_t c[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(c), _mm_cvttps_epi32(q));
                out[i] = (A << 24) | (static_cast<uint32_t>(c[0]) << 16) | (static_cast<uint32_t>(c[1]) << 8) |
                         static_cast<uint32_t>(c[2]);
#else
                auto ch = [&](float v) { return static_cast<uint32_t>(std::clamp(v / a, 0.f, 1.f) * 255 + 0.5f); };
                out[i] = (A << 24) | (ch(p[0]) << 16) | (ch(p[1]) << 8) | ch(p[2]);
#endif
            }
            least[y] = rowLeast;
        }
    });
    if (opaque) *opaque = !out.empty() && *std::min_element(least.begin(), least.end()) == 255;
    return out;
}

// Joins the boxes of all primitives in local units, with half the stroke width added on every side
// of shapes. Text and images count with their given box, since strokes do not apply to them.
Rect drawingBounds(const Drawing& d) {
    Rect r;
    for (const Primitive& p : d.prims) {
        Rect b = primBox(p);
        if (p.kind != Primitive::Kind::Text && p.kind != Primitive::Kind::Image && p.stroke.width > 0) {
            double hw = p.stroke.width / 2;
            b = {b.x - hw, b.y - hw, b.w + 2 * hw, b.h + 2 * hw};
        }
        if (b.w <= 0 && b.h <= 0) continue;
        // A box that is flat in one direction, such as an unstroked horizontal line, gets a hair
        // of thickness so that it still counts in the union.
        if (b.w <= 0) b.w = 1e-6;
        if (b.h <= 0) b.h = 1e-6;
        if (r.empty()) r = b;
        else {
            double x0 = std::min(r.x, b.x), y0 = std::min(r.y, b.y);
            double x1 = std::max(r.right(), b.right()), y1 = std::max(r.bottom(), b.bottom());
            r = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return r;
}

namespace {

// The lines of a text block rendered by SDL_ttf, placed in the canvas: the surfaces are owned.
class TextLines {
public:
    TextLines() = default;
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;
    // Needed because rasterise keeps these in a vector that moves its elements as it grows. The
    // source is left empty, so each surface is freed once; copying is disabled for the same
    // reason.
    TextLines(TextLines&& o) noexcept : lines(std::move(o.lines)) { o.lines.clear(); }
    ~TextLines() {
        for (Placed& l : lines) SDL_FreeSurface(l.s);
    }
    std::vector<Placed> lines;
};

TextLines layoutText(const Canvas& cv, const Env& env, const std::string& text, const Rect& box, double size,
                     bool bold, Color color, Align align) {
    TextLines out;
    if (text.empty() || !env.fonts) return out;
    // The font size follows the vertical scale: size 20 at sy = 1.5 opens a font of 30 pixels. Any
    // difference in the horizontal scale is made up by stretching the rendered line.
    int px = std::max(1, static_cast<int>(std::lround(size * cv.sy)));
    TTF_Font* font = env.fonts->get(px, bold);
    if (!font) return out;
    double stretch = cv.sx / cv.sy;  // the stage may be stretched unevenly
    // Lines are measured before stretching, hence sy and not sx. A box 104 wide at sy = 1.5 wraps
    // at 150 font pixels; with sx = 3 the stretch of 2 turns that into 300, exactly the 100 usable
    // units.
    int wrapW = static_cast<int>((box.w - 2 * kTextGutter) * cv.sy);
    auto lines = wrapLines(font, text, std::max(wrapW, 1));
    int skip = TTF_FontLineSkip(font);
    Rect clip{cv.toX(box.x), cv.toY(box.y), box.w * cv.sx, box.h * cv.sy};
    RGBA tint = toRGBA(color);
    double y = cv.toY(box.y + kTextGutter);
    for (const std::string& line : lines) {
        if (!line.empty()) {
            // Rendered in white because just the alpha is used; the colour is applied as a tint
            // while compositing, and its alpha is passed separately as the image's alpha.
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                s = conv;
            }
            if (s) {
                double w = s->w * stretch;
                double x;
                if (align == Align::Left) x = cv.toX(box.x + kTextGutter);
                else if (align == Align::Right) x = cv.toX(box.right() - kTextGutter) - w;
                else x = cv.toX(box.x + box.w / 2) - w / 2;
                // Whole positions let an unstretched line take the exact copy path in
                // compositeImage instead of being blurred by interpolation.
                x = std::round(x);
                out.lines.push_back({s, x, std::round(y), w, static_cast<double>(s->h), tint.a, clip, true, tint});
            }
        }
        // Empty lines and lines that failed to render advance too, so the text below keeps its
        // place.
        y += skip;
    }
    return out;
}

// Holds a surface locked while its pixels are read.
class Locked {
public:
    explicit Locked(SDL_Surface* s) : s_(s) { SDL_LockSurface(s_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() { SDL_UnlockSurface(s_); }

private:
    SDL_Surface* s_;
};

}  // namespace

void paintText(Canvas& cv, const Env& env, const std::string& text, const Rect& box, double size, bool bold,
               Color color, Align align) {
    TextLines t = layoutText(cv, env, text, box, size, bold, color, align);
    for (const Placed& line : t.lines) {
        Locked lock(line.s);
        line.composite(cv, 0, cv.h);
    }
}

// Maps points by x' = a*x + c*y and y' = b*x + dd*y, without translation; the canvas origin tells
// where the result lies in that mapped space. within is in mapped space too. An empty canvas comes
// back for a matrix that flattens the drawing, for nothing visible, or for a result larger than
// maxSide, which is not scaled down here.
Canvas rasteriseRotated(const Drawing& d, double a, double b, double c, double dd, int maxSide,
                        const Rect* within) {
    Rect lb = drawingBounds(d);
    double det = a * dd - b * c;
    if (lb.w <= 0 || lb.h <= 0 || det == 0) return {};
    auto map = [&](Point p) { return Point{a * p.x + c * p.y, b * p.x + dd * p.y}; };
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // A linear map takes the box to a parallelogram, so the extremes of its four corners bound the
    // whole drawing.
    for (Point q : {Point{lb.x, lb.y}, Point{lb.right(), lb.y}, Point{lb.x, lb.bottom()}, Point{lb.right(), lb.bottom()}}) {
        Point m = map(q);
        x0 = std::min(x0, m.x), y0 = std::min(y0, m.y), x1 = std::max(x1, m.x), y1 = std::max(y1, m.y);
    }
    if (within) {
        x0 = std::max(x0, within->x), y0 = std::max(y0, within->y);
        x1 = std::min(x1, within->right()), y1 = std::min(y1, within->bottom());
        if (x1 <= x0 || y1 <= y0) return {};
    }
    if (x1 - x0 > maxSide || y1 - y0 > maxSide) return {};
    // A margin of one pixel on each side leaves room for soft edges, and starting on a whole pixel
    // keeps the canvas on the output's grid.
    double px0 = std::floor(x0) - 1, py0 = std::floor(y0) - 1;
    Canvas cv(static_cast<int>(std::ceil(x1) + 1 - px0), static_cast<int>(std::ceil(y1) + 1 - py0), px0, py0, 1, 1);
    // The determinant is the factor by which areas grow, so its root is the mean length scale. It
    // sets the curve detail and the stroke width: a matrix that doubles both axes has determinant
    // 4 and scale 2.
    double scale = std::sqrt(std::abs(det));
    for (const Primitive& p : d.prims) {
        Contour local = outline(p, scale);
        if (local.empty()) continue;
        Contour pix;
        for (Point q : local) {
            Point m = map(q);
            pix.push_back({m.x - px0, m.y - py0});
        }
        if (p.kind != Primitive::Kind::Line && p.fill.kind != Fill::Kind::None) {
            Paint paint = makePaint(p.fill, primBox(p));
            // The inverse of the matrix, so that each canvas pixel is taken back to local units,
            // where the gradient box lies. The gradient thus turns with the shape.
            paint.ia = dd / det, paint.ib = -b / det, paint.ic = -c / det, paint.id = a / det;
            fillContours(cv, {pix}, paint);
        }
        if (p.stroke.width > 0)
            fillContours(cv, strokeContours(pix, p.kind != Primitive::Kind::Line, p.stroke.width / 2 * scale),
                         solid(p.stroke.color));
    }
    return cv;
}

// within is in the drawing's own units here and cuts the area to paint. When the result would
// exceed maxSide the scale is lowered, so callers have to read sx and sy from the returned canvas
// rather than assume the ones they passed.
Canvas rasterise(const Drawing& d, double sx, double sy, const Env& env, int maxSide, const Rect* within) {
    Rect b = drawingBounds(d);
    if (within) b = b.intersected(*within);
    if (b.w <= 0 || b.h <= 0) return {};
    // The 4 extra pixels cover the margin and the rounding outwards. If big is twice maxSide, both
    // scales are halved, which keeps the proportions.
    double big = std::max(b.w * sx, b.h * sy) + 4;
    if (big > maxSide) {
        double k = maxSide / big;
        sx *= k, sy *= k;
    }
    double px0 = std::floor(b.x * sx) - 1, py0 = std::floor(b.y * sy) - 1;
    double px1 = std::ceil(b.right() * sx) + 1, py1 = std::ceil(b.bottom() * sy) + 1;
    // The origin goes back to local units by dividing by the final scale, so local positions land
    // on the same pixel grid as the whole-pixel corner px0, py0.
    Canvas cv(static_cast<int>(px1 - px0), static_cast<int>(py1 - py0), px0 / sx, py0 / sy, sx, sy);
    double pxScale = std::max(sx, sy);
    auto toPx = [&](Contour c) {
        for (Point& p : c) p = {cv.toX(p.x), cv.toY(p.y)};
        return c;
    };
    Rect whole{0, 0, static_cast<double>(cv.w), static_cast<double>(cv.h)};

    // First what each primitive paints, in order: shapes to fill and images to composite (text
    // rendered here, as SDL_ttf is not to be used from several threads); then the painting, a
    // large canvas in bands of rows side by side.
    struct Step {
        EdgeList shape;
        Paint paint;
        Placed image;  // instead of the shape when set
    };
    std::vector<Step> steps;
    // Owns the text surfaces that steps refer to, so it must live until painting is over. Growth
    // of the vector is harmless, as steps hold the surface pointers and not references to the
    // lines.
    std::vector<TextLines> texts;
    for (const Primitive& p : d.prims) {
        if (p.kind == Primitive::Kind::Text) {
            texts.push_back(
                layoutText(cv, env, p.text, {p.x, p.y, p.w, p.h}, p.fontSize, p.bold, p.textColor, p.align));
            for (const Placed& line : texts.back().lines) steps.push_back({{}, {}, line});
            continue;
        }
        if (p.kind == Primitive::Kind::Image) {
            SDL_Surface* s = env.image ? env.image(p.image) : nullptr;
            // Pixels are read as 32-bit ARGB words, so a missing image or one in another format is
            // left out. The surface is not freed here.
            if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888)
                steps.push_back({{}, {}, {s, std::round(cv.toX(p.x)), std::round(cv.toY(p.y)), std::round(p.w * sx),
                                          std::round(p.h * sy), 1.f, whole}});
            continue;
        }
        Contour local = outline(p, pxScale);
        if (local.empty()) continue;
        Contour pix = toPx(local);
        if (p.kind != Primitive::Kind::Line && p.fill.kind != Fill::Kind::None)
            steps.push_back({edgesOf(cv, {pix}), makePaint(p.fill, primBox(p)), {}});
        if (p.stroke.width > 0) {
            // Strokes are built in pixels so that uneven scales keep an even line.
            double hw = p.stroke.width / 2 * std::sqrt(sx * sy);
            auto stroke = strokeContours(pix, p.kind != Primitive::Kind::Line, hw);
            steps.push_back({edgesOf(cv, stroke), solid(p.stroke.color), {}});
        }
    }
    // Declared after texts so that it is destroyed first: surfaces are unlocked before TextLines
    // frees them. All locking happens on this thread, before any band starts reading.
    std::vector<std::unique_ptr<Locked>> locks;
    for (const Step& st : steps)
        if (st.image.s) locks.push_back(std::make_unique<Locked>(st.image.s));
    byBands(cv, [&](int rowBegin, int rowEnd) {
        // Every band runs the full list in drawing order, so later primitives cover earlier ones
        // just as they would in a single pass.
        for (const Step& st : steps) {
            if (st.image.s) st.image.composite(cv, rowBegin, rowEnd);
            else fillRows(cv, st.shape, st.paint, rowBegin, rowEnd);
        }
    });
    return cv;
}

// Blurs the image's alpha and returns it in one flat colour, with straight alpha and the same
// size. Nothing is painted outside w by h, so the input needs a transparent margin wide enough for
// the glow. argb must hold w * h pixels.
std::vector<uint32_t> glow(const std::vector<uint32_t>& argb, int w, int h, double radiusPx, double strength,
                           Color color) {
    std::vector<float> a(static_cast<size_t>(w) * h), tmp(a.size());
    for (size_t i = 0; i < a.size(); ++i) a[i] = ((argb[i] >> 24) & 255) / 255.f;
    // Three box passes approximate a Gaussian whose spread is about the radius.
    int r = std::max(1, static_cast<int>(std::lround(radiusPx / 3)));
    // Averages windows of 2r + 1 pixels along rows or columns. A radius of 12 gives r = 4 and
    // windows of 9. The sum slides along, adding one pixel and dropping one, so the cost does not
    // grow with the radius.
    auto pass = [&](std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        int n = horizontal ? w : h, lines = horizontal ? h : w;
        size_t step = horizontal ? 1 : static_cast<size_t>(w);
        for (int l = 0; l < lines; ++l) {
            size_t base = horizontal ? static_cast<size_t>(l) * w : static_cast<size_t>(l);
            float sum = 0;
            for (int i = -r; i <= r; ++i)
                if (i >= 0 && i < n) sum += src[base + i * step];
            for (int i = 0; i < n; ++i) {
                // The divisor stays the full window width near the borders, so pixels beyond the
                // image count as transparent and the glow fades there.
                dst[base + i * step] = sum / (2 * r + 1);
                int add = i + r + 1, drop = i - r;
                if (add < n) sum += src[base + add * step];
                if (drop >= 0) sum -= src[base + drop * step];
            }
        }
    };
    // Each round ends with the result back in a, which is the buffer read below.
    for (int k = 0; k < 3; ++k) {
        pass(a, tmp, true);
        pass(tmp, a, false);
    }
    std::vector<uint32_t> out(a.size());
    uint32_t rgb = (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
    for (size_t i = 0; i < a.size(); ++i) {
        // Strength is capped before the colour's alpha is applied, so a strong glow grows more
        // solid but never exceeds the alpha of its colour: 0.3 at strength 2 gives 0.6, and 0.8
        // gives 1.
        float v = std::min(1.f, a[i] * static_cast<float>(strength)) * (color.a / 255.f);
        out[i] = (static_cast<uint32_t>(v * 255 + 0.5f) << 24) | rgb;
    }
    return out;
}

}  // namespace display::raster
