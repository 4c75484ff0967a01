/*
 * Sends room events to the hooks and progress record of the level that MainClass::LevelClip names
 * at that moment, so nothing is cached here when the level changes. Each hook is optional and is
 * skipped when null. Saving runs from the live timer values through the level's fields to its
 * stores, with the record passing through pendingdrop. Matches on a two-item target take two steps
 * over the shared HIT_ID, HIT_MOVE_CLIP and HIT_PARENT_CLIP: EachLevelCheckFun registers the
 * dragged item, then LevelPlayCheckFun fills its slot.
 */
#include "com/room/ResetClass.h"

#include <algorithm>
#include <string>

#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "com/room/PendingDrop.h"
#include "com/room/TimerClass.h"
#include "display/Runtime.h"

namespace {

int level() { return MainClass::levelNum(); }
const LevelHooks* hooks() { return LevelScript::hooks(level()); }
const GlobeRef* record() { return globeRef(level()); }
const LevelTables& levelTables() { return LevelScript::tables(level()); }

// Whether the registered drop target is the level's two-item target.
bool atTwoItemTarget(const display::ClipPtr& target) {
    const std::string& name = levelTables().twoItemTarget.targetName;
    // A level that names no two-item target must not match a clip that happens to be unnamed.
    return target && !name.empty() && target->name == name;
}

void call(void (*fn)()) {
    if (fn) fn();
}

// "Plays from its next frame."
void playOn(const display::ClipPtr& clip) {
    if (clip) clip->gotoAndPlay(clip->currentFrame() + 1);
}

}  // namespace

// DownBtnFun and ZoomResetFun call this last, once IdNum, TopCount and MClip are cleared, so the
// level's callbacks see the view with no zoom.
void ResetClass::LEVELSFun() {
    if (const LevelHooks* h = hooks()) {
        call(h->ZoomScriptFun);
        call(h->InitCallFun);
        call(h->InitInWindCallFun);
        call(h->BtnVisibleFun);
    }
}

void ResetClass::LEVELSBTNFun() {
    if (const LevelHooks* h = hooks()) call(h->BtnVisibleFun);
}

void ResetClass::LEVELSInitCallFun() {
    if (const LevelHooks* h = hooks()) {
        call(h->InitCallFun);
        call(h->InitInWindCallFun);
    }
}

void ResetClass::ZOOMSCRIPTCALLFUN() {
    if (const LevelHooks* h = hooks()) call(h->ZoomScriptFun);
}

void ResetClass::InCallFun() {
    if (const LevelHooks* h = hooks()) call(h->InitInWindCallFun);
}

void ResetClass::LevelsObjCallFun() { MainClass::funloop(); }

// ZoomCallFun runs this before it reads CompleteArr to choose which hotspots to arm.
void ResetClass::ZOOMCHECKFUN() {
    if (const GlobeRef* r = record()) r->UpdateFun();
}

void ResetClass::LEVELSSAVEFUNC() {
    const GlobeRef* r = record();
    if (!r) return;
    // Must come before LEVELSAVEFUN, which writes the level's copies of the counters and not the
    // running ones.
    TimerClass::TIMERSAVEFUN();
    // A drop whose animation has not recorded it yet is saved as not made (see PendingDrop.h).
    pendingdrop::saveWith(*r, r->SAVEFUN);
    // The timer store is not held back by a pending drop: the record may be written as before the
    // drop while the time and score are current.
    if (const LevelHooks* h = hooks()) call(h->LEVELSAVEFUN);
}

void ResetClass::LEVELSLOADFUNC() {
    const GlobeRef* r = record();
    if (!r) return;
    r->LOADFUN();
    if (const LevelHooks* h = hooks()) call(h->LEVELLOADFUN);
}

void ResetClass::LEVELSCLEARFUNC() {
    const GlobeRef* r = record();
    if (!r) return;
    r->CLEARFUN();
    if (const LevelHooks* h = hooks()) call(h->LEVELCLEARFUN);
}

void ResetClass::SameObjectFun() {
    const PiecedItems& pieces = levelTables().pieces;
    if (!pieces.heldCount || !MainClass::ContentClip) return;
    for (const PiecedItem& p : pieces.items) {
        const int item = p.item;
        const int* held = pieces.heldCount(item);
        const int count = held ? *held : 0;
        // A missing or zero count leaves the icon's text untouched; a count of 2 for item 5 puts
        // "2" on md5.
        if (count == 0) continue;
        display::ClipPtr icon = MainClass::ContentClip->clip("md" + std::to_string(item));
        display::TextPtr text = icon ? icon->text("stxt") : nullptr;
        if (text) text->setText(std::to_string(count));
    }
}

void ResetClass::RESETFUN() {
    // The check in pending() relies on flags never going back to 0, which a reset breaks, so the
    // kept record has to go first.
    pendingdrop::clear();
    const int n = level();
    const GlobeRef* r = record();
    if (!r) return;
    // Only the intervals stop here. The running values stay until TIMERVALCHECKFUN copies the
    // zeroed fields over them; a TIMERSAVEFUN before that would write the old values back.
    TimerClass::TIMERCLEARFUN();
    const LevelHooks* h = hooks();
    if (h && h->timer.valid()) {
        *h->timer.timeCnt = 0;
        *h->timer.gametimeStart = false;
        *h->timer.score = 0;
        *h->timer.gameStatus = false;
    }
    if (h && h->BtnVisibleArray) *h->BtnVisibleArray = LevelScript::startBtnVisibleArray(n);
    if (static_cast<size_t>(n) < MainClass::FrameArr.size()) MainClass::FrameArr[n] = ResumeRow{};
    r->reset_fun();
    r->CLEARFUN();
    if (h) call(h->LEVELCLEARFUN);
}

void ResetClass::ResetVariableFun() {
    if (const LevelHooks* h = hooks()) call(h->ResetVariableFun);
}

// An ordinary target just plays on, whatever the slot. The two-item target waits for both: slot 2
// first gives {0,0,1} and a re-arm, then slot 1 gives {0,1,1} and the target plays.
void ResetClass::LevelPlayCheckFun(int slot) {
    const int n = level();
    if (n < 1 || n > 4) return;
    display::ClipPtr target = MainClass::HIT_PARENT_CLIP;
    if (!atTwoItemTarget(target)) {
        playOn(target);
        return;
    }
    // The two-item target: each of its items fills its own slot.
    const std::vector<int>& items = levelTables().twoItemTarget.items;
    const bool registered = MainClass::HIT_MOVE_CLIP &&
                            std::find(items.begin(), items.end(), MainClass::HIT_ID) != items.end();
    const GlobeRef* r = record();
    // Slots count from 1. A negative slot turns into a huge size_t and fails the size test too.
    if (slot == 0 || !registered || !r || !r->MHitArr || static_cast<size_t>(slot) >= r->MHitArr->size()) return;
    std::vector<int>& slots = *r->MHitArr;
    slots[slot] = 1;
    if (display::ClipPtr mark = target->clip("s" + std::to_string(slot))) mark->gotoAndStop(2);
    if (slots.size() > 2 && slots[1] == 1 && slots[2] == 1) {
        playOn(target);
        return;
    }
    MainClass::DisabledFunc();
    const LevelHooks* h = hooks();
    display::ClipPtr* held = h ? h->twoItemTarget : nullptr;
    // Input stays frozen until this fires. The level's clip is read only then, so one replaced in
    // the meantime is used, with the captured target as fallback. EnabledFunc also raises
    // InputReleaseCount, which ends a pending drop, so later saves keep the filled slot.
    display::Runtime::get().setTimeout(kTwoItemRearmMs, [held, target] {
        MainClass::EnabledFunc();
        display::ClipPtr clip = held && *held ? *held : target;
        MainClass::HIT_ID = kTwoItemTargetId;
        MainClass::HIT_MOVE_CLIP = clip ? clip->child("hitMc") : nullptr;
        MainClass::HIT_PARENT_CLIP = clip;
    });
}

void ResetClass::EachLevelCheckFun() {
    const display::ClipPtr& target = MainClass::HIT_PARENT_CLIP;
    if (!atTwoItemTarget(target) || MainClass::HIT_ID == 0) return;
    const GlobeRef* r = record();
    if (!r || !r->MHitObjArr || !MainClass::PannalClip) return;
    const int dragged = MainClass::PannalClip->prop("id");
    const std::vector<int>& fits = *r->MHitObjArr;
    // Entry 0 is not used. With fits {0,7,9} and item 9 dragged, HIT_ID becomes 9 and PanNum 2;
    // with no fit both stay as they were.
    for (size_t j = 1; j < fits.size() && j <= 2; ++j) {
        if (fits[j] == dragged) {
            MainClass::HIT_ID = dragged;
            MainClass::PanNum = static_cast<int>(j);
            return;
        }
    }
}
