// Switches and lamps.
#include "com/puzzles/Switches.h"

#include <string>

#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/SuccessStep.h"

namespace puzzles {

using steps::jump;
using steps::setFlag;
using steps::unhook;

namespace {

std::string switchName(int i) { return "d" + std::to_string(i); }
std::string lampName(int i) { return "c" + std::to_string(i); }

// A missing record, an index of 0 and an entry past the end all count as unlit.
bool lit(const Switches& s, int i) {
    return s.lights && i > 0 && static_cast<size_t>(i) < s.lights->size() && (*s.lights)[static_cast<size_t>(i)] == 1;
}

// Switches count from 1 and handlers from 0, so switch 1 uses handlers[0]. A switch without an
// entry gives null, and armSwitches passes over it.
display::Handler handlerOf(const Switches& s, int i) {
    return i >= 1 && static_cast<size_t>(i) <= s.handlers.size() ? s.handlers[static_cast<size_t>(i - 1)] : nullptr;
}

}  // namespace

void armSwitches(const Switches& s) {
    display::ClipPtr c = s.closeup ? *s.closeup : nullptr;
    for (int i = 1; i <= s.count; ++i)
        if (display::Handler h = handlerOf(s, i)) steps::armTap(c, switchName(i), h);
}

bool switchOn(const Switches& s, int i) {
    display::ClipPtr c = s.closeup ? *s.closeup : nullptr;
    if (!c || i < 1 || i > s.count) return false;
    if (display::ClipPtr lamp = c->clip(lampName(i))) lamp->gotoAndStop(2);
    // Noted before the check, which reads this record and not the frames of the lamps. Tapping a
    // lit switch again writes the same 1.
    if (s.lights && static_cast<size_t>(i) < s.lights->size()) (*s.lights)[static_cast<size_t>(i)] = 1;
    return switchesCheck(s);
}

bool switchesCheck(const Switches& s) {
    display::ClipPtr c = s.closeup ? *s.closeup : nullptr;
    // Index 0 is unused, so two switches need a record of at least three entries; with a shorter
    // one the puzzle cannot be solved.
    if (!c || !s.lights || s.lights->size() < static_cast<size_t>(s.count) + 1) return false;
    for (int i = 1; i <= s.count; ++i)
        if (!lit(s, i)) return false;
    setFlag(s.solvedFlag);
    for (int i = 1; i <= s.count; ++i) unhook(c->child(switchName(i)).get(), handlerOf(s, i));
    succeed({.closeup = c, .label = s.successLabel, .delayMs = 0});
    return true;
}

// Draws from the record alone, so a holder that has just appeared shows lamps lit earlier, and it
// need not be the close-up.
void showLamps(const Switches& s, const display::ClipPtr& holder) {
    if (!holder) return;
    for (int i = 1; i <= s.count; ++i) jump(holder->clip(lampName(i)), lit(s, i) ? "a2" : "a1");
}

}  // namespace puzzles
