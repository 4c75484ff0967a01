/*
 * Answers two geometric questions about a drawing in its own local coordinates: the box that
 * encloses its painted primitives, and whether a point lands on one of them. Both queries walk the
 * primitive list afresh on each call and keep no state. The hit path picks a test by primitive
 * kind, trying the fill first and then a stroke band centred on the outline, half its width on
 * either side.
 */
#include "display/Drawing.h"

#include <algorithm>
#include <cmath>

namespace display {

namespace {

Rect boxOf(const Primitive& p) {
    switch (p.kind) {
    case Primitive::Kind::Ellipse:
        // For an ellipse x, y is the centre and w, h are radii, so centre (50, 40) with radii 20
        // and 10 gives the box {30, 30, 40, 20}.
        return {p.x - p.w, p.y - p.h, 2 * p.w, 2 * p.h};
    case Primitive::Kind::Polygon:
    case Primitive::Kind::Line: {
        if (p.points.empty()) return {};
        double l = p.points[0].x, t = p.points[0].y, r = l, b = t;
        for (const Point& q : p.points) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            r = std::max(r, q.x);
            b = std::max(b, q.y);
        }
        return {l, t, r - l, b - t};
    }
    default:
        return {p.x, p.y, p.w, p.h};
    }
}

Rect outset(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

bool inRoundRect(double px, double py, double x, double y, double w, double h, double rad) {
    if (w <= 0 || h <= 0) return false;
    if (px < x || px > x + w || py < y || py > y + h) return false;
    // The early return for non-positive sizes keeps the upper limit positive, as std::clamp needs.
    // A radius of 30 on a 100 by 40 box becomes 20.
    rad = std::clamp(rad, 0.0, std::min(w, h) / 2);
    if (rad <= 0) return true;
    // Nearest point of the inner rectangle whose corners are the arcs' centres.
    double cx = std::clamp(px, x + rad, x + w - rad);
    double cy = std::clamp(py, y + rad, y + h - rad);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= rad * rad;
}

bool inEllipse(double px, double py, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return false;
    double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

bool inPolygon(double px, double py, const std::vector<Point>& pts) {
    bool in = false;
    size_t n = pts.size();
    // With no points, n - 1 wraps around, but the loop body never runs and the result is false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Even-odd rule: each edge crossed to the right of the point flips the result. Comparing
        // the two ends with the same strict > counts a shared vertex consistently and rules out
        // horizontal edges, so the division never sees zero.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double segDist2(double px, double py, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Clamping t keeps the nearest point on the segment: from (13, 4) to (0,0)-(10,0), t is 1.3,
    // becomes 1, and the squared distance is 25. A zero-length segment measures to a.
    double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    double qx = a.x + t * dx - px, qy = a.y + t * dy - py;
    return qx * qx + qy * qy;
}

bool nearPolyline(double px, double py, const std::vector<Point>& pts, bool closed, double half) {
    if (pts.empty() || half <= 0) return false;
    double h2 = half * half;
    if (pts.size() == 1) return segDist2(px, py, pts[0], pts[0]) <= h2;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (segDist2(px, py, pts[i], pts[i + 1]) <= h2) return true;
    return closed && segDist2(px, py, pts.back(), pts.front()) <= h2;
}

bool primHit(const Primitive& p, double x, double y) {
    bool filled = p.fill.kind != Fill::Kind::None;
    double half = p.stroke.width > 0 ? p.stroke.width / 2 : 0;
    switch (p.kind) {
    case Primitive::Kind::Text:
    case Primitive::Kind::Image:
        // Text and images take hits over their whole box, whatever their fill or stroke.
        return Rect{p.x, p.y, p.w, p.h}.contains(x, y);
    case Primitive::Kind::Rect:
        if (filled && Rect{p.x, p.y, p.w, p.h}.contains(x, y)) return true;
        if (half > 0) {
            Rect outer = outset({p.x, p.y, p.w, p.h}, half);
            Rect inner = outset({p.x, p.y, p.w, p.h}, -half);
            return outer.contains(x, y) && !inner.contains(x, y);
        }
        return false;
    case Primitive::Kind::RoundRect:
        if (filled && inRoundRect(x, y, p.x, p.y, p.w, p.h, p.radius)) return true;
        // The stroke is a ring: inside the grown shape but outside the shrunken one. When the
        // stroke is thick enough to leave no inner size, the inner test is false and the whole
        // outer shape hits.
        if (half > 0)
            return inRoundRect(x, y, p.x - half, p.y - half, p.w + 2 * half, p.h + 2 * half, p.radius + half) &&
                   !inRoundRect(x, y, p.x + half, p.y + half, p.w - 2 * half, p.h - 2 * half, p.radius - half);
        return false;
    case Primitive::Kind::Ellipse:
        if (filled && inEllipse(x, y, p.x, p.y, p.w, p.h)) return true;
        if (half > 0)
            return inEllipse(x, y, p.x, p.y, p.w + half, p.h + half) &&
                   !inEllipse(x, y, p.x, p.y, p.w - half, p.h - half);
        return false;
    case Primitive::Kind::Polygon:
        if (filled && p.points.size() >= 3 && inPolygon(x, y, p.points)) return true;
        return nearPolyline(x, y, p.points, true, half);
    case Primitive::Kind::Line:
        return nearPolyline(x, y, p.points, false, half);
    }
    return false;
}

}  // namespace

Rect Drawing::bounds() const {
    Rect r;
    for (const Primitive& p : prims) {
        Rect b = boxOf(p);
        bool painted = p.kind == Primitive::Kind::Text || p.kind == Primitive::Kind::Image ||
                       p.fill.kind != Fill::Kind::None || p.stroke.width > 0;
        // Unpainted primitives must not enlarge the bounds.
        if (!painted) continue;
        if (p.stroke.width > 0 && p.kind != Primitive::Kind::Text && p.kind != Primitive::Kind::Image)
            b = outset(b, p.stroke.width / 2);
        r = r.united(b);
    }
    return r;
}

bool Drawing::hit(double lx, double ly) const {
    for (const Primitive& p : prims)
        if (primHit(p, lx, ly)) return true;
    return false;
}

}  // namespace display
