/*
 * Animates position, scale and rotation of display objects over game time. tween::to() and
 * tween::along() record the start values and hand the record to one shared driver, which registers
 * itself with the runtime on first use. The runtime then calls step() in each frame, which writes
 * eased values to the objects, and at the end the exact end values before the completion runs. An
 * object has at most one tween: a new one replaces the old.
 */
#include "display/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "display/Runtime.h"

namespace display {

namespace {

struct TweenRec {
    std::weak_ptr<DisplayObject> obj;
    // Identifies the object by address for lookups and is not dereferenced; access goes through
    // the weak pointer, so a tween does not keep its object alive.
    const DisplayObject* raw = nullptr;
    double start = 0;
    double duration = 0;  // ms
    Ease ease = kDefaultEase;
    double x0 = 0, y0 = 0, sx0 = 1, sy0 = 1, r0 = 0;
    TweenTo end;
    std::vector<Point> path;  // along: start, controls..., end
    TweenDone done;
    bool dead = false;
};

// Position on a chain of quadratic Bezier segments: the midpoints between consecutive
// control points are the joints, so the curve is smooth and ends at the last point.
Point chainAt(const std::vector<Point>& p, double t) {
    size_t nc = p.size() - 2;  // control points
    if (nc == 0) return {p[0].x + (p[1].x - p[0].x) * t, p[0].y + (p[1].y - p[0].y) * t};
    double seg = std::clamp(t, 0.0, 1.0) * static_cast<double>(nc);
    // At t = 1 seg equals nc, one past the last segment; the limit keeps it on the last one with u
    // = 1, which is the end point.
    size_t i = std::min(static_cast<size_t>(seg), nc - 1);
    double u = seg - static_cast<double>(i);
    const Point& c = p[i + 1];
    Point a = i == 0 ? p[0] : Point{(p[i].x + c.x) / 2, (p[i].y + c.y) / 2};
    Point b = i + 1 == nc ? p.back() : Point{(c.x + p[i + 2].x) / 2, (c.y + p[i + 2].y) / 2};
    double v = 1 - u;
    return {v * v * a.x + 2 * v * u * c.x + u * u * b.x, v * v * a.y + 2 * v * u * c.y + u * u * b.y};
}

class Driver : public Runtime::TweenDriver {
public:
    std::vector<std::shared_ptr<TweenRec>> live;
    std::vector<std::shared_ptr<TweenRec>> scratch;

    void ensure() {
        if (!registered_) {
            Runtime::get().setTweenDriver(this);
            registered_ = true;
        }
    }

    void remove(const DisplayObject* o) {
        for (auto it = live.begin(); it != live.end(); ++it)
            if ((*it)->raw == o) {
                (*it)->dead = true;
                live.erase(it);
                return;
            }
    }

    void add(std::shared_ptr<TweenRec> t) {
        // The replaced tween leaves its object where it stands, and the new record has taken its
        // start values from there.
        remove(t->raw);
        live.push_back(std::move(t));
    }

    void clear() override {
        for (auto& t : live) t->dead = true;
        live.clear();
    }

    void step(double nowMs) override {
        if (live.empty()) return;
        // Completions may add or kill tweens, so the loop runs over a copy. A tween started by one
        // gets its first step in the next frame.
        scratch = live;
        for (const auto& t : scratch) {
            if (t->dead) continue;
            ObjPtr o = t->obj.lock();
            if (!o) {
                t->dead = true;
                eraseRec(t.get());
                continue;
            }
            // A zero duration counts as finished at the first step. Otherwise, with start 100,
            // duration 500 and now 225, p is 0.25; QuadOut turns that into 0.4375, so x going from
            // 0 to 80 stands at 35.
            double p = t->duration <= 0 ? 1.0 : (nowMs - t->start) / t->duration;
            if (p >= 1) {
                // Writes the end values themselves, so no rounding from the interpolation remains.
                setEnd(*t, *o);
                t->dead = true;
                eraseRec(t.get());  // gone before its completion, which may start a new one
                if (t->done) t->done(*o);
                continue;
            }
            apply(*t, *o, tween::ease(t->ease, std::max(0.0, p)));
        }
        scratch.clear();
    }

private:
    bool registered_ = false;

    // Matches the record rather than the object, so another tween of the same object would not be
    // removed by mistake.
    void eraseRec(const TweenRec* r) {
        for (auto it = live.begin(); it != live.end(); ++it)
            if (it->get() == r) {
                live.erase(it);
                return;
            }
    }

    // Only the properties the tween animates are written: code may set the others meanwhile.
    static void lerp(double& v, double a, const std::optional<double>& b, double k) {
        if (b) v = a + (*b - a) * k;
    }

    static void apply(const TweenRec& t, DisplayObject& o, double k) {
        if (!t.path.empty()) {
            // The eased value is the curve parameter, not a distance, so speed also depends on how
            // the points are spaced.
            Point q = chainAt(t.path, k);
            o.x = q.x;
            o.y = q.y;
        } else {
            lerp(o.x, t.x0, t.end.x, k);
            lerp(o.y, t.y0, t.end.y, k);
        }
        lerp(o.scaleX, t.sx0, t.end.scaleX, k);
        lerp(o.scaleY, t.sy0, t.end.scaleY, k);
        lerp(o.rotation, t.r0, t.end.rotation, k);
    }

    static void setEnd(const TweenRec& t, DisplayObject& o) {
        if (!t.path.empty()) {  // a path ends on its end point, given or kept from the start
            o.x = t.path.back().x;
            o.y = t.path.back().y;
        }
        if (t.end.x) o.x = *t.end.x;
        if (t.end.y) o.y = *t.end.y;
        if (t.end.scaleX) o.scaleX = *t.end.scaleX;
        if (t.end.scaleY) o.scaleY = *t.end.scaleY;
        if (t.end.rotation) o.rotation = *t.end.rotation;
    }
};

Driver& driver() {
    static Driver d;
    d.ensure();
    return d;
}

std::shared_ptr<TweenRec> makeRec(const ObjPtr& obj, double seconds, TweenTo end, Ease e, TweenDone done) {
    auto t = std::make_shared<TweenRec>();
    t->obj = obj;
    t->raw = obj.get();
    t->start = Runtime::get().now();
    // Negative times become 0, so such a tween ends at the next step rather than inside this call.
    t->duration = std::max(0.0, seconds) * 1000.0;
    t->ease = e;
    t->x0 = obj->x;
    t->y0 = obj->y;
    t->sx0 = obj->scaleX;
    t->sy0 = obj->scaleY;
    t->r0 = obj->rotation;
    t->end = end;
    t->done = std::move(done);
    return t;
}

}  // namespace

namespace tween {

// Each curve runs from 0 at t = 0 to 1 at t = 1. QuadInOut joins two halves at 0.5: t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double halfPi = 1.57079632679489661923;
    switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadIn: return t * t;
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::SineIn: return 1 - std::cos(t * halfPi);
    case Ease::SineOut: return std::sin(t * halfPi);
    }
    return t;
}

void to(const ObjPtr& obj, double seconds, TweenTo end, Ease e, TweenDone done) {
    if (!obj) return;
    driver().add(makeRec(obj, seconds, end, e, std::move(done)));
}

void along(const ObjPtr& obj, double seconds, TweenTo end, std::vector<Point> controls, Ease e, TweenDone done) {
    if (!obj) return;
    auto t = makeRec(obj, seconds, end, e, std::move(done));
    t->path.reserve(controls.size() + 2);
    t->path.push_back({obj->x, obj->y});
    for (const Point& c : controls) t->path.push_back(c);
    // A coordinate missing from end falls back to the start value, so the curve returns to it.
    // Without controls the path is a straight line.
    t->path.push_back({end.x.value_or(obj->x), end.y.value_or(obj->y)});
    driver().add(std::move(t));
}

// Stops the tween where it is, without jumping to the end or calling its completion.
void kill(const DisplayObject* obj) { driver().remove(obj); }

bool running(const DisplayObject* obj) {
    for (const auto& t : driver().live)
        if (t->raw == obj) return true;
    return false;
}

// A tween whose object is gone is still counted until the next step drops it.
size_t count() { return driver().live.size(); }

}  // namespace tween

}  // namespace display
