// The hotspot steps over the active level's record and the engine's drop target and freeze.
#include "com/puzzles/HotspotSteps.h"

#include <cctype>
#include <cstdlib>

#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"  // the active level's pieced items (piece marks)
#include "com/room/MainClass.h"    // the record in play, the drop target, the freeze, the pick-up

namespace puzzles {

namespace {

const GlobeRef* record() { return MainClass::ClassRef ? MainClass::ClassRef : globeRef(MainClass::levelNum()); }

}  // namespace

// ---------------------------------------------------------------- the record

int flag(int n) {
    const GlobeRef* r = record();
    return r && n > 0 && static_cast<size_t>(n) < r->HitProcessArr.size() ? r->HitProcessArr[n] : 0;
}

void setFlag(int n) {
    const GlobeRef* r = record();
    if (r && n > 0 && static_cast<size_t>(n) < r->HitProcessArr.size()) r->HitProcessArr[n] = 1;
}

bool taken(int item) {
    const GlobeRef* r = record();
    return r && item > 0 && static_cast<size_t>(item) < r->ObjectTakeArr.size() && r->ObjectTakeArr[item] == 1;
}

bool pieceTaken(int item, int piece) {
    const PiecedItems& pieces = LevelScript::tables(MainClass::levelNum()).pieces;
    const int* mark = pieces.pieceMark ? pieces.pieceMark(item, piece) : nullptr;
    return mark && *mark == 1;
}

bool rewardTaken(const std::string& name) {
    // "obj" + item number + "_" + piece digit ("0": a whole item).
    const size_t us = name.find('_');
    if (name.compare(0, 3, "obj") != 0 || us == std::string::npos || us < 4 || us + 2 != name.size()) return false;
    for (size_t i = 3; i < us; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    const int item = std::atoi(name.c_str() + 3);
    const int piece = name.back() - '0';
    return piece == 0 ? taken(item) : pieceTaken(item, piece);
}

// ---------------------------------------------------------------- clips and input

void jump(const display::ClipPtr& clip, const std::string& label) {
    if (clip) clip->gotoAndStop(label);
}

bool jumpIfSet(const display::ClipPtr& clip, int n, const std::string& label) {
    if (flag(n) != 1) return false;
    jump(clip, label);
    return true;
}

void freeze() { MainClass::DisabledFunc(); }
void release() { MainClass::EnabledFunc(); }

// ---------------------------------------------------------------- the steps

void waitForItem(const display::ClipPtr& closeup, int item, const std::string& hitName) {
    if (!closeup) return;
    MainClass::HIT_ID = item;
    MainClass::HIT_MOVE_CLIP = closeup->child(hitName);
    MainClass::HIT_PARENT_CLIP = closeup;
}

void playThenSet(int n) {
    setFlag(n);
    freeze();
}

void tapToOpen(const display::ClipPtr& closeup, const std::string& child, display::Handler h) {
    display::ObjPtr c = closeup ? closeup->child(child) : nullptr;
    if (!c) return;
    c->buttonMode = true;
    c->mouseEnabled = true;
    c->addEventListener(display::EventType::Click, h);
}

void unhook(display::DisplayObject* obj, display::Handler h) {
    if (!obj) return;
    obj->buttonMode = false;
    obj->removeEventListener(display::EventType::Click, h);
}

void tapped(display::Event& e, display::Handler h) { unhook(e.currentTarget, h); }

void offer(const display::ClipPtr& closeup, const std::string& name) {
    if (!closeup) return;
    display::ObjPtr reward = closeup->child(name);
    if (!reward) return;
    if (rewardTaken(name)) {
        reward->visible = false;
        return;
    }
    closeup->stop();
    reward->visible = true;
    reward->buttonMode = true;
    reward->addEventListener(display::EventType::Click, &MainClass::ObjectTakeClipFun);
}

void hideTaken(const display::ClipPtr& picture, const std::string& name) {
    if (!picture || !rewardTaken(name)) return;
    if (display::ObjPtr reward = picture->child(name)) reward->visible = false;
}

void showPicture(const display::ClipPtr& picture, int n, const std::vector<std::string>& rewards,
                 const std::string& setLabel) {
    if (flag(n) != 1) {
        jump(picture, "a1");
        return;
    }
    jump(picture, setLabel);
    for (const std::string& name : rewards) hideTaken(picture, name);
}

void marks(const display::ClipPtr& clip, const std::vector<int>& flags, const std::string& setLabel) {
    if (!clip) return;
    for (size_t k = 1; k < flags.size(); ++k)
        jump(clip->clip("same" + std::to_string(k)), flag(flags[k]) == 1 ? setLabel : "a1");
}

// ---------------------------------------------------------------- nested faces

void openNestedFace(display::Event& e, display::Handler h, const std::string& face) {
    display::DisplayObject* click = e.currentTarget;
    display::Container* parent = click ? click->parent() : nullptr;
    display::Clip* closeup = parent ? parent->asClip() : nullptr;
    if (!closeup) return;
    unhook(click, h);
    MainClass::DOWNPARENT_CLIP = std::static_pointer_cast<display::Clip>(closeup->shared_from_this());
    MainClass::DOWNPARENT_PRESSED = true;
    closeup->gotoAndStop(face);
}

void closeNested() {
    MainClass::DOWNPARENT_PRESSED = false;
    MainClass::DOWNPARENT_CLIP = nullptr;
}

}  // namespace puzzles
