#pragma once
// The turning knob: a close-up's knob turns a fixed step per tap (a short tween with input
// frozen); where a turn ends on the angle of the next step of a sequence, that step's lamp lights.
// Once every step is lit the puzzle is solved and the close-up plays on after a short pause.
//
// The knob's angle is read as the display reports it (-180 to 180 degrees) and compared in whole
// degrees, so a turn that lands on 119.99999 counts as 120. A level configures one Knob per
// knob puzzle and routes the knob's tap and the tween's end to tap() and turned().
#include <string>
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

struct KnobStep {
    int angle;        // whole degrees, -180..180
    int countBefore;  // steps lit before this one
    int needsFlag;    // a flag that must be set as well (0: none)
    const char* lamp; // the close-up's child moved to frame 2
};

struct Knob {
    display::ClipPtr* closeup;      // the close-up holding the knob and its lamps
    const char* knob;               // the knob's child name
    display::ClipPtr* held;         // the knob being turned (kept for the tween's end)
    int* count;                     // steps lit so far
    std::vector<int>* flags;        // the level's flags (HitProcessArr)
    std::vector<KnobStep> steps;    // the sequence, tried in order
    int solvedFlag;
    const char* successLabel;       // played from once solved
    display::Handler onTap;         // the level's tap handler (calls tap())
    void (*onTurned)(display::DisplayObject&);  // the level's tween end (calls turned())
    double stepDegrees = 30;
    double turnSeconds = 0.3;
    double successDelayMs = 300;
};

// An angle in degrees as the display reports it: -180 < a <= 180.
double reportedAngle(double degrees);

// Makes the knob tappable while the solved flag is clear.
void arm(const Knob& k);
// A tap on the knob: input frozen, the knob turns one step.
void tap(const Knob& k, display::Event& e);
// The end of a turn: input released, the step the knob now shows is lit, and a full sequence
// solves the puzzle (input frozen for the pause, then released as the close-up plays on).
void turned(const Knob& k, display::DisplayObject& knob);

}  // namespace puzzles
