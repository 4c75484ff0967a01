// Level 4: the set-up, the four views and their arrows, the ladder of view a3 and the helpers the
// level's files share.
#include "com/level4/Level7.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Globe/Globe7.h"
#include "com/room/MainClass.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/room/ResetClass.h"
#include "display/Runtime.h"

using display::ClipPtr;
using display::EventType;
using namespace puzzles::steps;

// ---------------------------------------------------------------- helpers

void Level7::later(double ms, const ClipPtr& clip, void (*fn)(const ClipPtr&)) {
    // The timer holds a weak handle, so waiting does not keep a closed close-up alive. When the
    // time is up, fn runs if the clip still exists and is on the stage; otherwise the call is
    // dropped, not put off.
    std::weak_ptr<display::Clip> held = clip;
    display::Runtime::get().setTimeout(ms, [held, fn] {
        ClipPtr c = held.lock();
        if (c && !c->detached() && c->onStage()) fn(c);
    });
}

ClipPtr Level7::self(display::DisplayObject* obj) {
    display::Clip* c = obj ? obj->asClip() : nullptr;
    // The clip must already be owned by a shared handle. shared_from_this() gives a further share
    // in that owner, where a new handle made from the raw pointer would delete the clip a second
    // time.
    return c ? std::static_pointer_cast<display::Clip>(c->shared_from_this()) : nullptr;
}

// ---------------------------------------------------------------- the shell's members

display::ObjPtr Level7::create(const ClipPtr& scene) {
    LevelMC7 = scene;
    BtnMcArray = LevelScript::arrowButtons(scene);
    return std::make_shared<LevelScriptInstance>(&LEVEL7_GOFUN);
}

void Level7::LEVEL7_GOFUN() {
    ClipPtr doc = MainClass::FrameClip ? MainClass::FrameClip : MainClass::MainMC;
    ClipPtr pannals = MainClass::pannals ? MainClass::pannals : (doc ? doc->clip("pannals") : nullptr);
    ClipPtr called = MainClass::called ? MainClass::called : (doc ? doc->clip("called") : nullptr);
    if (pannals) {
        // The jump comes before the lookup below, so that "content7" is looked for on the frame
        // that belongs to this level.
        pannals->gotoAndStop("a4");
        MainClass::ContentClip = pannals->clip("content7");
    }
    if (called) {
        called->gotoAndStop("a4");
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = called->clip("called7");
    }
    // A choice of m9's pictures made in an earlier scene never counts in this one.
    resetPairs();
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (LevelMC7) {
        LevelMC7->x = 0;
        LevelMC7->y = 0;
        LevelMC7->stop();
        // CurFrame says which frame to show, counted from 1: 3 shows the third, while 0 or less
        // falls back to the first. The views are wired after this choice.
        LevelMC7->gotoAndStop(MainClass::CurFrame > 0 ? MainClass::CurFrame : 1);
    }
    LevelMC7InitCallFun();
    LevelMC7InitInWindCallFun();
}

void Level7::LevelMC7InitCallFun() {
    MainClass::InWindCloseFun();
    LEVEL7_FRAMEMC = LevelMC7;
    display::wire(LEVEL7_FRAMEMC, {{"a1", &LEVEL7_FRAMEMC_FUN1},
                                   {"a2", &LEVEL7_FRAMEMC_FUN2},
                                   {"a3", &LEVEL7_FRAMEMC_FUN3},
                                   {"a4", &LEVEL7_FRAMEMC_FUN4}});
}

void Level7::LevelMC7InitInWindCallFun() {
    LEVEL7_INNERWINDOWMC = LevelMC7 ? LevelMC7->clip("InWind") : nullptr;
    display::wire(LEVEL7_INNERWINDOWMC, {{"a1", &LEVEL7_INNERWINDOWMC_FUN1},
                                         {"a2", &LEVEL7_INNERWINDOWMC_FUN2},
                                         {"a3", &LEVEL7_INNERWINDOWMC_FUN3},
                                         {"a4", &LEVEL7_INNERWINDOWMC_FUN4},
                                         {"a5", &LEVEL7_INNERWINDOWMC_FUN5},
                                         {"a6", &LEVEL7_INNERWINDOWMC_FUN6},
                                         {"a7", &LEVEL7_INNERWINDOWMC_FUN7}});
}

void Level7::ZoomScriptFun() {
    // Each view's hooks in number order.
    static void (*const kHooks[35])() = {
        nullptr,       &LEVEL7_M1Fun,  &LEVEL7_M2Fun,  &LEVEL7_M3Fun,  &LEVEL7_M4Fun,  &LEVEL7_M5Fun,
        &LEVEL7_M6Fun, &LEVEL7_M7Fun,  &LEVEL7_M8Fun,  &LEVEL7_M9Fun,  &LEVEL7_M10Fun, &LEVEL7_M11Fun,
        &LEVEL7_M12Fun, &LEVEL7_M13Fun, &LEVEL7_M14Fun, &LEVEL7_M15Fun, &LEVEL7_M16Fun, &LEVEL7_M17Fun,
        &LEVEL7_M18Fun, &LEVEL7_M19Fun, &LEVEL7_M20Fun, &LEVEL7_M21Fun, &LEVEL7_M22Fun, &LEVEL7_M23Fun,
        &LEVEL7_M24Fun, &LEVEL7_M25Fun, &LEVEL7_M26Fun, &LEVEL7_M27Fun, &LEVEL7_M28Fun, &LEVEL7_M29Fun,
        &LEVEL7_M30Fun, &LEVEL7_M31Fun, &LEVEL7_M32Fun, &LEVEL7_M33Fun, &LEVEL7_M34Fun};
    // The first and last hook of each view, both included: "a3" gives 23 to 28. Entry 0 is an
    // empty range, so that the index is the view's number and the null hook 0 is never called.
    // viewRow repeats these numbers, so the two tables must be changed together.
    static const int kRanges[5][2] = {{0, -1}, {1, 11}, {12, 22}, {23, 28}, {29, 34}};
    const std::string label = LevelMC7 ? LevelMC7->currentLabel() : "";
    for (int v = 1; v <= 4; ++v) {
        if (label != "a" + std::to_string(v)) continue;
        for (int k = kRanges[v][0]; k <= kRanges[v][1]; ++k) kHooks[k]();
    }
}

void Level7::BtnVisibleFun() {
    if (!LevelMC7) return;
    // While DOWNPRESSED is set the number of the last view is kept. Otherwise it is read from the
    // label: "a3" gives 3, an empty label or one of another form 0. The arrows are refreshed in
    // either case.
    if (!MainClass::DOWNPRESSED) {
        const std::string label = LevelMC7->currentLabel();
        LEVEL7_Label = label.size() > 1 && label[0] == 'a' ? std::atoi(label.c_str() + 1) : 0;
    }
    LevelScript::showArrows(LevelMC7, BtnMcArray, BtnVisibleArray);
}

void Level7::ResetVariableFun() {
    resetPairs();
    resetKeypad();
}

LevelHooks Level7::hooks() {
    LevelHooks h = baseHooks();
    h.create = &create;
    h.GOFUN = &LEVEL7_GOFUN;
    h.InitCallFun = &LevelMC7InitCallFun;
    h.InitInWindCallFun = &LevelMC7InitInWindCallFun;
    h.ZoomScriptFun = &ZoomScriptFun;
    h.BtnVisibleFun = &BtnVisibleFun;
    h.ResetVariableFun = &ResetVariableFun;
    // This is the address of the field, not the clip it holds now, so a close-up stored there
    // later is found through it too.
    h.twoItemTarget = &LEVEL7_FRAMEMC2_SUB19_M19;
    h.resetStatics = &resetStatics;
    return h;
}

void Level7::resetStatics() {
    resetStateStatics();
    ResetVariableFun();
    LevelMC7 = nullptr;
    LEVEL7_FRAMEMC = nullptr;
    LEVEL7_INNERWINDOWMC = nullptr;
    LEVEL7_Label = 0;
    // The loop goes over addresses so that the fields themselves are cleared and not copies of
    // them. A new handle field has to be added here by hand; m9's and m22's working fields were
    // reset above.
    for (ClipPtr* c : {&LEVEL7_FRAMEMC1, &LEVEL7_FRAMEMC2, &LEVEL7_FRAMEMC3, &LEVEL7_FRAMEMC4,
                       &LEVEL7_INNERWINDOWMC_IN1, &LEVEL7_INNERWINDOWMC_IN2, &LEVEL7_INNERWINDOWMC_IN3,
                       &LEVEL7_INNERWINDOWMC_IN4, &LEVEL7_INNERWINDOWMC_IN5, &LEVEL7_INNERWINDOWMC_IN6,
                       &LEVEL7_INNERWINDOWMC_IN7, &LEVEL7_FRAMEMC3_ladder, &LEVEL7_FRAMEMC2_SUB19_M19})
        *c = nullptr;
    hotspotClip.fill(nullptr);
    closeupClip.fill(nullptr);
}

// ---------------------------------------------------------------- views

namespace {

// What a view needs for its set-up: the field that keeps its clip, the numbers of the items lying
// loose in it, and its first and last hotspot, both included.
struct ViewRow {
    ClipPtr* handle;
    std::vector<int> loose;
    int first, last;
};

const ViewRow& viewRow(int v) {
    // Row 0 just fills its place so that v is the index. Its handle is null and viewSetUp
    // dereferences the handle, so v must be 1 to 4.
    static const ViewRow rows[5] = {{nullptr, {}, 0, 0},
                                    {&Level7::LEVEL7_FRAMEMC1, {1}, 1, 11},
                                    {&Level7::LEVEL7_FRAMEMC2, {15}, 12, 22},
                                    {&Level7::LEVEL7_FRAMEMC3, {11, 29}, 23, 28},
                                    {&Level7::LEVEL7_FRAMEMC4, {28, 26}, 29, 34}};
    return rows[v];
}

void viewSetUp(int v) {
    const ViewRow& row = viewRow(v);
    // A reference, so the assignment below writes the view's own field in Level7; ladder() reads
    // view 3's field a few steps later.
    ClipPtr& view = *row.handle;
    view = Level7::LevelMC7 ? Level7::LevelMC7->clip("Clip" + std::to_string(v)) : nullptr;
    MainClass::ZoomMC = view;
    // The door of m10 open: view a1 has its Right arrow from now on.
    if (v == 1 && flag(3) == 1 && Level7::BtnVisibleArray.size() > 1 && Level7::BtnVisibleArray[1].size() > 1)
        Level7::BtnVisibleArray[1][1] = 1;
    for (int item : row.loose) armLoose(view, prizeName(item));
    if (v == 3) Level7::ladder();
    // The order counts: the door's entry in BtnVisibleArray is written before the arrows are shown
    // from it, and the hooks run before ZoomCallFun is given the same range of hotspots.
    Level7::BtnVisibleFun();
    Level7::ZoomScriptFun();
    MainClass::ZoomCallFun(row.first, row.last);
}

}  // namespace

void Level7::LEVEL7_FRAMEMC_FUN1() { viewSetUp(1); }
void Level7::LEVEL7_FRAMEMC_FUN2() { viewSetUp(2); }
void Level7::LEVEL7_FRAMEMC_FUN3() { viewSetUp(3); }
void Level7::LEVEL7_FRAMEMC_FUN4() { viewSetUp(4); }

// ---------------------------------------------------------------- the ladder of view a3

void Level7::ladder() {
    LEVEL7_FRAMEMC3_ladder = LEVEL7_FRAMEMC3 ? LEVEL7_FRAMEMC3->clip("ladder") : nullptr;
    display::wire(LEVEL7_FRAMEMC3_ladder,
                  {{"a1", &LEVEL7_FRAMEMC3_ladderFUN_1}, {"a2", &LEVEL7_FRAMEMC3_ladderFUN_2}});
}

void Level7::LEVEL7_FRAMEMC3_ladderFUN_1() {
    ClipPtr l = LEVEL7_FRAMEMC3_ladder;
    if (flag(34) == 1) {
        jump(l, "a2");
        return;
    }
    jump(l, "a1");
    // Item 28 is one of the loose items of view 4, so that view has to be visited before the
    // ladder can be put up here.
    dropTarget(28, l);
}

void Level7::LEVEL7_FRAMEMC3_ladderFUN_2() {
    jump(LEVEL7_FRAMEMC3_ladder, "a2");
    setFlag(34);
    // The entry is cleared before ZoomCallFun runs over view 3's hotspots again, so the change
    // counts at once and not at the next visit. The size test keeps a shorter list from being
    // written past its end.
    if (Globe7::CompleteArr.size() > 27) Globe7::CompleteArr[27] = 0;
    MainClass::ZoomCallFun(23, 28);
}
