#pragma once
// The success step every puzzle ends with: input freezes, then, after a named delay, the
// close-up plays on from its success label (whose callbacks record the rest). A close-up the
// player has left meanwhile is gone from the tree and plays nothing; input then comes back with
// the next resting label, as always.
//
//   puzzles::succeed({.closeup = c, .label = "a3"});                  // the usual 300 ms
//   puzzles::succeed({.closeup = c, .label = "a4", .delayMs = puzzles::kSolvedDelayMs});
#include <string>

#include "display/DisplayObject.h"

namespace puzzles {

// How long a solved puzzle shows its answer before the close-up moves on.
constexpr double kSolvedDelayMs = 300;

struct Success {
    display::ClipPtr closeup;
    std::string label = "a3";
    double delayMs = kSolvedDelayMs;  // 0: plays on at once
    int removeItem = 0;  // an item that leaves the strip at once (0: none)
};

void succeed(const Success& s);

}  // namespace puzzles
