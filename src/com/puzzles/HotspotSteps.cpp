// Hotspot and close-up steps on the active level's record (see HotspotSteps.h).
#include "com/puzzles/HotspotSteps.h"

#include "Globe/GlobeRef.h"      // the active level's record
#include "com/puzzles/DialLock.h"  // openNested
#include "com/room/MainClass.h"  // drop target, pick-up, nested zoom, input freeze

namespace puzzles::steps {

using display::EventType;

namespace {

int entry(const std::vector<int>& v, int n) { return n > 0 && static_cast<size_t>(n) < v.size() ? v[n] : 0; }

}  // namespace

int flag(int n) { return MainClass::ClassRef ? entry(MainClass::ClassRef->HitProcessArr, n) : 0; }

void setFlag(int n) {
    if (!MainClass::ClassRef) return;
    auto& f = MainClass::ClassRef->HitProcessArr;
    if (n > 0 && static_cast<size_t>(n) < f.size()) f[n] = 1;
}

bool taken(int item) { return MainClass::ClassRef && entry(MainClass::ClassRef->ObjectTakeArr, item) == 1; }

void jump(const ClipPtr& clip, const std::string& label) {
    if (clip) clip->gotoAndStop(label);
}

void freeze() { MainClass::DisabledFunc(); }
void release() { MainClass::EnabledFunc(); }

// ---------------------------------------------------------------- views and hotspots

ClipPtr viewClip(const ClipPtr& scene, int v) {
    if (!scene || scene->currentLabel() != "a" + std::to_string(v)) return nullptr;
    return scene->clip("Clip" + std::to_string(v));
}

namespace {

// "obj<item>_0": the item's number.
int itemOf(const std::string& name) {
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

void hookHotspot(const ClipPtr& scene, int v, int k, ClipPtr& handle, void (*closed)(), void (*zoomed)()) {
    ClipPtr view = viewClip(scene, v);
    // The handle first: wiring runs the callback of the frame the hotspot shows.
    handle = view ? view->clip("m" + std::to_string(k)) : nullptr;
    display::wire(handle, {{"a1", closed}, {"a2", zoomed}});
}

ClipPtr zoomCloseup(const ClipPtr& hotspot, int k, ClipPtr& handle, const Labels& labels) {
    if (!hotspot) return nullptr;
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

// ---------------------------------------------------------------- close-up steps

void offer(const ClipPtr& closeup, const std::string& name) {
    display::ObjPtr reward = closeup ? closeup->child(name) : nullptr;
    if (!reward) return;
    if (taken(itemOf(name))) {
        reward->visible = false;
        return;
    }
    closeup->stop();
    reward->visible = true;
    reward->buttonMode = true;
    reward->addEventListener(EventType::Click, &MainClass::ObjectTakeClipFun);
}

void hideTaken(const ClipPtr& picture, const std::string& name) {
    if (!picture || !taken(itemOf(name))) return;
    if (display::ObjPtr reward = picture->child(name)) reward->visible = false;
}

void dropTarget(int item, const ClipPtr& closeup, const std::string& hitName) {
    if (!closeup) return;
    MainClass::HIT_ID = item;
    MainClass::HIT_MOVE_CLIP = closeup->child(hitName);
    MainClass::HIT_PARENT_CLIP = closeup;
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

void openNested(display::Event& e) { puzzles::openNested(e, &openNested); }

void closeNested() {
    MainClass::DOWNPARENT_CLIP = nullptr;
    MainClass::DOWNPARENT_PRESSED = false;
}

void giveBack(int item, int dropFlagA, int dropFlagB, int guard) {
    if (!MainClass::ClassRef || (flag(dropFlagA) == 1 && flag(dropFlagB) == 1) || flag(guard) == 1) return;
    setFlag(guard);
    auto& order = MainClass::ClassRef->array;
    order.insert(order.begin(), item);
    MainClass::funloop();
}

void zoomOutUnless(int f) {
    if (flag(f) == 0) MainClass::ZoomResetFun();
}

}  // namespace puzzles::steps
