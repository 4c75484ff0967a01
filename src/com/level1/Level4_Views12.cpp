// Level 1, views a1 and a2: hotspots m1 to m10, with the grids of m4 and m9 and m6's two-button
// tap code.
#include <string>

#include "Globe/Globe4.h"
#include "com/level1/Level4.h"
#include "com/puzzles/CodeEntry.h"
#include "com/puzzles/FrameGrid.h"
#include "com/puzzles/HotspotSteps.h"

using display::ClipPtr;
using display::EventType;

// ---------------------------------------------------------------- tile grids

namespace {

// Steps the player through hotspots m1 to m10 and keeps their progress in numbered flags. A hook
// method per hotspot registers two others: one sets the picture in the room from the flags, the
// other opens the closeup with a map from frame label to step method. The steps test a flag to
// skip what is already done, wait for an item or a tap, and set the flags that the room picture
// and later visits read. Puzzle rules sit in static tables of member pointers, handed to shared
// puzzle code both on arming and on a tap. Some flags set here are clues for other hotspots.
const puzzles::FrameGrid& gridM4() {
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC1_SUB4_M4,
                                      .controls = 28,
                                      .wrap = 3,
                                      .answer = &Level4::LEVEL4_FRAMEMC1_SUB4_M4_FINARRAY,
                                      .clueFlag = 59,
                                      .solvedFlag = 60,
                                      .successLabel = "a3",
                                      .handler = &Level4::LEVEL4_FRAMEMC1_SUB4_M4_Numberfun};
    return g;
}

// Flag 23 comes from m3's closeup, and flag 24 is read again by m9's room picture and by its a1
// and a2 steps, so these numbers have to change together. The table holds pointers to members, not
// values, so the one static copy is tied to no particular Level4 object.
const puzzles::FrameGrid& gridM9() {
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC2_SUB9_M9,
                                      .controls = 5,
                                      .wrap = 3,
                                      .answer = &Level4::LEVEL4_FRAMEMC2_SUB9_M9_FINARRAY,
                                      .clueFlag = 23,
                                      .solvedFlag = 24,
                                      .successLabel = "a3",
                                      .handler = &Level4::LEVEL4_FRAMEMC2_SUB9_M9_Numberfun};
    return g;
}

// m6's code: a wrong tap stays in the entry until Down; each tap glows 300 ms with input held,
// and the solving tap opens the box at once.
const puzzles::CodeEntry& codeM6() {
    // What has been tapped so far lives in Level4 members, and this table stays constant. A tap
    // comes back through two members that name the table again: onTap leads to puzzles::tap, and
    // afterHold to checkfun, which calls puzzles::endHold. revealLabel a3 is where SUB6FUN_2_3
    // closes the puzzle.
    static const puzzles::CodeEntry c{.closeup = &Level4::LEVEL4_FRAMEMC2_SUB6_M6,
                                      .controls = 2,
                                      .entry = &Level4::LEVEL4_FRAMEMC2_SUB6_M6_str,
                                      .answer = &Level4::LEVEL4_FRAMEMC2_SUB6_M6_str1,
                                      .last = &Level4::LEVEL4_FRAMEMC2_SUB6_M6_Clip,
                                      .flags = &Globe4::HitProcessArr,
                                      .clueFlag = 34,
                                      .solvedFlag = 35,
                                      .removeItem = 0,
                                      .revealLabel = "a3",
                                      .wrong = puzzles::CodeEntry::Wrong::Grow,
                                      .holdEachTap = true,
                                      .onTap = &Level4::LEVEL4_FRAMEMC2_SUB6_M6_Numberfun,
                                      .glow = &Level4::glow,
                                      .revealAtOnce = true,
                                      .afterHold = &Level4::checkfun};
    return c;
}

}  // namespace

// The tap must be judged with the same table that SUB4FUN_2_2 armed; with another, the tiles would
// be held against the wrong answer.
void Level4::LEVEL4_FRAMEMC1_SUB4_M4_Numberfun(Event& e) { puzzles::gridTap(gridM4(), e); }
void Level4::LEVEL4_FRAMEMC2_SUB9_M9_Numberfun(Event& e) { puzzles::gridTap(gridM9(), e); }

// ---------------------------------------------------------------- view a1

void Level4::LEVEL4_M1Fun() {
    // The arguments are the view, the hotspot's number, its room clip, the method that sets the
    // room picture and the one that opens the closeup. Numbers run on across views, so view 2
    // starts at 6.
    hookHotspot(1, 1, LEVEL4_FRAMEMC1_SUB1, &LEVEL4_FRAMEMC1_SUB1FUN_1, &LEVEL4_FRAMEMC1_SUB1FUN_2);
}
void Level4::LEVEL4_M2Fun() {
    hookHotspot(1, 2, LEVEL4_FRAMEMC1_SUB2, &LEVEL4_FRAMEMC1_SUB2FUN_1, &LEVEL4_FRAMEMC1_SUB2FUN_2);
}
void Level4::LEVEL4_M3Fun() {
    hookHotspot(1, 3, LEVEL4_FRAMEMC1_SUB3, &LEVEL4_FRAMEMC1_SUB3FUN_1, &LEVEL4_FRAMEMC1_SUB3FUN_2);
}
void Level4::LEVEL4_M4Fun() {
    hookHotspot(1, 4, LEVEL4_FRAMEMC1_SUB4, &LEVEL4_FRAMEMC1_SUB4FUN_1, &LEVEL4_FRAMEMC1_SUB4FUN_2);
}
void Level4::LEVEL4_M5Fun() {
    hookHotspot(1, 5, LEVEL4_FRAMEMC1_SUB5, &LEVEL4_FRAMEMC1_SUB5FUN_1, &LEVEL4_FRAMEMC1_SUB5FUN_2);
}

// ---- m1: item 24, then item 9 (flags 15, 16); gives item 1 ----

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC1_SUB1;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m1_2") : nullptr;
    // The later flag is tested first, because 15 is already set when 16 is. With both at 1 the
    // picture is a3, with 15 alone a2; testing 15 first would never show a3.
    if (flag(16) == 1) {
        jump(pic, "a3");
        hideTaken(pic, "obj1_0");
    } else {
        jump(pic, flag(15) == 1 ? "a2" : "a1");
    }
}

// Labels a1 and a3 wait for an item, a2 and a4 set the flag for it, and a5 gives the reward.
void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC1_SUB1, 1, LEVEL4_FRAMEMC1_SUB1_M1,
                {{"a1", &LEVEL4_FRAMEMC1_SUB1FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC1_SUB1FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC1_SUB1FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC1_SUB1FUN_2_4},
                 {"a5", &LEVEL4_FRAMEMC1_SUB1FUN_2_5}});
}

// This is also the way back in on a later visit. With flag 15 set and 16 clear the clip goes from
// a1 to a3 and waits for item 9; with both set it goes on from a3 to a5. Without the return it
// would be pulled back to a1 and ask for item 24 again.
void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB1_M1;
    if (puzzles::steps::jumpIfSet(c, 15, "a3")) return;
    jump(c, "a1");
    dropTarget(24, c, "hitMc");
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_2() { puzzles::steps::playThenSet(15); }

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB1_M1;
    release();
    if (puzzles::steps::jumpIfSet(c, 16, "a5")) return;
    jump(c, "a3");
    dropTarget(9, c, "hitMc1");
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_4() { puzzles::steps::playThenSet(16); }

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_5() {
    release();
    // The name is built from the item number and the piece: obj1_0 is item 1 as a whole, while
    // obj3_1 at m8 is piece 1 of item 3.
    offer(LEVEL4_FRAMEMC1_SUB1_M1, "obj1_0");
}

// ---- m2: item 17 lights the clue of m4's grid (flags 58, 59) ----

void Level4::LEVEL4_FRAMEMC1_SUB2FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC1_SUB2;
    jump(h, "a1");
    // The room picture follows flag 58, item 17 in place, and not the clue flag 59, which is set a
    // step later in the closeup.
    jump(h ? h->clip("m2_2") : nullptr, flag(58) == 1 ? "a2" : "a1");
}

void Level4::LEVEL4_FRAMEMC1_SUB2FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC1_SUB2, 2, LEVEL4_FRAMEMC1_SUB2_M2,
                {{"a1", &LEVEL4_FRAMEMC1_SUB2FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC1_SUB2FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC1_SUB2FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC1_SUB2FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB2_M2;
    if (puzzles::steps::jumpIfSet(c, 58, "a3")) return;
    jump(c, "a1");
    dropTarget(17, c);
}

void Level4::LEVEL4_FRAMEMC1_SUB2FUN_2_2() { puzzles::steps::playThenSet(58); }

// A later visit with flag 58 set also comes here, straight from a1, and sets 59 again. gridM4
// names 59 as its clueFlag.
void Level4::LEVEL4_FRAMEMC1_SUB2FUN_2_3() {
    release();
    setFlag(59);
    jump(LEVEL4_FRAMEMC1_SUB2_M2, "a3");
}

// ---- m3: the clue of m9's grid (flag 23) ----

void Level4::LEVEL4_FRAMEMC1_SUB3FUN_1() { jump(LEVEL4_FRAMEMC1_SUB3, "a1"); }

void Level4::LEVEL4_FRAMEMC1_SUB3FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC1_SUB3, 3, LEVEL4_FRAMEMC1_SUB3_M3, {{"a1", &LEVEL4_FRAMEMC1_SUB3FUN_2_1}});
}

void Level4::LEVEL4_FRAMEMC1_SUB3FUN_2_1() {
    jump(LEVEL4_FRAMEMC1_SUB3_M3, "a1");
    setFlag(23);
}

// ---- m4: the 28-tile grid (clue 59, solved 60); gives item 2 ----

void Level4::LEVEL4_FRAMEMC1_SUB4FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC1_SUB4;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m4_2") : nullptr;
    puzzles::steps::showPicture(pic, 60, {"obj2_0"});
}

void Level4::LEVEL4_FRAMEMC1_SUB4FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC1_SUB4, 4, LEVEL4_FRAMEMC1_SUB4_M4,
                {{"a1", &LEVEL4_FRAMEMC1_SUB4FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC1_SUB4FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC1_SUB4FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC1_SUB4FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC1_SUB4FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB4_M4;
    if (puzzles::steps::jumpIfSet(c, 60, "a4")) return;
    jump(c, "a1");
    // m4, m6 and m9 hook the same LEVEL4_OpenerFun, so a change to it is felt in all of them. m7
    // has a handler of its own, which also sets flag 1.
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC1_SUB4FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB4_M4;
    // The same test as at a1, so that a solved grid is not armed again, whichever way the clip got
    // to a2.
    if (puzzles::steps::jumpIfSet(c, 60, "a4")) return;
    jump(c, "a2");
    puzzles::armGrid(gridM4());
}

// Runs at gridM4's successLabel. The release() at a4 answers this freeze(); on a later visit a1
// jumps straight to a4, so release() then comes without it.
void Level4::LEVEL4_FRAMEMC1_SUB4FUN_2_3() {
    closeNested();
    freeze();
}

void Level4::LEVEL4_FRAMEMC1_SUB4FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC1_SUB4_M4, "obj2_0");
}

// ---- m5: the clue of m14's grid (flag 27) ----

void Level4::LEVEL4_FRAMEMC1_SUB5FUN_1() { jump(LEVEL4_FRAMEMC1_SUB5, "a1"); }

void Level4::LEVEL4_FRAMEMC1_SUB5FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC1_SUB5, 5, LEVEL4_FRAMEMC1_SUB5_M5, {{"a1", &LEVEL4_FRAMEMC1_SUB5FUN_2_1}});
}

// Flag 27 is not read at m5 at all: gridM14, in view a4, names it as its clueFlag, so a wrong
// number here would show up only there.
void Level4::LEVEL4_FRAMEMC1_SUB5FUN_2_1() {
    jump(LEVEL4_FRAMEMC1_SUB5_M5, "a1");
    setFlag(27);
}

// ---------------------------------------------------------------- view a2

void Level4::LEVEL4_M6Fun() {
    hookHotspot(2, 6, LEVEL4_FRAMEMC2_SUB6, &LEVEL4_FRAMEMC2_SUB6FUN_1, &LEVEL4_FRAMEMC2_SUB6FUN_2);
}
void Level4::LEVEL4_M7Fun() {
    hookHotspot(2, 7, LEVEL4_FRAMEMC2_SUB7, &LEVEL4_FRAMEMC2_SUB7FUN_1, &LEVEL4_FRAMEMC2_SUB7FUN_2);
}
void Level4::LEVEL4_M8Fun() {
    hookHotspot(2, 8, LEVEL4_FRAMEMC2_SUB8, &LEVEL4_FRAMEMC2_SUB8FUN_1, &LEVEL4_FRAMEMC2_SUB8FUN_2);
}
void Level4::LEVEL4_M9Fun() {
    hookHotspot(2, 9, LEVEL4_FRAMEMC2_SUB9, &LEVEL4_FRAMEMC2_SUB9FUN_1, &LEVEL4_FRAMEMC2_SUB9FUN_2);
}
void Level4::LEVEL4_M10Fun() {
    hookHotspot(2, 10, LEVEL4_FRAMEMC2_SUB10, &LEVEL4_FRAMEMC2_SUB10FUN_1, &LEVEL4_FRAMEMC2_SUB10FUN_2);
}

// ---- m6: the tap code (clue 34, solved 35); gives item 18 ----

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC2_SUB6;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m6_2") : nullptr;
    puzzles::steps::showPicture(pic, 35, {"obj18_0"});
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC2_SUB6, 6, LEVEL4_FRAMEMC2_SUB6_M6,
                {{"a1", &LEVEL4_FRAMEMC2_SUB6FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC2_SUB6FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC2_SUB6FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC2_SUB6FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB6_M6;
    if (puzzles::steps::jumpIfSet(c, 35, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB6_M6;
    if (puzzles::steps::jumpIfSet(c, 35, "a4")) return;
    jump(c, "a2");
    puzzles::arm(codeM6());
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_3() {
    freeze();
    closeNested();
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC2_SUB6_M6, "obj18_0");
}

void Level4::LEVEL4_FRAMEMC2_SUB6_M6_Numberfun(Event& e) { puzzles::tap(codeM6(), e); }

// The end of a tap's hold comes in here through codeM6's afterHold, so it has to name the same
// table as the tap did.
void Level4::checkfun() { puzzles::endHold(codeM6()); }

// ---- m7: a tap opens its drawer on the clue of m12's grid (flags 1, 2) ----

void Level4::LEVEL4_FRAMEMC2_SUB7FUN_1() { jump(LEVEL4_FRAMEMC2_SUB7, "a1"); }

void Level4::LEVEL4_FRAMEMC2_SUB7FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC2_SUB7, 7, LEVEL4_FRAMEMC2_SUB7_M7,
                {{"a1", &LEVEL4_FRAMEMC2_SUB7FUN_2_1}, {"a2", &LEVEL4_FRAMEMC2_SUB7FUN_2_2}});
}

// Flag 1 says the drawer is open, flag 2 that the clue inside has been reached. On a later visit
// flag 1 sends the clip from a1 to a2, where 2 is set again.
void Level4::LEVEL4_FRAMEMC2_SUB7FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB7_M7;
    if (puzzles::steps::jumpIfSet(c, 1, "a2")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_FRAMEMC2_SUB7_M7_ClickFun);
}

void Level4::LEVEL4_FRAMEMC2_SUB7_M7_ClickFun(Event& e) {
    // Taken off first, so that a second tap cannot run the handler again. currentTarget is the
    // object the listener was put on, which need not be the one under the pointer.
    unhook(e.currentTarget, &LEVEL4_FRAMEMC2_SUB7_M7_ClickFun);
    setFlag(1);
    jump(LEVEL4_FRAMEMC2_SUB7_M7, "a2");
}

void Level4::LEVEL4_FRAMEMC2_SUB7FUN_2_2() {
    jump(LEVEL4_FRAMEMC2_SUB7_M7, "a2");
    setFlag(2);
}

// ---- m8: item 25 opens the niche on piece 1 of item 3 (flag 33) ----

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_1() { jump(LEVEL4_FRAMEMC2_SUB8, "a1"); }

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC2_SUB8, 8, LEVEL4_FRAMEMC2_SUB8_M8,
                {{"a1", &LEVEL4_FRAMEMC2_SUB8FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC2_SUB8FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC2_SUB8FUN_2_3}});
}

// Flag 33 matters to the closeup alone: the room step of m8 goes to a1 whether the niche is open
// or not.
void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB8_M8;
    if (puzzles::steps::jumpIfSet(c, 33, "a3")) return;
    jump(c, "a1");
    dropTarget(25, c);
}

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2_2() { puzzles::steps::playThenSet(33); }

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC2_SUB8_M8, "obj3_1");
}

// ---- m9: the five-tile grid (clue 23, solved 24); gives item 6 ----

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC2_SUB9;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m9_2") : nullptr;
    puzzles::steps::showPicture(pic, 24, {"obj6_0"});
}

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC2_SUB9, 9, LEVEL4_FRAMEMC2_SUB9_M9,
                {{"a1", &LEVEL4_FRAMEMC2_SUB9FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC2_SUB9FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC2_SUB9FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC2_SUB9FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB9_M9;
    if (puzzles::steps::jumpIfSet(c, 24, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB9_M9;
    if (puzzles::steps::jumpIfSet(c, 24, "a4")) return;
    jump(c, "a2");
    puzzles::armGrid(gridM9());
}

// There is no freeze() here, unlike at m4 and m6, though the a4 step calls release() all the same.
void Level4::LEVEL4_FRAMEMC2_SUB9FUN_2_3() { closeNested(); }

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC2_SUB9_M9, "obj6_0");
}

// ---- m10: the three pieces of item 5 (flags 45 to 48); gives items 19, 20, 21 ----

void Level4::LEVEL4_FRAMEMC2_SUB10FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC2_SUB10;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m10_2") : nullptr;
    if (!pic) return;
    // Flag 48 means the puzzle is done. The return keeps the code below from sending the picture
    // back to a1 and hiding the three items.
    if (flag(48) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj19_0");
        hideTaken(pic, "obj20_0");
        hideTaken(pic, "obj21_0");
        return;
    }
    jump(pic, "a1");
    // The array is read from index 1, so same2 goes with entry 2. With pieces 1 and 3 placed,
    // same1 and same3 stand at a3 and same2 at a1.
    for (int k = 1; k <= 3; ++k)
        jump(pic->clip("same" + std::to_string(k)), flag(LEVEL4_FRAMEMC2_SUB10_M10_ARR1[k]) == 1 ? "a3" : "a1");
}

void Level4::LEVEL4_FRAMEMC2_SUB10FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC2_SUB10, 10, LEVEL4_FRAMEMC2_SUB10_M10,
                {{"a1", &LEVEL4_FRAMEMC2_SUB10FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC2_SUB10FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC2_SUB10FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC2_SUB10FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB10_M10;
    // Needed because the loop below calls clip() through c; steps that just hand c to helpers do
    // without it.
    if (!c) return;
    if (puzzles::steps::jumpIfSet(c, 48, "a3")) return;
    jump(c, "a1");
    // The closeup has its own same1 to same3, so pieces placed on an earlier visit are put back on
    // show before item 5 is asked for again.
    for (int k = 1; k <= 3; ++k)
        jump(c->clip("same" + std::to_string(k)), flag(LEVEL4_FRAMEMC2_SUB10_M10_ARR1[k]) == 1 ? "a3" : "a1");
    dropTarget(5, c);
}

void Level4::LEVEL4_FRAMEMC2_SUB10FUN_2_2() { puzzles::steps::playThenSet(48); }

// Three whole items come out here, not three pieces of one, hence the ending _0. The same names
// stand in SUB10FUN_1, and a change to the reward has to be made in both.
void Level4::LEVEL4_FRAMEMC2_SUB10FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB10_M10;
    release();
    jump(c, "a3");
    offer(c, "obj19_0");
    offer(c, "obj20_0");
    offer(c, "obj21_0");
}
