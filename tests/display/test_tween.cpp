// Tweens of position, scale and rotation over game time.
#include "TestScene.h"

#include <cmath>

using namespace fdtest;

namespace {

// Starts tweens on objects that are on no stage, moves game time forward and checks the properties
// on the way and at the end. Durations are in seconds but advance() takes milliseconds, so a tween
// of 0.5 needs advance(500) to finish. An object has at most one tween: a new one replaces it,
// kill() and reset() drop it, and a finished one is removed before its completion callback runs.
class Tweens : public RuntimeTest {};

TEST_F(Tweens, EndValuesAreExactAndTheTweenIsGoneBeforeCompletion) {
    auto o = std::make_shared<Clip>();
    o->y = 0;
    bool doneRan = false;
    tween::to(o, 0.5, TweenTo{.y = -3192.0, .scaleX = 0.3}, kDefaultEase, [&](DisplayObject& obj) {
        doneRan = true;
        EXPECT_EQ(&obj, o.get());
        EXPECT_FALSE(tween::running(&obj));
        EXPECT_EQ(obj.y, -3192.0);
    });
    rt().advance(250);
    EXPECT_TRUE(tween::running(o.get()));
    EXPECT_LT(o->y, 0);
    EXPECT_GT(o->y, -3192.0);
    EXPECT_FALSE(doneRan);
    rt().advance(300);
    EXPECT_TRUE(doneRan);
    EXPECT_EQ(o->y, -3192.0);
    // Exact equality holds if the end value itself is stored at the end: working out 1 + (0.3 - 1)
    // in doubles lands next to 0.3, not on it.
    EXPECT_EQ(o->scaleX, 0.3);
    EXPECT_EQ(o->x, 0);  // not tweened
    EXPECT_EQ(tween::count(), 0u);
}

TEST_F(Tweens, NewTweenReplacesTheRunningOneWithoutItsCompletion) {
    auto o = std::make_shared<Clip>();
    int firstDone = 0, secondDone = 0;
    tween::to(o, 1.0, TweenTo{.x = 100.0}, Ease::Linear, [&](DisplayObject&) { ++firstDone; });
    rt().advance(500);
    double halfway = o->x;
    EXPECT_NEAR(halfway, 50, 1e-9);
    // The new tween names y alone, yet it replaces the old one as a whole: x is no longer driven
    // and stays near 50, and the first completion is never called.
    tween::to(o, 0.2, TweenTo{.y = 10.0}, Ease::Linear, [&](DisplayObject&) { ++secondDone; });
    EXPECT_EQ(tween::count(), 1u);
    rt().advance(1000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(o->x, halfway);  // stopped where it was
    EXPECT_EQ(o->y, 10);
}

TEST_F(Tweens, CompletionMayStartTheNextTweenOnTheSameObject) {
    auto o = std::make_shared<Clip>();
    std::vector<std::string> stages;
    tween::to(o, 0.3, TweenTo{.x = 100.0}, kDefaultEase, [&](DisplayObject& obj) {
        stages.push_back("one");
        // The finished tween must already be gone at this point, or its removal could take the new
        // one on the same object with it. The new tween needs a shared pointer, while the callback
        // gets a reference.
        tween::to(obj.shared_from_this(), 0.5, TweenTo{.x = 746.0, .y = 86.0}, Ease::SineIn,
                  [&](DisplayObject&) { stages.push_back("two"); });
    });
    rt().advance(400);
    EXPECT_EQ(stages, std::vector<std::string>{"one"});
    EXPECT_TRUE(tween::running(o.get()));
    rt().advance(600);
    EXPECT_EQ(stages, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(o->x, 746);
    EXPECT_EQ(o->y, 86);
}

TEST_F(Tweens, PropertiesATweenDoesNotAnimateStayWithTheCode) {
    auto o = std::make_shared<Clip>();
    tween::to(o, 1.0, TweenTo{.x = 100.0}, Ease::Linear);
    rt().advance(300);
    // Fields left unset in TweenTo must not be written back on later updates, or these three
    // values would return to what they were at the start.
    o->y = 42;  // code moves the object meanwhile, as a drag or a layout does
    o->scaleY = 3;
    o->rotation = 15;
    rt().advance(300);
    EXPECT_EQ(o->y, 42);
    EXPECT_EQ(o->scaleY, 3);
    EXPECT_EQ(o->rotation, 15);
    rt().advance(500);
    EXPECT_EQ(o->x, 100);
    EXPECT_EQ(o->y, 42);
    EXPECT_EQ(o->scaleY, 3);
}

TEST_F(Tweens, EasingCurves) {
    struct Case {
        Ease e;
        double t, v;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.25},   {Ease::QuadOut, 0.5, 0.75},  {Ease::QuadIn, 0.5, 0.25},
        {Ease::QuadInOut, 0.25, 0.125}, {Ease::QuadInOut, 0.75, 0.875},
        {Ease::SineIn, 0.5, 1 - std::cos(M_PI / 4)}, {Ease::SineOut, 0.5, std::sin(M_PI / 4)},
    };
    for (const Case& c : cases) EXPECT_NEAR(tween::ease(c.e, c.t), c.v, 1e-12);
    for (Ease e : {Ease::Linear, Ease::QuadOut, Ease::QuadIn, Ease::QuadInOut, Ease::SineIn, Ease::SineOut}) {
        EXPECT_EQ(tween::ease(e, 0), 0);
        // The end is compared with a tolerance because cos(pi/2) is not exactly 0 in doubles, so a
        // sine curve may miss 1 by a rounding error.
        EXPECT_NEAR(tween::ease(e, 1), 1, 1e-15);
    }
    EXPECT_EQ(kDefaultEase, Ease::QuadOut);
}

TEST_F(Tweens, AlongFollowsACurveToTheEndPoint) {
    auto o = std::make_shared<Clip>();
    o->x = 0;
    o->y = 0;
    tween::along(o, 1.0, TweenTo{.x = 200.0, .y = 0.0}, {{100, 200}}, Ease::Linear);
    rt().advance(500);
    // Halfway along the quadratic curve through (0,0), control (100,200), end (200,0).
    EXPECT_NEAR(o->x, 100, 1e-6);
    // At half time the control point weighs 0.5 and both ends 0.25, so y is 0.5 * 200 = 100.
    EXPECT_NEAR(o->y, 100, 1e-6);
    rt().advance(600);
    EXPECT_EQ(o->x, 200);
    EXPECT_EQ(o->y, 0);
}

TEST_F(Tweens, AlongEndsExactlyOnItsEndPointAlsoWhenOnlyOneCoordinateIsGiven) {
    auto o = std::make_shared<Clip>();
    o->x = 10;
    o->y = 0;
    // With no x given, the curve ends at the starting x. Halfway, x is 0.25 * 10 + 0.5 * 50 + 0.25
    // * 10 = 30, and it comes back to 10.
    tween::along(o, 1.0, TweenTo{.y = 100.0}, {{50, 50}}, Ease::Linear);
    rt().advance(500);
    EXPECT_GT(o->x, 10);  // the curve leaves the straight line
    rt().advance(600);
    EXPECT_EQ(o->x, 10);
    EXPECT_EQ(o->y, 100);
}

TEST_F(Tweens, AlongAChainOfControlPointsIsContinuous) {
    auto o = std::make_shared<Clip>();
    tween::along(o, 1.0, TweenTo{.x = 300.0, .y = 0.0}, {{100, 100}, {200, -100}}, Ease::Linear);
    double lastX = 0;
    double maxStep = 0;
    for (int i = 0; i < 34; ++i) {
        rt().advance(1000.0 / 30);
        maxStep = std::max(maxStep, std::hypot(o->x - lastX, 0.0));
        EXPECT_GE(o->x, lastX - 1e-9);  // moves steadily to the right
        lastX = o->x;
    }
    // An even pace is 300 / 30 = 10 a frame, so a limit of 30 allows for uneven speed along the
    // chain but catches a jump where two pieces of the curve meet.
    EXPECT_LT(maxStep, 30);
    EXPECT_EQ(o->x, 300);
    EXPECT_EQ(o->y, 0);
}

TEST_F(Tweens, KillAndResetDropTweensWithoutCompletion) {
    auto a = std::make_shared<Clip>();
    auto b = std::make_shared<Clip>();
    int done = 0;
    tween::to(a, 0.2, TweenTo{.rotation = 90.0}, kDefaultEase, [&](DisplayObject&) { ++done; });
    tween::to(b, 0.2, TweenTo{.scaleY = 2.0}, kDefaultEase, [&](DisplayObject&) { ++done; });
    tween::kill(a.get());
    EXPECT_FALSE(tween::running(a.get()));
    EXPECT_EQ(tween::count(), 1u);
    rt().reset();
    EXPECT_EQ(tween::count(), 0u);
    // Runs well past both 0.2 s durations, so a tween that was still held would have completed and
    // raised done.
    rt().advance(500);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(a->rotation, 0);
}

}  // namespace
