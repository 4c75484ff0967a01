// Level 1, views a1 and a2: hotspots m1 to m10, the tile grids every grid of the level shares,
// and m6's two-button tap code.
#include <string>

#include "Globe/Globe4.h"
#include "com/level1/Level4.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"

using display::ClipPtr;
using display::EventType;

// ---------------------------------------------------------------- tile grids

void Level4::armGrid(const Grid& g) {
    ClipPtr c = *g.closeup;
    if (!c) return;
    for (int i = 1; i <= g.controls; ++i) {
        display::ObjPtr ctl = c->child("d" + std::to_string(i));
        if (!ctl) continue;
        if (g.compared[0] == 'c') ctl->setProp("num", i);
        ctl->buttonMode = true;
        ctl->addEventListener(EventType::Click, g.handler);
    }
}

void Level4::gridTap(const Grid& g, Event& e) {
    ClipPtr c = *g.closeup;
    display::DisplayObject* tapped = e.currentTarget;
    if (!c || !tapped) return;
    // The control that steps: the tapped one, or the counter its button names.
    ClipPtr stepped;
    if (g.compared[0] == 'c') stepped = c->clip("c" + std::to_string(tapped->prop("num")));
    else if (display::Clip* t = tapped->asClip()) stepped = std::static_pointer_cast<display::Clip>(t->shared_from_this());
    if (!stepped) return;
    stepped->gotoAndStop(stepped->currentFrame() + 1);
    if (stepped->currentFrame() == g.wrap) stepped->gotoAndStop(1);

    int right = 0;
    for (int i = 1; i <= g.controls; ++i) {
        ClipPtr ctl = c->clip(g.compared + std::to_string(i));
        if (ctl && ctl->currentFrame() == (*g.answer)[i]) ++right;
    }
    if (right != g.controls || flag(g.clueFlag) != 1) return;

    setFlag(g.solvedFlag);
    for (int i = 1; i <= g.controls; ++i) unhook(c->child("d" + std::to_string(i)).get(), g.handler);
    if (g.removeItem) MainClass::PannalSpliceFun(g.removeItem);
    freeze();
    const std::string label = g.successLabel;
    std::weak_ptr<display::Clip> held = c;
    display::Runtime::get().setTimeout(300, [held, label] {
        if (ClipPtr closeup = held.lock()) closeup->gotoAndPlay(label);
    });
}

namespace {

const Level4::Grid& gridM4() {
    static const Level4::Grid g{&Level4::LEVEL4_FRAMEMC1_SUB4_M4, 28, 3, &Level4::LEVEL4_FRAMEMC1_SUB4_M4_FINARRAY,
                                59, 60, "a3", &Level4::LEVEL4_FRAMEMC1_SUB4_M4_Numberfun, "d", 0};
    return g;
}

const Level4::Grid& gridM9() {
    static const Level4::Grid g{&Level4::LEVEL4_FRAMEMC2_SUB9_M9, 5, 3, &Level4::LEVEL4_FRAMEMC2_SUB9_M9_FINARRAY,
                                23, 24, "a3", &Level4::LEVEL4_FRAMEMC2_SUB9_M9_Numberfun, "d", 0};
    return g;
}

}  // namespace

void Level4::LEVEL4_FRAMEMC1_SUB4_M4_Numberfun(Event& e) { gridTap(gridM4(), e); }
void Level4::LEVEL4_FRAMEMC2_SUB9_M9_Numberfun(Event& e) { gridTap(gridM9(), e); }

// ---------------------------------------------------------------- view a1

void Level4::LEVEL4_M1Fun() {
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
    if (flag(16) == 1) {
        jump(pic, "a3");
        hideTaken(pic, "obj1_0");
    } else {
        jump(pic, flag(15) == 1 ? "a2" : "a1");
    }
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC1_SUB1, 1, LEVEL4_FRAMEMC1_SUB1_M1,
                {{"a1", &LEVEL4_FRAMEMC1_SUB1FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC1_SUB1FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC1_SUB1FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC1_SUB1FUN_2_4},
                 {"a5", &LEVEL4_FRAMEMC1_SUB1FUN_2_5}});
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB1_M1;
    if (flag(15) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    dropTarget(24, c, "hitMc");
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_2() {
    setFlag(15);
    freeze();
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB1_M1;
    release();
    if (flag(16) == 1) {
        jump(c, "a5");
        return;
    }
    jump(c, "a3");
    dropTarget(9, c, "hitMc1");
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_4() {
    setFlag(16);
    freeze();
}

void Level4::LEVEL4_FRAMEMC1_SUB1FUN_2_5() {
    release();
    offer(LEVEL4_FRAMEMC1_SUB1_M1, "obj1_0");
}

// ---- m2: item 17 lights the clue of m4's grid (flags 58, 59) ----

void Level4::LEVEL4_FRAMEMC1_SUB2FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC1_SUB2;
    jump(h, "a1");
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
    if (flag(58) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    dropTarget(17, c);
}

void Level4::LEVEL4_FRAMEMC1_SUB2FUN_2_2() {
    setFlag(58);
    freeze();
}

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
    if (flag(60) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj2_0");
    } else {
        jump(pic, "a1");
    }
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
    if (flag(60) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC1_SUB4FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC1_SUB4_M4;
    if (flag(60) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a2");
    armGrid(gridM4());
}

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
    if (flag(35) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj18_0");
    } else {
        jump(pic, "a1");
    }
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
    if (flag(35) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB6_M6;
    if (flag(35) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a2");
    arm(c, "d1", &LEVEL4_FRAMEMC2_SUB6_M6_Numberfun);
    arm(c, "d2", &LEVEL4_FRAMEMC2_SUB6_M6_Numberfun);
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_3() {
    freeze();
    closeNested();
}

void Level4::LEVEL4_FRAMEMC2_SUB6FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC2_SUB6_M6, "obj18_0");
}

void Level4::LEVEL4_FRAMEMC2_SUB6_M6_Numberfun(Event& e) {
    display::Clip* button = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    ClipPtr c = LEVEL4_FRAMEMC2_SUB6_M6;
    if (!button || !c) return;
    LEVEL4_FRAMEMC2_SUB6_M6_str += button->name;
    LEVEL4_FRAMEMC2_SUB6_M6_Clip = std::static_pointer_cast<display::Clip>(button->shared_from_this());
    button->filters = {glow};
    freeze();
    display::Runtime::get().setTimeout(300, [] { checkfun(); });
    if (LEVEL4_FRAMEMC2_SUB6_M6_str == LEVEL4_FRAMEMC2_SUB6_M6_str1 && flag(34) == 1 && flag(35) == 0) {
        setFlag(35);
        unhook(c->child("d1").get(), &LEVEL4_FRAMEMC2_SUB6_M6_Numberfun);
        unhook(c->child("d2").get(), &LEVEL4_FRAMEMC2_SUB6_M6_Numberfun);
        c->gotoAndPlay("a3");
    }
}

void Level4::checkfun() {
    release();
    if (LEVEL4_FRAMEMC2_SUB6_M6_Clip) LEVEL4_FRAMEMC2_SUB6_M6_Clip->filters.clear();
}

// ---- m7: a tap opens its drawer on the clue of m12's grid (flags 1, 2) ----

void Level4::LEVEL4_FRAMEMC2_SUB7FUN_1() { jump(LEVEL4_FRAMEMC2_SUB7, "a1"); }

void Level4::LEVEL4_FRAMEMC2_SUB7FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC2_SUB7, 7, LEVEL4_FRAMEMC2_SUB7_M7,
                {{"a1", &LEVEL4_FRAMEMC2_SUB7FUN_2_1}, {"a2", &LEVEL4_FRAMEMC2_SUB7FUN_2_2}});
}

void Level4::LEVEL4_FRAMEMC2_SUB7FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB7_M7;
    if (flag(1) == 1) {
        jump(c, "a2");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_FRAMEMC2_SUB7_M7_ClickFun);
}

void Level4::LEVEL4_FRAMEMC2_SUB7_M7_ClickFun(Event& e) {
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

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB8_M8;
    if (flag(33) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    dropTarget(25, c);
}

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2_2() {
    setFlag(33);
    freeze();
}

void Level4::LEVEL4_FRAMEMC2_SUB8FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC2_SUB8_M8, "obj3_1");
}

// ---- m9: the five-tile grid (clue 23, solved 24); gives item 6 ----

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC2_SUB9;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m9_2") : nullptr;
    if (flag(24) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj6_0");
    } else {
        jump(pic, "a1");
    }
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
    if (flag(24) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC2_SUB9FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB9_M9;
    if (flag(24) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a2");
    armGrid(gridM9());
}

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
    if (flag(48) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj19_0");
        hideTaken(pic, "obj20_0");
        hideTaken(pic, "obj21_0");
        return;
    }
    jump(pic, "a1");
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
    if (!c) return;
    if (flag(48) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    for (int k = 1; k <= 3; ++k)
        jump(c->clip("same" + std::to_string(k)), flag(LEVEL4_FRAMEMC2_SUB10_M10_ARR1[k]) == 1 ? "a3" : "a1");
    dropTarget(5, c);
}

void Level4::LEVEL4_FRAMEMC2_SUB10FUN_2_2() {
    setFlag(48);
    freeze();
}

void Level4::LEVEL4_FRAMEMC2_SUB10FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC2_SUB10_M10;
    release();
    jump(c, "a3");
    offer(c, "obj19_0");
    offer(c, "obj20_0");
    offer(c, "obj21_0");
}
