// Start-up and screen flow: the document clip, the loader, the title and instructions pages and
// the game screen's set-up with the level menu.
#include <string>

#include "com/shell/HomeClass.h"
#include "com/shell/InternetClass.h"
#include "com/room/LevelEnd.h"
#include "com/room/MainClass.h"
#include "com/shell/ShellRun.h"
#include "com/shell/WalkClass.h"
#include "display/Runtime.h"
#include "platform/Services.h"

using display::ClipPtr;
using display::EventType;

namespace {

const char* const kAdFreeStore = "adFreeQMR";

// A placed instance of the main timeline on the frame it shows.
ClipPtr screenClip(const char* name) { return MainClass::FrameClip ? MainClass::FrameClip->clip(name) : nullptr; }
display::ObjPtr screenObj(const char* name) {
    return MainClass::FrameClip ? MainClass::FrameClip->child(name) : nullptr;
}
display::TextPtr screenText(const char* name) {
    return MainClass::FrameClip ? MainClass::FrameClip->text(name) : nullptr;
}

using shell::stopOn;

// The ad identifiers and web addresses are settings of the build.
void takeSettings() {
    // Copied once per start, from init. WalkIdArr gets an empty first entry so that a level number
    // indexes it directly: level 3 finds walkthroughUrls[2] at index 3.
    const platform::Settings& s = platform::Settings::current();
    MainClass::bta = s.admobBannerUnit;
    MainClass::ita = s.admobInterstitialUnit;
    MainClass::android_app_id = s.adcolonyAppId;
    MainClass::android_video_zone = s.adcolonyVideoZone;
    WalkClass::WalkIdArr = {"", s.walkthroughUrls[0], s.walkthroughUrls[1], s.walkthroughUrls[2],
                            s.walkthroughUrls[3]};
}

// The game screen's placed instances, kept in MainClass's fields.
void takeGameScreenInstances() {
    // A lookup that finds nothing stores null, so code using these fields has to check them. The
    // timeline must already show the game screen, which is why LdoorFunMain moves to a4 before
    // calling this.
    MainClass::LevelSelectMc = screenClip("LevelSelectMc");
    MainClass::Loadpan_mc = screenClip("Loadpan_mc");
    MainClass::SelectionMc = screenClip("SelectionMc");
    MainClass::PalImg = screenClip("PalImg");
    MainClass::HomeMc = screenClip("HomeMc");
    MainClass::FinPage = screenClip("FinPage");
    MainClass::nMc = screenClip("nMc");
    MainClass::ext_level = screenClip("ext_level");
    MainClass::watch_vid = screenClip("watch_vid");
    MainClass::popUp = screenClip("popUp");
    MainClass::MCClip = screenClip("MCClip");
    MainClass::pannals = screenClip("pannals");
    MainClass::called = screenClip("called");
    MainClass::f1 = screenText("f1");
    MainClass::f2 = screenText("f2");
    MainClass::f3 = screenText("f3");
    MainClass::f4 = screenText("f4");
    MainClass::timetxt = screenText("timetxt");
    MainClass::scoretxt = screenText("scoretxt");
}

}  // namespace

// ---------------------------------------------------------------- the document

void MainClass::create(const ClipPtr& document) {
    // Without a document nothing is touched: no store is opened and the run state stays as it was.
    if (!document) return;
    openMainStore();  // the main store is opened with the class, before anything else
    // A level's closing clip ends in the finish flow, which it reaches through the room engine.
    LevelEnd::setShellOps({.FinLevelFun = &MainClass::FinLevelFun});
    shell::resetRun();
    // Frame 4 holds until the game screen's own callback replaces this one.
    document->addFrameScript(4, [] {
        if (MainMC) MainMC->stop();
    });
    // MainMC is set before the document goes on the stage, because init and LevelStartFun work
    // through it.
    MainMC = document;
    document->stop();
    document->x = 0;
    document->y = 0;
    // The listener has to be in place before addChild, since adding the document to the stage is
    // what raises AddedToStage and so starts init.
    document->addEventListener(EventType::AddedToStage, &MainClass::init);
    display::Runtime::get().stage().addChild(document);
}

void MainClass::init(Event&) {
    display::Stage& stage = display::Runtime::get().stage();
    // The stage is stretched to the screen exactly and aligned top left by the window itself.
    stage.addEventListener(EventType::Activate, &MainClass::onResume);
    stage.addEventListener(EventType::Activate, &MainClass::handleActivate);
    stage.addEventListener(EventType::Deactivate, &MainClass::handleDeactivate);
    stage.addEventListener(EventType::KeyDown, &MainClass::handleKeys);
    platform::Store::open(kAdFreeStore);
    // The settings are copied before the four ad calls below, so the unit and zone fields already
    // hold this build's values when those run.
    takeSettings();
    AdMobExample();
    AdColonyExample();
    preloadInterstitialAd();
    AdcolonyRequestFun();
    // The listener is taken off so that adding the document to a stage again does not repeat the
    // whole set-up and register the stage handlers anew.
    if (MainMC) MainMC->removeEventListener(EventType::AddedToStage, &MainClass::init);
    LevelStartFun();
}

void MainClass::LevelStartFun() {
    // Until this assignment the lookup helpers above return null, as they go through FrameClip and
    // not MainMC. From here the main timeline drives the screens: reaching one of the labels a1 to
    // a4 runs the set-up wired to it.
    FrameClip = MainMC;
    display::wire(FrameClip, {{"a1", &MainClass::LOADERFUN},
                              {"a2", &MainClass::LDOORPLAYPAGE},
                              {"a3", &MainClass::INSTRUCTIONPAGE},
                              {"a4", &MainClass::LdoorFunMain}});
}

// ---------------------------------------------------------------- the loader

void MainClass::LOADERFUN() {
    Load_Mc = screenClip("Load_Mc");
    LOADCLIP = Load_Mc;
    // These labels belong to the loader clip's own timeline and are separate from the main
    // timeline's labels of the same names.
    display::wire(LOADCLIP, {{"a1", &MainClass::LOADERFUN_1},
                             {"a2", &MainClass::LOADERFUN_2},
                             {"a3", &MainClass::LOADERFUN_3},
                             {"a4", &MainClass::LOADERFUN_4},
                             {"a5", &MainClass::LOADERFUN_5}});
}

void MainClass::LOADERFUN_1() {
    // The ad is asked for at the loader's first step, which leaves it the steps up to LOADERFUN_4
    // to arrive.
    preloadInterstitialAd();
    if (!LOADCLIP) return;
    LOADCLIP->gotoAndStop("a1");
    LOADCLIP->gotoAndPlay("a2");
}

// The counterpart is EnabledFunc in LOADERFUN_5, so both steps have to stay wired.
void MainClass::LOADERFUN_2() { DisabledFunc(); }

void MainClass::LOADERFUN_3() { onLoaderStart = true; }

void MainClass::LOADERFUN_4() {
    // One set flag is enough to skip the ad. It is not put off to a later step, because
    // LOADERFUN_5 disposes of the interstitial in either case.
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::LOADERFUN_5() {
    EnabledFunc();
    disposeInterstitial();
    // The loader clip leaves the screen here; the title page's set-up runs inside this move.
    if (FrameClip) FrameClip->gotoAndStop("a2");
    // This has to follow the move: LDOORPLAYPAGE runs inside it and disposes of the interstitial,
    // so a preload asked for earlier would be followed at once by that disposal.
    InterstitialAdFun();
}

void MainClass::InterstitialAdFun() {
    EnabledFunc();
    // Each flag is cleared before the preload it causes, so a flag set again during that call is
    // kept for the next time instead of being wiped.
    if (OnAdComplete) {
        OnAdComplete = false;
        preloadInterstitialAd();
    }
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
}

// ---------------------------------------------------------------- title and instructions

void MainClass::LDOORPLAYPAGE() {
    // Coming from the a2 label the timeline is already here. For a direct call the move is needed,
    // as the lookups below find only what the shown frame has placed.
    if (FrameClip) FrameClip->gotoAndStop("a2");
    disposeInterstitial();
    EnabledFunc();
    play_btn = screenObj("play_btn");
    rateBtn = screenObj("rateBtn");
    shell::arm(play_btn, &MainClass::playBtnFun);
    shell::arm(rateBtn, &MainClass::rateBtnFun);
}

void MainClass::playBtnFun(Event&) {
    // The handler comes off before the move, so a second click on the same button cannot ask for
    // a3 again.
    shell::disarm(play_btn, &MainClass::playBtnFun);
    if (FrameClip) FrameClip->gotoAndStop("a3");
}

void MainClass::rateBtnFun(Event&) {}

void MainClass::INSTRUCTIONPAGE() {
    PrivacyClip = screenObj("PrivacyClip");
    next_btns = screenObj("next_btns");
    // The field now holds this page's instance instead of the title's, or null if the page has
    // none, in which case arm does nothing.
    rateBtn = screenObj("rateBtn");
    shell::arm(PrivacyClip, &MainClass::PrivacyBtnFun);
    shell::arm(next_btns, &MainClass::nextBtnFun);
    shell::arm(rateBtn, &MainClass::rateBtnFun);
}

void MainClass::PrivacyBtnFun(Event&) { platform::Browser::current().open(platform::Settings::current().privacyUrl); }

void MainClass::nextBtnFun(Event&) {
    gametimeStart = true;
    // The resume table is read before the move to a4, so FrameArr is ready when LdoorFunMain runs.
    // An empty store has nothing to resume and clears GAME_LOADED. With entries present
    // MainLoadFun decides, and it leaves FrameArr as it was if the table is missing or malformed.
    platform::Store* main = openMainStore();
    if (main && main->size() > 0)
        MainLoadFun();
    else
        GAME_LOADED = false;
    shell::disarm(next_btns, &MainClass::nextBtnFun);
    if (FrameClip) FrameClip->gotoAndStop("a4");
}

// ---------------------------------------------------------------- the game screen

void MainClass::LdoorFunMain() {
    if (FrameClip) FrameClip->gotoAndStop("a4");
    // The fields are filled before the calls below, because WALKCHECKFUN, for one, reads watch_vid
    // and gives up when it is null.
    takeGameScreenInstances();
    InternetClass::INTERNETCHECKFUN();
    InternetClass::isConnectionOn();
    WalkClass::WALKCHECKFUN();
    HomeClass::HOMECHECKFUN();
    LOADPANCLIP = Loadpan_mc;
    stopOn(LOADPANCLIP, "a1");
    stopOn(PalImg, "empty");
    stopOn(SelectionMc, "empty");
    // "empty" is the label that saving reads as a hidden finish page. While the page rests there,
    // MainSaveFun stores CurFrame as it stands and does not take the scene clip's frame.
    stopOn(FinPage, "empty");
    stopOn(nMc, "a1");
    display::wire(LOADPANCLIP, {{"a1", &MainClass::LOADPANCLIP_1},
                                {"a2", &MainClass::LOADPANCLIP_2},
                                {"a3", &MainClass::LOADPANCLIP_3},
                                {"a4", &MainClass::LOADPANCLIP_4}});
    SELECTIONCLIP = SelectionMc;
    display::wire(SELECTIONCLIP, {{"a1", &MainClass::SELECTIONCLIP_1}, {"a2", &MainClass::SELECTIONCLIP_2}});
    stopOn(pannals, "empty");
    stopOn(called, "empty");
    // The menu is put on a1 before its tiles are looked up, so that LevelSelectClipFun searches
    // the frame that will be shown.
    stopOn(LevelSelectMc, "a1");
    LevelSelectClipFun();
    AdsFun();
}

void MainClass::LevelSelectClipFun() {
    if (!LevelSelectMc) return;
    for (int n = 1; n <= 4; ++n) {
        // The tiles are named l1 to l4 and share one handler; num tells it which was clicked. The
        // numbers match rows 1 to 4 of FrameArr. A missing tile is skipped and the others are
        // still armed.
        display::ObjPtr tile = LevelSelectMc->child("l" + std::to_string(n));
        if (!tile) continue;
        shell::arm(tile, &MainClass::LevelSelectFun, false);
        tile->setProp("num", n);
    }
}

// ---------------------------------------------------------------- shared steps

namespace shell {

void resetRun() {
    resetAdRetries();
    resetExitDialog();
}

std::string mainLabel() { return MainClass::FrameClip ? MainClass::FrameClip->currentLabel() : std::string(); }

int mainFrame() { return MainClass::FrameClip ? MainClass::FrameClip->currentFrame() : 0; }

bool inputFree() {
    // MainMC is asked first and FrameClip stands in before it exists. Both flags must be on, since
    // mouseChildren alone can shut out the controls inside the document. With no document nothing
    // is frozen, so the answer is true.
    const display::Clip* doc = MainClass::MainMC ? MainClass::MainMC.get() : MainClass::FrameClip.get();
    return !doc || (doc->mouseEnabled && doc->mouseChildren);
}

void arm(const display::ObjPtr& control, display::Handler h, bool inFocusOrder) {
    if (!control) return;
    control->buttonMode = true;
    // The focus order is only ever switched off here. Arming again with true does not bring the
    // control back into it, and neither does disarm.
    if (!inFocusOrder) control->tabEnabled = false;
    control->addEventListener(EventType::Click, h);
}

void disarm(const display::ObjPtr& control, display::Handler h) {
    if (!control) return;
    control->buttonMode = false;
    // This must be the handler that was given to arm; another one leaves the first attached while
    // the control no longer looks like a button.
    control->removeEventListener(EventType::Click, h);
}

display::ClipPtr screenClip(const display::ClipPtr& field, const char* name) {
    // A kept field wins without a look at the timeline; the name matters only when the field is
    // null.
    if (field) return field;
    return MainClass::FrameClip ? MainClass::FrameClip->clip(name) : nullptr;
}

void stopOn(const display::ClipPtr& clip, const std::string& label) {
    if (clip) clip->gotoAndStop(label);
}

}  // namespace shell
