// Level 2: the set-up, the six views and their arrows, the Step runner every table-driven clip
// uses, the hotspot hooks and the item window with its five close-ups.
#include "com/level2/Level5.h"

#include <cstdlib>
#include <string>

#include "com/puzzles/HotspotSteps.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"

using display::ClipPtr;

namespace steps = puzzles::steps;

// ---------------------------------------------------------------- the Step runner

void Level5::runStep(const ClipPtr* handle, const Step& s) {
    // A row with its own function is handed over completely: the other fields are ignored and the
    // clip isn't even looked up.
    if (s.fn) {
        s.fn();
        return;
    }
    // The handle is read when the label fires, not when the row is wired, so it finds whatever
    // clip the static holds by then. A null handle or a cleared one ends the step before any flag
    // is set.
    ClipPtr c = handle ? *handle : nullptr;
    if (!c) return;
    // The flag is set before the skip test, so a row can record its own arrival and still move on.
    // In in2() the a2 row sets flag 27, then goes to a4 if flag 28 is set.
    if (s.set) steps::setFlag(s.set);
    if (s.release) steps::release();
    // A skip ends the step: no drop is armed, no reward offered, and neither setLate, extra nor
    // freeze takes effect. The release above has already happened.
    if (s.skipIf && steps::jumpIfSet(c, s.skipIf, s.skipTo)) return;
    // Rows with rest set to false leave the clip playing, as the animation rows do.
    if (s.rest) steps::jump(c, s.label);
    if (s.dropItem && s.delayed) {
        steps::dropTargetLater(s.dropItem, c, s.hitName);
    } else if (s.dropItem) {
        steps::dropTarget(s.dropItem, c, s.hitName);
    }
    if (s.giveItem) steps::giveBack(s.giveItem, s.giveThis, s.giveOther, s.giveGuard);
    for (const char* r : s.rewards) steps::offer(c, r);
    // Set after the skip test and the rewards, so a step that skips away does not record it.
    if (s.setLate) steps::setFlag(s.setLate);
    if (s.extra) s.extra();
    if (s.freeze) steps::freeze();
}

// Each callback keeps the handle's address and a reference to its row, so both the handle and the
// vector must outlive the wiring. Passing a temporary vector would leave the callbacks pointing at
// destroyed rows.
steps::Labels Level5::stepLabels(const ClipPtr* handle, const std::vector<Step>& steps) {
    steps::Labels set;
    set.reserve(steps.size());
    for (const Step& s : steps) set.emplace_back(s.label, [handle, &s] { runStep(handle, s); });
    return set;
}

// ---------------------------------------------------------------- hotspots

namespace {

// The view a hotspot lies in (m1, m2: a1; m3..m7: a2; m8..m11: a3; m12..m14: a4; m15..m18: a5).
int viewOf(int k) {
    // firsts[v] is the first hotspot of the view after v, so the first v with k below it is the
    // answer: k = 7 is not below 3 but is below 8, giving view 2. The closing 23 bounds view 6, so
    // 22 gives 6 and 23 falls through to 0. These limits must agree with the ranges in
    // ZoomScriptFun().
    static const int firsts[] = {1, 3, 8, 12, 15, 19, 23};
    for (int v = 1; v <= 6; ++v)
        if (k < firsts[v]) return v;
    return 0;
}

void closedState(const Level5::Hotspot& h) {
    ClipPtr hs = *h.handle;
    steps::jump(hs, "a1");
    if (h.picture.empty()) return;
    const char* label = "a1";
    // The first matching row wins, so rows for later states must stand before earlier ones. A flag
    // or item of 0 counts as not given, and if no row matches the picture stays on a1.
    for (const Level5::PictureState& p : h.picture) {
        if ((p.flag && steps::flag(p.flag) == 1) || (p.item && steps::taken(p.item))) {
            label = p.label;
            break;
        }
    }
    // The labels are compared as strings because both are char pointers, and equal text need not
    // have equal addresses.
    ClipPtr pic = steps::picture(hs, h.k, label);
    // The copies are drawn on the picture's last state (the first row) only.
    if (!pic || std::string(label) != h.picture.front().label) return;
    for (const char* copy : h.copies) {
        // A copy of the reward in the room: never pressable, gone once the reward is taken.
        display::ObjPtr obj = pic->child(copy);
        if (!obj) continue;
        obj->mouseEnabled = false;
        // Until its flag is set the copy is hidden. Nothing here makes a copy visible again;
        // hideTaken() afterwards deals with the item having been taken.
        if (h.copiesAfter && steps::flag(h.copiesAfter) == 0) obj->visible = false;
        steps::hideTaken(pic, copy);
    }
}

}  // namespace

const Level5::Hotspot* Level5::hotspot(int k) {
    const auto& all = hotspots();
    // Hotspots count from 1 and the table from 0, so m22 is all[21]. Testing k >= 1 first keeps a
    // negative number from turning into a huge unsigned one; outside the table the result is null,
    // which the callers check.
    return k >= 1 && static_cast<size_t>(k) <= all.size() ? &all[k - 1] : nullptr;
}

void Level5::zoomedState(int k) {
    // stepLabels() gets the address of the close-up's static, not its present value, so the
    // callbacks follow whatever clip is stored there later.
    if (const Hotspot* h = hotspot(k)) steps::zoomCloseup(*h->handle, k, *h->closeup, stepLabels(h->closeup, h->steps));
}

void Level5::hook(int k) {
    const Hotspot* h = hotspot(k);
    if (!h) return;
    // A function given in the table replaces the standard state; otherwise a lambda supplies it.
    // The lambdas hold only k or the table pointer, so the table must stay in place as long as the
    // hooks do.
    const display::FrameCallback zoomed = h->zoomed ? display::FrameCallback(h->zoomed)
                                                    : display::FrameCallback([k] { zoomedState(k); });
    const display::FrameCallback closed = h->closed ? display::FrameCallback(h->closed)
                                                    : display::FrameCallback([h] { closedState(*h); });
    steps::hookHotspot(LevelMC5, viewOf(k), k, *h->handle, closed, zoomed);
}

// This runs m4's table steps directly, without looking at the row's own zoomed function as hook()
// does.
void Level5::LEVEL5_FRAMEMC2_SUB4FUN_2() { zoomedState(4); }

// Plain functions without arguments, so that ZoomScriptFun() can keep them in an array of function
// pointers.
void Level5::LEVEL5_M1Fun() { hook(1); }
void Level5::LEVEL5_M2Fun() { hook(2); }
void Level5::LEVEL5_M3Fun() { hook(3); }
void Level5::LEVEL5_M4Fun() { hook(4); }
void Level5::LEVEL5_M5Fun() { hook(5); }
void Level5::LEVEL5_M6Fun() { hook(6); }
void Level5::LEVEL5_M7Fun() { hook(7); }
void Level5::LEVEL5_M8Fun() { hook(8); }
void Level5::LEVEL5_M9Fun() { hook(9); }
void Level5::LEVEL5_M10Fun() { hook(10); }
void Level5::LEVEL5_M11Fun() { hook(11); }
void Level5::LEVEL5_M12Fun() { hook(12); }
void Level5::LEVEL5_M13Fun() { hook(13); }
void Level5::LEVEL5_M14Fun() { hook(14); }
void Level5::LEVEL5_M15Fun() { hook(15); }
void Level5::LEVEL5_M16Fun() { hook(16); }
void Level5::LEVEL5_M17Fun() { hook(17); }
void Level5::LEVEL5_M18Fun() { hook(18); }
void Level5::LEVEL5_M19Fun() { hook(19); }
void Level5::LEVEL5_M20Fun() { hook(20); }
void Level5::LEVEL5_M21Fun() { hook(21); }
void Level5::LEVEL5_M22Fun() { hook(22); }

// ---------------------------------------------------------------- the shell's members

display::ObjPtr Level5::create(const ClipPtr& scene) {
    // LevelMC5 is stored before the instance is made, because LEVEL5_GOFUN, which the instance is
    // given, works on it.
    LevelMC5 = scene;
    BtnMcArray = LevelScript::arrowButtons(scene);
    return std::make_shared<LevelScriptInstance>(&LEVEL5_GOFUN);
}

void Level5::LEVEL5_GOFUN() {
    // Each clip is taken from MainClass if it is set there and otherwise looked up by name in the
    // document. If neither gives one, its block below is skipped.
    ClipPtr doc = MainClass::FrameClip ? MainClass::FrameClip : MainClass::MainMC;
    ClipPtr pannals = MainClass::pannals ? MainClass::pannals : (doc ? doc->clip("pannals") : nullptr);
    ClipPtr called = MainClass::called ? MainClass::called : (doc ? doc->clip("called") : nullptr);
    if (pannals) {
        pannals->gotoAndStop("a2");
        MainClass::ContentClip = pannals->clip("content5");
    }
    if (called) {
        called->gotoAndStop("a2");
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = called->clip("called5");
    }
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (LevelMC5) {
        LevelMC5->x = 0;
        LevelMC5->y = 0;
        LevelMC5->stop();
        // CurFrame brings back the view of a resumed game; 0 or less means none, so the level
        // starts at frame 1.
        LevelMC5->gotoAndStop(MainClass::CurFrame > 0 ? MainClass::CurFrame : 1);
    }
    LevelMC5InitCallFun();
    LevelMC5InitInWindCallFun();
}

void Level5::LevelMC5InitCallFun() {
    // LEVEL5_FRAMEMC is the level clip itself under a second name, so the six view callbacks are
    // wired to the level's own labels.
    MainClass::InWindCloseFun();
    LEVEL5_FRAMEMC = LevelMC5;
    display::wire(LEVEL5_FRAMEMC, {{"a1", &LEVEL5_FRAMEMC_FUN1},
                                   {"a2", &LEVEL5_FRAMEMC_FUN2},
                                   {"a3", &LEVEL5_FRAMEMC_FUN3},
                                   {"a4", &LEVEL5_FRAMEMC_FUN4},
                                   {"a5", &LEVEL5_FRAMEMC_FUN5},
                                   {"a6", &LEVEL5_FRAMEMC_FUN6}});
}

void Level5::LevelMC5InitInWindCallFun() {
    LEVEL5_INNERWINDOWMC = LevelMC5 ? LevelMC5->clip("InWind") : nullptr;
    display::wire(LEVEL5_INNERWINDOWMC, {{"a1", &LEVEL5_INNERWINDOWMC_FUN1},
                                         {"a2", &LEVEL5_INNERWINDOWMC_FUN2},
                                         {"a3", &LEVEL5_INNERWINDOWMC_FUN3},
                                         {"a4", &LEVEL5_INNERWINDOWMC_FUN4},
                                         {"a5", &LEVEL5_INNERWINDOWMC_FUN5}});
}

void Level5::ZoomScriptFun() {
    const std::string label = LevelMC5 ? LevelMC5->currentLabel() : "";
    // Row 0 fills the unused index, as does the null at hooksOf[0], so views and hotspots can
    // index the tables by their own numbers. A label a4 gives v = 4, which hooks m12 to m14.
    static const int ranges[7][2] = {{0, -1}, {1, 2}, {3, 7}, {8, 11}, {12, 14}, {15, 18}, {19, 22}};
    static void (*const hooksOf[23])() = {
        nullptr,       &LEVEL5_M1Fun,  &LEVEL5_M2Fun,  &LEVEL5_M3Fun,  &LEVEL5_M4Fun,  &LEVEL5_M5Fun,
        &LEVEL5_M6Fun, &LEVEL5_M7Fun,  &LEVEL5_M8Fun,  &LEVEL5_M9Fun,  &LEVEL5_M10Fun, &LEVEL5_M11Fun,
        &LEVEL5_M12Fun, &LEVEL5_M13Fun, &LEVEL5_M14Fun, &LEVEL5_M15Fun, &LEVEL5_M16Fun, &LEVEL5_M17Fun,
        &LEVEL5_M18Fun, &LEVEL5_M19Fun, &LEVEL5_M20Fun, &LEVEL5_M21Fun, &LEVEL5_M22Fun};
    // Only a1 to a6 pass, which keeps v within the table. An empty label, as when there is no
    // level clip, ends here too.
    if (label.size() != 2 || label[0] != 'a' || label[1] < '1' || label[1] > '6') return;
    const int v = label[1] - '0';
    for (int k = ranges[v][0]; k <= ranges[v][1]; ++k) hooksOf[k]();
}

void Level5::BtnVisibleFun() {
    if (!LevelMC5) return;
    // While a hotspot is zoomed the view number keeps its last value. Otherwise it comes from the
    // digits after the a, so a4 gives 4, and other labels give 0.
    if (!MainClass::DOWNPRESSED) {
        const std::string label = LevelMC5->currentLabel();
        LEVEL5_Label = label.size() > 1 && label[0] == 'a' ? std::atoi(label.c_str() + 1) : 0;
    }
    LevelScript::showArrows(LevelMC5, BtnMcArray, BtnVisibleArray);
}

LevelHooks Level5::hooks() {
    // The shared hooks are filled in first and the level's own are laid over them, so the
    // assignments must follow baseHooks().
    LevelHooks h = baseHooks();
    h.create = &create;
    h.GOFUN = &LEVEL5_GOFUN;
    h.InitCallFun = &LevelMC5InitCallFun;
    h.InitInWindCallFun = &LevelMC5InitInWindCallFun;
    h.ZoomScriptFun = &ZoomScriptFun;
    h.BtnVisibleFun = &BtnVisibleFun;
    h.resetStatics = &resetStatics;
    return h;
}

void Level5::resetStatics() {
    resetStateStatics();
    LEVEL5_Label = 0;
    // The handles are statics and would otherwise still refer to the old clips when the level is
    // entered again. A new static handle has to be added to this list by hand.
    for (ClipPtr* c :
         {&LevelMC5, &LEVEL5_FRAMEMC, &LEVEL5_INNERWINDOWMC, &LEVEL5_FRAMEMC1, &LEVEL5_FRAMEMC2, &LEVEL5_FRAMEMC3,
          &LEVEL5_FRAMEMC4, &LEVEL5_FRAMEMC5, &LEVEL5_FRAMEMC6, &LEVEL5_INNERWINDOWMC_IN1, &LEVEL5_INNERWINDOWMC_IN2,
          &LEVEL5_INNERWINDOWMC_IN3, &LEVEL5_INNERWINDOWMC_IN4, &LEVEL5_INNERWINDOWMC_IN5, &LEVEL5_FRAMEMC1_plane,
          &LEVEL5_FRAMEMC4_ladder, &LEVEL5_FRAMEMC2_stone, &LEVEL5_FRAMEMC2_water, &LEVEL5_FRAMEMC2_SUB4_M4_2,
          &LEVEL5_FRAMEMC1_SUB2_M2_2})
        *c = nullptr;
    // Hotspot clips and close-ups are cleared through the table, so a new row is covered without a
    // change here.
    for (const Hotspot& h : hotspots()) {
        *h.handle = nullptr;
        *h.closeup = nullptr;
    }
}

// ---------------------------------------------------------------- views

namespace {

// The common steps of a view's set-up: the view, its loose item, its animated clips, the arrows,
// the hotspots' hooks, and last the engine's set-up of the view's hotspots.
void viewSetUp(int v, ClipPtr& handle, const char* loose, void (*clips)(), int first, int last) {
    // handle is a reference to the view's static, so the static is filled before clips() runs and
    // may use it. View 3 takes Clip3; without a level clip the handle becomes null.
    handle = Level5::LevelMC5 ? Level5::LevelMC5->clip("Clip" + std::to_string(v)) : nullptr;
    MainClass::ZoomMC = handle;
    if (loose) steps::armLoose(handle, loose);
    if (clips) clips();
    Level5::BtnVisibleFun();
    // The hooks are set before ZoomCallFun() gets the same hotspots, so first and last must match
    // this view's row in ZoomScriptFun().
    Level5::ZoomScriptFun();
    MainClass::ZoomCallFun(first, last);
}

// viewSetUp() takes one function for the moving clips, so the two of view a2 are joined here.
void courtyardClips() {
    Level5::stone();
    Level5::water();
}

}  // namespace

void Level5::LEVEL5_FRAMEMC_FUN1() { viewSetUp(1, LEVEL5_FRAMEMC1, "obj28_0", &plane, 1, 2); }
void Level5::LEVEL5_FRAMEMC_FUN2() { viewSetUp(2, LEVEL5_FRAMEMC2, nullptr, &courtyardClips, 3, 7); }
void Level5::LEVEL5_FRAMEMC_FUN3() { viewSetUp(3, LEVEL5_FRAMEMC3, "obj23_0", nullptr, 8, 11); }
void Level5::LEVEL5_FRAMEMC_FUN4() { viewSetUp(4, LEVEL5_FRAMEMC4, "obj2_0", &ladder, 12, 14); }
void Level5::LEVEL5_FRAMEMC_FUN5() { viewSetUp(5, LEVEL5_FRAMEMC5, "obj16_0", nullptr, 15, 18); }
void Level5::LEVEL5_FRAMEMC_FUN6() { viewSetUp(6, LEVEL5_FRAMEMC6, "obj22_0", nullptr, 19, 22); }

// ---------------------------------------------------------------- the item window

namespace {

using Step = Level5::Step;

// The window's close-ups: in_1 (item 14's book), in_2 (item 22's chest), in_3 (item 1's key),
// in_4 (item 26's envelope), in_5 (item 9's shovel).
const std::vector<Step>& in1() {
    // Flags and items share numbers here: skipIf and set mean flag 5, dropItem means item 5. On a
    // later visit flag 5 leads from a1 past the a2 animation to a3.
    static const std::vector<Step> s{
        {.label = "a1", .skipIf = 5, .skipTo = "a3", .dropItem = 5},
        {.label = "a2", .set = 5, .rest = false, .freeze = true},
        {.label = "a3", .release = true, .giveItem = 5, .giveThis = 5, .giveOther = 4, .giveGuard = 7, .rewards = {"obj15_0"}},
    };
    return s;
}

const std::vector<Step>& in2() {
    // Three drops in turn: item 23 records flag 27, item 21 flag 28 and item 16 flag 29. Each
    // waiting step skips forward once its flag is set, so with 27 and 28 set a visit runs a1, a2,
    // a4 and waits for item 16.
    static const std::vector<Step> s{
        {.label = "a1", .skipIf = 27, .skipTo = "a2", .dropItem = 23, .delayed = true},
        {.label = "a2", .set = 27, .skipIf = 28, .skipTo = "a4", .dropItem = 21, .hitName = "hitMc1", .delayed = true},
        {.label = "a3", .set = 28, .rest = false, .freeze = true},
        {.label = "a4", .fn = &Level5::LEVEL5_INNERWINDOWMC_IN2_4},
        {.label = "a5", .set = 29, .rest = false, .freeze = true},
        {.label = "a6", .release = true, .giveItem = 16, .giveThis = 29, .giveOther = 23, .giveGuard = 31, .rewards = {"obj24_0"}},
    };
    return s;
}

// A short drop without an animation: the flag is recorded on the very next frame.
std::vector<Step> quickDrop(int item, int f, const char* reward) {
    // The vector is returned by value, so the caller has to keep it in a static before its rows
    // are wired. quickDrop(2, 1, ...) means item 2 and flag 1.
    return {{.label = "a1", .skipIf = f, .skipTo = "a2", .dropItem = item}, {.label = "a2", .set = f, .rewards = {reward}}};
}

const std::vector<Step>& in3() {
    static const std::vector<Step> s = quickDrop(2, 1, "obj3_0");
    return s;
}
const std::vector<Step>& in4() {
    static const std::vector<Step> s = quickDrop(20, 34, "obj27_0");
    return s;
}
const std::vector<Step>& in5() {
    static const std::vector<Step> s = quickDrop(12, 18, "obj13_0");
    return s;
}

// A window label's callback: the window stops there and its close-up's labels are wired.
void windowCloseup(int i, ClipPtr& handle, const std::vector<Step>& steps) {
    // One number picks both the window label and the clip, so 3 gives a3 and in_3. The address of
    // handle goes into the callbacks, so it must be a static and not a local variable.
    ClipPtr w = Level5::LEVEL5_INNERWINDOWMC;
    if (!w) return;
    w->gotoAndStop("a" + std::to_string(i));
    handle = w->clip("in_" + std::to_string(i));
    display::wire(handle, Level5::stepLabels(&handle, steps));
}

}  // namespace

void Level5::LEVEL5_INNERWINDOWMC_FUN1() { windowCloseup(1, LEVEL5_INNERWINDOWMC_IN1, in1()); }
void Level5::LEVEL5_INNERWINDOWMC_FUN2() { windowCloseup(2, LEVEL5_INNERWINDOWMC_IN2, in2()); }
void Level5::LEVEL5_INNERWINDOWMC_FUN3() { windowCloseup(3, LEVEL5_INNERWINDOWMC_IN3, in3()); }
void Level5::LEVEL5_INNERWINDOWMC_FUN4() { windowCloseup(4, LEVEL5_INNERWINDOWMC_IN4, in4()); }
void Level5::LEVEL5_INNERWINDOWMC_FUN5() { windowCloseup(5, LEVEL5_INNERWINDOWMC_IN5, in5()); }

void Level5::LEVEL5_INNERWINDOWMC_IN2_4() {
    // This row has no fn, so runStep() carries out its fields instead of calling back into this
    // function. The release comes before the skip, so the freeze from a3 ends even when flag 29
    // leads on to a6.
    static const Step s{.label = "a4", .release = true, .skipIf = 29, .skipTo = "a6", .dropItem = 16,
                        .hitName = "hitMc2"};
    runStep(&LEVEL5_INNERWINDOWMC_IN2, s);
}
