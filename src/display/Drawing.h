#pragma once
// Vector drawings: the artwork of a Shape. Content files describe them; the renderer rasterises
// them once and caches the result, the hit test asks them whether a point is painted.
#include <cstdint>
#include <string>
#include <vector>

#include "display/Geometry.h"

namespace display {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Fill {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color c1;           // solid colour, or gradient start
    Color c2;           // gradient end
    double angle = 90;  // linear gradients: direction in degrees, 90 = top to bottom
};

struct Stroke {
    Color color;
    double width = 0;  // 0 = no outline
};

enum class Align { Left, Center, Right };

struct Primitive {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Image };
    Kind kind = Kind::Rect;
    // Rect, RoundRect, Text, Image: box x, y, w, h. Ellipse: centre x, y and radii w (rx), h (ry).
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;          // RoundRect corner radius
    std::vector<Point> points;  // Polygon (closed) and Line (open polyline)
    Fill fill;
    Stroke stroke;
    // Text
    std::string text;
    double fontSize = 16;
    bool bold = false;
    Color textColor{255, 255, 255, 255};
    Align align = Align::Left;
    // Image: a PNG path relative to the content folder
    std::string image;
};

struct Drawing {
    std::vector<Primitive> prims;

    // Bounds in the drawing's own coordinates (strokes included).
    Rect bounds() const;
    // True when the point lies on a painted part (fill, stroke, text box or image box).
    bool hit(double lx, double ly) const;
};

}  // namespace display
