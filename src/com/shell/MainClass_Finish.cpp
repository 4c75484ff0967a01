// The level end: the final-ad clip and its inner clip, the finish flow and the finish page with
// Play again.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "com/room/LevelScript.h"  // the registry: which level is on the screen
#include "com/room/MainClass.h"
#include "com/shell/ShellRun.h"
#include "com/room/ResetClass.h"
#include "com/room/TimerClass.h"
#include "platform/Store.h"

namespace {

using display::ClipPtr;
using display::ObjPtr;
using shell::screenClip;
using shell::stopOn;

// Buttons of the panels and pages are taken out of the focus order when armed.
void arm(const ObjPtr& button, display::Handler h) { shell::arm(button, h, false); }

// The scene whose closing clip started the running final ad, and the scene whose finish flow
// has run: the finish flow runs once per level end, and only for a level still on the screen.
std::weak_ptr<display::Clip> finalAdScene;
std::weak_ptr<display::Clip> finishedScene;

ClipPtr finalAdClip() { return screenClip(MainClass::ADSCLIP ? MainClass::ADSCLIP : MainClass::nMc, "nMc"); }
ClipPtr finishPage() { return screenClip(MainClass::FinPage, "FinPage"); }


std::string levelLabel() { return "a" + std::to_string(MainClass::levelNum()); }

bool mainTimelineAt(const std::string& label) {
    const ClipPtr& main = MainClass::MainMC ? MainClass::MainMC : MainClass::FrameClip;
    return main && main->currentLabel() == label;
}

// A level's scene is on the screen: the chosen level is one the registry knows and its scene is attached.
bool sceneInUse() {
    return MainClass::SceneClip && !MainClass::SceneClip->detached() && LevelScript::hooks(MainClass::levelNum());
}

// The finish flow is due: the level is still on the screen and its game has not finished yet.
bool finishDue() { return sceneInUse() && finishedScene.lock() != MainClass::SceneClip; }

// The running final ad belongs to the level on the screen.
bool finalAdDue() { return finishDue() && finalAdScene.lock() == MainClass::SceneClip; }

// The final ad ends without a finish: the level it belonged to is gone, or finished already.
void dropFinalAd() {
    MainClass::FinalAdShow = false;
    stopOn(finalAdClip(), "a1");
}

void zeroResumeRow() {
    MainClass::TopCount = 0;
    MainClass::DOWNPRESSED = false;
    MainClass::IdNum = 0;
    MainClass::CurFrame = 0;
    const int n = MainClass::levelNum();
    if (n > 0 && static_cast<size_t>(n) < MainClass::FrameArr.size()) MainClass::FrameArr[n] = ResumeRow{};
}

// Empties the main store in memory; the MainSaveFun that follows writes the whole table, so the
// device never holds an empty store in between.
void clearMainStore() {
    if (platform::Store* s = MainClass::openMainStore()) s->data() = nlohmann::json::object();
}

}  // namespace

// ---------------------------------------------------------------- the final-ad clip

void MainClass::AdsFun() {
    ADSCLIP = screenClip(nMc, "nMc");
    display::wire(ADSCLIP, {{"a1", [] { ADSCLIP_1(); }}, {"a2", [] { ADSCLIP_2(); }}});
}

void MainClass::ADSCLIP_1() { stopOn(finalAdClip(), "a1"); }

void MainClass::ADSCLIP_2() {
    ClipPtr ad = finalAdClip();
    if (!ad) return;
    ad->gotoAndStop("a2");
    ADS_SUBCLIP = ad->clip("ins");
    display::wire(ADS_SUBCLIP, {{"a1", [] { ADS_SUBCLIP_1(); }},
                                {"a2", [] { ADS_SUBCLIP_2(); }},
                                {"a3", [] { ADS_SUBCLIP_3(); }},
                                {"a4", [] { ADS_SUBCLIP_4(); }}});
}

void MainClass::ADS_SUBCLIP_1() { stopOn(ADS_SUBCLIP, "a1"); }

void MainClass::ADS_SUBCLIP_2() {
    DisabledFunc();
    FinalAdShow = true;
    finalAdScene = SceneClip;
}

void MainClass::ADS_SUBCLIP_3() {
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
    stopOn(ADS_SUBCLIP, "a4");
    if (!FinalAdShow) return;
    if (!finalAdDue()) {
        dropFinalAd();
        return;
    }
    FinalAdShow = false;
    EnabledFunc();
    stopOn(finalAdClip(), "a1");
    stopOn(finishPage(), levelLabel());
    FinLevelFun();
}

void MainClass::FinalPlayGoFun() {
    if (!mainTimelineAt("a4") || !FinalAdShow) return;
    if (!finalAdDue()) {
        dropFinalAd();
        return;
    }
    adIsshowed = true;
    if (ClipPtr ad = finalAdClip()) {
        ad->visible = false;
        ad->gotoAndStop("a1");
    }
    OnAdComplete = false;
    OnLoaderComplete = false;
    FinalAdShow = false;
    stopOn(finishPage(), levelLabel());
    FinLevelFun();
}

// ---------------------------------------------------------------- the finish flow

void MainClass::FinLevelFun() {
    if (!finishDue()) {
        dropFinalAd();
        return;
    }
    finishedScene = SceneClip;
    adIsshowed = true;
    LevelCompletbg = true;
    disposeInterstitial();
    EnabledFunc();
    if (ClipPtr ad = finalAdClip()) {
        ad->gotoAndStop("a1");
        ad->visible = true;
    }
    GAME_LOADED = false;
    TimerClass::TIMERCLEARFUN();
    ClipPtr fin = finishPage();
    if (fin)
        if (display::TextPtr total = fin->text("total_txt")) total->setText(std::to_string(TimerClass::Tscore));
    zeroResumeRow();
    ResetClass::RESETFUN();
    TimerClass::TIMERSTARTFUN();
    clearMainStore();
    ResetClass::LEVELSCLEARFUNC();
    MainSaveFun();
    ResetClass::LEVELSSAVEFUNC();
    if (fin) {
        arm(fin->child("rateBtn"), &FinpagerateBtnFun);
        arm(fin->child("again_btn"), &playagainBtnFun);
        arm(fin->child("hm_btn"), &SelecthmbtnFun);
    }
}

void MainClass::playagainBtnFun(Event&) {
    const int n = levelNum();
    if (n == 0) return;
    GAME_LOADED = false;
    zeroResumeRow();
    clearMainStore();
    ClipPtr fin = finishPage();
    if (fin) {
        if (ObjPtr again = fin->getChildByName("again_btn")) {
            again->buttonMode = false;
            again->removeEventListener(display::EventType::Click, &playagainBtnFun);
        }
        fin->gotoAndStop("empty");
    }
    ResetClass::RESETFUN();
    ResetClass::LEVELSCLEARFUNC();
    MainSaveFun();
    ResetClass::LEVELSSAVEFUNC();
    stopOn(screenClip(SELECTIONCLIP ? SELECTIONCLIP : SelectionMc, "SelectionMc"), "a1");
    stopOn(screenClip(PalImg, "PalImg"), "a" + std::to_string(n));
}

void MainClass::FinpagerateBtnFun(Event&) {}
