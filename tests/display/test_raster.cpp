// The rasteriser's coverage: shapes on fractional edges, upright and slanted, against the cover a
// pixel should get (the share of each of its eight sub-scanlines inside the shape, found here from
// the shape's own edges), and the hole of an outline left empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/RenderRaster.h"

using namespace display;

namespace {

constexpr int kSub = 8;  // sub-scanlines a pixel row

// Opaque white makes the alpha of a drawn pixel equal to its cover, so the tests can read cover
// straight from the alpha channel.
Primitive polygon(std::vector<Point> pts) {
    Primitive p;
    p.kind = Primitive::Kind::Polygon;
    p.points = std::move(pts);
    p.fill = {Fill::Kind::Solid, {255, 255, 255, 255}, {}, 90};
    return p;
}

// The cover of canvas pixel (px, py) by a convex polygon given in canvas pixels.
double expectedCover(const std::vector<Point>& pts, int px, int py) {
    double cover = 0;
    for (int s = 0; s < kSub; ++s) {
        // Sampled at the middle of each sub-scanline: row 10 is cut at 10.0625, 10.1875 and so on
        // to 10.9375.
        double sy = py + (s + 0.5) / kSub;
        // Starting with lo above hi marks a sub-scanline that no edge crosses; it then adds
        // nothing below.
        double lo = 1e300, hi = -1e300;
        for (size_t i = 0; i < pts.size(); ++i) {
            Point a = pts[i], b = pts[(i + 1) % pts.size()];
            // Level edges are skipped, as they would divide by zero in the next step. The
            // half-open range counts a corner lying exactly on sy for one of two edges running
            // through it, not both.
            if (a.y == b.y || sy < std::min(a.y, b.y) || sy >= std::max(a.y, b.y)) continue;
            double x = a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y);
            // The outermost crossings bound a single span, which holds only for convex shapes; a
            // notch would be counted as filled.
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        // The overlap of the span with the pixel's own width: a span from 5.25 to 105.6 gives
        // pixel 5 a share of 0.75 / 8 and pixel 105 a share of 0.6 / 8. Pixels beside the span
        // come out negative and are raised to 0.
        if (hi > lo) cover += std::max(0.0, std::min(hi, px + 1.0) - std::max(lo, double(px))) / kSub;
    }
    return std::min(cover, 1.0);
}

// Four floats a pixel, row by row, alpha last. There is no bounds check, so x and y must lie on
// the canvas.
float alphaAt(const raster::Canvas& cv, int x, int y) { return cv.px[(static_cast<size_t>(y) * cv.w + x) * 4 + 3]; }

struct ShapeCase {
    const char* what;
    std::vector<Point> points;  // convex, local units
};

TEST(Raster, EveryPixelGetsTheCoverOfItsSubScanlines) {
    const ShapeCase cases[] = {
        {"a rectangle on fractional edges, many pixels wide", {{5.25, 10.3}, {105.6, 10.3}, {105.6, 20.55}, {5.25, 20.55}}},
        {"a tall thin upright bar", {{40.5, 2.2}, {41.25, 2.2}, {41.25, 60.9}, {40.5, 60.9}}},
        {"a parallelogram with slanted sides", {{10, 5}, {90, 5}, {110, 45.5}, {30, 45.5}}},
        {"a triangle whose corners end inside rows", {{3, 3.4}, {70, 30.7}, {20, 50.15}}},
        {"a diamond, every edge slanted", {{50, 0.5}, {99.5, 25}, {50, 49.5}, {0.5, 25}}},
        {"a rectangle with one slanted side", {{2, 2}, {60, 2}, {64, 40.4}, {2, 40.4}}},
    };
    raster::Env env;
    for (const ShapeCase& c : cases) {
        Drawing d;
        d.prims.push_back(polygon(c.points));
        raster::Canvas cv = raster::rasterise(d, 1, 1, env);
        // An empty canvas would skip the pixel loops and pass unnoticed.
        ASSERT_GT(cv.w, 0) << c.what;
        std::vector<Point> pix;
        // The canvas has its own origin, so the corners are moved into its pixels before covers
        // are compared.
        for (Point p : c.points) pix.push_back({cv.toX(p.x), cv.toY(p.y)});
        int wrong = 0;
        for (int y = 0; y < cv.h; ++y)
            for (int x = 0; x < cv.w; ++x) {
                double want = expectedCover(pix, x, y);
                float got = alphaAt(cv, x, y);
                if (std::abs(got - want) > 1e-4) {
                    if (++wrong <= 3)
                        ADD_FAILURE() << c.what << ": pixel (" << x << ", " << y << ") has cover " << got
                                      << ", expected " << want;
                }
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

TEST(Raster, AnOutlineLeavesItsInsideEmpty) {
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.x = 10, p.y = 10, p.w = 150, p.h = 40;
    // Centred on the edge, a width of 4 covers x 8 to 12 on the left and 158 to 162 on the right,
    // so 12.5 to 157.5 must stay empty.
    p.stroke = {{255, 255, 255, 255}, 4};
    Drawing d;
    d.prims.push_back(p);
    raster::Env env;
    raster::Canvas cv = raster::rasterise(d, 1, 1, env);
    auto px = [&](double lx) { return static_cast<int>(std::floor(cv.toX(lx))); };
    auto py = [&](double ly) { return static_cast<int>(std::floor(cv.toY(ly))); };
    for (double ly : {20.5, 30.5, 40.5}) {
        int y = py(ly);
        EXPECT_FLOAT_EQ(alphaAt(cv, px(9.5), y), 1) << "the left side at " << ly;
        EXPECT_FLOAT_EQ(alphaAt(cv, px(160.5), y), 1) << "the right side at " << ly;
        EXPECT_FLOAT_EQ(alphaAt(cv, px(6.5), y), 0) << "left of the outline at " << ly;
        for (int x = px(12.5); x <= px(157.5); ++x) {
            ASSERT_EQ(alphaAt(cv, x, y), 0) << "inside the outline at pixel " << x << ", row " << ly;
        }
    }
    EXPECT_FLOAT_EQ(alphaAt(cv, px(80.5), py(9.5)), 1) << "the top side";
}

}  // namespace
