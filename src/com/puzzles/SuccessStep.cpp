// The success step: freeze, a delay, then play on.
#include "com/puzzles/SuccessStep.h"

#include <memory>

#include "com/room/MainClass.h"  // the input freeze, the strip
#include "display/Runtime.h"     // the delay

namespace puzzles {

void succeed(const Success& s) {
    if (s.removeItem) MainClass::PannalSpliceFun(s.removeItem);
    MainClass::DisabledFunc();
    if (!s.closeup) return;
    if (s.delayMs <= 0) {
        s.closeup->gotoAndPlay(s.label);
        return;
    }
    std::weak_ptr<display::Clip> held = s.closeup;
    const std::string label = s.label;
    display::Runtime::get().setTimeout(s.delayMs, [held, label] {
        if (display::ClipPtr closeup = held.lock()) closeup->gotoAndPlay(label);
    });
}

}  // namespace puzzles
