// Level 2's clips that animate in the rooms: the model plane of the hangar, the ladder of the
// stairwell, the courtyard's chain (the pump m4_2, then the stone, then the water) and the
// hangar door's closing clip m2_2 that ends the level.
//
// Each resting label first checks whether its step is done and jumps to the state reached, so a
// view built anew (an arrow, a Load) shows where the animation got to and a chain that was cut
// off goes on from its next step.
#include <string>

#include "Globe/Globe5.h"
#include "com/level2/Level5.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/room/LevelEnd.h"
#include "com/room/MainClass.h"

using display::ClipPtr;
namespace steps = puzzles::steps;

namespace {

void clearDropTarget() {
    MainClass::HIT_ID = 0;
    MainClass::HIT_MOVE_CLIP = nullptr;
    MainClass::HIT_PARENT_CLIP = nullptr;
}

void unlock(int k) {
    auto& c = Globe5::CompleteArr;
    if (k > 0 && static_cast<size_t>(k) < c.size()) c[k] = 0;
}

void show(const ClipPtr& parent, const char* name, bool on) {
    if (display::ObjPtr obj = parent ? parent->child(name) : nullptr) obj->visible = on;
}

// A resting first label of a chained clip: done already, it jumps to its end; otherwise it waits
// and plays once the step before it has finished.
void chainStart(const ClipPtr& c, int started, int ready) {
    if (!c) return;
    if (steps::jumpIfSet(c, started, "a3")) return;
    steps::jump(c, "a1");
    if (steps::flag(ready) == 1) c->gotoAndPlay("a2");
}

}  // namespace

// ---------------------------------------------------------------- the plane (view a1)

void Level5::plane() {
    LEVEL5_FRAMEMC1_plane = LEVEL5_FRAMEMC1 ? LEVEL5_FRAMEMC1->clip("plane") : nullptr;
    display::wire(LEVEL5_FRAMEMC1_plane, {{"a1", &LEVEL5_FRAMEMC1_planeFUN_1},
                                          {"a2", &LEVEL5_FRAMEMC1_planeFUN_2},
                                          {"a3", &LEVEL5_FRAMEMC1_planeFUN_3}});
}

void Level5::LEVEL5_FRAMEMC1_planeFUN_1() {
    ClipPtr p = LEVEL5_FRAMEMC1_plane;
    if (steps::flag(39) == 1) {
        steps::jump(p, "a3");
        return;
    }
    steps::jump(p, "a1");
    steps::dropTarget(27, p);
}

void Level5::LEVEL5_FRAMEMC1_planeFUN_2() {
    steps::freeze();
    clearDropTarget();
}

void Level5::LEVEL5_FRAMEMC1_planeFUN_3() {
    ClipPtr p = LEVEL5_FRAMEMC1_plane;
    steps::release();
    steps::jump(p, "a3");
    steps::setFlag(39);
    // The tow line is off the door once the crank is in it, also in a view built anew.
    if (steps::flag(40) == 1) show(p, "rr", false);
    unlock(2);
    MainClass::ZoomCallFun(1, 2);
}

// ---------------------------------------------------------------- the ladder (view a4)

void Level5::ladder() {
    LEVEL5_FRAMEMC4_ladder = LEVEL5_FRAMEMC4 ? LEVEL5_FRAMEMC4->clip("ladder") : nullptr;
    display::wire(LEVEL5_FRAMEMC4_ladder,
                  {{"a1", &LEVEL5_FRAMEMC4_ladderFUN_1}, {"a2", &LEVEL5_FRAMEMC4_ladderFUN_2}});
}

void Level5::LEVEL5_FRAMEMC4_ladderFUN_1() {
    ClipPtr l = LEVEL5_FRAMEMC4_ladder;
    if (steps::flag(32) == 1) {
        steps::jump(l, "a2");
        return;
    }
    steps::jump(l, "a1");
    steps::dropTarget(24, l);
}

void Level5::LEVEL5_FRAMEMC4_ladderFUN_2() {
    steps::jump(LEVEL5_FRAMEMC4_ladder, "a2");
    steps::setFlag(32);
    clearDropTarget();
    unlock(14);
    MainClass::ZoomCallFun(12, 14);
}

// ---------------------------------------------------------------- the chain of view a2

void Level5::LEVEL5_FRAMEMC2_SUB4FUN_1() {
    ClipPtr h = LEVEL5_FRAMEMC2_SUB4;
    steps::jump(h, "a1");
    LEVEL5_FRAMEMC2_SUB4_M4_2 = h ? h->clip("m4_2") : nullptr;
    display::wire(LEVEL5_FRAMEMC2_SUB4_M4_2, {{"a1", &LEVEL5_FRAMEMC2_SUB4FUN_3_1},
                                              {"a2", &LEVEL5_FRAMEMC2_SUB4FUN_3_2},
                                              {"a3", &LEVEL5_FRAMEMC2_SUB4FUN_3_3}});
}

void Level5::LEVEL5_FRAMEMC2_SUB4FUN_2_3() {
    steps::setFlag(4);
    steps::freeze();
}

void Level5::LEVEL5_FRAMEMC2_SUB4FUN_3_1() {
    ClipPtr pic = LEVEL5_FRAMEMC2_SUB4_M4_2;
    if (steps::flag(8) == 1) {
        steps::jump(pic, "a3");
        return;
    }
    steps::jump(pic, "a1");
    if (steps::flag(4) == 1) {
        if (pic) pic->gotoAndPlay("a2");
        return;
    }
    show(pic, "b1", steps::flag(3) == 1);  // the gear in place, the gem still to come
}

void Level5::LEVEL5_FRAMEMC2_SUB4FUN_3_2() {
    steps::freeze();
    steps::setFlag(8);
}

void Level5::LEVEL5_FRAMEMC2_SUB4FUN_3_3() {
    steps::release();
    steps::jump(LEVEL5_FRAMEMC2_SUB4_M4_2, "a3");
    steps::setFlag(10);
    stone();
}

void Level5::stone() {
    LEVEL5_FRAMEMC2_stone = LEVEL5_FRAMEMC2 ? LEVEL5_FRAMEMC2->clip("stone") : nullptr;
    display::wire(LEVEL5_FRAMEMC2_stone, {{"a1", &LEVEL5_FRAMEMC2_stoneFUN_1},
                                          {"a2", &LEVEL5_FRAMEMC2_stoneFUN_2},
                                          {"a3", &LEVEL5_FRAMEMC2_stoneFUN_3}});
}

void Level5::LEVEL5_FRAMEMC2_stoneFUN_1() { chainStart(LEVEL5_FRAMEMC2_stone, 9, 10); }

void Level5::LEVEL5_FRAMEMC2_stoneFUN_2() {
    steps::setFlag(9);
    steps::freeze();
}

void Level5::LEVEL5_FRAMEMC2_stoneFUN_3() {
    steps::release();
    steps::jump(LEVEL5_FRAMEMC2_stone, "a3");
    steps::setFlag(11);
    water();
}

void Level5::water() {
    LEVEL5_FRAMEMC2_water = LEVEL5_FRAMEMC2 ? LEVEL5_FRAMEMC2->clip("water") : nullptr;
    display::wire(LEVEL5_FRAMEMC2_water, {{"a1", &LEVEL5_FRAMEMC2_waterFUN_1},
                                          {"a2", &LEVEL5_FRAMEMC2_waterFUN_2},
                                          {"a3", &LEVEL5_FRAMEMC2_waterFUN_3}});
}

void Level5::LEVEL5_FRAMEMC2_waterFUN_1() { chainStart(LEVEL5_FRAMEMC2_water, 12, 11); }

void Level5::LEVEL5_FRAMEMC2_waterFUN_2() {
    steps::setFlag(12);
    steps::freeze();
}

void Level5::LEVEL5_FRAMEMC2_waterFUN_3() {
    ClipPtr w = LEVEL5_FRAMEMC2_water;
    steps::release();
    steps::jump(w, "a3");
    unlock(7);
    MainClass::ZoomCallFun(3, 7);
    // The pond's floor shows what still lies there.
    show(w, "s1", !steps::taken(7));
    show(w, "s2", !steps::taken(9));
}

// ---------------------------------------------------------------- the level end (m2, view a1)

void Level5::LEVEL5_FRAMEMC1_SUB2FUN_1() {
    ClipPtr h = LEVEL5_FRAMEMC1_SUB2;
    steps::jump(h, "a1");
    LEVEL5_FRAMEMC1_SUB2_M2_2 = h ? h->clip("m2_2") : nullptr;
    display::wire(LEVEL5_FRAMEMC1_SUB2_M2_2, {{"a1", &LEVEL5_FRAMEMC1_SUB2FUN_3_1},
                                              {"a2", &LEVEL5_FRAMEMC1_SUB2FUN_3_2},
                                              {"a3", &LEVEL5_FRAMEMC1_SUB2FUN_3_3},
                                              {"a4", &LEVEL5_FRAMEMC1_SUB2FUN_3_4}});
}

void Level5::LEVEL5_FRAMEMC1_SUB2FUN_3_1() {
    ClipPtr door = LEVEL5_FRAMEMC1_SUB2_M2_2;
    if (steps::flag(41) == 1) {
        steps::jump(door, "a4");
        return;
    }
    steps::jump(door, "a1");
    if (steps::flag(40) == 1 && door) door->gotoAndPlay("a2");
}

void Level5::LEVEL5_FRAMEMC1_SUB2FUN_3_2() {
    steps::freeze();
    steps::setFlag(41);
}

void Level5::LEVEL5_FRAMEMC1_SUB2FUN_3_3() {
    steps::jump(LEVEL5_FRAMEMC1_SUB2_M2_2, "a3");
    LevelEnd::FinalAdStartFun();
}

void Level5::LEVEL5_FRAMEMC1_SUB2FUN_3_4() {
    // The door's last state ends the level once: the finish flow resets the record, so a later
    // wiring of this label (a Load attaches it more than once) finds flag 41 clear and does nothing.
    if (steps::flag(41) == 0) return;
    steps::jump(LEVEL5_FRAMEMC1_SUB2_M2_2, "a4");
    LevelEnd::FinishPageFun(kLevel);
}
