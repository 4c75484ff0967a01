#pragma once
// Frame grids: tiles, dials and counters that a tap steps one frame on (the wrap frame turns back
// to frame 1), solved when every control shows its answer frame and the clue has been seen. The
// tile grids, dial locks and counter panels of every level are one FrameGrid each:
//
//   const puzzles::FrameGrid& gridM4() {
//       static const puzzles::FrameGrid g{
//           .closeup = &Level4::LEVEL4_FRAMEMC1_SUB4_M4,  // the close-up holding d1..d28
//           .controls = 28, .wrap = 3,                    // two faces, frame 3 wraps
//           .answer = &Level4::LEVEL4_FRAMEMC1_SUB4_M4_FINARRAY,
//           .clueFlag = 59, .solvedFlag = 60,
//           .handler = &Level4::LEVEL4_FRAMEMC1_SUB4_M4_Numberfun};
//       return g;
//   }
//   void Level4::LEVEL4_FRAMEMC1_SUB4_M4_Numberfun(Event& e) { puzzles::gridTap(gridM4(), e); }
//   ... and the face's resting label calls puzzles::armGrid(gridM4()).
//
// A counter panel taps buttons "d<i>" that step counters "c<i>" (.stepped = "c"); a dial lock
// taps the dials themselves (.tapped = .stepped = "c", .startOnFirstFrame, .switchInput,
// .closeNestedOnSolve; see DialLock.h).
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

struct FrameGrid {
    display::ClipPtr* closeup = nullptr;       // handle of the close-up that holds the controls
    int controls = 0;                          // <tapped>1 .. <tapped>N
    int wrap = 0;                              // the frame that turns back to frame 1
    const std::vector<int>* answer = nullptr;  // entry i: the frame control i must show (0 unused)
    int clueFlag = 0;                          // solved only once this flag is set (0: always)
    int solvedFlag = 0;                        // set on success (0: none)
    const char* successLabel = "a3";           // played from after the solved delay
    display::Handler handler = nullptr;        // the controls' tap handler
    const char* tapped = "d";                  // names of the tapped controls
    const char* stepped = "d";                 // names of the stepped and compared ones ("c": counters)
    int removeItem = 0;                        // an item that leaves the strip on success (0: none)
    bool startOnFirstFrame = false;            // arming puts every control on frame 1
    bool switchInput = false;                  // arming switches the controls' input on, a solve off
    bool closeNestedOnSolve = false;           // a solve also closes the nested face for Down
};

// Makes the controls tappable (each gets its number as `num`).
void armGrid(const FrameGrid& g);
// One tap: steps the control, and on the answer runs the success step. True when this tap solved it.
bool gridTap(const FrameGrid& g, display::Event& e);
// Whether every control shows its answer frame.
bool gridSolved(const FrameGrid& g);

}  // namespace puzzles
