// Level 4's end: the golden key in the exit door m34 plays its closing; where it stops the level
// is complete and the final ad leads to the finish page. A game saved after the key went in and
// resumed later goes straight to the finish page instead.
#include "com/level4/Level7.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/room/LevelEnd.h"

using namespace puzzles::steps;

void Level7::LEVEL7_FRAMEMC4_SUB34FUN_2_3() {
    jump(closeupClip[34], "a3");
    LevelEnd::FinalAdStartFun();
}

void Level7::LEVEL7_FRAMEMC4_SUB34FUN_2_4() {
    jump(closeupClip[34], "a4");
    // The finish page covers the whole scene: the view set-up that goes on behind it stays hidden.
    // The finish flow runs once per level end however often this label is set up again.
    LevelEnd::FinishPageFun(kLevel);
}
