// Frame grids: stepping, checking and solving.
#include "com/puzzles/FrameGrid.h"

#include <string>

#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/SuccessStep.h"

namespace puzzles {

using steps::closeNested;
using steps::flag;
using steps::setFlag;
using steps::unhook;

namespace {

std::string named(const char* prefix, int i) { return prefix + std::to_string(i); }

}  // namespace

void armGrid(const FrameGrid& g) {
    display::ClipPtr c = g.closeup ? *g.closeup : nullptr;
    if (!c) return;
    for (int i = 1; i <= g.controls; ++i) {
        display::ObjPtr ctl = c->child(named(g.tapped, i));
        if (!ctl) continue;
        // gridTap reads this number back to find the partner control, so arming must come before
        // the first tap.
        ctl->setProp("num", i);
        ctl->buttonMode = true;
        if (g.switchInput) ctl->mouseEnabled = true;
        if (g.startOnFirstFrame)
            if (display::Clip* clip = ctl->asClip()) clip->gotoAndStop(1);
        ctl->addEventListener(display::EventType::Click, g.handler);
    }
}

bool gridSolved(const FrameGrid& g) {
    display::ClipPtr c = g.closeup ? *g.closeup : nullptr;
    if (!c || !g.answer) return false;
    for (int i = 1; i <= g.controls; ++i) {
        display::ClipPtr ctl = c->clip(named(g.stepped, i));
        // The answer needs one entry more than there are controls, as entry 0 is unused: 4
        // controls need 5 entries. A missing control or a short answer counts as unsolved.
        if (!ctl || static_cast<size_t>(i) >= g.answer->size() || ctl->currentFrame() != (*g.answer)[i]) return false;
    }
    return true;
}

bool gridTap(const FrameGrid& g, display::Event& e) {
    display::ClipPtr c = g.closeup ? *g.closeup : nullptr;
    display::DisplayObject* tapped = e.currentTarget;
    if (!c || !tapped) return false;
    // Tapped and stepped names share the number: button "d3" steps counter "c3".
    display::ClipPtr stepped = c->clip(named(g.stepped, tapped->prop("num")));
    if (!stepped) return false;
    stepped->gotoAndStop(stepped->currentFrame() + 1);
    // The wrap frame is left within the same tap, before the check: with wrap 11, a tap on frame
    // 10 ends on frame 1, so an answer can't use 11.
    if (stepped->currentFrame() == g.wrap) stepped->gotoAndStop(1);

    // The answer is checked only during a tap, so setting the clue flag later solves nothing until
    // another tap lands on the answer.
    if (!gridSolved(g) || (g.clueFlag && flag(g.clueFlag) != 1)) return false;
    setFlag(g.solvedFlag);
    for (int i = 1; i <= g.controls; ++i) {
        display::ObjPtr ctl = c->child(named(g.tapped, i));
        unhook(ctl.get(), g.handler);
        if (ctl && g.switchInput) ctl->mouseEnabled = false;
    }
    if (g.closeNestedOnSolve) closeNested();
    succeed({.closeup = c, .label = g.successLabel, .removeItem = g.removeItem});
    return true;
}

}  // namespace puzzles
