#pragma once
// Tweens of position, scale and rotation over game time. A new tween of an object replaces its
// running one (whose completion never runs). A finished tween sets its end values exactly and
// is gone before its completion runs; the completion gets the object.
#include <functional>
#include <optional>
#include <vector>

#include "display/DisplayObject.h"

namespace display {

enum class Ease { Linear, QuadOut, QuadIn, QuadInOut, SineIn, SineOut };
constexpr Ease kDefaultEase = Ease::QuadOut;

struct TweenTo {
    // Default member initialisers keep designated initialisers ({.x = 5.0}) warning-free.
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{};
};

using TweenDone = std::function<void(DisplayObject&)>;

namespace tween {
double ease(Ease e, double t);  // t in 0..1
void to(const ObjPtr& obj, double seconds, TweenTo end, Ease e = kDefaultEase, TweenDone done = {});
// x and y follow a quadratic Bezier chain through the control points to the end point.
void along(const ObjPtr& obj, double seconds, TweenTo end, std::vector<Point> controls,
           Ease e = kDefaultEase, TweenDone done = {});
void kill(const DisplayObject* obj);  // stops without completion
bool running(const DisplayObject* obj);
size_t count();
}  // namespace tween

}  // namespace display
