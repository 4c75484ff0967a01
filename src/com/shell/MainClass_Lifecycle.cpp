// Lifecycle, device keys and the exit dialog: a deactivation or the exit dialog pauses the timed
// clips (the loader, the loading panel, the final ad), stops the counters and saves the level;
// an activation or the dialog's No undoes the pauses.
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"
#include "com/shell/ShellRun.h"
#include "com/room/TimerClass.h"
#include "display/Runtime.h"
#include "platform/Services.h"

using display::ClipPtr;
using display::EventType;

namespace {

constexpr double kDialogShownY = 0;
constexpr double kDialogHiddenY = -800;

// Input was frozen when the exit dialog opened (an animation or a timed step was under way): No
// leaves it frozen, so that the step's own release gives it back and nothing can be skipped. The
// step may also give it back while the dialog is open (the loader between its a3 and a4, and the
// levels' animations, play on under the dialog); then No must not freeze it again.
bool inputFrozenAtOpening = false;
unsigned long releasesAtOpening = 0;  // InputReleaseCount right after the opening's own release

// The freeze noted at the opening is still owed: nothing released input while the dialog was open.
bool freezeStillOwed() {
    return inputFrozenAtOpening && MainClass::InputReleaseCount == releasesAtOpening;
}

bool onGameScreen() { return shell::mainLabel() == "a4"; }
bool onLoader() { return shell::mainLabel() == "a1"; }

ClipPtr loadingPanel() { return onGameScreen() ? MainClass::LOADPANCLIP : nullptr; }
ClipPtr finalAd() { return onGameScreen() && MainClass::FrameClip ? MainClass::FrameClip->clip("nMc") : nullptr; }
bool finalAdRunning() {
    ClipPtr ads = finalAd();
    return ads && ads->currentLabel() == "a2";
}
// The final ad's inner clip, while the final-ad clip is at "a2".
ClipPtr finalAdInner() { return finalAdRunning() ? finalAd()->clip("ins") : nullptr; }
bool loaderAtA4() { return onLoader() && MainClass::LOADCLIP && MainClass::LOADCLIP->currentLabel() == "a4"; }

ClipPtr exitDialog() {
    MainClass::ext_level = MainClass::FrameClip ? MainClass::FrameClip->clip("ext_level") : nullptr;
    return MainClass::ext_level;
}
display::ObjPtr dialogButton(const char* name) {
    ClipPtr d = MainClass::ext_level;
    return d ? d->child(name) : nullptr;
}
void placeDialog(double y) {
    if (ClipPtr d = exitDialog()) {
        d->x = 0;
        d->y = y;
    }
}

void pause(const ClipPtr& clip) {
    if (clip) clip->stop();
}
void resume(const ClipPtr& clip) {
    if (clip) clip->play();
}

}  // namespace

void shell::resetExitDialog() { inputFrozenAtOpening = false; }

void shell::saveOrReset() {
    if (!MainClass::SceneClip || shell::mainFrame() < 4) return;
    ClipPtr fin = MainClass::FrameClip ? MainClass::FrameClip->clip("FinPage") : nullptr;
    if (fin && fin->currentLabel() != "empty") {
        ResetClass::RESETFUN();
        TimerClass::TIMERSTARTFUN();
        // The table is written as it stands (this level's row is zero now) instead of clearing the
        // store, so that the other levels' rows stay on the device.
        MainClass::MainTableSaveFun();
        ResetClass::LEVELSCLEARFUNC();
    } else {
        MainClass::MainSaveFun();
        ResetClass::LEVELSSAVEFUNC();
    }
}

// ---------------------------------------------------------------- activation

void MainClass::handleActivate(Event&) { platform::App::keepAwake(true); }

void MainClass::onResume(Event&) {
    GAME_DEACTIVE = false;
    isBackground = false;
    BackPressed = false;
    timedeactive = false;
    if (onGameScreen() && finalAdRunning() && !adIsshowed) {
        ClipPtr ins = finalAdInner();
        if (ins && ins->currentFrame() >= 1) resume(ins);
    }
    if (onGameScreen() && !finalAdRunning() && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (onLoader() && OnLoaderComplete) {
        OnLoaderComplete = false;
        resume(LOADCLIP);
    }
    if (ClipPtr panel = loadingPanel(); panel && panel->currentFrame() >= 2) resume(panel);
}

void MainClass::handleDeactivate(Event&) {
    GAME_DEACTIVE = true;
    disposeInterstitial();
    if (ClipPtr ins = finalAdInner(); ins && ins->currentFrame() >= 2 && ins->currentFrame() <= 88) pause(ins);
    if (ClipPtr panel = loadingPanel();
        panel && panel->currentLabel() == "a3" && panel->currentFrame() >= 2 && panel->currentFrame() <= 75)
        pause(panel);
    if (loaderAtA4()) {
        OnLoaderComplete = true;
        pause(LOADCLIP);
    }
    if (onGameScreen()) timedeactive = true;
    shell::saveOrReset();
}

// ---------------------------------------------------------------- keys

void MainClass::handleKeys(Event& e) {
    const bool exitKey = e.keyCode == display::KeyBack || e.keyCode == display::KeyMenu ||
                         e.keyCode == display::KeySearch;
    if (!onLoaderStart) {
        // Until the loader has started, back ends the app; the other keys are the system's.
        if (e.keyCode == display::KeyBack) {
            e.preventDefault();
            platform::App::endApp();
        }
        return;
    }
    if (!exitKey) return;
    e.preventDefault();
    ExitAdFun();
}

void MainClass::ExitAdFun() {
    BackPressed = true;
    if (onGameScreen() && !LevelCompletbg && !FinalAdShow) {
        // The dialog opens from the ad's continuation (700 ms, then 200 ms); where no ad can be
        // shown nothing more happens.
        ExitAdShow = true;
        showPendingInterstitial();
        return;
    }
    disposeInterstitial();
    ETween1();
}

// ---------------------------------------------------------------- the exit dialog

void MainClass::ETween1() {
    isBackground = true;
    if (loaderAtA4()) {
        LoadOnce = true;
        pause(LOADCLIP);
    }
    if (ClipPtr panel = loadingPanel(); panel && panel->currentFrame() >= 2) pause(panel);
    if (ClipPtr ins = finalAdInner(); ins && ins->currentFrame() >= 1) pause(ins);
    if (onGameScreen()) timedeactive = true;
    shell::saveOrReset();
    platform::Sounds::stopAll();
    // Opened again while open: the note taken at the first opening stands, and this opening's own
    // release does not count as the step's.
    ClipPtr dialog = exitDialog();
    bool reopening = dialog && dialog->y == kDialogShownY;
    if (!reopening) inputFrozenAtOpening = !shell::inputFree();
    bool releasedSinceOpening = reopening && InputReleaseCount != releasesAtOpening;
    placeDialog(kDialogShownY);
    EnabledFunc();
    if (!releasedSinceOpening) releasesAtOpening = InputReleaseCount;
    if (display::ObjPtr yes = dialogButton("exYes")) yes->addEventListener(EventType::Click, &MainClass::ETween2);
    if (display::ObjPtr no = dialogButton("exNo")) no->addEventListener(EventType::Click, &MainClass::ETween3);
    disposeInterstitial();
}

void MainClass::ETween2(Event&) {
    isBackground = false;
    onLoaderStart = false;
    BackPressed = false;
    if (display::ObjPtr yes = dialogButton("exYes")) yes->removeEventListener(EventType::Click, &MainClass::ETween2);
    placeDialog(kDialogHiddenY);
    platform::App::endApp();
}

void MainClass::ETween3(Event&) {
    isBackground = false;
    BackPressed = false;
    timedeactive = false;
    if (ClipPtr panel = loadingPanel(); panel && panel->currentFrame() >= 2) resume(panel);
    if (onLoader() && LoadOnce) {
        LoadOnce = false;
        resume(LOADCLIP);
    }
    if (onGameScreen() && !finalAdRunning() && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (ClipPtr ins = finalAdInner(); ins && ins->currentFrame() >= 1) resume(ins);
    if (display::ObjPtr no = dialogButton("exNo")) no->removeEventListener(EventType::Click, &MainClass::ETween3);
    placeDialog(kDialogHiddenY);
    if (freezeStillOwed()) DisabledFunc();
    inputFrozenAtOpening = false;
}
