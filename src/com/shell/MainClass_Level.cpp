// Level choice, the loading panel, the level panel with Play, Load, Home and the hint.
#include <string>

#include <nlohmann/json.hpp>

#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "com/shell/ShellRun.h"
#include "com/room/ResetClass.h"
#include "com/room/TimerClass.h"
#include "display/Content.h"
#include "platform/Store.h"

namespace {

using display::ClipPtr;
using display::ObjPtr;
using shell::screenClip;
using shell::stopOn;

// Buttons of the panels and pages are taken out of the focus order when armed.
void arm(const ObjPtr& button, display::Handler h) { shell::arm(button, h, false); }
using shell::disarm;

ClipPtr loadingPanel() {
    return screenClip(MainClass::LOADPANCLIP ? MainClass::LOADPANCLIP : MainClass::Loadpan_mc, "Loadpan_mc");
}
ClipPtr levelPanel() {
    return screenClip(MainClass::SELECTIONCLIP ? MainClass::SELECTIONCLIP : MainClass::SelectionMc, "SelectionMc");
}
ClipPtr levelPicture() { return screenClip(MainClass::PalImg, "PalImg"); }
ClipPtr holder() { return screenClip(MainClass::MCClip, "MCClip"); }


// A child of the level panel's current state, without a report when that state lacks it.
ObjPtr panelChild(const char* name) {
    ClipPtr panel = levelPanel();
    return panel ? panel->getChildByName(name) : nullptr;
}

ResumeRow* row(int n) {
    if (n < 1 || static_cast<size_t>(n) >= MainClass::FrameArr.size()) return nullptr;
    return &MainClass::FrameArr[n];
}

void copyRowToWorkingCopy(int n) {
    const ResumeRow r = row(n) ? *row(n) : ResumeRow{};
    MainClass::CurFrame = r.CurFrame;
    MainClass::IdNum = r.IdNum;
    MainClass::TopCount = r.TopCount;
    MainClass::DOWNPRESSED = r.DOWNPRESSED;
}

// A level can be chosen once its script class has registered how to create its instance.
bool levelPlayable(int n) {
    const LevelHooks* h = LevelScript::hooks(n);
    return h && h->create;
}

// The level's scene clip (an empty clip when the content lacks its symbol) and its script
// instance; the script's constructor takes the scene the shell has just created.
void createLevel(int n) {
    const std::string& symbol = MainClass::SWCArr[static_cast<size_t>(n)];
    ClipPtr scene;
    display::Library& lib = display::Library::main();
    if (lib.find(symbol)) scene = lib.create(symbol);
    if (!scene) scene = std::make_shared<display::Clip>();
    scene->name = symbol;
    MainClass::SceneClip = scene;
    MainClass::currentClassClip = LevelScript::create(n, scene);
    if (MainClass::currentClassClip) MainClass::currentClassClip->name = MainClass::SWCClassArr[static_cast<size_t>(n)];
    MainClass::ClassRef = static_cast<size_t>(n) < MainClass::CLASSArr.size() ? MainClass::CLASSArr[n] : nullptr;
}

// Adding the script instance runs the level's set-up, inside the add.
void addLevelToHolder() {
    ClipPtr h = holder();
    if (!h) return;
    if (MainClass::SceneClip) h->addChild(MainClass::SceneClip);
    if (MainClass::currentClassClip) h->addChild(MainClass::currentClassClip);
}

void removeLevelFromHolder() {
    ClipPtr h = holder();
    if (!h) return;
    if (MainClass::SceneClip && MainClass::SceneClip->parent() == h.get()) h->removeChild(MainClass::SceneClip.get());
    if (MainClass::currentClassClip && MainClass::currentClassClip->parent() == h.get())
        h->removeChild(MainClass::currentClassClip.get());
}

}  // namespace

// ---------------------------------------------------------------- level choice

void MainClass::LevelSelectFun(Event& e) {
    display::DisplayObject* tile = e.currentTarget;
    if (!tile) return;
    const int n = tile->prop("num");
    // A level without its script cannot be played: its tile does nothing.
    if (n < 1 || n > 4 || static_cast<size_t>(n) >= SWCArr.size() || !levelPlayable(n)) return;
    // The panels cover the tiles while a level is chosen; should one get through, the earlier
    // scene does not stay behind in the holder.
    removeLevelFromHolder();

    LevelClip = tile->shared_from_this();
    createLevel(n);
    copyRowToWorkingCopy(n);
    addLevelToHolder();
    DOWNPARENT_CLIP = nullptr;
    DOWNPARENT_PRESSED = false;
    TimerClass::TIMERVALCHECKFUN();
    if (ClipPtr panel = loadingPanel()) panel->gotoAndPlay("a2");
    stopOn(levelPicture(), "a" + std::to_string(n));
    stopOn(levelPanel(), "a1");
}

// ---------------------------------------------------------------- loading panel

void MainClass::LOADPANCLIP_1() { stopOn(loadingPanel(), "a1"); }

void MainClass::LOADPANCLIP_2() {
    DisabledFunc();
    ShowResumeRowFun(levelNum());
}

void MainClass::LOADPANCLIP_3() { EnabledFunc(); }

void MainClass::LOADPANCLIP_4() {
    ClipPtr panel = loadingPanel();
    stopOn(panel, "a4");
    stopOn(panel, "a1");
}

// ---------------------------------------------------------------- level panel

void MainClass::SELECTIONCLIP_1() {
    const int n = levelNum();
    ADRESETFUN();
    ResetClass::LEVELSLOADFUNC();
    TimerClass::TIMERVALCHECKFUN();
    ClipPtr panel = levelPanel();
    if (!panel) return;
    arm(panel->child("rateBtn"), &SelectionrateBtnFun);
    arm(panel->child("play_btn"), &SelectplayBtnFun);
    ClipPtr load = panel->clip("loadbtn");
    const int frame = row(n) ? row(n)->CurFrame : 0;
    if (load) {
        if (frame == 0 && !GAME_LOADED) {
            load->gotoAndStop(1);
            disarm(load, &SelectloadbtnFun);
        } else {
            load->gotoAndStop(2);
            arm(load, &SelectloadbtnFun);
        }
    }
    arm(panel->child("hm_btn"), &SelecthmbtnFun);
}

void MainClass::SELECTIONCLIP_2() {
    ClipPtr panel = levelPanel();
    if (!panel) return;
    arm(panel->child("hm_btn"), &SelecthmbtnFun);
    arm(panel->child("rateBtn"), &SelectionrateBtnFun);
    arm(panel->child("hint"), &hintBtnFun);
}

void MainClass::SelectplayBtnFun(Event&) {
    const int n = levelNum();
    if (n == 0 || !levelPlayable(n)) return;
    removeLevelFromHolder();
    ResetClass::RESETFUN();
    ResetClass::LEVELSCLEARFUNC();
    // The main store keeps every level's row: the table is written as it stands (row n zeroed)
    // instead of leaving the store empty until the next save.
    if (platform::Store* s = openMainStore()) s->data() = nlohmann::json::object();
    MainTableSaveFun();
    copyRowToWorkingCopy(n);
    createLevel(n);
    addLevelToHolder();
    DOWNPARENT_CLIP = nullptr;
    DOWNPARENT_PRESSED = false;
    GAME_LOADED = true;
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERCLEARFUN();
    TimerClass::TIMERVALCHECKFUN();
    TimerClass::TIMERCHECKFUN();
    disarm(panelChild("play_btn"), &SelectplayBtnFun);
    stopOn(levelPicture(), "empty");
    stopOn(levelPanel(), "a2");
    CurFrame = SceneClip ? SceneClip->currentFrame() : 0;
    if (ResumeRow* r = row(n)) r->CurFrame = CurFrame;
}

void MainClass::SelectloadbtnFun(Event&) {
    const int n = levelNum();
    if (n == 0) return;
    copyRowToWorkingCopy(n);
    ContainerRuleFun();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    TimerClass::TIMERLOADFUN();
    disarm(panelChild("loadbtn"), &SelectloadbtnFun);
    stopOn(levelPanel(), "a2");
    TimerClass::TIMERCLEARFUN();
    TimerClass::TIMERCHECKFUN();
    stopOn(levelPicture(), "empty");
    if (SceneClip) SceneClip->gotoAndStop(CurFrame);
    ResetClass::ZOOMSCRIPTCALLFUN();
    ResetClass::SameObjectFun();
    funloop();
    ResetClass::LEVELSFun();
}

void MainClass::SelecthmbtnFun(Event&) {
    TimerClass::TIMERCLEARFUN();
    if (ClipPtr home = screenClip(HomeMc, "HomeMc")) home->visible = true;
}

void MainClass::hintBtnFun(Event&) {
    if (ClipPtr hint = screenClip(watch_vid, "watch_vid")) hint->visible = true;
    Hint_clicked = true;
}

void MainClass::SelectionrateBtnFun(Event&) {}
