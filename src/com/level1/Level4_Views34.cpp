// Level 1, views a3 and a4: hotspots m11 to m17, with the grids of m12, m13, m14 and the swap
// puzzle of m16.
#include <algorithm>
#include <cmath>
#include <string>

#include "Globe/Globe4.h"
#include "com/level1/Level4.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"
#include "display/Tween.h"

using display::ClipPtr;
using display::EventType;

namespace {

const Level4::Grid& gridM12() {
    static const Level4::Grid g{&Level4::LEVEL4_FRAMEMC3_SUB12_M12, 9, 5, &Level4::LEVEL4_FRAMEMC3_SUB12_M12_FINARRAY,
                                2, 6, "a4", &Level4::LEVEL4_FRAMEMC3_SUB12_M12_Numberfun, "d", 0};
    return g;
}

const Level4::Grid& gridM13() {
    static const Level4::Grid g{&Level4::LEVEL4_FRAMEMC3_SUB13_M13, 4, 11, &Level4::LEVEL4_FRAMEMC3_SUB13_M13_FINARRAY,
                                30, 31, "a3", &Level4::LEVEL4_FRAMEMC3_SUB13_M13_Numberfun, "d", 0};
    return g;
}

const Level4::Grid& gridM14() {
    static const Level4::Grid g{&Level4::LEVEL4_FRAMEMC4_SUB14_M14, 8, 5, &Level4::LEVEL4_FRAMEMC4_SUB14_M14_FINARRAY,
                                27, 29, "a4", &Level4::LEVEL4_FRAMEMC4_SUB14_M14_Numberfun, "d", 0};
    return g;
}

}  // namespace

void Level4::LEVEL4_FRAMEMC3_SUB12_M12_Numberfun(Event& e) { gridTap(gridM12(), e); }
void Level4::LEVEL4_FRAMEMC3_SUB13_M13_Numberfun(Event& e) { gridTap(gridM13(), e); }
void Level4::LEVEL4_FRAMEMC4_SUB14_M14_Numberfun(Event& e) { gridTap(gridM14(), e); }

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

void Level4::LEVEL4_FRAMEMC3_SUB11FUN_2_1() {
    jump(LEVEL4_FRAMEMC3_SUB11_M11, "a1");
    setFlag(34);
}

// ---- m12: item 12 in its recess (flag 5), then the nine-tile grid (clue 2, solved 6); item 7 ----

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC3_SUB12;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m12_2") : nullptr;
    if (!pic) return;
    if (flag(6) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj7_0");
        return;
    }
    jump(pic->clip("d1"), flag(5) == 1 ? "a2" : "a1");
    jump(pic, "a1");
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC3_SUB12, 12, LEVEL4_FRAMEMC3_SUB12_M12,
                {{"a1", &LEVEL4_FRAMEMC3_SUB12FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC3_SUB12FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC3_SUB12FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC3_SUB12FUN_2_4},
                 {"a5", &LEVEL4_FRAMEMC3_SUB12FUN_2_5}});
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB12_M12;
    if (!c) return;
    if (flag(6) == 1) {
        jump(c, "a5");
        return;
    }
    jump(c->clip("d1"), flag(5) == 1 ? "a2" : "a1");
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB12_M12;
    if (flag(5) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a2");
    dropTarget(12, c);
}

void Level4::LEVEL4_FRAMEMC3_SUB12FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB12_M12;
    jump(c, "a3");
    setFlag(5);
    if (flag(6) == 1) {
        jump(c, "a5");
        return;
    }
    armGrid(gridM12());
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
    if (flag(31) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj8_0");
        hideTaken(pic, "obj4_3");
    } else {
        jump(pic, "a1");
    }
}

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC3_SUB13, 13, LEVEL4_FRAMEMC3_SUB13_M13,
                {{"a1", &LEVEL4_FRAMEMC3_SUB13FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC3_SUB13FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC3_SUB13FUN_2_3},
                 {"a4", &LEVEL4_FRAMEMC3_SUB13FUN_2_4}});
}

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB13_M13;
    if (flag(31) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC3_SUB13FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC3_SUB13_M13;
    if (flag(31) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a2");
    armGrid(gridM13());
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
    if (flag(29) == 1) {
        jump(pic, "a2");
        return;
    }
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
    if (flag(29) == 1) {
        jump(c, "a5");
        return;
    }
    jump(c->clip("m1"), flag(28) == 1 ? "a2" : "a1");
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB14_M14;
    if (flag(28) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a2");
    dropTarget(14, c);
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_3() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB14_M14;
    jump(c, "a3");
    setFlag(28);
    if (flag(29) == 1) {
        jump(c, "a5");
        return;
    }
    armGrid(gridM14());
}

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_4() { closeNested(); }

void Level4::LEVEL4_FRAMEMC4_SUB14FUN_2_5() {
    // Not stopped: played past its last frame it comes to "a1", which sends it back here.
    release();
    setFlag(30);
}

// ---- m15: item 23 opens the wall box on item 9 (flag 14) ----

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB15;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m15_2") : nullptr;
    if (flag(14) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj9_0");
    } else {
        jump(pic, "a1");
    }
}

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC4_SUB15, 15, LEVEL4_FRAMEMC4_SUB15_M15,
                {{"a1", &LEVEL4_FRAMEMC4_SUB15FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC4_SUB15FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC4_SUB15FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB15_M15;
    if (flag(14) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    dropTarget(23, c);
}

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2_2() {
    setFlag(14);
    freeze();
}

void Level4::LEVEL4_FRAMEMC4_SUB15FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC4_SUB15_M15, "obj9_0");
}

// ---- m16: the swap puzzle (clue 20, solved 21); gives item 10 ----

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB16;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m16_2") : nullptr;
    if (flag(21) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj10_0");
    } else {
        jump(pic, "a1");
    }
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
    if (flag(21) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_OpenerFun);
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_2() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB16_M16;
    if (flag(21) == 1) {
        jump(c, "a4");
        return;
    }
    jump(c, "a2");
    LEVEL4_FRAMEMC4_SUB16_M16_MoveFun1();
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_3() {
    freeze();
    closeNested();
}

void Level4::LEVEL4_FRAMEMC4_SUB16FUN_2_4() {
    release();
    offer(LEVEL4_FRAMEMC4_SUB16_M16, "obj10_0");
}

namespace {

ClipPtr swapPiece(int i) {
    ClipPtr c = Level4::LEVEL4_FRAMEMC4_SUB16_M16;
    return c ? c->clip("m" + std::to_string(i)) : nullptr;
}

// A piece chosen on a face that has since gone (no Down arrow: home dialog, new game) is no choice.
bool shown(const ClipPtr& piece) { return piece && !piece->detached() && piece->onStage(); }

}  // namespace

void Level4::LEVEL4_FRAMEMC4_SUB16_M16_MoveFun1() {
    // Each opening of the face starts from the start frames with no piece chosen.
    LEVEL4_FRAMEMC4_SUB16_M16_temp = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16_secondclip = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16_correctCount = 0;
    LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 0;
    for (int i = 1; i <= 6; ++i) {
        ClipPtr p = swapPiece(i);
        if (!p) continue;
        p->gotoAndStop(LEVEL4_FRAMEMC4_SUB16_M16_frmArr1[i]);
        p->setProp("num", i);
        p->setProp("dx", static_cast<int>(std::lround(p->x)));
        p->setProp("dy", static_cast<int>(std::lround(p->y)));
        p->filters.clear();
        p->buttonMode = true;
        p->addEventListener(EventType::Click, &LEVEL4_FRAMEMC4_SUB16_M16_fun1);
    }
}

void Level4::LEVEL4_FRAMEMC4_SUB16_M16_fun1(Event& e) {
    display::Clip* raw = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    if (!raw) return;
    ClipPtr piece = std::static_pointer_cast<display::Clip>(raw->shared_from_this());
    ClipPtr& first = LEVEL4_FRAMEMC4_SUB16_M16_temp;
    ClipPtr& second = LEVEL4_FRAMEMC4_SUB16_M16_secondclip;
    if (first && !shown(first)) {
        first = nullptr;
        second = nullptr;
        LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 0;
        LEVEL4_FRAMEMC4_SUB16_M16_correctCount = 0;
    }
    // A running swap keeps its two pieces; a refused second tap clears the choice 50 ms later.
    if (second || LEVEL4_FRAMEMC4_SUB16_M16_GlowCount >= 2) return;
    if (!first) {
        first = piece;
        piece->filters = {glow};
        LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 1;
        return;
    }
    LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 2;
    const int a = first->prop("num");
    const std::vector<int>& next =
        a > 0 && static_cast<size_t>(a) < LEVEL4_FRAMEMC4_SUB16_M16_nextArr1.size() ? LEVEL4_FRAMEMC4_SUB16_M16_nextArr1[a]
                                                                                  : std::vector<int>{};
    if (std::find(next.begin(), next.end(), piece->prop("num")) != next.end()) {
        second = piece;
        piece->filters = {glow};
        first->setProp("fm", first->currentFrame());
        second->setProp("fm", second->currentFrame());
        freeze();
        const double ax = first->x, ay = first->y, bx = second->x, by = second->y;
        display::tween::to(first, 0.4, {.x = bx, .y = by}, display::kDefaultEase, &LEVEL4_FRAMEMC4_SUB16_M16_endFun);
        display::tween::to(second, 0.4, {.x = ax, .y = ay}, display::kDefaultEase, &LEVEL4_FRAMEMC4_SUB16_M16_endFun);
        return;
    }
    LEVEL4_FRAMEMC4_SUB16_M16_checkFun();
    std::weak_ptr<display::Clip> chosen = first;
    display::Runtime::get().setTimeout(50, [chosen] {
        ClipPtr p = chosen.lock();
        if (p) p->filters.clear();
        if (LEVEL4_FRAMEMC4_SUB16_M16_temp == p && !LEVEL4_FRAMEMC4_SUB16_M16_secondclip) {
            LEVEL4_FRAMEMC4_SUB16_M16_temp = nullptr;
            LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 0;
        }
    });
}

void Level4::LEVEL4_FRAMEMC4_SUB16_M16_endFun(display::DisplayObject&) {
    if (++LEVEL4_FRAMEMC4_SUB16_M16_correctCount < 2) return;
    ClipPtr a = LEVEL4_FRAMEMC4_SUB16_M16_temp;
    ClipPtr b = LEVEL4_FRAMEMC4_SUB16_M16_secondclip;
    if (a && b) {
        const int fa = a->prop("fm"), fb = b->prop("fm");
        for (const ClipPtr& p : {a, b}) {
            p->x = p->prop("dx");
            p->y = p->prop("dy");
            p->filters.clear();
        }
        a->gotoAndStop(fb);
        b->gotoAndStop(fa);
    }
    release();
    LEVEL4_FRAMEMC4_SUB16_M16_temp = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16_secondclip = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16_correctCount = 0;
    LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 0;
    if (a && b) LEVEL4_FRAMEMC4_SUB16_M16_checkFun();
}

void Level4::LEVEL4_FRAMEMC4_SUB16_M16_checkFun() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB16_M16;
    if (!shown(c) || c->currentFrame() != c->frameOfLabel("a2") || flag(21) == 1) return;
    for (int i = 1; i <= 6; ++i) {
        ClipPtr p = swapPiece(i);
        if (!p || p->currentFrame() != LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY[i]) return;
    }
    if (flag(20) != 1) return;
    setFlag(21);
    MainClass::PannalSpliceFun(1);
    freeze();
    for (int i = 1; i <= 6; ++i) unhook(swapPiece(i).get(), &LEVEL4_FRAMEMC4_SUB16_M16_fun1);
    c->gotoAndPlay("a3");
}

// ---- m17: a tap opens the cupboard on pieces 2 and 3 of item 3 (flag 32) ----

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_1() {
    ClipPtr h = LEVEL4_FRAMEMC4_SUB17;
    jump(h, "a1");
    ClipPtr pic = h ? h->clip("m17_2") : nullptr;
    if (flag(32) == 1) {
        jump(pic, "a2");
        hideTaken(pic, "obj3_2");
        hideTaken(pic, "obj3_3");
    } else {
        jump(pic, "a1");
    }
}

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2() {
    zoomCloseup(LEVEL4_FRAMEMC4_SUB17, 17, LEVEL4_FRAMEMC4_SUB17_M17,
                {{"a1", &LEVEL4_FRAMEMC4_SUB17FUN_2_1},
                 {"a2", &LEVEL4_FRAMEMC4_SUB17FUN_2_2},
                 {"a3", &LEVEL4_FRAMEMC4_SUB17FUN_2_3}});
}

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2_1() {
    ClipPtr c = LEVEL4_FRAMEMC4_SUB17_M17;
    if (flag(32) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_FRAMEMC4_SUB17_M17_ClickFun);
}

void Level4::LEVEL4_FRAMEMC4_SUB17_M17_ClickFun(Event& e) {
    unhook(e.currentTarget, &LEVEL4_FRAMEMC4_SUB17_M17_ClickFun);
    setFlag(32);
    if (LEVEL4_FRAMEMC4_SUB17_M17) LEVEL4_FRAMEMC4_SUB17_M17->gotoAndPlay("a2");
}

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2_2() { freeze(); }

void Level4::LEVEL4_FRAMEMC4_SUB17FUN_2_3() {
    release();
    offer(LEVEL4_FRAMEMC4_SUB17_M17, "obj3_2");
    offer(LEVEL4_FRAMEMC4_SUB17_M17, "obj3_3");
}
