#pragma once
// Switches that light lamps: switch "d<i>" lights lamp "c<i>" (frame 2, "a2") and notes it in the
// level's record (`lights`, kept across saves); with every lamp lit the solved flag is set and
// the close-up plays on from its success label at once. The room picture shows the same lamps.
//
//   const puzzles::Switches& switchesM26() {
//       static const puzzles::Switches s{.closeup = &Level4::LEVEL4_FRAMEMC6_SUB26_M26, .count = 2,
//                                         .lights = &Globe4::LightArr, .handlers = {&switch1, &switch2},
//                                         .solvedFlag = 26};
//       return s;
//   }
//   ... armSwitches(switchesM26()) on the face, switchOn(switchesM26(), i) from switch i's handler,
//   showLamps(switchesM26(), picture) wherever the lamps are shown.
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

struct Switches {
    display::ClipPtr* closeup = nullptr;
    int count = 0;
    std::vector<int>* lights = nullptr;      // entry i: lamp i is lit (index 0 unused)
    std::vector<display::Handler> handlers;  // entry i - 1: switch i's tap handler
    int solvedFlag = 0;
    const char* successLabel = "a3";
};

void armSwitches(const Switches& s);
// Switch i was tapped: its lamp lights; true when that solved it.
bool switchOn(const Switches& s, int i);
// Solves when every lamp is lit.
bool switchesCheck(const Switches& s);
// The lamps "c<i>" of `holder` on "a2" where lit, else "a1".
void showLamps(const Switches& s, const display::ClipPtr& holder);

}  // namespace puzzles
