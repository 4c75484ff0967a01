// Level 3: the set-up, the five views and their arrows, the moving clips of the views (laser,
// gate, slider, the two doors), the item window with its five close-ups, the puzzles' working
// fields and the exit door that ends the level.
#include "com/level3/Level6.h"

#include <cstdlib>
#include <string>

#include "Globe/Globe6.h"            // the level's record
#include "com/puzzles/HotspotSteps.h"
#include "com/room/LevelEnd.h"
#include "com/room/MainClass.h"      // the room engine
#include "com/room/ResetClass.h"     // SameObjectFun

using display::ClipPtr;
using namespace puzzles::steps;

// ---------------------------------------------------------------- the shell's members

display::ObjPtr Level6::create(const ClipPtr& scene) {
    LevelMC6 = scene;
    BtnMcArray = LevelScript::arrowButtons(scene);
    return std::make_shared<LevelScriptInstance>(&LEVEL6_GOFUN);
}

void Level6::LEVEL6_GOFUN() {
    ClipPtr doc = MainClass::FrameClip ? MainClass::FrameClip : MainClass::MainMC;
    ClipPtr pannals = MainClass::pannals ? MainClass::pannals : (doc ? doc->clip("pannals") : nullptr);
    ClipPtr called = MainClass::called ? MainClass::called : (doc ? doc->clip("called") : nullptr);
    if (pannals) {
        pannals->gotoAndStop("a3");
        MainClass::ContentClip = pannals->clip("content6");
    }
    if (called) {
        called->gotoAndStop("a3");
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = called->clip("called6");
    }
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (LevelMC6) {
        LevelMC6->x = 0;
        LevelMC6->y = 0;
        LevelMC6->stop();
        LevelMC6->gotoAndStop(MainClass::CurFrame > 0 ? MainClass::CurFrame : 1);
    }
    LevelMC6InitCallFun();
    LevelMC6InitInWindCallFun();
}

void Level6::LevelMC6InitCallFun() {
    MainClass::InWindCloseFun();
    LEVEL6_FRAMEMC = LevelMC6;
    display::wire(LEVEL6_FRAMEMC, {{"a1", &LEVEL6_FRAMEMC_FUN1},
                                   {"a2", &LEVEL6_FRAMEMC_FUN2},
                                   {"a3", &LEVEL6_FRAMEMC_FUN3},
                                   {"a4", &LEVEL6_FRAMEMC_FUN4},
                                   {"a5", &LEVEL6_FRAMEMC_FUN5}});
}

void Level6::LevelMC6InitInWindCallFun() {
    LEVEL6_INNERWINDOWMC = LevelMC6 ? LevelMC6->clip("InWind") : nullptr;
    display::wire(LEVEL6_INNERWINDOWMC, {{"a1", &LEVEL6_INNERWINDOWMC_FUN1},
                                         {"a2", &LEVEL6_INNERWINDOWMC_FUN2},
                                         {"a3", &LEVEL6_INNERWINDOWMC_FUN3},
                                         {"a4", &LEVEL6_INNERWINDOWMC_FUN4},
                                         {"a5", &LEVEL6_INNERWINDOWMC_FUN5}});
}

void Level6::ZoomScriptFun() {
    // The hotspot hooks of each view, in number order.
    static void (*const hooksOf[6][7])() = {
        {},
        {&LEVEL6_M1Fun, &LEVEL6_M2Fun, &LEVEL6_M3Fun, &LEVEL6_M4Fun, &LEVEL6_M5Fun, &LEVEL6_M6Fun, &LEVEL6_M7Fun},
        {&LEVEL6_M8Fun, &LEVEL6_M9Fun},
        {&LEVEL6_M10Fun, &LEVEL6_M11Fun, &LEVEL6_M12Fun, &LEVEL6_M13Fun, &LEVEL6_M14Fun, &LEVEL6_M15Fun},
        {&LEVEL6_M16Fun, &LEVEL6_M17Fun, &LEVEL6_M18Fun, &LEVEL6_M19Fun, &LEVEL6_M20Fun},
        {&LEVEL6_M21Fun, &LEVEL6_M22Fun, &LEVEL6_M23Fun, &LEVEL6_M24Fun, &LEVEL6_M25Fun},
    };
    const std::string label = LevelMC6 ? LevelMC6->currentLabel() : "";
    const int v = label.size() == 2 && label[0] == 'a' ? label[1] - '0' : 0;
    if (v < 1 || v > 5) return;
    for (auto* hook : hooksOf[v])
        if (hook) hook();
}

void Level6::BtnVisibleFun() {
    if (!LevelMC6) return;
    if (!MainClass::DOWNPRESSED) {
        const std::string label = LevelMC6->currentLabel();
        LEVEL6_Label = label.size() > 1 && label[0] == 'a' ? std::atoi(label.c_str() + 1) : 0;
    }
    LevelScript::showArrows(LevelMC6, BtnMcArray, BtnVisibleArray);
}

void Level6::ResetVariableFun() {
    LEVEL6_FRAMEMC1_SUB1_M1_str = "";
    LEVEL6_FRAMEMC1_SUB1_M1_str1 = "d1d1d1d1d1d1d1d2d2d2d3d3d3d3d3d4d4d4";
    LEVEL6_FRAMEMC1_SUB1_M1_Clip = nullptr;
    LEVEL6_FRAMEMC1_SUB3_M3_str = "";
    LEVEL6_FRAMEMC1_SUB3_M3_str1 = "d1d1d1d1d2d2d2d2d2d3d3d3d3d3d3d3d3";
    LEVEL6_FRAMEMC1_SUB3_M3_Clip = nullptr;
    LEVEL6_FRAMEMC2_SUB8_M8_str = "";
    LEVEL6_FRAMEMC2_SUB8_M8_str1 = "d2d3d6d5";
    LEVEL6_FRAMEMC2_SUB8_M8_Clip = nullptr;
    LEVEL6_FRAMEMC3_SUB10_M10_str = "";
    LEVEL6_FRAMEMC3_SUB10_M10_str1 = "d5d3d7d5";
    LEVEL6_FRAMEMC3_SUB10_M10_Clip = nullptr;
    LEVEL6_FRAMEMC3_SUB11_M11_FINARRAY = {0, 4, 3, 2, 1};
    LEVEL6_FRAMEMC3_SUB14_M14_FINARRAY = {0, 9, 3, 4, 5};
    LEVEL6_FRAMEMC5_SUB24_M24_FINARRAY = {0, 3, 5, 7, 4};
    LEVEL6_FRAMEMC4_SUB19_M19_count = 0;
    LEVEL6_FRAMEMC4_SUB19_M19_clip = nullptr;
}

LevelHooks Level6::hooks() {
    LevelHooks h = baseHooks();
    h.create = &create;
    h.GOFUN = &LEVEL6_GOFUN;
    h.InitCallFun = &LevelMC6InitCallFun;
    h.InitInWindCallFun = &LevelMC6InitInWindCallFun;
    h.ZoomScriptFun = &ZoomScriptFun;
    h.BtnVisibleFun = &BtnVisibleFun;
    h.ResetVariableFun = &ResetVariableFun;
    h.resetStatics = &resetStatics;
    return h;
}

void Level6::resetStatics() {
    resetStateStatics();
    ResetVariableFun();
    LEVEL6_Label = 0;
    for (ClipPtr* c : {&LevelMC6, &LEVEL6_FRAMEMC, &LEVEL6_INNERWINDOWMC, &LEVEL6_FRAMEMC1, &LEVEL6_FRAMEMC2,
                       &LEVEL6_FRAMEMC3, &LEVEL6_FRAMEMC4, &LEVEL6_FRAMEMC5, &LEVEL6_INNERWINDOWMC_IN1,
                       &LEVEL6_INNERWINDOWMC_IN2, &LEVEL6_INNERWINDOWMC_IN3, &LEVEL6_INNERWINDOWMC_IN4,
                       &LEVEL6_INNERWINDOWMC_IN5, &LEVEL6_FRAMEMC2_laserline, &LEVEL6_FRAMEMC2_gateMc,
                       &LEVEL6_FRAMEMC3_slider, &LEVEL6_FRAMEMC3_doorMc, &LEVEL6_FRAMEMC4_door2Mc,
                       &LEVEL6_FRAMEMC5_ExitMc})
        *c = nullptr;
    for (ClipPtr* c : {&LEVEL6_FRAMEMC1_SUB1, &LEVEL6_FRAMEMC1_SUB1_M1, &LEVEL6_FRAMEMC1_SUB2, &LEVEL6_FRAMEMC1_SUB2_M2,
                       &LEVEL6_FRAMEMC1_SUB3, &LEVEL6_FRAMEMC1_SUB3_M3, &LEVEL6_FRAMEMC1_SUB4, &LEVEL6_FRAMEMC1_SUB4_M4,
                       &LEVEL6_FRAMEMC1_SUB5, &LEVEL6_FRAMEMC1_SUB5_M5, &LEVEL6_FRAMEMC1_SUB6, &LEVEL6_FRAMEMC1_SUB6_M6,
                       &LEVEL6_FRAMEMC1_SUB7, &LEVEL6_FRAMEMC1_SUB7_M7, &LEVEL6_FRAMEMC2_SUB8, &LEVEL6_FRAMEMC2_SUB8_M8,
                       &LEVEL6_FRAMEMC2_SUB9, &LEVEL6_FRAMEMC2_SUB9_M9, &LEVEL6_FRAMEMC3_SUB10,
                       &LEVEL6_FRAMEMC3_SUB10_M10, &LEVEL6_FRAMEMC3_SUB11, &LEVEL6_FRAMEMC3_SUB11_M11,
                       &LEVEL6_FRAMEMC3_SUB12, &LEVEL6_FRAMEMC3_SUB12_M12, &LEVEL6_FRAMEMC3_SUB13,
                       &LEVEL6_FRAMEMC3_SUB13_M13, &LEVEL6_FRAMEMC3_SUB14, &LEVEL6_FRAMEMC3_SUB14_M14,
                       &LEVEL6_FRAMEMC3_SUB15, &LEVEL6_FRAMEMC3_SUB15_M15, &LEVEL6_FRAMEMC4_SUB16,
                       &LEVEL6_FRAMEMC4_SUB16_M16, &LEVEL6_FRAMEMC4_SUB17, &LEVEL6_FRAMEMC4_SUB17_M17,
                       &LEVEL6_FRAMEMC4_SUB18, &LEVEL6_FRAMEMC4_SUB18_M18, &LEVEL6_FRAMEMC4_SUB19,
                       &LEVEL6_FRAMEMC4_SUB19_M19, &LEVEL6_FRAMEMC4_SUB20, &LEVEL6_FRAMEMC4_SUB20_M20,
                       &LEVEL6_FRAMEMC5_SUB21, &LEVEL6_FRAMEMC5_SUB21_M21, &LEVEL6_FRAMEMC5_SUB22,
                       &LEVEL6_FRAMEMC5_SUB22_M22, &LEVEL6_FRAMEMC5_SUB23, &LEVEL6_FRAMEMC5_SUB23_M23,
                       &LEVEL6_FRAMEMC5_SUB24, &LEVEL6_FRAMEMC5_SUB24_M24, &LEVEL6_FRAMEMC5_SUB25,
                       &LEVEL6_FRAMEMC5_SUB25_M25})
        *c = nullptr;
}

// ---------------------------------------------------------------- views

namespace {

// The view set-up: the view becomes the current one, its loose item is armed, view 5 unlocks its
// hatch once the lever has been pulled, its moving clips are wired (each one's shown label runs),
// then the arrows, the hotspot hooks and the engine's hotspot set-up.
void viewSetUp(int v, ClipPtr& handle, const char* loose, void (*clips)(), int first, int last) {
    handle = Level6::LevelMC6 ? Level6::LevelMC6->clip("Clip" + std::to_string(v)) : nullptr;
    MainClass::ZoomMC = handle;
    if (loose) armLoose(handle, loose);
    if (v == 5 && flag(46) == 1) Globe6::CompleteArr[25] = 0;
    if (clips) clips();
    Level6::BtnVisibleFun();
    Level6::ZoomScriptFun();
    MainClass::ZoomCallFun(first, last);
}

void view2Clips() {
    Level6::laserlineFun();
    Level6::gateMcFun();
}

void view3Clips() {
    Level6::sliderFun();
    Level6::doorMcFun();
}

}  // namespace

void Level6::LEVEL6_FRAMEMC_FUN1() { viewSetUp(1, LEVEL6_FRAMEMC1, "obj15_0", nullptr, 1, 7); }
void Level6::LEVEL6_FRAMEMC_FUN2() { viewSetUp(2, LEVEL6_FRAMEMC2, nullptr, &view2Clips, 8, 9); }
void Level6::LEVEL6_FRAMEMC_FUN3() { viewSetUp(3, LEVEL6_FRAMEMC3, nullptr, &view3Clips, 10, 15); }
void Level6::LEVEL6_FRAMEMC_FUN4() { viewSetUp(4, LEVEL6_FRAMEMC4, "obj11_0", &door2McFun, 16, 20); }
void Level6::LEVEL6_FRAMEMC_FUN5() { viewSetUp(5, LEVEL6_FRAMEMC5, "obj17_0", &ExitMcFun, 21, 25); }

// ---------------------------------------------------------------- the moving clips

namespace {

// A moving clip of a view: a hotspot's task sets its trigger, "a1" starts it, "a2" marks it
// started, "a3" marks it done and applies its effect. A clip found started and not done (a game
// saved while it moved) plays on from "a2" as well, so that the game can still be finished.
struct Mover {
    ClipPtr* handle;
    int trigger, started, done;
};

constexpr Mover kLaser{&Level6::LEVEL6_FRAMEMC2_laserline, 10, 11, 12};
constexpr Mover kGate{&Level6::LEVEL6_FRAMEMC2_gateMc, 15, 16, 17};
constexpr Mover kSlider{&Level6::LEVEL6_FRAMEMC3_slider, 24, 25, 26};
constexpr Mover kDoor{&Level6::LEVEL6_FRAMEMC3_doorMc, 32, 33, 34};
constexpr Mover kDoor2{&Level6::LEVEL6_FRAMEMC4_door2Mc, 42, 43, 44};

void wireMover(const Mover& m, int view, const char* name, const puzzles::steps::Labels& labels) {
    ClipPtr v = viewClip(Level6::LevelMC6, view);
    *m.handle = v ? v->clip(name) : nullptr;
    display::wire(*m.handle, labels);
}

void moverStart(const Mover& m) {
    ClipPtr c = *m.handle;
    if (flag(m.done) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    if (c && flag(m.trigger) == 1) c->gotoAndPlay("a2");
}

void moverMoving(const Mover& m) {
    freeze();
    setFlag(m.started);
}

// The end of the gate's and the doors' opening: the view's Right arrow comes (back).
void moverOpened(const Mover& m, int view) {
    release();
    jump(*m.handle, "a3");
    setFlag(m.done);
    if (flag(m.started) == 1) Level6::BtnVisibleArray[view][1] = 1;
    Level6::BtnVisibleFun();
}

}  // namespace

void Level6::laserlineFun() {
    wireMover(kLaser, 2, "laserline", {{"a1", &LEVEL6_FRAMEMC2_laserline_1},
                                       {"a2", &LEVEL6_FRAMEMC2_laserline_2},
                                       {"a3", &LEVEL6_FRAMEMC2_laserline_3}});
}
void Level6::LEVEL6_FRAMEMC2_laserline_1() { moverStart(kLaser); }
void Level6::LEVEL6_FRAMEMC2_laserline_2() { moverMoving(kLaser); }
void Level6::LEVEL6_FRAMEMC2_laserline_3() {
    release();
    jump(LEVEL6_FRAMEMC2_laserline, "a3");
    setFlag(kLaser.done);
    // The laser is off: the gate's keypad can be reached.
    Globe6::CompleteArr[8] = 0;
    MainClass::ZoomCallFun(8, 9);
}

void Level6::gateMcFun() {
    wireMover(kGate, 2, "gateMc",
              {{"a1", &LEVEL6_FRAMEMC2_gateMc_1}, {"a2", &LEVEL6_FRAMEMC2_gateMc_2}, {"a3", &LEVEL6_FRAMEMC2_gateMc_3}});
}
void Level6::LEVEL6_FRAMEMC2_gateMc_1() { moverStart(kGate); }
void Level6::LEVEL6_FRAMEMC2_gateMc_2() { moverMoving(kGate); }
void Level6::LEVEL6_FRAMEMC2_gateMc_3() { moverOpened(kGate, 2); }

void Level6::sliderFun() {
    wireMover(kSlider, 3, "slider", {{"a1", &LEVEL6_FRAMEMC3_slider_1},
                                     {"a2", &LEVEL6_FRAMEMC3_slider_2},
                                     {"a3", &LEVEL6_FRAMEMC3_slider_3},
                                     {"a4", &LEVEL6_FRAMEMC3_slider_4}});
}
void Level6::LEVEL6_FRAMEMC3_slider_1() { moverStart(kSlider); }
void Level6::LEVEL6_FRAMEMC3_slider_2() { moverMoving(kSlider); }
void Level6::LEVEL6_FRAMEMC3_slider_3() {
    release();
    if (flag(29) == 1) {
        jump(LEVEL6_FRAMEMC3_slider, "a4");
        return;
    }
    jump(LEVEL6_FRAMEMC3_slider, "a3");
    setFlag(kSlider.done);
    // The panel has slid aside: the number lock behind it can be reached.
    Globe6::CompleteArr[14] = 0;
    MainClass::ZoomCallFun(10, 15);
}
void Level6::LEVEL6_FRAMEMC3_slider_4() {
    jump(LEVEL6_FRAMEMC3_slider, "a4");
    hideTaken(LEVEL6_FRAMEMC3_slider, "obj8_0");
}

void Level6::doorMcFun() {
    wireMover(kDoor, 3, "doorMc",
              {{"a1", &LEVEL6_FRAMEMC3_doorMc_1}, {"a2", &LEVEL6_FRAMEMC3_doorMc_2}, {"a3", &LEVEL6_FRAMEMC3_doorMc_3}});
}
void Level6::LEVEL6_FRAMEMC3_doorMc_1() { moverStart(kDoor); }
void Level6::LEVEL6_FRAMEMC3_doorMc_2() { moverMoving(kDoor); }
void Level6::LEVEL6_FRAMEMC3_doorMc_3() { moverOpened(kDoor, 3); }

void Level6::door2McFun() {
    wireMover(kDoor2, 4, "door2Mc", {{"a1", &LEVEL6_FRAMEMC4_door2Mc_1},
                                     {"a2", &LEVEL6_FRAMEMC4_door2Mc_2},
                                     {"a3", &LEVEL6_FRAMEMC4_door2Mc_3}});
}
void Level6::LEVEL6_FRAMEMC4_door2Mc_1() { moverStart(kDoor2); }
void Level6::LEVEL6_FRAMEMC4_door2Mc_2() { moverMoving(kDoor2); }
void Level6::LEVEL6_FRAMEMC4_door2Mc_3() { moverOpened(kDoor2, 4); }

// ---------------------------------------------------------------- the exit door, the level end

void Level6::ExitMcFun() {
    ClipPtr v = viewClip(LevelMC6, 5);
    LEVEL6_FRAMEMC5_ExitMc = v ? v->clip("ExitMc") : nullptr;
    display::wire(LEVEL6_FRAMEMC5_ExitMc, {{"a1", &LEVEL6_FRAMEMC5_ExitMc_1},
                                           {"a2", &LEVEL6_FRAMEMC5_ExitMc_2},
                                           {"a3", &LEVEL6_FRAMEMC5_ExitMc_3},
                                           {"a4", &LEVEL6_FRAMEMC5_ExitMc_4},
                                           {"a5", &LEVEL6_FRAMEMC5_ExitMc_5},
                                           {"a6", &LEVEL6_FRAMEMC5_ExitMc_6}});
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_1() {
    ClipPtr c = LEVEL6_FRAMEMC5_ExitMc;
    if (flag(55) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    if (c && flag(54) == 1) c->gotoAndPlay("a2");
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_2() {
    freeze();
    setFlag(55);
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_3() {
    ClipPtr c = LEVEL6_FRAMEMC5_ExitMc;
    release();
    if (flag(56) == 1) {
        jump(c, "a6");
        return;
    }
    jump(c, "a3");
    armTap(c, "ClickMc", &LEVEL6_FRAMEMC5_ExitMc_Clickfun);
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_Clickfun(Event& e) {
    setFlag(56);
    unhook(e.currentTarget, &LEVEL6_FRAMEMC5_ExitMc_Clickfun);
    if (LEVEL6_FRAMEMC5_ExitMc) LEVEL6_FRAMEMC5_ExitMc->gotoAndPlay("a4");
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_4() {
    freeze();
    setFlag(56);
    for (size_t i : {1u, 2u})  // Right and Left
        if (i < BtnMcArray.size() && BtnMcArray[i]) BtnMcArray[i]->visible = false;
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_5() {
    ClipPtr c = LEVEL6_FRAMEMC5_ExitMc;
    jump(c, "a5");
    // Wired again after the finish flow has reset the level: the door is closed in a new game.
    if (flag(56) == 0) {
        jump(c, "a1");
        return;
    }
    if (LevelEnd::FinalAdRunningFun()) return;  // the final ad is already on
    LevelEnd::FinalAdStartFun();
}

void Level6::LEVEL6_FRAMEMC5_ExitMc_6() {
    ClipPtr c = LEVEL6_FRAMEMC5_ExitMc;
    jump(c, "a6");
    if (flag(56) == 0) {
        jump(c, "a1");
        return;
    }
    LevelEnd::FinishPageFun(kLevel);
}

// ---------------------------------------------------------------- the item window

namespace {

// A window label's callback: the window stops there and its close-up's labels are wired.
ClipPtr windowCloseup(int i, ClipPtr& handle, const puzzles::steps::Labels& labels) {
    ClipPtr w = Level6::LEVEL6_INNERWINDOWMC;
    if (!w) return nullptr;
    w->gotoAndStop("a" + std::to_string(i));
    handle = w->clip("in_" + std::to_string(i));
    display::wire(handle, labels);
    return handle;
}

// A clue that shows as soon as it is opened.
void clue(const ClipPtr& c, int f) {
    jump(c, "a1");
    setFlag(f);
}

// A clue behind a tap (the book opened, the lens held up): "a1" waits for the tap, "a2" shows it.
void tapClue(const ClipPtr& c, int tapped, display::Handler h) {
    if (flag(tapped) == 1) {
        jump(c, "a2");
        return;
    }
    jump(c, "a1");
    armTap(c, "ClickMc", h);
}

}  // namespace

void Level6::LEVEL6_INNERWINDOWMC_FUN1() {
    windowCloseup(1, LEVEL6_INNERWINDOWMC_IN1, {{"a1", &LEVEL6_INNERWINDOWMC_IN1_1}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN2() {
    windowCloseup(2, LEVEL6_INNERWINDOWMC_IN2, {{"a1", &LEVEL6_INNERWINDOWMC_IN2_1}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN3() {
    windowCloseup(3, LEVEL6_INNERWINDOWMC_IN3,
                  {{"a1", &LEVEL6_INNERWINDOWMC_IN3_1}, {"a2", &LEVEL6_INNERWINDOWMC_IN3_2}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN4() {
    windowCloseup(4, LEVEL6_INNERWINDOWMC_IN4,
                  {{"a1", &LEVEL6_INNERWINDOWMC_IN4_1}, {"a2", &LEVEL6_INNERWINDOWMC_IN4_2}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN5() {
    windowCloseup(5, LEVEL6_INNERWINDOWMC_IN5, {{"a1", &LEVEL6_INNERWINDOWMC_IN5_1},
                                                {"a2", &LEVEL6_INNERWINDOWMC_IN5_2},
                                                {"a3", &LEVEL6_INNERWINDOWMC_IN5_3}});
}

// in_1, the little chest (item 5): the counts of m1's tap dials (flag 7).
void Level6::LEVEL6_INNERWINDOWMC_IN1_1() { clue(LEVEL6_INNERWINDOWMC_IN1, 7); }
// in_2, the envelope (item 8): the letter with m10's code (flag 30).
void Level6::LEVEL6_INNERWINDOWMC_IN2_1() { clue(LEVEL6_INNERWINDOWMC_IN2, 30); }

// in_3, the red book (item 2): opened by a tap (27), its page shows m14's numbers (28).
void Level6::LEVEL6_INNERWINDOWMC_IN3_1() {
    tapClue(LEVEL6_INNERWINDOWMC_IN3, 27, &LEVEL6_INNERWINDOWMC_IN3_Clickfun);
}
void Level6::LEVEL6_INNERWINDOWMC_IN3_Clickfun(Event& e) {
    setFlag(27);
    unhook(e.currentTarget, &LEVEL6_INNERWINDOWMC_IN3_Clickfun);
    jump(LEVEL6_INNERWINDOWMC_IN3, "a2");
}
void Level6::LEVEL6_INNERWINDOWMC_IN3_2() {
    setFlag(28);
    jump(LEVEL6_INNERWINDOWMC_IN3, "a2");
}

// in_4, the lens (item 17): held up by a tap (49), it shows m24's letters (50).
void Level6::LEVEL6_INNERWINDOWMC_IN4_1() {
    tapClue(LEVEL6_INNERWINDOWMC_IN4, 49, &LEVEL6_INNERWINDOWMC_IN4_Clickfun);
}
void Level6::LEVEL6_INNERWINDOWMC_IN4_Clickfun(Event& e) {
    setFlag(49);
    unhook(e.currentTarget, &LEVEL6_INNERWINDOWMC_IN4_Clickfun);
    jump(LEVEL6_INNERWINDOWMC_IN4, "a2");
}
void Level6::LEVEL6_INNERWINDOWMC_IN4_2() {
    setFlag(50);
    jump(LEVEL6_INNERWINDOWMC_IN4, "a2");
}

// in_5, the treasure map (item 14): the bottle's ink (item 13) shows where the coin (item 9) is.
void Level6::LEVEL6_INNERWINDOWMC_IN5_1() {
    ClipPtr c = LEVEL6_INNERWINDOWMC_IN5;
    if (flag(52) == 1) {
        jump(c, "a3");
        return;
    }
    jump(c, "a1");
    dropTarget(13, c);
}
void Level6::LEVEL6_INNERWINDOWMC_IN5_2() {
    playThenSet(52);
}
void Level6::LEVEL6_INNERWINDOWMC_IN5_3() {
    ClipPtr c = LEVEL6_INNERWINDOWMC_IN5;
    jump(c, "a3");
    if (taken(9)) {
        hideTaken(c, "obj9_0");
        return;
    }
    release();
    offer(c, "obj9_0");
}
