#include "com/puzzles/DialLock.h"

#include "com/puzzles/FrameGrid.h"
#include "com/puzzles/HotspotSteps.h"

namespace puzzles {

namespace {

// A dial lock is a frame grid whose dials are tapped themselves.
FrameGrid asGrid(const DialLock& lock) {
    return FrameGrid{.closeup = lock.closeup,
                     .controls = lock.dials,
                     .wrap = lock.wrap,
                     .answer = lock.answer,
                     .clueFlag = lock.gateFlag,
                     .successLabel = lock.openLabel,
                     .handler = lock.changefun,
                     .tapped = "c",
                     .stepped = "c",
                     .removeItem = lock.removeItem,
                     .startOnFirstFrame = true,
                     .switchInput = true,
                     .closeNestedOnSolve = true};
}

}  // namespace

void armDials(const DialLock& lock) { armGrid(asGrid(lock)); }

bool dialTap(const DialLock& lock, display::Event& e) {
    if (!lock.answer) return false;
    return gridTap(asGrid(lock), e);
}

void openNested(display::Event& e, display::Handler self, const char* face) { openNestedFace(e, self, face); }

}  // namespace puzzles
