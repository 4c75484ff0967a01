// The turning knob (see Knob.h).
#include "com/puzzles/Knob.h"

#include <cmath>
#include <memory>

#include "com/room/MainClass.h"   // input freeze
#include "display/Runtime.h" // the pause before the close-up plays on
#include "display/Tween.h"   // the turn

namespace puzzles {

namespace {

// A number of 0 or less means no condition and counts as set. A missing list or an index past its
// end counts as clear, and so does a value other than 1.
bool flagSet(const Knob& k, int n) {
    return n <= 0 || (k.flags && static_cast<size_t>(n) < k.flags->size() && (*k.flags)[n] == 1);
}

}  // namespace

double reportedAngle(double degrees) {
    // fmod keeps the sign and stays within 360 either way, so one correction is enough: 210
    // becomes -150, -180 becomes 180 and 540 becomes 180.
    double a = std::fmod(degrees, 360.0);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

void arm(const Knob& k) {
    display::ClipPtr c = k.closeup ? *k.closeup : nullptr;
    display::ObjPtr knob = c ? c->child(k.knob) : nullptr;
    // The test for a positive number comes first because flagSet answers true for 0, which would
    // keep a knob without a solved flag from being armed.
    if (!knob || (k.solvedFlag > 0 && flagSet(k, k.solvedFlag))) return;
    knob->buttonMode = true;
    knob->addEventListener(display::EventType::Click, k.onTap);
}

void tap(const Knob& k, display::Event& e) {
    display::DisplayObject* t = e.currentTarget;
    if (!t) return;
    display::ObjPtr knob = t->shared_from_this();
    if (k.held) {
        display::Clip* asClip = knob->asClip();
        *k.held = asClip ? std::static_pointer_cast<display::Clip>(knob) : nullptr;
    }
    // Held until turned() runs, since a tap in mid-turn would start the next step from an
    // unfinished angle.
    MainClass::DisabledFunc();
    // Halves round upward, so a knob drawn on a whole step stays on whole steps.
    const double end = std::floor(knob->rotation + k.stepDegrees + 0.5);
    // The end angle is not folded here: from 180 a step of 30 runs on to 210, and turned() makes
    // that -150. Folding it first would send the tween backwards through the circle.
    display::tween::to(knob, k.turnSeconds, {.rotation = end}, display::kDefaultEase, k.onTurned);
}

void turned(const Knob& k, display::DisplayObject& knob) {
    MainClass::EnabledFunc();
    knob.rotation = reportedAngle(knob.rotation);
    const long angle = std::lround(knob.rotation);
    display::ClipPtr c = k.closeup ? *k.closeup : nullptr;
    if (!c || !k.count) return;
    for (const KnobStep& s : k.steps) {
        // A step lights only when the count has reached its place in the sequence, so landing on a
        // later step's angle too early does nothing. The loop stops after one step; otherwise the
        // next one, if it had the same angle, would light in the same turn.
        if (angle != s.angle || *k.count != s.countBefore || !flagSet(k, s.needsFlag)) continue;
        if (display::ClipPtr lamp = c->clip(s.lamp)) lamp->gotoAndStop(2);
        *k.count = s.countBefore + 1;
        break;
    }
    if (*k.count != static_cast<int>(k.steps.size())) return;
    MainClass::DisabledFunc();
    if (k.flags && static_cast<size_t>(k.solvedFlag) < k.flags->size()) (*k.flags)[k.solvedFlag] = 1;
    knob.buttonMode = false;
    knob.removeEventListener(display::EventType::Click, k.onTap);
    // Held weakly, so the waiting timer does not keep a closed close-up alive. Input is released
    // in either case.
    std::weak_ptr<display::Clip> held = c;
    const std::string label = k.successLabel;
    display::Runtime::get().setTimeout(k.successDelayMs, [held, label] {
        MainClass::EnabledFunc();
        if (display::ClipPtr closeup = held.lock()) closeup->gotoAndPlay(label);
    });
}

}  // namespace puzzles
