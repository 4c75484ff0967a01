/*
 * Runs the dialog for leaving a game. Yes closes the panels, stops the timers, saves the level and
 * only then takes its clips off the screen; No hides the dialog and starts the timers again. The
 * order in HomeYesFunc matters, because several steps read labels, flags or clips that later steps
 * overwrite.
 */
#include "com/shell/HomeClass.h"

#include <string>

#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"
#include "com/shell/ShellRun.h"
#include "com/room/TimerClass.h"

namespace {

using display::ClipPtr;

using shell::screenClip;
using shell::stopOn;

// The dialog's buttons are taken out of the focus order when armed.
void arm(const display::ObjPtr& button, display::Handler h) { shell::arm(button, h, false); }

}  // namespace

void HomeClass::HOMECHECKFUN() {
    ClipPtr home = screenClip(MainClass::HomeMc, "HomeMc");
    if (!home) return;
    home->visible = false;
    arm(home->child("hmeYesBtn"), &HomeYes_Fun);
    arm(home->child("hmeNoBtn"), &HomeNo_Fun);
}

void HomeClass::HomeYes_Fun(display::Event&) { HomeYesFunc(); }

void HomeClass::HomeNo_Fun(display::Event&) { HomeNoFunc(); }

void HomeClass::HomeYesFunc() {
    const int n = MainClass::levelNum();
    ClipPtr fin = screenClip(MainClass::FinPage, "FinPage");
    ClipPtr pic = screenClip(MainClass::PalImg, "PalImg");

    // Leaving the finish page: the finished game has nothing to resume.
    if (fin && fin->currentLabel() != "empty") {
        // Tested and cleared before the finish page is put back to "empty" and before the saves
        // below.
        MainClass::GAME_LOADED = false;
        MainClass::TopCount = 0;
        MainClass::DOWNPRESSED = false;
        MainClass::IdNum = 0;
        MainClass::CurFrame = 0;
        if (n > 0 && static_cast<size_t>(n) < MainClass::FrameArr.size()) MainClass::FrameArr[n] = ResumeRow{};
    }
    // Has to precede the save: TIMERSAVEFUN copies TgametimeStart, so the level is stored as not
    // counting.
    TimerClass::TIMERRESETFUN();
    stopOn(screenClip(MainClass::pannals, "pannals"), "empty");
    stopOn(screenClip(MainClass::called, "called"), "empty");
    stopOn(fin, "empty");
    TimerClass::TIMERCLEARFUN();
    ResetClass::LEVELSSAVEFUNC();
    MainClass::Hint_clicked = false;
    MainClass::yes_Clicked = false;
    MainClass::no_Clicked = false;
    MainClass::screenDismiss = false;
    if (ClipPtr home = screenClip(MainClass::HomeMc, "HomeMc")) home->visible = false;
    // A game was started with Play or Load (the picture only shows on the panel's first state).
    if (pic && pic->currentLabel() == "empty") {
        // The label must be read before the picture is itself sent to "empty" further down, or
        // this test would hold for every exit.
        MainClass::MainSaveFun();
        ResetClass::LEVELSSAVEFUNC();
    }
    if (ClipPtr holder = screenClip(MainClass::MCClip, "MCClip")) {
        // The clip is removed only if it is still a child of this holder; it may be null or sit
        // elsewhere.
        if (MainClass::SceneClip && MainClass::SceneClip->parent() == holder.get())
            holder->removeChild(MainClass::SceneClip.get());
        if (MainClass::currentClassClip && MainClass::currentClassClip->parent() == holder.get())
            holder->removeChild(MainClass::currentClassClip.get());
    }
    stopOn(pic, "empty");
    stopOn(screenClip(MainClass::SELECTIONCLIP ? MainClass::SELECTIONCLIP : MainClass::SelectionMc, "SelectionMc"),
           "empty");
    MainClass::GAME_LOADED = false;
    MainClass::SceneClip = nullptr;
    MainClass::currentClassClip = nullptr;
    // TIMERRESETFUN leaves this flag alone when the level has no timer fields, so it is cleared
    // here for that case too.
    TimerClass::TgametimeStart = false;
}

void HomeClass::HomeNoFunc() {
    if (ClipPtr home = screenClip(MainClass::HomeMc, "HomeMc")) home->visible = false;
    // Counting goes on from the current values on fresh intervals, and only if the started flag is
    // still set.
    TimerClass::TIMERCHECKFUN();
}
