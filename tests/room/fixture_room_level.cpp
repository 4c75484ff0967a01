/*
 * Scripts two small room levels for tests by wiring callbacks to clip labels. A level's create
 * hook stores the scene, and its GOFUN then puts the scene on its frame and wires the view labels.
 * A view's callback arms loose items, shows the arrows and hooks its hotspots; a zoomed hotspot in
 * turn arms its own items or registers a drop target with MainClass. Progress is kept in the
 * Globe4 and Globe7 flags, while scene clips and run counters are statics, so resetStatics has to
 * run between tests that must not affect each other.
 */
#include "fixture_room_level.h"

#include <string>

#include "Globe/Globe4.h"
#include "Globe/Globe7.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"

namespace {

using display::ClipPtr;
using display::EventType;

// Writes go through at(), so a flag number outside the record throws instead of writing past its
// end.
int& flagRef(std::vector<int>& flags, int n) { return flags.at(static_cast<size_t>(n)); }

// Arms a loose item while its item (or piece) is not taken, hides it otherwise. Clips whose name
// is not an item's are armed as they stand (the engine ignores them).
void armLoose(const ClipPtr& holder, const std::string& name, const std::vector<int>& taken, int level) {
    ClipPtr clip = holder ? holder->clip(name) : nullptr;
    if (!clip) return;
    bool isTaken = false;
    // Names read as "obj", item number, underscore, piece digit: in "obj16_0" the underscore is at
    // 5, so the two characters from index 3 give item 16, and the last character gives piece 0. An
    // underscore at index 3 would leave no room for a number.
    const size_t us = name.find('_');
    if (us != std::string::npos && us > 3) {
        // stoi throws on a name such as "objA_0"; the catch leaves isTaken false, so the clip is
        // armed like an untaken item.
        try {
            const int item = std::stoi(name.substr(3, us - 3));
            const int piece = name.back() - '0';
            // Piece 0 means the whole item, looked up in the given record; an item number beyond
            // its end counts as not taken.
            if (piece == 0) isTaken = static_cast<size_t>(item) < taken.size() && taken[item] == 1;
            else if (level == 1) {
                // Piece marks are looked up in Globe4 alone, hence the test for level 1. An item
                // without such a mark gives null and counts as not taken.
                int* mark = Globe4::pieceMark(item, piece);
                isTaken = mark && *mark == 1;
            }
        } catch (...) {
        }
    }
    if (isTaken) {
        clip->visible = false;
        // The clip may have been armed on an earlier visit, so its listener is removed as well as
        // the clip being hidden.
        clip->removeEventListener(EventType::Click, &MainClass::ObjectTakeClipFun);
        return;
    }
    clip->visible = true;
    clip->buttonMode = true;
    clip->addEventListener(EventType::Click, &MainClass::ObjectTakeClipFun);
}

// The three fields describe one target and are set together. A null target still sets the id but
// clears both clips.
void registerTarget(int id, const ClipPtr& target) {
    MainClass::HIT_ID = id;
    MainClass::HIT_MOVE_CLIP = target ? target->child("hitMc") : nullptr;
    MainClass::HIT_PARENT_CLIP = target;
}

// ---------------------------------------------------------------- level 1

ClipPtr view1(int v) { return RoomLevel1::LevelMC4 ? RoomLevel1::LevelMC4->clip("Clip" + std::to_string(v)) : nullptr; }

// The table maps hotspot to view: 1 to 3 are in view 1, 4 and 5 in view 2, 6 in view 3. The index
// is not checked, so k must stay within 0 to 6.
ClipPtr hot1(int k) {
    static const int viewOf[] = {0, 1, 1, 1, 2, 2, 3};
    ClipPtr v = view1(viewOf[k]);
    return v ? v->clip("m" + std::to_string(k)) : nullptr;
}

// Looked up afresh on each call, so it follows whatever the hotspot holds on its current frame;
// the result may be null.
ClipPtr zoomed1(int k) {
    ClipPtr h = hot1(k);
    return h ? h->clip("m" + std::to_string(k) + "_1") : nullptr;
}

void closed1(int k) {
    // Counted before the lookup, so a run is recorded even when the hotspot clip is missing.
    ++RoomLevel1::closedRuns.at(static_cast<size_t>(k));
    if (ClipPtr h = hot1(k)) h->gotoAndStop("a1");
}

// Runs when the nest is back on "a1" and undoes openNest by showing the opener again.
void nestClosed() {
    ClipPtr z = zoomed1(1);
    if (!z) return;
    if (ClipPtr nest = z->clip("nest")) nest->gotoAndStop("a1");
    if (display::ObjPtr opener = z->child("opener")) opener->visible = true;
}

void openNest(display::Event&) {
    ClipPtr z = zoomed1(1);
    ClipPtr nest = z ? z->clip("nest") : nullptr;
    if (!nest) return;
    nest->gotoAndStop("a2");
    // Tells MainClass which nested clip is open. The opener is then hidden so that it cannot be
    // tapped again while the nest is open.
    MainClass::DOWNPARENT_CLIP = nest;
    MainClass::DOWNPARENT_PRESSED = true;
    if (display::ObjPtr opener = z->child("opener")) opener->visible = false;
}

void m2Wait() {
    ClipPtr z = zoomed1(2);
    if (!z) return;
    // With the flag already set, the close-up goes straight to its finished label and no target is
    // registered, so the item is not asked for twice.
    if (Globe4::HitProcessArr[60] == 1) {
        z->gotoAndStop("a2");
        return;
    }
    z->gotoAndStop("a1");
    registerTarget(6, z);
}

void m2Done() {
    // This also runs when m2Wait skips ahead to "a2"; the flag is 1 by then, so writing it again
    // changes nothing.
    flagRef(Globe4::HitProcessArr, 60) = 1;
    if (ClipPtr z = zoomed1(2)) z->gotoAndStop("a2");
}

void m5Wait() {
    ClipPtr z = zoomed1(5);
    if (!z) return;
    auto& f = Globe4::HitProcessArr;
    // This target takes three items in any order, one flag each, and is finished only when all
    // three flags are 1.
    if (f[41] == 1 && f[42] == 1 && f[43] == 1) {
        z->gotoAndStop("a2");
        return;
    }
    z->gotoAndStop("a1");
    // Mark h follows flag 40 + h, so same2 shows "a2" once flag 42 is set. Redrawing the marks
    // here keeps items already placed visible when the close-up is opened again.
    for (int h = 1; h <= 3; ++h)
        if (ClipPtr mark = z->clip("same" + std::to_string(h))) mark->gotoAndStop(f[40 + h] == 1 ? "a2" : "a1");
    registerTarget(3, z);
    // Entry h names the flag behind mark h, with entry 0 as filler; the numbers must agree with
    // the flags read above.
    MainClass::SAMEOBJHITVALArr[1] = {0, 41, 42, 43};
}

void m5Done() {
    // No flag is written here: the three item flags together already say that the target is done.
    if (ClipPtr z = zoomed1(5)) z->gotoAndStop("a2");
}

void zoomed1Fun(int k) {
    ++RoomLevel1::zoomedRuns.at(static_cast<size_t>(k));
    ClipPtr h = hot1(k);
    if (!h) return;
    h->gotoAndStop("a2");
    // Looked up only after the hotspot has moved to "a2", so that the close-up is taken from the
    // zoomed frame.
    ClipPtr z = zoomed1(k);
    const auto& taken = Globe4::ObjectTakeArr;
    switch (k) {
        case 1:
            armLoose(z, "obj1_0", taken, 1);
            if (display::ObjPtr opener = z ? z->child("opener") : nullptr) {
                opener->buttonMode = true;
                opener->addEventListener(EventType::Click, &openNest);
            }
            // The nest's return to "a1" is what brings the opener back, so this wiring is needed
            // for the nest to be opened a second time.
            if (ClipPtr nest = z ? z->clip("nest") : nullptr) display::wire(nest, {{"a1", nestClosed}});
            break;
        case 2: display::wire(z, {{"a1", m2Wait}, {"a2", m2Done}}); break;
        case 4: armLoose(z, "obj2_0", taken, 1); break;
        case 5: display::wire(z, {{"a1", m5Wait}, {"a2", m5Done}}); break;
        // Hotspots 3 and 6 have nothing inside to arm; they are only counted and held on "a2".
        default: break;
    }
}

void hook1(int k) {
    // k is captured by value because the callbacks run long after this call has returned.
    display::wire(hot1(k), {{"a1", [k] { closed1(k); }}, {"a2", [k] { zoomed1Fun(k); }}});
}

void viewSetUp1(int v, int first, int last, const std::vector<std::string>& loose) {
    ++RoomLevel1::viewRuns.at(static_cast<size_t>(v));
    // ZoomMC is set first because the loose items are looked up in it. The hotspots are hooked
    // before ZoomCallFun gets their range, and that range must match the ones ZoomScriptFun hooks:
    // 4 to 5 for view 2, for example.
    MainClass::ZoomMC = view1(v);
    for (const auto& name : loose) armLoose(MainClass::ZoomMC, name, Globe4::ObjectTakeArr, 1);
    RoomLevel1::BtnVisibleFun();
    RoomLevel1::ZoomScriptFun();
    MainClass::ZoomCallFun(first, last);
}

ClipPtr inWind1() { return RoomLevel1::LevelMC4 ? RoomLevel1::LevelMC4->clip("InWind") : nullptr; }

// Same pattern as m2Wait, but inside the inner window: flag 50 skips the wait, otherwise target 9
// is registered.
void w1tWait() {
    ClipPtr w = inWind1();
    ClipPtr t = w ? w->clip("w1t") : nullptr;
    if (!t) return;
    if (Globe4::HitProcessArr[50] == 1) {
        t->gotoAndStop("a2");
        return;
    }
    t->gotoAndStop("a1");
    registerTarget(9, t);
}

void w1tDone() {
    flagRef(Globe4::HitProcessArr, 50) = 1;
    if (ClipPtr w = inWind1())
        if (ClipPtr t = w->clip("w1t")) t->gotoAndStop("a2");
}

void boxWait() {
    ClipPtr w = inWind1();
    ClipPtr box = w ? w->clip("box") : nullptr;
    if (!box) return;
    auto& f = Globe4::HitProcessArr;
    // The box is done when flags 36 to 38 are all 1; mark h reads flag 35 + h, so same1 follows
    // flag 36.
    if (f[36] == 1 && f[37] == 1 && f[38] == 1) {
        box->gotoAndStop("a2");
        return;
    }
    box->gotoAndStop("a1");
    for (int h = 1; h <= 3; ++h)
        if (ClipPtr mark = box->clip("same" + std::to_string(h))) mark->gotoAndStop(f[35 + h] == 1 ? "a2" : "a1");
    registerTarget(4, box);
    // These are the same numbers as in LEVEL4_INNERWINDOWMC_IN5_ARR, which the hooks hand out;
    // change both together.
    MainClass::SAMEOBJHITVALArr[1] = {0, 36, 37, 38};
}

void boxDone() {
    if (ClipPtr w = inWind1())
        if (ClipPtr box = w->clip("box")) box->gotoAndStop("a2");
}

// Sets up the inner window for the frame it has reached; other frame numbers are left alone.
void window1(int frame) {
    ClipPtr w = inWind1();
    if (!w) return;
    switch (frame) {
        case 1:
            w->gotoAndStop("a1");
            display::wire(w->clip("w1t"), {{"a1", w1tWait}, {"a2", w1tDone}});
            break;
        case 3:
            w->gotoAndStop("a3");
            armLoose(w, "obj16_0", Globe4::ObjectTakeArr, 1);
            break;
        case 5:
            w->gotoAndStop("a5");
            display::wire(w->clip("box"), {{"a1", boxWait}, {"a2", boxDone}});
            // Pieces 2 and 3 of item 5 lie here while piece 1 lies in view 2, so each is judged by
            // its own piece mark.
            armLoose(w, "obj5_2", Globe4::ObjectTakeArr, 1);
            armLoose(w, "obj5_3", Globe4::ObjectTakeArr, 1);
            break;
        case 8: w->gotoAndStop("a5"); break;  // item 26's icon shows the container
        default: break;
    }
}

// ---------------------------------------------------------------- level 4

ClipPtr hot19() {
    ClipPtr scene = RoomLevel4::LevelMC7;
    ClipPtr v = scene ? scene->clip("Clip1") : nullptr;
    return v ? v->clip("m19") : nullptr;
}

void twoItemWait() {
    ClipPtr t = RoomLevel4::LEVEL7_FRAMEMC2_SUB19_M19;
    // Level 4 keeps its close-up in a static set by zoomed19, and until that has run there is
    // nothing to wait on.
    if (!t) return;
    if (Globe7::HitProcessArr[36] == 1) {
        t->gotoAndStop("a2");
        return;
    }
    t->gotoAndStop("a1");
    // Progress on the two items is read from MHitArr, not from the flags, and these marks are
    // moved by frame number: 2 when placed, 1 when not.
    for (int s = 1; s <= 2; ++s)
        if (ClipPtr mark = t->clip("s" + std::to_string(s))) mark->gotoAndStop(Globe7::MHitArr[s] == 1 ? 2 : 1);
    registerTarget(ResetClass::kTwoItemTargetId, t);
}

void twoItemDone() {
    flagRef(Globe7::HitProcessArr, 36) = 1;
    if (ClipPtr t = RoomLevel4::LEVEL7_FRAMEMC2_SUB19_M19) t->gotoAndStop("a2");
}

void zoomed19() {
    ClipPtr h = hot19();
    if (!h) return;
    h->gotoAndStop("a2");
    // Stored before wiring because both callbacks read this static instead of receiving the clip.
    RoomLevel4::LEVEL7_FRAMEMC2_SUB19_M19 = h->clip("m19_1");
    display::wire(RoomLevel4::LEVEL7_FRAMEMC2_SUB19_M19, {{"a1", twoItemWait}, {"a2", twoItemDone}});
}

void closed19() {
    if (ClipPtr h = hot19()) h->gotoAndStop("a1");
}

void view7() {
    ClipPtr scene = RoomLevel4::LevelMC7;
    MainClass::ZoomMC = scene ? scene->clip("Clip1") : nullptr;
    // All three names end in _0, so they are whole items checked in Globe7's record; the piece
    // lookup is never reached for this level.
    for (const char* name : {"obj30_0", "obj27_0", "obj5_0"}) armLoose(MainClass::ZoomMC, name, Globe7::ObjectTakeArr, 4);
    RoomLevel4::BtnVisibleFun();
    RoomLevel4::ZoomScriptFun();
    MainClass::ZoomCallFun(19, 19);
}

// The level's set-up steps that every level shares: strip, copy holder, scene on its frame.
void commonSetUp(int level, const ClipPtr& scene) {
    const std::string label = "a" + std::to_string(level);
    ClipPtr doc = MainClass::FrameClip;
    ClipPtr pannals = doc ? doc->clip("pannals") : nullptr;
    ClipPtr called = doc ? doc->clip("called") : nullptr;
    if (pannals) {
        pannals->gotoAndStop(label);
        // Clip numbers run three ahead of the level: level 1 uses content4 and called4, level 4
        // uses content7 and called7.
        MainClass::ContentClip = pannals->clip("content" + std::to_string(level + 3));
    }
    if (called) {
        called->gotoAndStop(label);
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = called->clip("called" + std::to_string(level + 3));
    }
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (scene) {
        scene->x = 0;
        scene->y = 0;
        scene->stop();
        // CurFrame is used only when positive; with 0 or less the scene starts on frame 1.
        scene->gotoAndStop(MainClass::CurFrame > 0 ? MainClass::CurFrame : 1);
    }
}

}  // namespace

// ---------------------------------------------------------------- RoomLevel1

display::ClipPtr RoomLevel1::LevelMC4;
std::vector<int> RoomLevel1::LEVEL4_INNERWINDOWMC_IN5_ARR{0, 36, 37, 38};
std::string RoomLevel1::workCode;
// Counters are indexed by hotspot or view number, so slot 0 is spare; viewRuns has 4 slots for
// views 1 to 3. Increments use at(), so a number out of range throws.
std::vector<int> RoomLevel1::closedRuns(28), RoomLevel1::zoomedRuns(28), RoomLevel1::viewRuns(4);

// The scene is put on its frame before its labels are wired, and the inner window is wired after
// the views.
void RoomLevel1::LEVEL4_GOFUN() {
    commonSetUp(1, LevelMC4);
    LevelMC4InitCallFun();
    LevelMC4InitInWindCallFun();
}

void RoomLevel1::LevelMC4InitCallFun() {
    MainClass::InWindCloseFun();
    display::wire(LevelMC4, {{"a1", [] { viewSetUp1(1, 1, 3, {"obj6_0", "obj3_1", "obj3_2"}); }},
                             {"a2",
                              [] {
                                  // Two names here test the limits of armLoose: "objA_0" has no
                                  // item number and "obj99_0" has a very high one.
                                  viewSetUp1(2, 4, 5,
                                             {"obj7_0", "obj4_1", "obj4_2", "obj4_3", "obj5_1", "obj11_0", "obj3_3",
                                              "obj9_0", "obj8_0", "obj10_0", "objA_0", "obj99_0"});
                              }},
                             {"a3", [] { viewSetUp1(3, 6, 6, {"obj12_0"}); }}});
}

void RoomLevel1::LevelMC4InitInWindCallFun() {
    // "a8" has no contents of its own: its callback sends the window to "a5", the label whose
    // callback sets up the box.
    display::wire(inWind1(), {{"a1", [] { window1(1); }},
                              {"a3", [] { window1(3); }},
                              {"a5", [] { window1(5); }},
                              {"a8", [] { window1(8); }}});
}

void RoomLevel1::ZoomScriptFun() {
    if (!LevelMC4) return;
    // Only the hotspots of the view on show are hooked, so this has to run again whenever the view
    // changes; viewSetUp1 sees to that.
    const std::string label = LevelMC4->currentLabel();
    if (label == "a1") {
        for (int k : {1, 2, 3}) hook1(k);
    } else if (label == "a2") {
        for (int k : {4, 5}) hook1(k);
    } else if (label == "a3") {
        hook1(6);
    }
}

void RoomLevel1::BtnVisibleFun() { LevelScript::showArrows(LevelMC4, BtnMcArray, BtnVisibleArray); }

void RoomLevel1::ResetVariableFun() { workCode.clear(); }

void RoomLevel1::unlock(int k) {
    // The hotspot's entry is cleared before ZoomCallFun runs for it alone, so that the call sees
    // the new value.
    Globe4::CompleteArr.at(static_cast<size_t>(k)) = 0;
    MainClass::ZoomCallFun(k, k);
}

void RoomLevel1::resetStatics() {
    resetStateStatics();
    // Row v belongs to view v and row 0 is empty: view 2 has entries 1 and 2 on, while the views
    // at either end have one each.
    BtnVisibleArray = {{}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}};
    LevelMC4 = nullptr;
    LEVEL4_INNERWINDOWMC_IN5_ARR = {0, 36, 37, 38};
    workCode.clear();
    closedRuns.assign(28, 0);
    zoomedRuns.assign(28, 0);
    viewRuns.assign(4, 0);
}

LevelHooks RoomLevel1::hooks() {
    LevelHooks h = baseHooks();
    h.create = [](const display::ClipPtr& scene) -> display::ObjPtr {
        // Everything else in the level finds its clips through this static, so create has to run
        // before GOFUN.
        LevelMC4 = scene;
        BtnMcArray = LevelScript::arrowButtons(scene);
        return std::make_shared<LevelScriptInstance>(&LEVEL4_GOFUN);
    };
    h.GOFUN = &LEVEL4_GOFUN;
    h.InitCallFun = &LevelMC4InitCallFun;
    h.InitInWindCallFun = &LevelMC4InitInWindCallFun;
    h.ZoomScriptFun = &ZoomScriptFun;
    h.BtnVisibleFun = &BtnVisibleFun;
    h.ResetVariableFun = &ResetVariableFun;
    // Passed by address, so the engine sees the list as it stands, including after resetStatics
    // refills it.
    h.containerMarkFlags = &LEVEL4_INNERWINDOWMC_IN5_ARR;
    return h;
}

// ---------------------------------------------------------------- RoomLevel4

display::ClipPtr RoomLevel4::LevelMC7;
display::ClipPtr RoomLevel4::LEVEL7_FRAMEMC2_SUB19_M19;

void RoomLevel4::LEVEL7_GOFUN() {
    commonSetUp(4, LevelMC7);
    LevelMC7InitCallFun();
    LevelMC7InitInWindCallFun();
}

void RoomLevel4::LevelMC7InitCallFun() {
    MainClass::InWindCloseFun();
    display::wire(LevelMC7, {{"a1", view7}});
}

// This level has no inner window; the empty function gives the hook and GOFUN something to call.
void RoomLevel4::LevelMC7InitInWindCallFun() {}

// With a single view there is no label to check, unlike in level 1.
void RoomLevel4::ZoomScriptFun() { display::wire(hot19(), {{"a1", closed19}, {"a2", zoomed19}}); }

void RoomLevel4::BtnVisibleFun() { LevelScript::showArrows(LevelMC7, BtnMcArray, BtnVisibleArray); }

void RoomLevel4::resetStatics() {
    resetStateStatics();
    BtnVisibleArray = {{}, {0, 0, 0, 0, 0}};
    LevelMC7 = nullptr;
    // Cleared along with the scene, or twoItemWait could act on a close-up from an earlier test.
    LEVEL7_FRAMEMC2_SUB19_M19 = nullptr;
}

LevelHooks RoomLevel4::hooks() {
    LevelHooks h = baseHooks();
    h.create = [](const display::ClipPtr& scene) -> display::ObjPtr {
        LevelMC7 = scene;
        BtnMcArray = LevelScript::arrowButtons(scene);
        return std::make_shared<LevelScriptInstance>(&LEVEL7_GOFUN);
    };
    h.GOFUN = &LEVEL7_GOFUN;
    h.InitCallFun = &LevelMC7InitCallFun;
    h.InitInWindCallFun = &LevelMC7InitInWindCallFun;
    h.ZoomScriptFun = &ZoomScriptFun;
    h.BtnVisibleFun = &BtnVisibleFun;
    // The address of the static is handed out, not its present value, which is null until zoomed19
    // runs; readers thus get the current close-up.
    h.twoItemTarget = &LEVEL7_FRAMEMC2_SUB19_M19;
    return h;
}

display::Library& roomLibrary() {
    // Loaded on the first call and shared from then on. It is never deleted, so clips still alive
    // at exit cannot outlast it.
    static display::Library* lib = [] {
        auto* l = new display::Library;
        l->loadFile(std::string(FOURDOORS_TEST_DATA) + "/room_main.json");
        l->loadFile(std::string(FOURDOORS_TEST_DATA) + "/room_scene.json");
        // Checked once both files are in, so the check covers the combined library and not just
        // half of it.
        l->validate();
        return l;
    }();
    return *lib;
}
