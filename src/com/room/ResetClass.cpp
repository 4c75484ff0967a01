#include "com/room/ResetClass.h"

#include <string>

#include "Globe/Globe4.h"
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

void call(void (*fn)()) {
    if (fn) fn();
}

// "Plays from its next frame."
void playOn(const display::ClipPtr& clip) {
    if (clip) clip->gotoAndPlay(clip->currentFrame() + 1);
}

}  // namespace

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

void ResetClass::ZOOMCHECKFUN() {
    if (const GlobeRef* r = record()) r->UpdateFun();
}

void ResetClass::LEVELSSAVEFUNC() {
    const GlobeRef* r = record();
    if (!r) return;
    TimerClass::TIMERSAVEFUN();
    // A drop whose animation has not recorded it yet is saved as not made (see PendingDrop.h).
    pendingdrop::saveWith(*r, r->SAVEFUN);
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
    if (level() != 1 || !MainClass::ContentClip) return;
    for (int item : {3, 4, 5}) {
        const int count = *Globe4::heldCount(item);
        if (count == 0) continue;
        display::ClipPtr icon = MainClass::ContentClip->clip("md" + std::to_string(item));
        display::TextPtr text = icon ? icon->text("stxt") : nullptr;
        if (text) text->setText(std::to_string(count));
    }
}

void ResetClass::RESETFUN() {
    pendingdrop::clear();
    const int n = level();
    const GlobeRef* r = record();
    if (!r) return;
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

void ResetClass::LevelPlayCheckFun(int slot) {
    const int n = level();
    if (n < 1 || n > 4) return;
    display::ClipPtr target = MainClass::HIT_PARENT_CLIP;
    if (n != 4 || !target || target->name != "m19_1") {
        playOn(target);
        return;
    }
    // Level 4's two-item target: each of items 30 and 27 fills its own slot.
    const bool registered = MainClass::HIT_MOVE_CLIP && (MainClass::HIT_ID == 30 || MainClass::HIT_ID == 27);
    const GlobeRef* r = record();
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
    display::Runtime::get().setTimeout(kTwoItemRearmMs, [held, target] {
        MainClass::EnabledFunc();
        display::ClipPtr clip = held && *held ? *held : target;
        MainClass::HIT_ID = kTwoItemTargetId;
        MainClass::HIT_MOVE_CLIP = clip ? clip->child("hitMc") : nullptr;
        MainClass::HIT_PARENT_CLIP = clip;
    });
}

void ResetClass::EachLevelCheckFun() {
    if (level() != 4) return;
    const display::ClipPtr& target = MainClass::HIT_PARENT_CLIP;
    if (!target || target->name != "m19_1" || MainClass::HIT_ID == 0) return;
    const GlobeRef* r = record();
    if (!r || !r->MHitObjArr || !MainClass::PannalClip) return;
    const int dragged = MainClass::PannalClip->prop("id");
    const std::vector<int>& fits = *r->MHitObjArr;
    for (size_t j = 1; j < fits.size() && j <= 2; ++j) {
        if (fits[j] == dragged) {
            MainClass::HIT_ID = dragged;
            MainClass::PanNum = static_cast<int>(j);
            return;
        }
    }
}
