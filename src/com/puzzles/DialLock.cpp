/*
 * Turns a dial lock into a frame grid and lets the grid code do the arming, stepping, checking and
 * solving. Each call builds a fresh grid from the lock, so nothing is remembered here between
 * taps; the dials' own frames hold the setting. Opening the nested face is separate: it records
 * the close-up in MainClass, and a solve clears that record again.
 */
#include "com/puzzles/DialLock.h"

#include "com/puzzles/FrameGrid.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/room/MainClass.h"  // the nested close-up

namespace puzzles {

namespace {

// A dial lock is a frame grid whose dials are tapped themselves.
FrameGrid asGrid(const DialLock& lock) {
    // solvedFlag stays at its default 0, which setFlag ignores, so the grid itself records no
    // solved flag for a lock.
    return FrameGrid{.closeup = lock.closeup,
                     .controls = lock.dials,
                     .wrap = lock.wrap,
                     .answer = lock.answer,
                     .clueFlag = lock.gateFlag,
                     .successLabel = lock.openLabel,
                     .handler = lock.changefun,
                     .tapped = lock.prefix,
                     .stepped = lock.prefix,
                     .removeItem = lock.removeItem,
                     .startOnFirstFrame = true,
                     .switchInput = true,
                     .closeNestedOnSolve = true};
}

}  // namespace

void armDials(const DialLock& lock) { armGrid(asGrid(lock)); }

bool dialTap(const DialLock& lock, display::Event& e) {
    // Leaving here also keeps the dial from stepping.
    if (!lock.answer) return false;
    return gridTap(asGrid(lock), e);
}

void openNested(display::Event& e, display::Handler self, const char* face) {
    display::DisplayObject* click = e.currentTarget;
    display::Container* parent = click ? click->parent() : nullptr;
    display::Clip* closeup = parent ? parent->asClip() : nullptr;
    if (!closeup) return;
    steps::unhook(click, self);
    MainClass::DOWNPARENT_CLIP = std::static_pointer_cast<display::Clip>(closeup->shared_from_this());
    MainClass::DOWNPARENT_PRESSED = true;
    closeup->gotoAndStop(face);
}

}  // namespace puzzles
