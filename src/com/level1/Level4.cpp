// Level 1: the set-up, the six views and their arrows, the item window with its close-ups (the
// tablet, the container of pieces), the puzzles' working fields and what the level shares.
#include "com/level1/Level4.h"

#include <cstdlib>
#include <string>

#include "com/puzzles/DialLock.h"  // openNested
#include "com/puzzles/HotspotSteps.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"
#include "display/Runtime.h"

using display::ClipPtr;
using display::EventType;
namespace steps = puzzles::steps;

// ---------------------------------------------------------------- helpers

// The level's steps are the shared hotspot steps (com/puzzles/HotspotSteps.h).

int Level4::flag(int n) { return steps::flag(n); }
void Level4::setFlag(int n) { steps::setFlag(n); }
bool Level4::taken(int item) { return steps::taken(item); }
bool Level4::pieceTaken(int item, int piece) { return steps::pieceTaken(item, piece); }
bool Level4::rewardTaken(const std::string& name) { return steps::rewardTaken(name); }
void Level4::offer(const ClipPtr& closeup, const std::string& name) { steps::offer(closeup, name); }
void Level4::hideTaken(const ClipPtr& picture, const std::string& name) { steps::hideTaken(picture, name); }
void Level4::dropTarget(int item, const ClipPtr& closeup, const std::string& hitName) {
    steps::dropTarget(item, closeup, hitName);
}
void Level4::arm(const ClipPtr& closeup, const std::string& child, display::Handler h) {
    steps::armTap(closeup, child, h);
}
void Level4::unhook(display::DisplayObject* obj, display::Handler h) { steps::unhook(obj, h); }
void Level4::jump(const ClipPtr& clip, const std::string& label) { steps::jump(clip, label); }
void Level4::closeNested() { steps::closeNested(); }
void Level4::freeze() { steps::freeze(); }
void Level4::release() { steps::release(); }

// Gives view v's clip only while the level shows that view: for v = 3 the level must stand on
// label "a3", and the clip is its child "Clip3". In other cases the result is null, which
// hookHotspot passes on by clearing the handle.
ClipPtr Level4::viewClip(int v) {
    if (!LevelMC4 || LevelMC4->currentLabel() != "a" + std::to_string(v)) return nullptr;
    return LevelMC4->clip("Clip" + std::to_string(v));
}

// Finds hotspot k as child "m" + k of view v, so k = 6 is "m6", and ties its two states to
// callbacks: a1 is the closed hotspot, a2 the zoomed one. The handle is a reference to the level's
// static, which the callbacks can then read.
void Level4::hookHotspot(int v, int k, ClipPtr& handle, void (*closed)(), void (*zoomed)()) {
    ClipPtr view = viewClip(v);
    // The handle first: wiring runs the callback of the frame the hotspot shows.
    handle = view ? view->clip("m" + std::to_string(k)) : nullptr;
    display::wire(handle, {{"a1", closed}, {"a2", zoomed}});
}

// Stops the hotspot on its zoomed frame and wires the close-up inside it, for k = 6 the child
// "m6_1". The move comes before the lookup because the close-up is looked up on the frame then
// shown. Without a hotspot the result is null and the caller's handle keeps its old value; a
// hotspot without that child sets the handle to null.
ClipPtr Level4::zoomCloseup(const ClipPtr& hotspot, int k, ClipPtr& handle,
                            const std::vector<std::pair<std::string, display::FrameCallback>>& labels) {
    if (!hotspot) return nullptr;
    hotspot->gotoAndStop("a2");
    handle = hotspot->clip("m" + std::to_string(k) + "_1");
    display::wire(handle, labels);
    return handle;
}

void Level4::LEVEL4_OpenerFun(Event& e) { puzzles::openNested(e, &LEVEL4_OpenerFun); }

// ---------------------------------------------------------------- the shell's members

display::ObjPtr Level4::create(const ClipPtr& scene) {
    LevelMC4 = scene;
    BtnMcArray = LevelScript::arrowButtons(scene);
    // Only the scene and its arrows are recorded here. The set-up itself is LEVEL4_GOFUN, which
    // the returned instance is given to call.
    return std::make_shared<LevelScriptInstance>(&LEVEL4_GOFUN);
}

// Puts the level on screen: the side panels first, then the shared inventory steps, then the view,
// and last the callbacks of the views and the item window. Panels already known to MainClass are
// used as they are; else they are looked up in the document clip. A missing panel is skipped and
// the rest goes on.
void Level4::LEVEL4_GOFUN() {
    ClipPtr doc = MainClass::FrameClip ? MainClass::FrameClip : MainClass::MainMC;
    ClipPtr pannals = MainClass::pannals ? MainClass::pannals : (doc ? doc->clip("pannals") : nullptr);
    ClipPtr called = MainClass::called ? MainClass::called : (doc ? doc->clip("called") : nullptr);
    if (pannals) {
        pannals->gotoAndStop("a1");
        MainClass::ContentClip = pannals->clip("content4");
    }
    if (called) {
        called->gotoAndStop("a1");
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = called->clip("called4");
    }
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (LevelMC4) {
        LevelMC4->x = 0;
        LevelMC4->y = 0;
        LevelMC4->stop();
        // CurFrame picks the frame to resume on: 3 goes to frame 3, while 0 or less goes to the
        // first. The move stands before the wiring below, because wiring runs the callback of the
        // frame being shown; the other way round, the set-up of the wrong view could run first.
        LevelMC4->gotoAndStop(MainClass::CurFrame > 0 ? MainClass::CurFrame : 1);
    }
    LevelMC4InitCallFun();
    LevelMC4InitInWindCallFun();
}

// Closes the item window, then ties the six view labels to their set-up. As wiring runs the
// callback of the current frame, the view on screen is set up within this call, so LevelMC4 must
// already stand on the right frame.
void Level4::LevelMC4InitCallFun() {
    MainClass::InWindCloseFun();
    LEVEL4_FRAMEMC = LevelMC4;
    display::wire(LEVEL4_FRAMEMC, {{"a1", &LEVEL4_FRAMEMC_FUN1},
                                   {"a2", &LEVEL4_FRAMEMC_FUN2},
                                   {"a3", &LEVEL4_FRAMEMC_FUN3},
                                   {"a4", &LEVEL4_FRAMEMC_FUN4},
                                   {"a5", &LEVEL4_FRAMEMC_FUN5},
                                   {"a6", &LEVEL4_FRAMEMC_FUN6}});
}

// Ties the item window's labels to callbacks. a1 to a7 have a close-up of their own, while a8
// leads back to the one of a5.
void Level4::LevelMC4InitInWindCallFun() {
    LEVEL4_INNERWINDOWMC = LevelMC4 ? LevelMC4->clip("InWind") : nullptr;
    display::wire(LEVEL4_INNERWINDOWMC, {{"a1", &LEVEL4_INNERWINDOWMC_FUN1},
                                         {"a2", &LEVEL4_INNERWINDOWMC_FUN2},
                                         {"a3", &LEVEL4_INNERWINDOWMC_FUN3},
                                         {"a4", &LEVEL4_INNERWINDOWMC_FUN4},
                                         {"a5", &LEVEL4_INNERWINDOWMC_FUN5},
                                         {"a6", &LEVEL4_INNERWINDOWMC_FUN6},
                                         {"a7", &LEVEL4_INNERWINDOWMC_FUN7},
                                         {"a8", &LEVEL4_INNERWINDOWMC_FUN8}});
}

// Calls the hotspot functions of the view now shown and leaves the other views alone; with another
// label nothing happens. The groups must match the ranges that the view callbacks pass to
// viewSetUp: a2, for example, has hotspots 6 to 10 in both places, so a hotspot added to a view
// needs a change in each.
void Level4::ZoomScriptFun() {
    const std::string label = LevelMC4 ? LevelMC4->currentLabel() : "";
    if (label == "a1") {
        LEVEL4_M1Fun();
        LEVEL4_M2Fun();
        LEVEL4_M3Fun();
        LEVEL4_M4Fun();
        LEVEL4_M5Fun();
    } else if (label == "a2") {
        LEVEL4_M6Fun();
        LEVEL4_M7Fun();
        LEVEL4_M8Fun();
        LEVEL4_M9Fun();
        LEVEL4_M10Fun();
    } else if (label == "a3") {
        LEVEL4_M11Fun();
        LEVEL4_M12Fun();
        LEVEL4_M13Fun();
    } else if (label == "a4") {
        LEVEL4_M14Fun();
        LEVEL4_M15Fun();
        LEVEL4_M16Fun();
        LEVEL4_M17Fun();
    } else if (label == "a5") {
        LEVEL4_M18Fun();
        LEVEL4_M19Fun();
        LEVEL4_M20Fun();
        LEVEL4_M21Fun();
    } else if (label == "a6") {
        LEVEL4_M22Fun();
        LEVEL4_M23Fun();
        LEVEL4_M24Fun();
        LEVEL4_M25Fun();
        LEVEL4_M26Fun();
        LEVEL4_M27Fun();
    }
}

void Level4::BtnVisibleFun() {
    if (!LevelMC4) return;
    // The stored view number is refreshed only while DOWNPRESSED is false; the arrows are updated
    // in both cases. Label "a4" gives 4, and a label that does not begin with "a" or has nothing
    // after it gives 0.
    if (!MainClass::DOWNPRESSED) {
        const std::string label = LevelMC4->currentLabel();
        LEVEL4_Label = label.size() > 1 && label[0] == 'a' ? std::atoi(label.c_str() + 1) : 0;
    }
    LevelScript::showArrows(LevelMC4, BtnMcArray, BtnVisibleArray);
}

// Puts the working fields of the puzzles back to their starting values. The step flags are not
// touched here, so what the player has solved does not depend on this call. resetStatics calls it
// too.
void Level4::ResetVariableFun() {
    LEVEL4_FRAMEMC6_SUB25_M25_Clip = nullptr;
    LEVEL4_FRAMEMC6_SUB25_M25_str = "";
    LEVEL4_FRAMEMC6_SUB25_M25_str1 = "d2d4d6";
    LEVEL4_FRAMEMC2_SUB6_M6_Clip = nullptr;
    LEVEL4_FRAMEMC2_SUB6_M6_str = "";
    LEVEL4_FRAMEMC2_SUB6_M6_str1 = "d1d1d1d1d1d2d2d2d2";
    // From position 1 on, this table holds 1, 2, 3, 4, 5, 1 and the next one 5, 3, 1, 2, 1, 4: the
    // same six values in another order, so swaps between positions can turn one into the other. An
    // edit that gives them different values would end that.
    LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY = {0, 1, 2, 3, 4, 5, 1};
    LEVEL4_FRAMEMC4_SUB16_M16_frmArr1 = {0, 5, 3, 1, 2, 1, 4};
    // Entry n lists the neighbours of position n in a row of six: position 1 has only 2, position
    // 3 has 2 and 4, position 6 has only 5. Entry 0 is empty, so that the positions can count from
    // 1.
    LEVEL4_FRAMEMC4_SUB16_M16_nextArr1 = {{}, {2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5}};
    LEVEL4_FRAMEMC4_SUB16_M16_temp = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16_secondclip = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16_correctCount = 0;
    LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 0;
}

LevelHooks Level4::hooks() {
    // Starts from the base set, so a hook that is not assigned below keeps the base's value.
    LevelHooks h = baseHooks();
    h.create = &create;
    h.GOFUN = &LEVEL4_GOFUN;
    h.InitCallFun = &LevelMC4InitCallFun;
    h.InitInWindCallFun = &LevelMC4InitInWindCallFun;
    h.ZoomScriptFun = &ZoomScriptFun;
    h.BtnVisibleFun = &BtnVisibleFun;
    h.ResetVariableFun = &ResetVariableFun;
    h.resetStatics = &resetStatics;
    // The address of the static table is handed out, not a copy. resetStatics assigns new contents
    // to the same object, so this pointer stays valid.
    h.containerMarkFlags = &LEVEL4_INNERWINDOWMC_IN5_ARR;
    return h;
}

// Returns the level's statics to their state before a run. The clip handles share ownership and
// live as long as the process, so one left set would keep its clip alive after the scene is gone.
// A new static handle needs a line here as well.
void Level4::resetStatics() {
    resetStateStatics();
    ResetVariableFun();
    LevelMC4 = nullptr;
    LEVEL4_FRAMEMC = nullptr;
    LEVEL4_INNERWINDOWMC = nullptr;
    LEVEL4_Label = 0;
    // The entries are flag numbers, and marks reads places 1 to 3 of this table and the next. The
    // leading 0 fills place 0, so that piece 1 is found at index 1.
    LEVEL4_INNERWINDOWMC_IN5_ARR = {0, 36, 37, 38};
    LEVEL4_INNERWINDOWMC_IN5_ARR1 = {0, 41, 42, 43};
    LEVEL4_FRAMEMC2_SUB10_M10_ARR1 = {0, 45, 46, 47};
    // The list holds addresses, so the loop clears the statics themselves and not copies of the
    // handles.
    for (ClipPtr* c : {&LEVEL4_FRAMEMC1, &LEVEL4_FRAMEMC2, &LEVEL4_FRAMEMC3, &LEVEL4_FRAMEMC4, &LEVEL4_FRAMEMC5,
                       &LEVEL4_FRAMEMC6, &LEVEL4_INNERWINDOWMC_IN1, &LEVEL4_INNERWINDOWMC_IN2,
                       &LEVEL4_INNERWINDOWMC_IN3, &LEVEL4_INNERWINDOWMC_IN4, &LEVEL4_INNERWINDOWMC_IN5,
                       &LEVEL4_INNERWINDOWMC_IN6, &LEVEL4_INNERWINDOWMC_IN7, &LEVEL4_INNERWINDOWMC_IN1_tablet_N1,
                       &LEVEL4_INNERWINDOWMC_IN1_tablet_N2, &LEVEL4_INNERWINDOWMC_IN1_tablet_N3,
                       &LEVEL4_INNERWINDOWMC_IN1_tablet_N4, &LEVEL4_THANKYOUMC})
        *c = nullptr;
    LEVEL4_FRAMEMC1_SUB1 = nullptr;
    LEVEL4_FRAMEMC1_SUB1_M1 = nullptr;
    LEVEL4_FRAMEMC1_SUB2 = nullptr;
    LEVEL4_FRAMEMC1_SUB2_M2 = nullptr;
    LEVEL4_FRAMEMC1_SUB3 = nullptr;
    LEVEL4_FRAMEMC1_SUB3_M3 = nullptr;
    LEVEL4_FRAMEMC1_SUB4 = nullptr;
    LEVEL4_FRAMEMC1_SUB4_M4 = nullptr;
    LEVEL4_FRAMEMC1_SUB5 = nullptr;
    LEVEL4_FRAMEMC1_SUB5_M5 = nullptr;
    LEVEL4_FRAMEMC2_SUB6 = nullptr;
    LEVEL4_FRAMEMC2_SUB6_M6 = nullptr;
    LEVEL4_FRAMEMC2_SUB7 = nullptr;
    LEVEL4_FRAMEMC2_SUB7_M7 = nullptr;
    LEVEL4_FRAMEMC2_SUB8 = nullptr;
    LEVEL4_FRAMEMC2_SUB8_M8 = nullptr;
    LEVEL4_FRAMEMC2_SUB9 = nullptr;
    LEVEL4_FRAMEMC2_SUB9_M9 = nullptr;
    LEVEL4_FRAMEMC2_SUB10 = nullptr;
    LEVEL4_FRAMEMC2_SUB10_M10 = nullptr;
    LEVEL4_FRAMEMC3_SUB11 = nullptr;
    LEVEL4_FRAMEMC3_SUB11_M11 = nullptr;
    LEVEL4_FRAMEMC3_SUB12 = nullptr;
    LEVEL4_FRAMEMC3_SUB12_M12 = nullptr;
    LEVEL4_FRAMEMC3_SUB13 = nullptr;
    LEVEL4_FRAMEMC3_SUB13_M13 = nullptr;
    LEVEL4_FRAMEMC4_SUB14 = nullptr;
    LEVEL4_FRAMEMC4_SUB14_M14 = nullptr;
    LEVEL4_FRAMEMC4_SUB15 = nullptr;
    LEVEL4_FRAMEMC4_SUB15_M15 = nullptr;
    LEVEL4_FRAMEMC4_SUB16 = nullptr;
    LEVEL4_FRAMEMC4_SUB16_M16 = nullptr;
    LEVEL4_FRAMEMC4_SUB17 = nullptr;
    LEVEL4_FRAMEMC4_SUB17_M17 = nullptr;
    LEVEL4_FRAMEMC5_SUB18 = nullptr;
    LEVEL4_FRAMEMC5_SUB18_M18 = nullptr;
    LEVEL4_FRAMEMC5_SUB19 = nullptr;
    LEVEL4_FRAMEMC5_SUB19_M19 = nullptr;
    LEVEL4_FRAMEMC5_SUB20 = nullptr;
    LEVEL4_FRAMEMC5_SUB20_M20 = nullptr;
    LEVEL4_FRAMEMC5_SUB21 = nullptr;
    LEVEL4_FRAMEMC5_SUB21_M21 = nullptr;
    LEVEL4_FRAMEMC6_SUB22 = nullptr;
    LEVEL4_FRAMEMC6_SUB22_M22 = nullptr;
    LEVEL4_FRAMEMC6_SUB23 = nullptr;
    LEVEL4_FRAMEMC6_SUB23_M23 = nullptr;
    LEVEL4_FRAMEMC6_SUB24 = nullptr;
    LEVEL4_FRAMEMC6_SUB24_M24 = nullptr;
    LEVEL4_FRAMEMC6_SUB25 = nullptr;
    LEVEL4_FRAMEMC6_SUB25_M25 = nullptr;
    LEVEL4_FRAMEMC6_SUB26 = nullptr;
    LEVEL4_FRAMEMC6_SUB26_M26 = nullptr;
    LEVEL4_FRAMEMC6_SUB27 = nullptr;
    LEVEL4_FRAMEMC6_SUB27_M27 = nullptr;
}

// ---------------------------------------------------------------- views

namespace {

// Arms a view's loose item: hidden once taken, else it can be picked up.
void armLoose(const ClipPtr& view, const std::string& name) {
    display::ObjPtr obj = view ? view->child(name) : nullptr;
    if (!obj) return;
    // A taken item is hidden and gets no listener. The visible flag is set again further down, so
    // an item hidden in an earlier run comes back once it no longer counts as taken.
    if (Level4::rewardTaken(name)) {
        obj->visible = false;
        return;
    }
    obj->visible = true;
    obj->buttonMode = true;
    obj->addEventListener(EventType::Click, &MainClass::ObjectTakeClipFun);
}

// The common steps of a view's set-up.
ClipPtr viewSetUp(int v, ClipPtr& handle, const char* loose, int first, int last) {
    // Stores the view's clip and makes it ZoomMC before anything else runs, so that the calls
    // below work on the view just entered. The hotspots are hooked by ZoomScriptFun before
    // ZoomCallFun receives their range, first to last. The handle is null when the level has no
    // such clip.
    handle = Level4::LevelMC4 ? Level4::LevelMC4->clip("Clip" + std::to_string(v)) : nullptr;
    MainClass::ZoomMC = handle;
    if (loose) armLoose(handle, loose);
    Level4::BtnVisibleFun();
    Level4::ZoomScriptFun();
    MainClass::ZoomCallFun(first, last);
    return handle;
}

}  // namespace

// The last two numbers are the view's hotspots, which run from 1 to 27 over the six views without
// a gap. Views 1 and 5 also name a loose item lying in the view; the others pass null and skip
// that step.
void Level4::LEVEL4_FRAMEMC_FUN1() { viewSetUp(1, LEVEL4_FRAMEMC1, "obj24_0", 1, 5); }
void Level4::LEVEL4_FRAMEMC_FUN2() { viewSetUp(2, LEVEL4_FRAMEMC2, nullptr, 6, 10); }
void Level4::LEVEL4_FRAMEMC_FUN3() { viewSetUp(3, LEVEL4_FRAMEMC3, nullptr, 11, 13); }
void Level4::LEVEL4_FRAMEMC_FUN4() { viewSetUp(4, LEVEL4_FRAMEMC4, nullptr, 14, 17); }
void Level4::LEVEL4_FRAMEMC_FUN5() { viewSetUp(5, LEVEL4_FRAMEMC5, "obj25_0", 18, 21); }
void Level4::LEVEL4_FRAMEMC_FUN6() { viewSetUp(6, LEVEL4_FRAMEMC6, nullptr, 22, 27); }

// ---------------------------------------------------------------- the item window

namespace {

// A window label's callback: the window stops there and its close-up's labels are wired.
ClipPtr windowCloseup(int i, ClipPtr& handle,
                      const std::vector<std::pair<std::string, display::FrameCallback>>& labels) {
    // For i = 5 the window stops on "a5" and the close-up is its child "in_5". With no item window
    // the result is null and the handle is left as it was.
    ClipPtr w = Level4::LEVEL4_INNERWINDOWMC;
    if (!w) return nullptr;
    w->gotoAndStop("a" + std::to_string(i));
    // Stored before wiring, because wiring can run a label callback at once and those callbacks
    // read the close-up from this static handle.
    handle = w->clip("in_" + std::to_string(i));
    display::wire(handle, labels);
    return handle;
}

}  // namespace

void Level4::LEVEL4_INNERWINDOWMC_FUN1() {
    windowCloseup(1, LEVEL4_INNERWINDOWMC_IN1, {{"a1", &LEVEL4_INNERWINDOWMC_IN1_1}});
}

void Level4::LEVEL4_INNERWINDOWMC_FUN2() {
    windowCloseup(2, LEVEL4_INNERWINDOWMC_IN2,
                  {{"a1", &LEVEL4_INNERWINDOWMC_IN2_1},
                   {"a2", &LEVEL4_INNERWINDOWMC_IN2_2},
                   {"a3", &LEVEL4_INNERWINDOWMC_IN2_3},
                   {"a4", &LEVEL4_INNERWINDOWMC_IN2_4}});
}

void Level4::LEVEL4_INNERWINDOWMC_FUN3() {
    windowCloseup(3, LEVEL4_INNERWINDOWMC_IN3,
                  {{"a1", &LEVEL4_INNERWINDOWMC_IN3_1},
                   {"a2", &LEVEL4_INNERWINDOWMC_IN3_2},
                   {"a3", &LEVEL4_INNERWINDOWMC_IN3_3}});
}

void Level4::LEVEL4_INNERWINDOWMC_FUN4() {
    windowCloseup(4, LEVEL4_INNERWINDOWMC_IN4,
                  {{"a1", &LEVEL4_INNERWINDOWMC_IN4_1},
                   {"a2", &LEVEL4_INNERWINDOWMC_IN4_2},
                   {"a3", &LEVEL4_INNERWINDOWMC_IN4_3}});
}

void Level4::LEVEL4_INNERWINDOWMC_FUN5() {
    windowCloseup(5, LEVEL4_INNERWINDOWMC_IN5,
                  {{"a1", &LEVEL4_INNERWINDOWMC_IN5_1},
                   {"a2", &LEVEL4_INNERWINDOWMC_IN5_2},
                   {"a3", &LEVEL4_INNERWINDOWMC_IN5_3}});
}

void Level4::LEVEL4_INNERWINDOWMC_FUN6() {
    windowCloseup(6, LEVEL4_INNERWINDOWMC_IN6,
                  {{"a1", &LEVEL4_INNERWINDOWMC_IN6_1},
                   {"a2", &LEVEL4_INNERWINDOWMC_IN6_2},
                   {"a3", &LEVEL4_INNERWINDOWMC_IN6_3},
                   {"a4", &LEVEL4_INNERWINDOWMC_IN6_4},
                   {"a5", &LEVEL4_INNERWINDOWMC_IN6_5},
                   {"a6", &LEVEL4_INNERWINDOWMC_IN6_6},
                   {"a7", &LEVEL4_INNERWINDOWMC_IN6_7}});
}

void Level4::LEVEL4_INNERWINDOWMC_FUN7() {
    windowCloseup(7, LEVEL4_INNERWINDOWMC_IN7,
                  {{"a1", &LEVEL4_INNERWINDOWMC_IN7_1}, {"a2", &LEVEL4_INNERWINDOWMC_IN7_2}});
}

// No close-up of its own is wired here: a5 belongs to LEVEL4_INNERWINDOWMC_FUN5, which sets up the
// container.
void Level4::LEVEL4_INNERWINDOWMC_FUN8() {
    // Item 26's icon: the window shows the container.
    jump(LEVEL4_INNERWINDOWMC, "a5");
}

// ---- in_1, the tablet: four parts, each turned once (flags 7 to 10; all four: flag 11) ----

namespace {

// Maps part 1 to 4 to its static handle, by reference, so that the caller can also assign it.
// Another number gives a shared spare handle that is set to null on each such request, so a value
// written to it earlier does not come back.
ClipPtr& tabletPart(int j) {
    static ClipPtr none;
    switch (j) {
        case 1: return Level4::LEVEL4_INNERWINDOWMC_IN1_tablet_N1;
        case 2: return Level4::LEVEL4_INNERWINDOWMC_IN1_tablet_N2;
        case 3: return Level4::LEVEL4_INNERWINDOWMC_IN1_tablet_N3;
        case 4: return Level4::LEVEL4_INNERWINDOWMC_IN1_tablet_N4;
        default: none = nullptr; return none;
    }
}

}  // namespace

void Level4::LEVEL4_INNERWINDOWMC_IN1_1() {
    jump(LEVEL4_INNERWINDOWMC_IN1, "a1");
    LEVEL4_INNERWINDOWMC_IN1_tabletFun();
}

void Level4::LEVEL4_INNERWINDOWMC_IN1_tabletFun() {
    ClipPtr tablet = LEVEL4_INNERWINDOWMC_IN1;
    if (!tablet) return;
    // The part's handle is filled before its labels are wired, as the callbacks find the part
    // again through tabletPart. They capture j by value because they are called after the loop has
    // moved on.
    for (int j = 1; j <= 4; ++j) {
        ClipPtr& part = tabletPart(j);
        part = tablet->clip("n" + std::to_string(j));
        display::wire(part, {{"a1", [j] { LEVEL4_INNERWINDOWMC_IN1_tabletFUN_1(j); }},
                             {"a2", [j] { LEVEL4_INNERWINDOWMC_IN1_tabletFUN_2(j); }}});
    }
}

// Sets up a part that has not been turned, or sends one that has to a2. Part j owns flag 6 + j, so
// part 1 has flag 7 and part 4 has flag 10.
void Level4::LEVEL4_INNERWINDOWMC_IN1_tabletFUN_1(int j) {
    ClipPtr part = tabletPart(j);
    if (!part) return;
    if (flag(6 + j) == 1) {
        jump(part, "a2");
        return;
    }
    jump(part, "a1");
    arm(part, "ClickMc", &LEVEL4_INNERWINDOWMC_IN1_tabletClickFun);
}

void Level4::LEVEL4_INNERWINDOWMC_IN1_tabletFUN_2(int j) {
    jump(tabletPart(j), "a2");
    // Tested whenever a part arrives at a2, so the order of turning does not matter. After parts
    // 3, 1 and 4 the flag of part 2 is still missing; turning part 2 completes the set and gives
    // flag 11.
    if (flag(7) == 1 && flag(8) == 1 && flag(9) == 1 && flag(10) == 1) setFlag(11);
}

// One handler serves all four parts and learns which was tapped from the name of the tapped clip's
// parent: "n3" gives j = 3 and so flag 9. ClickMc must therefore stay a direct child of the part,
// and the parts must keep their two-character names.
void Level4::LEVEL4_INNERWINDOWMC_IN1_tabletClickFun(Event& e) {
    display::DisplayObject* click = e.currentTarget;
    display::Container* part = click ? click->parent() : nullptr;
    if (!part || part->name.size() != 2 || part->name[0] != 'n') return;
    const int j = part->name[1] - '0';
    unhook(click, &LEVEL4_INNERWINDOWMC_IN1_tabletClickFun);
    // The flag comes before the jump, because the callback of a2 checks all four flags. In the
    // other order the last part turned would not be counted there.
    setFlag(6 + j);
    jump(tabletPart(j), "a2");
}

// ---- in_2 (item 1): opened by a tap, then item 16 in its socket (flags 18, 19, 20) ----

void Level4::LEVEL4_INNERWINDOWMC_IN2_1() {
    // Each stage first asks whether its step is already done and, if so, jumps ahead and returns,
    // leaving the work to the callback of the label jumped to. With flags 18 and 19 set, a
    // reopened window goes from a1 to a2 to a4 without stopping for the tap or the item.
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN2;
    if (puzzles::steps::jumpIfSet(c, 18, "a2")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_INNERWINDOWMC_IN2_ClickFun);
}

void Level4::LEVEL4_INNERWINDOWMC_IN2_ClickFun(Event& e) {
    unhook(e.currentTarget, &LEVEL4_INNERWINDOWMC_IN2_ClickFun);
    setFlag(18);
    jump(LEVEL4_INNERWINDOWMC_IN2, "a2");
}

void Level4::LEVEL4_INNERWINDOWMC_IN2_2() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN2;
    if (puzzles::steps::jumpIfSet(c, 19, "a4")) return;
    jump(c, "a2");
    dropTarget(16, c);
}

// Flag 19 is what lets a later visit pass from a2 straight to a4, so the insertion at a3 is not
// played again.
void Level4::LEVEL4_INNERWINDOWMC_IN2_3() { puzzles::steps::playThenSet(19); }

void Level4::LEVEL4_INNERWINDOWMC_IN2_4() {
    // a4 is reached after a3 has played, but also directly from a2 on a later visit, so the
    // release can come with no freeze before it.
    release();
    jump(LEVEL4_INNERWINDOWMC_IN2, "a4");
    setFlag(20);
}

// ---- in_3 (item 11): a tap opens it on item 16 (flag 17) ----

void Level4::LEVEL4_INNERWINDOWMC_IN3_1() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN3;
    if (puzzles::steps::jumpIfSet(c, 17, "a3")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_INNERWINDOWMC_IN3_ClickFun);
}

void Level4::LEVEL4_INNERWINDOWMC_IN3_ClickFun(Event& e) {
    unhook(e.currentTarget, &LEVEL4_INNERWINDOWMC_IN3_ClickFun);
    // Recorded at the tap and not when the opening has played through: if the window is closed
    // halfway, the next visit goes straight to a3 and the item can still be offered.
    setFlag(17);
    if (LEVEL4_INNERWINDOWMC_IN3) LEVEL4_INNERWINDOWMC_IN3->gotoAndPlay("a2");
}

// The tap starts a2 playing, and the freeze holds while it runs on. The callback of a3 ends it, so
// the clip has to reach a3 for play to go on.
void Level4::LEVEL4_INNERWINDOWMC_IN3_2() { freeze(); }

void Level4::LEVEL4_INNERWINDOWMC_IN3_3() {
    release();
    // Made on each arrival at a3, including a later visit that came straight from a1 through flag
    // 17.
    offer(LEVEL4_INNERWINDOWMC_IN3, "obj16_0");
}

// ---- in_4 (item 18): item 22 in its socket opens it on item 17 (flag 57) ----

void Level4::LEVEL4_INNERWINDOWMC_IN4_1() {
    // Flag 57 divides the two cases: unset, the close-up waits at a1 for item 22; set, it goes
    // straight to a3, where item 17 is offered, and the insertion at a2 is skipped.
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN4;
    if (puzzles::steps::jumpIfSet(c, 57, "a3")) return;
    jump(c, "a1");
    dropTarget(22, c);
}

void Level4::LEVEL4_INNERWINDOWMC_IN4_2() { puzzles::steps::playThenSet(57); }

void Level4::LEVEL4_INNERWINDOWMC_IN4_3() {
    release();
    offer(LEVEL4_INNERWINDOWMC_IN4, "obj17_0");
}

// ---- in_5, the container: the pieces of item 4, then of item 3, then it gives item 5's ----

namespace {

// Shows which of the three pieces are in place. With flags 36 and 38 set in the first table, same1
// and same3 go to the placed label and same2 goes to "a1". The table needs at least four entries,
// as indices 1 to 3 are read.
void marks(const ClipPtr& c, const std::vector<int>& flags, const std::string& placed) {
    if (!c) return;
    for (int k = 1; k <= 3; ++k)
        Level4::jump(c->clip("same" + std::to_string(k)), Level4::flag(flags[k]) == 1 ? placed : "a1");
}

}  // namespace

// First stage of the container, which takes the pieces of item 4. The marks are drawn from the
// flags on each visit, so pieces placed earlier show again. Once flag 39 is set, this stage is
// passed over.
void Level4::LEVEL4_INNERWINDOWMC_IN5_1() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN5;
    if (puzzles::steps::jumpIfSet(c, 39, "a2")) return;
    jump(c, "a1");
    marks(c, LEVEL4_INNERWINDOWMC_IN5_ARR, "a2");
    dropTarget(4, c);
}

void Level4::LEVEL4_INNERWINDOWMC_IN5_2() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN5;
    // Arriving here is what records the first stage as done. The flag is set before the test for
    // flag 44, so it holds on both paths. When flag 44 is set too, the function returns before the
    // freeze and starts no timer.
    setFlag(39);
    if (puzzles::steps::jumpIfSet(c, 44, "a3")) return;
    jump(c, "a2");
    marks(c, LEVEL4_INNERWINDOWMC_IN5_ARR1, "a3");
    freeze();
    // The timer holds the container weakly, so a pending timeout does not keep a closed one alive.
    std::weak_ptr<display::Clip> held = c;
    display::Runtime::get().setTimeout(300, [held] {
        // Released before the container is checked: the freeze must end even when the container
        // has gone by the time the timer fires.
        release();
        ClipPtr box = held.lock();
        // The container may have been closed meanwhile: then there is nothing to arm.
        if (box && !box->detached() && box->onStage()) dropTarget(3, box, "hitMc1");
    });
}

// Last stage: flag 44 lets later visits come through a1 and a2 to this label without placing
// anything again. The three pieces of item 5 are offered separately, each under its own name.
void Level4::LEVEL4_INNERWINDOWMC_IN5_3() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN5;
    jump(c, "a3");
    setFlag(44);
    offer(c, "obj5_1");
    offer(c, "obj5_2");
    offer(c, "obj5_3");
}

// ---- in_6 (item 8): items 19, 20 and 21 in their sockets (flags 49 to 52) ----

void Level4::LEVEL4_INNERWINDOWMC_IN6_1() {
    // Three sockets are filled in a fixed order: item 19 at a1, item 20 at a3, item 21 at a5. The
    // labels between them play the insertion and set that step's flag. With flags 49 and 50 set, a
    // reopened window passes from a1 to a3 to a5 and waits there for item 21.
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN6;
    if (puzzles::steps::jumpIfSet(c, 49, "a3")) return;
    jump(c, "a1");
    dropTarget(19, c, "hitMc");
}

void Level4::LEVEL4_INNERWINDOWMC_IN6_2() { puzzles::steps::playThenSet(49); }

void Level4::LEVEL4_INNERWINDOWMC_IN6_3() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN6;
    // The release stands before the early return, so the freeze of the insertion just played ends
    // whether this stage waits here or jumps on.
    release();
    if (puzzles::steps::jumpIfSet(c, 50, "a5")) return;
    jump(c, "a3");
    // Each stage names its own hit area: hitMc, then hitMc1, then hitMc2. The item and the area
    // have to be changed together.
    dropTarget(20, c, "hitMc1");
}

void Level4::LEVEL4_INNERWINDOWMC_IN6_4() { puzzles::steps::playThenSet(50); }

void Level4::LEVEL4_INNERWINDOWMC_IN6_5() {
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN6;
    release();
    if (puzzles::steps::jumpIfSet(c, 51, "a7")) return;
    jump(c, "a5");
    dropTarget(21, c, "hitMc2");
}

void Level4::LEVEL4_INNERWINDOWMC_IN6_6() { puzzles::steps::playThenSet(51); }

void Level4::LEVEL4_INNERWINDOWMC_IN6_7() {
    jump(LEVEL4_INNERWINDOWMC_IN6, "a7");
    release();
    // Flag 51 belongs to the third insertion and flag 52 to arriving at the end. Because this line
    // also runs on later visits, flag 52 is set whichever way a7 was reached.
    setFlag(52);
}

// ---- in_7 (item 15): a tap opens it on item 23 (flag 13) ----

void Level4::LEVEL4_INNERWINDOWMC_IN7_1() {
    // The tap is needed once: with flag 13 set, the close-up goes straight to a2 and the tap area
    // is not armed.
    ClipPtr c = LEVEL4_INNERWINDOWMC_IN7;
    if (puzzles::steps::jumpIfSet(c, 13, "a2")) return;
    jump(c, "a1");
    arm(c, "ClickMc", &LEVEL4_INNERWINDOWMC_IN7_ClickFun);
}

void Level4::LEVEL4_INNERWINDOWMC_IN7_ClickFun(Event& e) {
    // The handler is taken off before the jump, so a further tap on the same clip does not run
    // this step again.
    unhook(e.currentTarget, &LEVEL4_INNERWINDOWMC_IN7_ClickFun);
    setFlag(13);
    jump(LEVEL4_INNERWINDOWMC_IN7, "a2");
}

void Level4::LEVEL4_INNERWINDOWMC_IN7_2() {
    jump(LEVEL4_INNERWINDOWMC_IN7, "a2");
    // Reached both from the tap and from a1 on a later visit, so the offer of item 23 does not
    // depend on the tap having happened in this visit.
    offer(LEVEL4_INNERWINDOWMC_IN7, "obj23_0");
}
