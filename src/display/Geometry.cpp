/*
 * Does the arithmetic behind placing and overlapping boxes. A placement becomes a matrix in
 * fromTransform, operator* chains matrices, apply and applyRect carry points and boxes through
 * them, and inverted gives the way back. Nothing here changes its operands, and an empty rectangle
 * counts as covering nothing.
 */
#include "display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace display {

bool Rect::intersects(const Rect& o) const {
    // Tested first because a zero-width box inside another would pass the strict comparisons
    // below.
    if (empty() || o.empty()) return false;
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
}

Rect Rect::united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Boxes that only touch also end here, giving a rectangle with zero position and size.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    Matrix m;
    // Keeps b and c exactly 0, which applyRect needs for its two-corner path.
    if (rotationDeg == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        double r = rotationDeg * 3.14159265358979323846 / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        m.a = scaleX * cs;
        m.b = scaleX * sn;
        m.c = -scaleY * sn;
        m.d = scaleY * cs;
    }
    m.tx = x;
    m.ty = y;
    return m;
}

Point Matrix::apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

Rect Matrix::applyRect(const Rect& r) const {
    if (r.empty()) return {};
    if (b == 0 && c == 0) {  // no rotation or skew: two corners are enough
        double x0 = a * r.x + tx, x1 = a * r.right() + tx;
        double y0 = d * r.y + ty, y1 = d * r.bottom() + ty;
        // A negative scale swaps the corners: a = -2 takes 1..4 to -2..-8, so the left is -8 and
        // the width 6.
        return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    }
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

Matrix Matrix::operator*(const Matrix& i) const {
    Matrix r;
    r.a = a * i.a + c * i.b;
    r.b = b * i.a + d * i.b;
    r.c = a * i.c + c * i.d;
    r.d = b * i.c + d * i.d;
    // The inner offset is scaled and rotated by this matrix before its own offset is added.
    r.tx = a * i.tx + c * i.ty + tx;
    r.ty = b * i.tx + d * i.ty + ty;
    return r;
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    Matrix r;
    if (det == 0) {
        // A collapsed object covers no area: map every point nowhere.
        double nan = std::numeric_limits<double>::quiet_NaN();
        r.a = r.b = r.c = r.d = 0;
        // NaN makes every comparison in Rect::contains false.
        r.tx = r.ty = nan;
        return r;
    }
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Needs the inverse a to d set above: scale 2 with tx 10 gives r.a 0.5 and r.tx -5, so 10 maps
    // back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace display
