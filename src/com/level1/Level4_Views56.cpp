// Level 1, views a5 and a6: hotspots m18 to m27, with the counters of m19, the keypad code of
// m25, the lamp switches of m26, the grid of m27 and the level end at m24.
#include <string>

#include "Globe/Globe4.h"
#include "com/level1/Level4.h"
#include "com/puzzles/CodeEntry.h"
#include "com/puzzles/FrameGrid.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/Switches.h"
#include "com/room/LevelEnd.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"

using display::ClipPtr;
using display::EventType;

namespace {

// The static is built on the first call and lasts until the program ends, so the reference may be
// kept. It stores the addresses of the close-up and the answer, not copies, so values assigned to
// them later are still seen through it.
const puzzles::FrameGrid& gridM19() {
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC5_SUB19_M19,
                                      .controls = 3,
                                      .wrap = 6,
                                      .answer = &Level4::LEVEL4_FRAMEMC5_SUB19_M19_FINARRAY,
                                      .clueFlag = 55,
                                      .solvedFlag = 56,
                                      .successLabel = "a3",
                                      .handler = &Level4::LEVEL4_FRAMEMC5_SUB19_M19_Numberfun,
                                      .stepped = "c"};
    return g;
}

// armGrid() in the a2 callback and gridTap() in the tap handler must both get this same
// description, or the tiles would be judged by another grid's rules. Unlike m19's grid it names no
// .stepped label.
const puzzles::FrameGrid& gridM27() {
    // Solving it takes the tablet (item 7) out of the strip at once.
    static const puzzles::FrameGrid g{.closeup = &Level4::LEVEL4_FRAMEMC6_SUB27_M27,
                                      .controls = 28,
                                      .wrap = 3,
                                      .answer = &Level4::LEVEL4_FRAMEMC6_SUB27_M27_FINARRAY,
                                      .clueFlag = 11,
                                      .solvedFlag = 12,
                                      .successLabel = "a3",
                                      .handler = &Level4::LEVEL4_FRAMEMC6_SUB27_M27_Numberfun,
                                      .removeItem = 7};
    return g;
}

}  // namespace

// A handler receives nothing but the event, so each grid has its own function that adds the
// description. That function is also the grid's .handler, so the two must stay paired.
void Level4::LEVEL4_FRAMEMC5_SUB19_M19_Numberfun(Event& e) { puzzles::gridTap(gridM19(), e); }
void Level4::LEVEL4_FRAMEMC6_SUB27_M27_Numberfun(Event& e) { puzzles::gridTap(gridM27(), e); }

// ---------------------------------------------------------------- view a5

void Level4::LEVEL4_M18Fun() {
    // The arguments are the view, the hotspot, its clip, the callback for the closed state and the
    // callback for the zoomed state. Swapping the last two would run the zoom set-up while the
    // hotspot is closed.
    hookHotspot(5, 18, LEVEL4_FRAMEMC5_SUB18, &LEVEL4_FRAMEMC5_SUB18FUN_1, &LEVEL4_FRAMEMC5_SUB18FUN_2);
}
void Level4::LEVEL4_M19Fun() {
    hookHotspot(5, 19, LEVEL4_FRAMEMC5_SUB19, &LEVEL4_FRAMEMC5_SUB19FUN_1, &LEVEL4_FRAMEMC5_SUB19FUN_2);
}
void Level4::LEVEL4_M20Fun() {
    hookHotspot(5, 20, LEVEL4_FRAMEMC5_SUB20, &LEVEL4_FRAMEMC5_SUB20FUN_1, &LEVEL4_FRAMEMC5_SUB20FUN_2);
}
void Level4::LEVEL4_M21Fun() {
    hookHotspot(5, 21, LEVEL4_FRAMEMC5_SUB21, &LEVEL4_FRAMEMC5_SUB21FUN_1, &LEVEL4_FRAMEMC5_SUB21FUN_2);
}

// ---- m18: item 27 in the projector shows the clue of m19's counters (flags 54, 55) ----

void Level4::LEVEL4_FRAMEMC5_SUB18FUN_1() { jump(LEVEL4_FRAMEMC5_SUB18, "a1"); }

void Level4::LEVEL4_FRAMEMC5_SUB18FUN_2() {
    // Three steps: a1 waits for the item, a2 is the animation after the drop and a3 is the lasting
    // result. m22 and m23 follow the same scheme.
    zoomCloseup(LEVEL4_FRAMEMC5_SUB18, 18, LEVEL4_FRAMEMC5_SUB18_M18,
                {{"a1", &LEVEL4_FRAMEMC5_SUB18FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC5_SUB18FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC5_SUB18FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC5_SUB18FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC5_SUB18_M18;
    // With flag 54 set the item has already been used, so the close-up goes to a3, and the early
    // return keeps a second drop target for item 27 from being armed.
    if (puzzles::steps::jumpIfSet(c, 54, "a3")) return;
    jump(c, "a1");
    dropTarget(27, c);
}

// Flag 54 is the one a1 tests, so once it is recorded a later visit skips both the drop and this
// animation.
void Level4::LEVEL4_FRAMEMC5_SUB18FUN_2_2() { puzzles::steps::playThenSet(54); }

void Level4::LEVEL4_FRAMEMC5_SUB18FUN_2_3() {
    // Not stopped: played past its last frame it comes to "a1", which sends it back here.
    release();
    // This runs again on every pass of the loop and then changes nothing, as the flag is already
    // set. Flag 55 is the .clueFlag of gridM19(), which ties this close-up to m19's counters.
    setFlag(55);
}

// ---- m19: three buttons step three counters (clue 55, solved 56); gives item 22 ----

void Level4::LEVEL4_FRAMEMC5_SUB19FUN_1() {
    // Without the hotspot's clip, pic is null and is passed on as such. Flag 56 selects the solved
    // picture, and obj22_0 is the copy of the reward drawn in it.
    ClipPtr h = LEVEL4_FRAMEMC5_SUB19;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m19_2") : nullptr;
    puzzles::steps::showPicture(pic, 56, {"obj22_0"});
}

void Level4::LEVEL4_FRAMEMC5_SUB19FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC5_SUB19, 19, LEVEL4_FRAMEMC5_SUB19_M19,
                {{"a1", &LEVEL4_FRAMEMC5_SUB19FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC5_SUB19FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC5_SUB19FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC5_SUB19FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC5_SUB19FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC5_SUB19_M19;
    // A solved m19 goes straight to a4 and its item. Otherwise the close-up rests on a1 until
    // ClickMc is tapped.
    if (puzzles::steps::jumpIfSet(c, 56, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC5_SUB19FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC5_SUB19_M19;
    // The solved test is repeated because this label arms the buttons: if a2 is entered with flag
    // 56 set, the counters must not become live again.
    if (puzzles::steps::jumpIfSet(c, 56, "a4")) return;
    jump(c, "a2");
    puzzles::armGrid(gridM19());
}

// a3 is the .successLabel of gridM19(). The callback itself gives the clip no stop or jump; it
// only ends the nested state that the opened grid had.
void Level4::LEVEL4_FRAMEMC5_SUB19FUN_2_3() { closeNested(); }

void Level4::LEVEL4_FRAMEMC5_SUB19FUN_2_4() {
    // a4 is reached both after solving and through the flag 56 jumps of a1 and a2, so release()
    // also runs when no animation came before it.
    release();
    offer(LEVEL4_FRAMEMC5_SUB19_M19, "obj22_0");
}

// ---- m20: two taps (flags 3, 4) open the window on item 12 ----

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC5_SUB20;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m20_2") : nullptr;
    // Flag 4 is tested first because flag 3 is set by then as well. With both at 0 the picture is
    // a1, with only flag 3 set it is a2, and with flag 4 set it is a3, the one state where the
    // copy of item 12 may need hiding.
    if (flag(4) == 1) {
        jump(pic, "a3");
        hideTaken(pic, "obj12_0");
    } else {
        jump(pic, flag(3) == 1 ? "a2" : "a1");
    }
}

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_2() {
    // The labels form two rounds of tap and animation, then the item: a1 and a2, a3 and a4, a5.
    // Flag 3 skips the first round and flag 4 the second, so with both set a1 leads to a3 and a3
    // to a5.
    zoomCloseup(LEVEL4_FRAMEMC5_SUB20, 20, LEVEL4_FRAMEMC5_SUB20_M20,
                {{"a1", &LEVEL4_FRAMEMC5_SUB20FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC5_SUB20FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC5_SUB20FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC5_SUB20FUN_2_4},
                 {"a5", &LEVEL4_FRAMEMC5_SUB20FUN_2_5}});
}

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC5_SUB20_M20;
    if (puzzles::steps::jumpIfSet(c, 3, "a3")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_FRAMEMC5_SUB20_M20_ClickFun);
}

void Level4::LEVEL4_FRAMEMC5_SUB20_M20_ClickFun(Event& e) {
    // The handler is removed first, so a second tap during the animation can't start it again.
    // Flag 3 is recorded before the clip plays, so the tap counts even if the animation doesn't
    // finish.
    unhook(e.currentTarget, &LEVEL4_FRAMEMC5_SUB20_M20_ClickFun);
    setFlag(3);
    if (LEVEL4_FRAMEMC5_SUB20_M20) LEVEL4_FRAMEMC5_SUB20_M20->play();
}

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_2_2() { freeze(); }

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC5_SUB20_M20;
    // The freeze of a2 has to end on both ways out of this callback, so release() stands before
    // the test of flag 4.
    release();
    if (puzzles::steps::jumpIfSet(c, 4, "a5")) return;
    jump(c, "a3");
    arm(c, "ClickMc1", &LEVEL4_FRAMEMC5_SUB20_M20_ClickFun1);
}

void Level4::LEVEL4_FRAMEMC5_SUB20_M20_ClickFun1(Event& e) {
    unhook(e.currentTarget, &LEVEL4_FRAMEMC5_SUB20_M20_ClickFun1);
    setFlag(4);
    // This tap names a4 as the place to play from, where the first tap only lets the clip continue
    // from a1 with play().
    if (LEVEL4_FRAMEMC5_SUB20_M20) LEVEL4_FRAMEMC5_SUB20_M20->gotoAndPlay("a4");
}

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_2_4() { freeze(); }

void Level4::LEVEL4_FRAMEMC5_SUB20FUN_2_5() {
    release();
    offer(LEVEL4_FRAMEMC5_SUB20_M20, "obj12_0");
}

// ---- m21: item 11 and piece 1 of item 4 on a side table ----

void Level4::LEVEL4_FRAMEMC5_SUB21FUN_1() {
    // m21 has no flag and no animation: whether a copy is hidden depends only on its own item, so
    // taking one leaves the other in the picture.
    ClipPtr h = LEVEL4_FRAMEMC5_SUB21;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m21_2") : nullptr;
    hideTaken(pic, "obj11_0");
    hideTaken(pic, "obj4_1");
}

void Level4::LEVEL4_FRAMEMC5_SUB21FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC5_SUB21, 21, LEVEL4_FRAMEMC5_SUB21_M21, {{"a1", &LEVEL4_FRAMEMC5_SUB21FUN_2_1}});
}

void Level4::LEVEL4_FRAMEMC5_SUB21FUN_2_1() {
    // Both items are offered on the one label, with no condition between them, so neither has to
    // be taken first.
    offer(LEVEL4_FRAMEMC5_SUB21_M21, "obj11_0");
    offer(LEVEL4_FRAMEMC5_SUB21_M21, "obj4_1");
}

// ---------------------------------------------------------------- view a6

void Level4::LEVEL4_M22Fun() {
    // The first argument is now 6, the view that holds m22 to m27. It must agree with the clip
    // passed, here one of the LEVEL4_FRAMEMC6 group.
    hookHotspot(6, 22, LEVEL4_FRAMEMC6_SUB22, &LEVEL4_FRAMEMC6_SUB22FUN_1, &LEVEL4_FRAMEMC6_SUB22FUN_2);
}
void Level4::LEVEL4_M23Fun() {
    hookHotspot(6, 23, LEVEL4_FRAMEMC6_SUB23, &LEVEL4_FRAMEMC6_SUB23FUN_1, &LEVEL4_FRAMEMC6_SUB23FUN_2);
}
void Level4::LEVEL4_M24Fun() {
    hookHotspot(6, 24, LEVEL4_FRAMEMC6_SUB24, &LEVEL4_FRAMEMC6_SUB24FUN_1, &LEVEL4_FRAMEMC6_SUB24FUN_2);
}
void Level4::LEVEL4_M25Fun() {
    hookHotspot(6, 25, LEVEL4_FRAMEMC6_SUB25, &LEVEL4_FRAMEMC6_SUB25FUN_1, &LEVEL4_FRAMEMC6_SUB25FUN_2);
}
void Level4::LEVEL4_M26Fun() {
    hookHotspot(6, 26, LEVEL4_FRAMEMC6_SUB26, &LEVEL4_FRAMEMC6_SUB26FUN_1, &LEVEL4_FRAMEMC6_SUB26FUN_2);
}
void Level4::LEVEL4_M27Fun() {
    hookHotspot(6, 27, LEVEL4_FRAMEMC6_SUB27, &LEVEL4_FRAMEMC6_SUB27FUN_1, &LEVEL4_FRAMEMC6_SUB27FUN_2);
}

// ---- m22: item 10 opens the wall cabinet on piece 2 of item 4 (flag 22) ----

void Level4::LEVEL4_FRAMEMC6_SUB22FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC6_SUB22;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m22_2") : nullptr;
    // This 22 is a flag that happens to share the hotspot's number. jumpIfSet() and playThenSet()
    // below use it as the flag too, while hookHotspot() and zoomCloseup() take 22 as the hotspot,
    // so renumbering one must leave the other alone.
    puzzles::steps::showPicture(pic, 22, {"obj4_2"});
}

void Level4::LEVEL4_FRAMEMC6_SUB22FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC6_SUB22, 22, LEVEL4_FRAMEMC6_SUB22_M22,
                {{"a1", &LEVEL4_FRAMEMC6_SUB22FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC6_SUB22FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC6_SUB22FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC6_SUB22FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB22_M22;
    // The return leaves item 10 without a target once the cabinet is open; the drop is armed only
    // while the close-up rests on a1.
    if (puzzles::steps::jumpIfSet(c, 22, "a3")) return;
    jump(c, "a1");
    dropTarget(10, c);
}

void Level4::LEVEL4_FRAMEMC6_SUB22FUN_2_2() { puzzles::steps::playThenSet(22); }

void Level4::LEVEL4_FRAMEMC6_SUB22FUN_2_3() {
    // Piece 2 is offered whenever a3 is reached, right after the animation or on a later visit
    // through flag 22.
    release();
    offer(LEVEL4_FRAMEMC6_SUB22_M22, "obj4_2");
}

// ---- m23: item 2 opens the floor chest on item 13 (flag 61) ----

void Level4::LEVEL4_FRAMEMC6_SUB23FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC6_SUB23;
    jump(h, "a1");
    // The picture has a closed and an open state, chosen by flag 61. No copy of item 13 is hidden
    // here, so a plain jump() is enough.
    jump(h ? h->clip("m23_2") : nullptr, flag(61) == 1 ? "a2" : "a1");
}

void Level4::LEVEL4_FRAMEMC6_SUB23FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC6_SUB23, 23, LEVEL4_FRAMEMC6_SUB23_M23,
                {{"a1", &LEVEL4_FRAMEMC6_SUB23FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC6_SUB23FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC6_SUB23FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC6_SUB23FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB23_M23;
    if (puzzles::steps::jumpIfSet(c, 61, "a3")) return;
    jump(c, "a1");
    dropTarget(2, c);
}

// Once flag 61 is recorded, both the closed picture and a1 of the close-up treat the chest as
// open.
void Level4::LEVEL4_FRAMEMC6_SUB23FUN_2_2() { puzzles::steps::playThenSet(61); }

void Level4::LEVEL4_FRAMEMC6_SUB23FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC6_SUB23_M23, "obj13_0");
}

// ---- m24: item 13 in the door's lock (flag 62) ends the level ----

void Level4::LEVEL4_FRAMEMC6_SUB24FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC6_SUB24;
    jump(h, "a1");
    // The drop only sets flag 62; the ending starts when this closed state next runs and finds it.
    // closingFun() puts the picture on a2 itself, so the return keeps the last line from moving it
    // back to a1.
    if (flag(62) == 1) {
        LEVEL4_FRAMEMC6_SUB24_closingFun();
        return;
    }
    jump(h ? h->clip("m24_2") : nullptr, "a1");
}

void Level4::LEVEL4_FRAMEMC6_SUB24FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC6_SUB24, 24, LEVEL4_FRAMEMC6_SUB24_M24,
                {{"a1", &LEVEL4_FRAMEMC6_SUB24FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC6_SUB24FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC6_SUB24FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC6_SUB24FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB24_M24;
    if (puzzles::steps::jumpIfSet(c, 62, "a3")) return;
    jump(c, "a1");
    dropTarget(13, c);
}

void Level4::LEVEL4_FRAMEMC6_SUB24FUN_2_2() {
    // Flag 62 is set as the animation begins, so a game left during it resumes with the lock
    // already used. a3 has no release() of its own; that call comes in LEVEL4_THANKYOUMC_2.
    freeze();
    setFlag(62);
}

void Level4::LEVEL4_FRAMEMC6_SUB24FUN_2_3() {
    jump(LEVEL4_FRAMEMC6_SUB24_M24, "a3");
    // Leaves the zoom whenever m24 is the zoomed hotspot, so that a game resumed with m24 zoomed
    // after the drop still reaches the thank-you clip from m24's closed state.
    const bool zoomed = MainClass::DOWNPRESSED && MainClass::TopCount == 24;
    // Flag 63 is 0 until closingFun() has run, so the first arrival leaves the zoom in any case.
    // Once it is 1, the zoom is left only if m24 is the zoomed hotspot, so an ending already under
    // way in the closed state is not reset.
    if (flag(63) == 0 || zoomed) MainClass::ZoomResetFun();
}

void Level4::LEVEL4_FRAMEMC6_SUB24_closingFun() {
    // This must come before the thank-you clip is wired, because that clip's a1 callback plays on
    // only when flag 63 is 1. It also tells a3 of the close-up that the ending has begun.
    setFlag(63);
    if (LevelMC4) {
        // Each arrow is looked up and tested by itself, so a missing one doesn't keep the other
        // from being hidden.
        if (display::ObjPtr right = LevelMC4->child("RightBtn")) right->visible = false;
        if (display::ObjPtr left = LevelMC4->child("LeftBtn")) left->visible = false;
    }
    ClipPtr h = LEVEL4_FRAMEMC6_SUB24;
    ClipPtr pic = h ? h->clip("m24_2") : nullptr;
    if (!pic) return;
    // The picture goes to a2 first and Thankyoumc is fetched afterwards, so the clip that gets
    // wired is the one belonging to that state.
    jump(pic, "a2");
    LEVEL4_THANKYOUMC = pic->clip("Thankyoumc");
    display::wire(LEVEL4_THANKYOUMC, {{"a1", &LEVEL4_THANKYOUMC_1}, {"a2", &LEVEL4_THANKYOUMC_2}});
}

void Level4::LEVEL4_THANKYOUMC_1() {
    ClipPtr t = LEVEL4_THANKYOUMC;
    jump(t, "a1");
    // Without flag 63 the clip just rests on a1. With it, play starts from frame 2 and runs until
    // the a2 label ends the level.
    if (flag(63) == 1 && t) {
        freeze();
        t->gotoAndPlay(2);
    }
}

void Level4::LEVEL4_THANKYOUMC_2() {
    // The freeze from a1 ends and the clip comes to rest before control passes to
    // FinalAdStartFun(), the last call of the level.
    release();
    jump(LEVEL4_THANKYOUMC, "a2");
    LevelEnd::FinalAdStartFun();
}

// ---- m25: the keypad code d2, d4, d6 (gate 52, solved 53); gives item 27 ----

void Level4::LEVEL4_FRAMEMC6_SUB25FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC6_SUB25;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m25_2") : nullptr;
    // Flag 53 alone decides the picture; the gate, flag 52, makes no difference to how the closed
    // keypad looks.
    puzzles::steps::showPicture(pic, 53, {"obj27_0"});
}

void Level4::LEVEL4_FRAMEMC6_SUB25FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC6_SUB25, 25, LEVEL4_FRAMEMC6_SUB25_M25,
                {{"a1", &LEVEL4_FRAMEMC6_SUB25FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC6_SUB25FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC6_SUB25FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC6_SUB25FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC6_SUB25FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB25_M25;
    // Flag 52 is not tested at a1, so the keypad can be opened before its gate is set; its display
    // is then drawn but its keys are not armed.
    if (puzzles::steps::jumpIfSet(c, 53, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC6_SUB25FUN_2_2() {
    jump(LEVEL4_FRAMEMC6_SUB25_M25, "a2");
    // The entry is a static string that outlasts the close-up, so the display has to be filled
    // from it on arrival, whether or not the keys are armed afterwards.
    showKeypadEntry();
    LEVEL4_FRAMEMC6_SUB25_M25_startfun();
}

// Solved, the keypad is no longer a nested close-up (as after m19's and m27's grids), so that the
// next Down leaves the zoom instead of sending the close-up to where it already is.
void Level4::LEVEL4_FRAMEMC6_SUB25FUN_2_3() {
    // The freeze lasts until a4, where release() is called and item 27 is offered.
    freeze();
    closeNested();
}

void Level4::LEVEL4_FRAMEMC6_SUB25FUN_2_4() {
    jump(LEVEL4_FRAMEMC6_SUB25_M25, "a4");
    release();
    offer(LEVEL4_FRAMEMC6_SUB25_M25, "obj27_0");
}

// The keypad's display shows the keys entered so far ("d2d4" shows "2 4").
void Level4::showKeypadEntry() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB25_M25;
    display::TextPtr screen = c ? c->text("codeTxt") : nullptr;
    // Without the close-up or its text field there is nothing to draw on; the entry itself is left
    // alone.
    if (!screen) return;
    std::string shown;
    // A space goes before every kept character but the first, so d2d4d6 gives 2, then 2 4, then 2
    // 4 6. An empty entry gives an empty text, which blanks the display. Key numbers must have one
    // digit, as a key d12 would be shown as 1 2.
    for (char ch : LEVEL4_FRAMEMC6_SUB25_M25_str)
        if (ch != 'd') shown += shown.empty() ? std::string(1, ch) : std::string(" ") + ch;
    screen->setText(shown);
}

namespace {

// m25's keypad: a wrong key clears the entry at once and every key springs back.
const puzzles::CodeEntry& codeM25() {
    // The keys are armed only while flag 52 is set, which is then the code's clue too.
    static const puzzles::CodeEntry c{.closeup = &Level4::LEVEL4_FRAMEMC6_SUB25_M25,
                                      .controls = 6,
                                      .entry = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_str,
                                      .answer = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_str1,
                                      .last = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_Clip,
                                      .flags = &Globe4::HitProcessArr,
                                      .clueFlag = 52,
                                      .solvedFlag = 53,
                                      .removeItem = 8,
                                      .revealLabel = "a3",
                                      .wrong = puzzles::CodeEntry::Wrong::ClearAtOnce,
                                      .holdEachTap = false,
                                      .onTap = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_Numberfun,
                                      .glow = nullptr};
    // Entry, answer, last key and flags are held as addresses, so this one constant description
    // follows their current values, including those set by a level reset.
    return c;
}

}  // namespace

void Level4::LEVEL4_FRAMEMC6_SUB25_M25_startfun() {
    // While flag 52 is not 1 no key gets its handler here, so tapping can't change the entry.
    if (flag(52) == 1) puzzles::arm(codeM25());
}

void Level4::LEVEL4_FRAMEMC6_SUB25_M25_Numberfun(Event& e) {
    // The display is redrawn only after tap() has changed the entry. A wrong key empties the entry
    // within that call, so the redraw blanks the display too.
    puzzles::tap(codeM25(), e);
    showKeypadEntry();
}

// ---- m26: item 6 in its socket (flag 25), then two switches light two lamps (flag 26); item 14 ----

namespace {

// The event does not carry the switch's number, so each switch has its own function that supplies
// it, counting from 1.
void switch1(display::Event&) { Level4::LEVEL4_FRAMEMC6_SUB26_M26_lightcheck(1); }
void switch2(display::Event&) { Level4::LEVEL4_FRAMEMC6_SUB26_M26_lightcheck(2); }

// m26's two switches light the two lamps, kept in LightArr.
const puzzles::Switches& switchesM26() {
    // The order of .handlers must match the numbers the handlers pass on: the first calls
    // lightcheck(1), the second lightcheck(2).
    static const puzzles::Switches s{.closeup = &Level4::LEVEL4_FRAMEMC6_SUB26_M26,
                                     .count = 2,
                                     .lights = &Globe4::LightArr,
                                     .handlers = {&switch1, &switch2},
                                     .solvedFlag = 26};
    return s;
}

// The closed picture and the close-up both draw through this function, so they show the same
// LightArr.
void showLamps(const ClipPtr& holder) { puzzles::showLamps(switchesM26(), holder); }

}  // namespace

void Level4::LEVEL4_FRAMEMC6_SUB26FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC6_SUB26;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m26_2") : nullptr;
    // Before flag 26 the picture is a1 with the lamps as they now stand, so a half-finished puzzle
    // is visible from the room. Afterwards it is a2 and only the copy of item 14 needs care.
    if (flag(26) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj14_0");
    } else {
        jump(pic, "a1");
        showLamps(pic);
    }
}

void Level4::LEVEL4_FRAMEMC6_SUB26FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC6_SUB26, 26, LEVEL4_FRAMEMC6_SUB26_M26,
                {{"a1", &LEVEL4_FRAMEMC6_SUB26FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC6_SUB26FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC6_SUB26FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC6_SUB26FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC6_SUB26FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB26_M26;
    // Flag 25 leads to a2, not to the end, because placing the item is only the first half of the
    // puzzle.
    if (puzzles::steps::jumpIfSet(c, 25, "a2")) return;
    jump(c, "a1");
    dropTarget(6, c);
}

void Level4::LEVEL4_FRAMEMC6_SUB26FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB26_M26;
    // a2 is reached after the drop and also by the jump from a1, so the flag may be set twice with
    // no further effect. With flags 25 and 26 both set, a visit runs from a1 to a2 and on to a4
    // without arming the switches.
    setFlag(25);
    if (puzzles::steps::jumpIfSet(c, 26, "a4")) return;
    jump(c, "a2");
    LEVEL4_FRAMEMC6_SUB26_M26_startfun();
    LEVEL4_FRAMEMC6_SUB26_M26_resetfun();
}

// Frozen here until a4 calls release().
void Level4::LEVEL4_FRAMEMC6_SUB26FUN_2_3() { freeze(); }

void Level4::LEVEL4_FRAMEMC6_SUB26FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC6_SUB26_M26, "obj14_0");
}

void Level4::LEVEL4_FRAMEMC6_SUB26_M26_startfun() { puzzles::armSwitches(switchesM26()); }

// Only 1 selects the first switch; any other number gives the second, so callers must pass 1 or 2.
display::Handler Level4::LEVEL4_FRAMEMC6_SUB26_M26_movefun(int i) { return i == 1 ? &switch1 : &switch2; }

void Level4::LEVEL4_FRAMEMC6_SUB26_M26_lightcheck(int i) { puzzles::switchOn(switchesM26(), i); }

void Level4::LEVEL4_FRAMEMC6_SUB26_M26_checkfun() { puzzles::switchesCheck(switchesM26()); }

// This redraws the lamps through the same call as the closed picture; a2 makes it after arming the
// switches.
void Level4::LEVEL4_FRAMEMC6_SUB26_M26_resetfun() { showLamps(LEVEL4_FRAMEMC6_SUB26_M26); }

// ---- m27: the 28-tile grid (clue 11, solved 12); gives item 15 ----

void Level4::LEVEL4_FRAMEMC6_SUB27FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC6_SUB27;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m27_2") : nullptr;
    // As with m19, one flag chooses between the unsolved and the solved picture, here flag 12 with
    // item 15's copy.
    puzzles::steps::showPicture(pic, 12, {"obj15_0"});
}

void Level4::LEVEL4_FRAMEMC6_SUB27FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC6_SUB27, 27, LEVEL4_FRAMEMC6_SUB27_M27,
                {{"a1", &LEVEL4_FRAMEMC6_SUB27FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC6_SUB27FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC6_SUB27FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC6_SUB27FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC6_SUB27FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB27_M27;
    // Flag 12 is the .solvedFlag of gridM27(), so a solved grid is passed over and the opener is
    // not armed.
    if (puzzles::steps::jumpIfSet(c, 12, "a4")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC6_SUB27FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC6_SUB27_M27;
    // Tested again for the same reason as in m19: entering a2 on a solved grid must not make its
    // 28 tiles live.
    if (puzzles::steps::jumpIfSet(c, 12, "a4")) return;
    jump(c, "a2");
    puzzles::armGrid(gridM27());
}

void Level4::LEVEL4_FRAMEMC6_SUB27FUN_2_3() { closeNested(); }

void Level4::LEVEL4_FRAMEMC6_SUB27FUN_2_4() {
    // Item 15 is offered on every arrival at a4, whether the grid was just solved or flag 12 led
    // here.
    release();
    offer(LEVEL4_FRAMEMC6_SUB27_M27, "obj15_0");
}
