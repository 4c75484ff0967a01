// Hotspot and close-up steps on the active level's record (see HotspotSteps.h).
#include "com/puzzles/HotspotSteps.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include "Globe/GlobeRef.h"        // the active level's record
#include "com/puzzles/DialLock.h"  // openNested
#include "com/room/LevelScript.h"  // the active level's pieced items
#include "com/room/MainClass.h"  // drop target, pick-up, nested zoom, input freeze
#include "display/Runtime.h"      // the 300 ms delay

namespace puzzles::steps {

using display::EventType;

namespace {

// Reads outside the table, and entry 0, give 0, so callers can pass unused numbers without
// checking them.
int entry(const std::vector<int>& v, int n) { return n > 0 && static_cast<size_t>(n) < v.size() ? v[n] : 0; }

}  // namespace

// The record in play: the chosen level's (ClassRef), else the record of the level number.
const GlobeRef* record() { return MainClass::ClassRef ? MainClass::ClassRef : globeRef(MainClass::levelNum()); }

int flag(int n) { return record() ? entry(record()->HitProcessArr, n) : 0; }

void setFlag(int n) {
    const GlobeRef* r = record();
    if (!r) return;
    // Bound by reference, so the write lands in the level's own table, where the next flag call
    // reads it. Number 0 is ignored, which lets callers pass 0 for "no flag".
    auto& f = r->HitProcessArr;
    if (n > 0 && static_cast<size_t>(n) < f.size()) f[n] = 1;
}

bool taken(int item) { return record() && entry(record()->ObjectTakeArr, item) == 1; }

bool pieceTaken(int item, int piece) {
    const PiecedItems& pieces = LevelScript::tables(MainClass::levelNum()).pieces;
    // Both the lookup function and the mark it returns may be null; either way the piece counts as
    // not taken.
    const int* mark = pieces.pieceMark ? pieces.pieceMark(item, piece) : nullptr;
    return mark && *mark == 1;
}

bool rewardTaken(const std::string& name) {
    // "obj" + item number + "_" + piece digit ("0": a whole item).
    const size_t us = name.find('_');
    // Accepts one or more digits between "obj" and the underscore, then exactly one character. For
    // "obj12_3" the underscore is at 5 and the length is 7, so item 12 and piece 3 are read;
    // "obj_0" fails because its underscore is at 3.
    if (name.compare(0, 3, "obj") != 0 || us == std::string::npos || us < 4 || us + 2 != name.size()) return false;
    for (size_t i = 3; i < us; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    const int item = std::atoi(name.c_str() + 3);
    const int piece = name.back() - '0';
    return piece == 0 ? taken(item) : pieceTaken(item, piece);
}

void jump(const ClipPtr& clip, const std::string& label) {
    if (clip) clip->gotoAndStop(label);
}

bool jumpIfSet(const ClipPtr& clip, int n, const std::string& label) {
    if (flag(n) != 1) return false;
    jump(clip, label);
    return true;
}

void freeze() { MainClass::DisabledFunc(); }
void release() { MainClass::EnabledFunc(); }

// ---------------------------------------------------------------- views and hotspots

ClipPtr viewClip(const ClipPtr& scene, int v) {
    // The label is checked first, so a callback for a view that is no longer showing gets null
    // instead of a clip from another view.
    if (!scene || scene->currentLabel() != "a" + std::to_string(v)) return nullptr;
    return scene->clip("Clip" + std::to_string(v));
}

namespace {

// "obj<item>_0": the item's number.
int itemOf(const std::string& name) {
    // atoi stops at the underscore, so "obj12_0" gives 12. Other names give 0, which taken never
    // reports as taken, so such a clip stays on show.
    return name.rfind("obj", 0) == 0 ? std::atoi(name.c_str() + 3) : 0;
}

}  // namespace

void armLoose(const ClipPtr& view, const std::string& name) {
    display::ObjPtr obj = view ? view->child(name) : nullptr;
    if (!obj) return;
    if (taken(itemOf(name))) {
        obj->visible = false;
        return;
    }
    obj->visible = true;
    obj->buttonMode = true;
    obj->addEventListener(EventType::Click, &MainClass::ObjectTakeClipFun);
}

void hookHotspot(const ClipPtr& scene, int v, int k, ClipPtr& handle, const display::FrameCallback& closed,
                 const display::FrameCallback& zoomed) {
    // Without the view or the hotspot the handle is emptied, so it can't keep a clip from an
    // earlier visit.
    ClipPtr view = viewClip(scene, v);
    // The handle first: wiring runs the callback of the frame the hotspot shows.
    handle = view ? view->clip("m" + std::to_string(k)) : nullptr;
    display::wire(handle, {{"a1", closed}, {"a2", zoomed}});
}

ClipPtr zoomCloseup(const ClipPtr& hotspot, int k, ClipPtr& handle, const Labels& labels) {
    if (!hotspot) return nullptr;
    // The move comes before the lookup, so the close-up is searched for on the zoomed frame. With
    // no hotspot the function returns earlier and leaves the handle as it was.
    hotspot->gotoAndStop("a2");
    handle = hotspot->clip("m" + std::to_string(k) + "_1");
    display::wire(handle, labels);
    return handle;
}

ClipPtr picture(const ClipPtr& hotspot, int k, const std::string& label) {
    ClipPtr pic = hotspot ? hotspot->clip("m" + std::to_string(k) + "_2") : nullptr;
    jump(pic, label);
    return pic;
}

void showPicture(const ClipPtr& pic, int n, const std::vector<std::string>& rewards, const std::string& setLabel) {
    if (flag(n) != 1) {
        jump(pic, "a1");
        return;
    }
    // The jump precedes the hiding, so the reward clips are looked up on the frame that the
    // picture ends up showing.
    jump(pic, setLabel);
    for (const std::string& name : rewards) hideTaken(pic, name);
}

// ---------------------------------------------------------------- close-up steps

void offer(const ClipPtr& closeup, const std::string& name) {
    display::ObjPtr reward = closeup ? closeup->child(name) : nullptr;
    if (!reward) return;
    if (rewardTaken(name)) {
        reward->visible = false;
        return;
    }
    // The close-up is stopped only while the reward is still there; once it has been taken, this
    // function leaves the timeline alone.
    closeup->stop();
    reward->visible = true;
    reward->buttonMode = true;
    reward->addEventListener(EventType::Click, &MainClass::ObjectTakeClipFun);
}

void hideTaken(const ClipPtr& picture, const std::string& name) {
    if (!picture || !rewardTaken(name)) return;
    if (display::ObjPtr reward = picture->child(name)) reward->visible = false;
}

void dropTarget(int item, const ClipPtr& closeup, const std::string& hitName) {
    if (!closeup) return;
    // There is one target at a time: these three values are shared, so a later call replaces the
    // earlier target.
    MainClass::HIT_ID = item;
    MainClass::HIT_MOVE_CLIP = closeup->child(hitName);
    MainClass::HIT_PARENT_CLIP = closeup;
}

void dropTargetLater(int item, const ClipPtr& closeup, const std::string& hitName) {
    if (!closeup) return;
    freeze();
    std::weak_ptr<display::Clip> held = closeup;
    // The label is copied now so that the timer can tell whether the close-up has moved on during
    // the wait.
    const std::string label = closeup->currentLabel();
    display::Runtime::get().setTimeout(300, [held, item, hitName, label] {
        // Released before the checks, so input comes back even when the close-up has gone and no
        // target is set.
        release();
        ClipPtr c = held.lock();
        if (c && !c->detached() && c->onStage() && c->currentLabel() == label) dropTarget(item, c, hitName);
    });
}

void playThenSet(int n) {
    // The flag is set as the animation starts, not when it ends, so progress counts even if the
    // animation is never seen through.
    setFlag(n);
    freeze();
}

void armTap(const ClipPtr& closeup, const std::string& child, display::Handler h) {
    display::ObjPtr c = closeup ? closeup->child(child) : nullptr;
    if (!c) return;
    c->buttonMode = true;
    c->mouseEnabled = true;
    c->addEventListener(EventType::Click, h);
}

void unhook(display::DisplayObject* obj, display::Handler h) {
    if (!obj) return;
    obj->buttonMode = false;
    obj->removeEventListener(EventType::Click, h);
}

void tapped(display::Event& e, display::Handler h) { unhook(e.currentTarget, h); }

void marks(const ClipPtr& clip, const std::vector<int>& flags, const std::string& setLabel) {
    if (!clip) return;
    // Entry 0 is skipped so that positions match the mark names: with flags {0, 15, 16}, "same1"
    // follows flag 15 and "same2" flag 16.
    for (size_t k = 1; k < flags.size(); ++k)
        jump(clip->clip("same" + std::to_string(k)), flag(flags[k]) == 1 ? setLabel : "a1");
}

// Passes itself as the handler to remove, so the tap must have been armed with this very function
// for the unhooking to work.
void openNested(display::Event& e) { puzzles::openNested(e, &openNested); }

void closeNested() {
    MainClass::DOWNPARENT_CLIP = nullptr;
    MainClass::DOWNPARENT_PRESSED = false;
}

void giveBack(int item, int dropFlagA, int dropFlagB, int guard) {
    // With one drop flag set, the other clear and the guard clear, the item comes back; with both
    // drops done or the guard set, nothing happens. ClassRef is required because the strip order
    // is changed through it, while flag can fall back on the level number.
    if (!MainClass::ClassRef || (flag(dropFlagA) == 1 && flag(dropFlagB) == 1) || flag(guard) == 1) return;
    // Setting the guard before the insert makes a repeated call return early, so the item can't be
    // added twice.
    setFlag(guard);
    auto& order = MainClass::ClassRef->array;
    order.insert(order.begin(), item);
    MainClass::funloop();
}

void zoomOutUnless(int f) {
    // flag also answers 0 for a number outside the table or when there is no record, so the zoom
    // is left in those cases too.
    if (flag(f) == 0) MainClass::ZoomResetFun();
}

}  // namespace puzzles::steps
