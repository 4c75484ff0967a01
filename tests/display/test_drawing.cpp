// Bounds and hit tests of drawing primitives, and the matrices behind transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "display/Drawing.h"
#include "display/Geometry.h"

using namespace display;

namespace {

// Builds primitives by hand and checks where they are hit and what area they cover, then tests the
// matrix and rectangle arithmetic on its own. prim fills in the common fields, and a case adds
// what its shape needs, such as points or a corner radius. A shape is hit only where its fill or
// stroke paints; text is the exception and is hit by its box.
Primitive prim(Primitive::Kind k, double x, double y, double w, double h, bool filled, double stroke = 0) {
    Primitive p;
    p.kind = k;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    if (filled) p.fill.kind = Fill::Kind::Solid;
    p.stroke.width = stroke;
    return p;
}

TEST(DrawingHit, PrimitiveCases) {
    Primitive round = prim(Primitive::Kind::RoundRect, 0, 0, 100, 50, true);
    // The corner's circle is centred on (20, 20), and (2, 2) lies about 25.5 from it, beyond the
    // radius, so the point falls in the cut corner.
    round.radius = 20;
    Primitive outline = prim(Primitive::Kind::Rect, 0, 0, 100, 100, false, 4);
    // An ellipse's x and y are its centre and w and h its radii, so this ring crosses x = 90.
    Primitive ring = prim(Primitive::Kind::Ellipse, 50, 50, 40, 40, false, 6);
    Primitive tri = prim(Primitive::Kind::Polygon, 0, 0, 0, 0, true);
    tri.points = {{0, 0}, {100, 0}, {0, 100}};
    Primitive line = prim(Primitive::Kind::Line, 0, 0, 0, 0, false, 10);
    // Joining the last point to the first would draw a line straight through (50, 50), so a miss
    // there shows that the polyline stays open.
    line.points = {{0, 0}, {100, 0}, {100, 100}};
    Primitive text = prim(Primitive::Kind::Text, 10, 10, 50, 20, false);
    Primitive unpainted = prim(Primitive::Kind::Rect, 0, 0, 100, 100, false);
    struct Case {
        const char* what;
        Primitive p;
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        {"round rect middle", round, 50, 25, true},
        {"round rect cut corner", round, 2, 2, false},
        {"round rect straight edge", round, 50, 1, true},
        {"outline on the edge", outline, 1, 50, true},
        {"outline hollow inside", outline, 50, 50, false},
        {"ring on its line", ring, 90, 50, true},
        {"ring centre", ring, 50, 50, false},
        {"triangle inside", tri, 20, 20, true},
        {"triangle beyond its diagonal", tri, 70, 70, false},
        {"polyline near a segment", line, 100, 60, true},
        {"polyline not closed", line, 50, 50, false},
        {"text by its box", text, 55, 25, true},
        {"text outside its box", text, 65, 25, false},
        {"nothing painted", unpainted, 50, 50, false},
    };
    for (const Case& c : cases) {
        Drawing d;
        d.prims.push_back(c.p);
        EXPECT_EQ(d.hit(c.x, c.y), c.hit) << c.what;
    }
}

TEST(DrawingBounds, UnionWithStrokesAndEllipseRadii) {
    Drawing d;
    d.prims.push_back(prim(Primitive::Kind::Ellipse, 100, 100, 30, 10, true));
    d.prims.push_back(prim(Primitive::Kind::Rect, 0, 0, 10, 10, false, 4));
    // The ellipse spans 70 to 130 by 90 to 110. Half of the rectangle's stroke of 4 lies outside
    // it, which moves the top left to -2.
    Rect b = d.bounds();
    EXPECT_EQ(b.x, -2);
    EXPECT_EQ(b.y, -2);
    EXPECT_EQ(b.right(), 130);
    EXPECT_EQ(b.bottom(), 110);
    EXPECT_TRUE(Drawing{}.bounds().empty());
}

TEST(Matrix, TransformInverseAndRectBounds) {
    Matrix m = Matrix::fromTransform(10, 20, 2, 3, 90);
    // Scaling comes first and gives (2, 3), the quarter turn makes it (-3, 2), and the move ends
    // at (7, 22).
    Point p = m.apply({1, 1});
    EXPECT_NEAR(p.x, 10 - 3, 1e-9);
    EXPECT_NEAR(p.y, 20 + 2, 1e-9);
    Point back = m.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 1, 1e-9);
    Matrix outer = Matrix::fromTransform(100, 0, 1, 1, 0);
    // The right-hand matrix applies first: m takes the point to x 7, then outer adds 100.
    Point q = (outer * m).apply({1, 1});
    EXPECT_NEAR(q.x, 107, 1e-9);
    Rect r = Matrix::fromTransform(0, 0, 1, 1, 45).applyRect({0, 0, 10, 10});
    EXPECT_NEAR(r.w, 10 * std::sqrt(2.0), 1e-9);
    Point none = Matrix::fromTransform(0, 0, 0, 1, 0).inverted().apply({5, 5});
    EXPECT_FALSE(Rect({-1000, -1000, 2000, 2000}).contains(none.x, none.y));  // a collapsed object hits nothing
}

TEST(RectOps, EmptyRectanglesDoNotCount) {
    Rect a{0, 0, 10, 10}, b{5, 5, 10, 10}, e{};
    EXPECT_TRUE(a.intersects(b));
    EXPECT_FALSE(a.intersects(e));
    Rect u = a.united(e);
    EXPECT_EQ(u.w, 10);
    Rect i = a.intersected(b);
    EXPECT_EQ(i.x, 5);
    EXPECT_EQ(i.w, 5);
    EXPECT_TRUE(a.intersected({20, 20, 5, 5}).empty());
}

}  // namespace
