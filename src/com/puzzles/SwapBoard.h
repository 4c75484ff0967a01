#pragma once
// The swap board: pieces "m1".."mN" standing in a row, each showing one of its pictures (its
// frame). A tap chooses a piece (it glows); a tap on a neighbour of the chosen one swaps the two
// pictures (the pieces slide over each other, input held); a tap on any other piece refuses and
// the choice goes out shortly after. Solved when every piece shows its answer frame and the gate
// flag is set. The level keeps the working fields (so that its ResetVariableFun puts them back):
//
//   const puzzles::SwapBoard& boardM16() {
//       static const puzzles::SwapBoard b{
//           .closeup = &Level4::LEVEL4_FRAMEMC4_SUB16_M16, .pieces = 6,
//           .startFrames = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_frmArr1,
//           .answer = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY,
//           .neighbours = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_nextArr1,
//           .first = &..._temp, .second = &..._secondclip, .moved = &..._correctCount, .chosen = &..._GlowCount,
//           .handler = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_fun1, .onMoved = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_endFun,
//           .glow = &Level4::glow, .gateFlag = 20, .solvedFlag = 21, .removeItem = 1};
//       return b;
//   }
// with the level's callbacks delegating to armSwap, swapTap, swapMoved and swapCheck.
#include <vector>

#include "display/DisplayObject.h"
#include "display/Tween.h"

namespace puzzles {

struct SwapBoard {
    display::ClipPtr* closeup = nullptr;  // the face that holds the pieces
    int pieces = 0;
    const std::vector<int>* startFrames = nullptr;              // entry i: piece i's first picture
    const std::vector<int>* answer = nullptr;                   // entry i: the picture it must show
    const std::vector<std::vector<int>>* neighbours = nullptr;  // entry i: the pieces i swaps with
    // The level's working fields: the first and second piece chosen, the slides finished, the
    // pieces lit.
    display::ClipPtr* first = nullptr;
    display::ClipPtr* second = nullptr;
    int* moved = nullptr;
    int* chosen = nullptr;
    display::Handler handler = nullptr;     // the pieces' tap handler
    display::TweenDone onMoved = nullptr;   // the end of each slide (calls swapMoved)
    const display::GlowFilter* glow = nullptr;
    int gateFlag = 0;                       // solved only once this flag is set (0: always)
    int solvedFlag = 0;
    int removeItem = 0;
    const char* faceLabel = "a2";           // the label the face shows while it is played
    const char* successLabel = "a3";
    double slideSeconds = 0.4;
    double refuseMs = 50;
};

// Each opening of the face: start pictures, no choice, pieces tappable at their home places.
void armSwap(const SwapBoard& b);
void swapTap(const SwapBoard& b, display::Event& e);
// One slide has ended; after the second, the pictures change places and the board is checked.
void swapMoved(const SwapBoard& b);
// Solves the board when it shows the answer (plays on from the success label at once).
bool swapCheck(const SwapBoard& b);

}  // namespace puzzles
