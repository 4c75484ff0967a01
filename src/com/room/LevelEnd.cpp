// The level end's two steps and the table of shell operations they run.
#include "com/room/LevelEnd.h"

#include <string>

#include "com/room/MainClass.h"

namespace {

LevelEnd::ShellOps ops;

// The final-ad clip: the placed instance, else the handle its wiring kept.
display::ClipPtr finalAdClip() { return MainClass::nMc ? MainClass::nMc : MainClass::ADSCLIP; }

}  // namespace

void LevelEnd::setShellOps(const ShellOps& o) { ops = o; }

const LevelEnd::ShellOps& LevelEnd::shellOps() { return ops; }

// ---------------------------------------------------------------- the final ad's start

void LevelEnd::FinalAdStartFun() {
    MainClass::LevelCompletbg = true;
    if (display::ClipPtr ad = finalAdClip()) {
        ad->visible = true;
        ad->gotoAndStop("a2");
    }
    if (MainClass::ADS_SUBCLIP) MainClass::ADS_SUBCLIP->gotoAndPlay("a2");
}

bool LevelEnd::FinalAdRunningFun() {
    display::ClipPtr ad = finalAdClip();
    return ad && ad->visible && ad->currentLabel() == "a2";
}

// ---------------------------------------------------------------- the finish page at once

void LevelEnd::FinishPageFun(int level) {
    MainClass::EnabledFunc();
    if (MainClass::FinPage) MainClass::FinPage->gotoAndStop("a" + std::to_string(level));
    if (ops.FinLevelFun) ops.FinLevelFun();
}
