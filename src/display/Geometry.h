#pragma once
// Plain 2D geometry used by the display tree: points, axis-aligned rectangles and affine matrices.

namespace display {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool intersects(const Rect& o) const;
    // Smallest rectangle holding both; an empty rectangle does not count.
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg);
    Point apply(Point p) const;
    Rect applyRect(const Rect& r) const;  // bounding box of the transformed rectangle
    Matrix operator*(const Matrix& inner) const;  // this applied after inner
    Matrix inverted() const;
};

}  // namespace display
