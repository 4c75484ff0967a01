// Level 1, views a3 and a4: hotspots m11 to m17, with the grids of m12, m13, m14 and the swap
// puzzle of m16.
#include <string>

#include "com/level1/Level4.h"
#include "com/puzzles/FrameGrid.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/SwapBoard.h"

using display::ClipPtr;
using display::EventType;

namespace {

// Runs hotspots m11 to m17, where a hook method registers one method that sets the room picture
// from flags and one that opens the closeup, whose labels are mapped to step methods. m12 and m14
// ask for an item before the grid, so they arm it at a3 and succeed at a4, while m13 and m16 arm
// their puzzle at a2 and succeed at a3. Static tables describe the puzzles; Level4 members keep
// their state and receive the taps. The hotspots feed one another: solving m14 leads to the clue
// flag of m13, and m11 sets the one for m6 in view a2.
const puzzles::FrameGrid& gridM12() {
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC3_SUB12_M12,
                                      .controls = 9,
                                      .wrap = 5,
                                      .answer = &Level4::LEVEL4_FRAMEMC3_SUB12_M12_FINARRAY,
                                      .clueFlag = 2,
                                      .solvedFlag = 6,
                                      .successLabel = "a4",
                                      .handler = &Level4::LEVEL4_FRAMEMC3_SUB12_M12_Numberfun};
    return g;
}

// Flag 30 is set by m14's last step, so the clue for these dials comes from solving the eight-tile
// grid. Flag 31 is read again by m13's room picture and by its a1 and a2 steps.
const puzzles::FrameGrid& gridM13() {
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC3_SUB13_M13,
                                      .controls = 4,
                                      .wrap = 11,
                                      .answer = &Level4::LEVEL4_FRAMEMC3_SUB13_M13_FINARRAY,
                                      .clueFlag = 30,
                                      .solvedFlag = 31,
                                      .successLabel = "a3",
                                      .handler = &Level4::LEVEL4_FRAMEMC3_SUB13_M13_Numberfun};
    return g;
}

// successLabel is a4 and not a3, because a3 is where this grid is armed, after a2 has taken item
// 14. Flag 27 comes from m5 in view a1.
const puzzles::FrameGrid& gridM14() {
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC4_SUB14_M14,
                                      .controls = 8,
                                      .wrap = 5,
                                      .answer = &Level4::LEVEL4_FRAMEMC4_SUB14_M14_FINARRAY,
                                      .clueFlag = 27,
                                      .solvedFlag = 29,
                                      .successLabel = "a4",
                                      .handler = &Level4::LEVEL4_FRAMEMC4_SUB14_M14_Numberfun};
    return g;
}

}  // namespace

// These three differ in the table they pass. Each has to pass the one whose handler points to it,
// or a tap would be judged by another closeup's answer.
void Level4::LEVEL4_FRAMEMC3_SUB12_M12_Numberfun(Event& e) { puzzles::gridTap(gridM12(), e); }
void Level4::LEVEL4_FRAMEMC3_SUB13_M13_Numberfun(Event& e) { puzzles::gridTap(gridM13(), e); }
void Level4::LEVEL4_FRAMEMC4_SUB14_M14_Numberfun(Event& e) { puzzles::gridTap(gridM14(), e); }

// ---------------------------------------------------------------- view a3

void Level4::LEVEL4_M11Fun() {
    hookHotspot(3, 11, LEVEL4_FRAMEMC3_SUB11, &LEVEL4_FRAMEMC3_SUB11FUN_1, &LEVEL4_FRAMEMC3_SUB11FUN_2);
}
void Level4::LEVEL4_M12Fun() {
    hookHotspot(3, 12, LEVEL4_FRAMEMC3_SUB12, &LEVEL4_FRAMEMC3_SUB12FUN_1, &LEVEL4_FRAMEMC3_SUB12FUN_2);
}
void Level4::LEVEL4_M13Fun() {
    hookHotspot(3, 13, LEVEL4_FRAMEMC3_SUB13, &LEVEL4_FRAMEMC3_SUB13FUN_1, &LEVEL4_FRAMEMC3_SUB13FUN_2);
}

// ---- m11: the clue of m6's tap code (flag 34) ----

void Level4::LEVEL4_FRAMEMC3_SUB11FUN_1() { jump(LEVEL4_FRAMEMC3_SUB11, "a1"); }

void Level4::LEVEL4_FRAMEMC3_SUB11FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC3_SUB11, 11, LEVEL4_FRAMEMC3_SUB11_M11, {{"a1", &LEVEL4_FRAMEMC3_SUB11FUN_2_1}});
}

// Opening the closeup is enough to earn the clue; no item or tap is asked for. codeM6 in view a2
// names flag 34 as its clueFlag, so the two numbers must stay equal.
void Level4::LEVEL4_FRAMEMC3_SUB11FUN_2_1() {
    jump(LEVEL4_FRAMEMC3_SUB11_M11, "a1");
    setFlag(34);
}

// ---- m12: item 12 in its recess (flag 5), then the nine-tile grid (clue 2, solved 6); item 7 ----

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC3_SUB12;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m12_2") : nullptr;
    // The code below calls clip() through pic, so a null one has to leave here.
    if (!pic) return;
    // Solved is tested before filled: flag 5 is already set when 6 is, so it cannot tell the two
    // states apart. With 5 set and 6 clear the picture stays at a1 with d1 at a2.
    if (flag(6) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj7_0");
        return;
    }
    jump(pic->clip("d1"), flag(5) == 1 ? "a2" : "a1");
    jump(pic, "a1");
}

// a1 waits for a tap, a2 takes item 12, a3 arms the grid, a4 closes it and a5 gives item 7.
// gridM12 names a4 as its successLabel, so a relabelling has to be made in both places.
void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC3_SUB12, 12, LEVEL4_FRAMEMC3_SUB12_M12,
                {{"a1", &LEVEL4_FRAMEMC3_SUB12FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC3_SUB12FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC3_SUB12FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC3_SUB12FUN_2_4},
                 {"a5", &LEVEL4_FRAMEMC3_SUB12FUN_2_5}});
}

// With flag 6 set the clip goes on to a5. With flag 5 alone it stays at a1 and shows the recess
// filled, so placing the item does not spare the player the opening tap, while solving the grid
// does.
void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB12_M12;
    if (!c) return;
    if (puzzles::steps::jumpIfSet(c, 6, "a5")) return;
    jump(c->clip("d1"), flag(5) == 1 ? "a2" : "a1");
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB12_M12;
    if (puzzles::steps::jumpIfSet(c, 5, "a3")) return;
    jump(c, "a2");
    dropTarget(12, c);
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB12_M12;
    jump(c, "a3");
    // Arriving at a3 is what records item 12 as placed, so nothing may send the clip here before
    // the drop. Coming from a2 with flag 5 already set, it is just set again.
    setFlag(5);
    // Has to stand before armGrid, so that a solved grid goes to its reward and is not armed a
    // second time.
    if (puzzles::steps::jumpIfSet(c, 6, "a5")) return;
    puzzles::armGrid(gridM12());
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_4() { closeNested(); }

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_5() {
    release();
    offer(LEVEL4_FRAMEMC3_SUB12_M12, "obj7_0");
}

// ---- m13: four dials (clue 30, solved 31); gives item 8 and piece 3 of item 4 ----

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC3_SUB13;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m13_2") : nullptr;
    // One solved flag covers two finds, the whole item 8 and piece 3 of item 4. The a4 step offers
    // the same two names, so the lists have to be kept alike.
    puzzles::steps::showPicture(pic, 31, {"obj8_0", "obj4_3"});
}

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC3_SUB13, 13, LEVEL4_FRAMEMC3_SUB13_M13,
                {{"a1", &LEVEL4_FRAMEMC3_SUB13FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC3_SUB13FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC3_SUB13FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC3_SUB13FUN_2_4}});
}

// Flag 31 takes the clip past both the tap and the dials to a4, so the finds can still be fetched
// on a later visit.
void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB13_M13;
    if (puzzles::steps::jumpIfSet(c, 31, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB13_M13;
    if (puzzles::steps::jumpIfSet(c, 31, "a4")) return;
    jump(c, "a2");
    puzzles::armGrid(gridM13());
}

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2_3() { closeNested(); }

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC3_SUB13_M13, "obj8_0");
    offer(LEVEL4_FRAMEMC3_SUB13_M13, "obj4_3");
}

// ---------------------------------------------------------------- view a4

void Level4::LEVEL4_M14Fun() {
    hookHotspot(4, 14, LEVEL4_FRAMEMC4_SUB14, &LEVEL4_FRAMEMC4_SUB14FUN_1, &LEVEL4_FRAMEMC4_SUB14FUN_2);
}
void Level4::LEVEL4_M15Fun() {
    hookHotspot(4, 15, LEVEL4_FRAMEMC4_SUB15, &LEVEL4_FRAMEMC4_SUB15FUN_1, &LEVEL4_FRAMEMC4_SUB15FUN_2);
}
void Level4::LEVEL4_M16Fun() {
    hookHotspot(4, 16, LEVEL4_FRAMEMC4_SUB16, &LEVEL4_FRAMEMC4_SUB16FUN_1, &LEVEL4_FRAMEMC4_SUB16FUN_2);
}
void Level4::LEVEL4_M17Fun() {
    hookHotspot(4, 17, LEVEL4_FRAMEMC4_SUB17, &LEVEL4_FRAMEMC4_SUB17FUN_1, &LEVEL4_FRAMEMC4_SUB17FUN_2);
}

// ---- m14: item 14 in its recess (flag 28), then the eight-tile grid (clue 27, solved 29);
// its reward is flag 30, the clue of m13's dials ----

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB14;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m14_2") : nullptr;
    if (!pic) return;
    // No hideTaken follows, because solving m14 gives a flag and nothing to pick up.
    if (puzzles::steps::jumpIfSet(pic, 29, "a2")) return;
    jump(pic->clip("d1"), flag(28) == 1 ? "a2" : "a1");
    jump(pic, "a1");
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC4_SUB14, 14, LEVEL4_FRAMEMC4_SUB14_M14,
                {{"a1", &LEVEL4_FRAMEMC4_SUB14FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC4_SUB14FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC4_SUB14FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC4_SUB14FUN_2_4},
                 {"a5", &LEVEL4_FRAMEMC4_SUB14FUN_2_5}});
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB14_M14;
    if (!c) return;
    if (puzzles::steps::jumpIfSet(c, 29, "a5")) return;
    // The recess is called m1 in the closeup but d1 in the room picture. Both follow flag 28: a2
    // when item 14 is in, otherwise a1.
    jump(c->clip("m1"), flag(28) == 1 ? "a2" : "a1");
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB14_M14;
    // With flag 28 set and 29 clear the clip goes on to a3, where the grid is armed, and item 14
    // is not asked for again.
    if (puzzles::steps::jumpIfSet(c, 28, "a3")) return;
    jump(c, "a2");
    dropTarget(14, c);
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB14_M14;
    jump(c, "a3");
    // As at m12, reaching a3 counts the item as placed, so this label must come after the drop and
    // not before it.
    setFlag(28);
    if (puzzles::steps::jumpIfSet(c, 29, "a5")) return;
    puzzles::armGrid(gridM14());
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_4() { closeNested(); }

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_5() {
    // Not stopped: played past its last frame it comes to "a1", which sends it back here.
    release();
    // This runs again on each lap from a5 through a1 and back, so whatever is added here must bear
    // repeating.
    setFlag(30);
}

// ---- m15: item 23 opens the wall box on item 9 (flag 14) ----

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB15;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m15_2") : nullptr;
    // Item 9, found here, is the one that m1 in view a1 asks for in its second step.
    puzzles::steps::showPicture(pic, 14, {"obj9_0"});
}

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC4_SUB15, 15, LEVEL4_FRAMEMC4_SUB15_M15,
                {{"a1", &LEVEL4_FRAMEMC4_SUB15FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC4_SUB15FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC4_SUB15FUN_2_3}});
}

// While flag 14 is clear the closeup waits for item 23; afterwards a visit goes from a1 straight
// to a3 and skips the opening at a2.
void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB15_M15;
    if (puzzles::steps::jumpIfSet(c, 14, "a3")) return;
    jump(c, "a1");
    dropTarget(23, c);
}

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2_2() { puzzles::steps::playThenSet(14); }

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC4_SUB15_M15, "obj9_0");
}

// ---- m16: the swap puzzle (clue 20, solved 21); gives item 10 ----

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB16;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m16_2") : nullptr;
    puzzles::steps::showPicture(pic, 21, {"obj10_0"});
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC4_SUB16, 16, LEVEL4_FRAMEMC4_SUB16_M16,
                {{"a1", &LEVEL4_FRAMEMC4_SUB16FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC4_SUB16FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC4_SUB16FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC4_SUB16FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB16_M16;
    if (puzzles::steps::jumpIfSet(c, 21, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB16_M16;
    if (puzzles::steps::jumpIfSet(c, 21, "a4")) return;
    jump(c, "a2");
    // Goes through a member because boardM16() is defined further down and is not yet declared at
    // this point.
    LEVEL4_FRAMEMC4_SUB16_M16_MoveFun1();
}

// The a4 step calls the release() that answers this freeze(). On a later visit a1 goes straight to
// a4, and release() runs without it.
void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_3() {
    freeze();
    closeNested();
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC4_SUB16_M16, "obj10_0");
}

namespace {

// The table keeps no progress itself: first, second, moved and chosen point to Level4 members. Go
// by the role on the left and not by the member's name, since correctCount serves as moved and
// GlowCount as chosen. Flag 21 is tested again by the room picture and by steps a1 and a2.
const puzzles::SwapBoard& boardM16() {
    static const puzzles::SwapBoard b{.closeup = &Level4::LEVEL4_FRAMEMC4_SUB16_M16,
                                      .pieces = 6,
                                      .startFrames = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_frmArr1,
                                      .answer = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY,
                                      .neighbours = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_nextArr1,
                                      .first = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_temp,
                                      .second = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_secondclip,
                                      .moved = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_correctCount,
                                      .chosen = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_GlowCount,
                                      .handler = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_fun1,
                                      .onMoved = &Level4::LEVEL4_FRAMEMC4_SUB16_M16_endFun,
                                      .glow = &Level4::glow,
                                      .gateFlag = 20,
                                      .solvedFlag = 21,
                                      .removeItem = 1};
    return b;
}

}  // namespace

void Level4::LEVEL4_FRAMEMC4_SUB16_M16_MoveFun1() { puzzles::armSwap(boardM16()); }
void Level4::LEVEL4_FRAMEMC4_SUB16_M16_fun1(Event& e) { puzzles::swapTap(boardM16(), e); }
// The object passed in is not used; the parameter is there to fit what onMoved expects, and the
// board leads to the state of the move.
void Level4::LEVEL4_FRAMEMC4_SUB16_M16_endFun(display::DisplayObject&) { puzzles::swapMoved(boardM16()); }
void Level4::LEVEL4_FRAMEMC4_SUB16_M16_checkFun() { puzzles::swapCheck(boardM16()); }

// ---- m17: a tap opens the cupboard on pieces 2 and 3 of item 3 (flag 32) ----

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB17;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m17_2") : nullptr;
    // Item 3 is spread over two views: pieces 2 and 3 lie here, and piece 1 is behind m8 in view
    // a2.
    puzzles::steps::showPicture(pic, 32, {"obj3_2", "obj3_3"});
}

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC4_SUB17, 17, LEVEL4_FRAMEMC4_SUB17_M17,
                {{"a1", &LEVEL4_FRAMEMC4_SUB17FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC4_SUB17FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC4_SUB17FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB17_M17;
    if (puzzles::steps::jumpIfSet(c, 32, "a3")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_FRAMEMC4_SUB17_M17_ClickFun);
}

void Level4::LEVEL4_FRAMEMC4_SUB17_M17_ClickFun(Event& e) {
    // Comes first, so that a second tap during the opening cannot start it over.
    unhook(e.currentTarget, &LEVEL4_FRAMEMC4_SUB17_M17_ClickFun);
    // Set before the clip plays, so leaving during the opening loses nothing: the next visit goes
    // from a1 to a3.
    setFlag(32);
    // Played and not just jumped to, because a2 has to run on to a3, where the pieces are offered,
    // and no step here moves it from one to the other. The null check is needed since the clip is
    // called directly and not through a helper.
    if (LEVEL4_FRAMEMC4_SUB17_M17) LEVEL4_FRAMEMC4_SUB17_M17->gotoAndPlay("a2");
}

// Lasts while the opening plays; the release() at a3 answers it. When a1 sends the clip straight
// to a3, that release() comes without a freeze() before it.
void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2_2() { freeze(); }

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC4_SUB17_M17, "obj3_2");
    offer(LEVEL4_FRAMEMC4_SUB17_M17, "obj3_3");
}
