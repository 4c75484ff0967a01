#pragma once
// Dial locks: a close-up whose nested face holds dials "c1".."cN" (or "d1".., see prefix), each stepped one frame a tap
// (the wrap frame turns back to frame 1). When every dial shows its answer and the lock's gate
// flag is set, the dials let go, the nested face is closed for the Down arrow, input freezes and,
// 300 ms later, the close-up plays on from its opening label (whose callbacks record it solved).
// A level describes each lock with one DialLock and calls these from its named handlers; a lock
// is a frame grid (FrameGrid.h) whose dials are tapped themselves:
//
//   const puzzles::DialLock& lockM3() {
//       static const puzzles::DialLock l{.closeup = &Level5::LEVEL5_FRAMEMC2_SUB3_M3, .dials = 4, .wrap = 8,
//                                        .answer = &Level5::LEVEL5_FRAMEMC2_SUB3_M3_FinArray, .gateFlag = 20,
//                                        .changefun = &Level5::LEVEL5_FRAMEMC2_SUB3_M3_changefun};
//       return l;
//   }
//   void Level5::LEVEL5_FRAMEMC2_SUB3_M3_changefun(Event& e) { puzzles::dialTap(lockM3(), e); }
//   ... and the face's resting label calls puzzles::armDials(lockM3()).
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

struct DialLock {
    display::ClipPtr* closeup = nullptr;      // handle of the close-up that holds the dials
    int dials = 4;                            // c1 .. cN
    int wrap = 11;                            // the frame that turns back to frame 1
    const std::vector<int>* answer = nullptr; // entry i: the frame dial c<i> must show (0 unused)
    int gateFlag = 0;                         // the lock opens only once this flag is set
    display::Handler changefun = nullptr;     // the dials' tap handler
    int removeItem = 0;                       // an item that leaves the strip on success (0: none)
    const char* openLabel = "a3";             // played from 300 ms after the right setting
    const char* prefix = "c";                 // the dials' names: prefix and number
};

// Shows the dial face: each dial gets its number (`num`), is pressable, on frame 1, with the handler.
void armDials(const DialLock& lock);
// One tap on a dial. Returns true when this tap opened the lock.
bool dialTap(const DialLock& lock, display::Event& e);
// The tap on a close-up's `clickmc` that opens its nested face: the close-up becomes the nested
// close-up (the Down arrow closes it first), the tapped clip lets go of `self`, the close-up
// shows `face`.
void openNested(display::Event& e, display::Handler self, const char* face = "a2");

}  // namespace puzzles
