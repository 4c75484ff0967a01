/*
 * Runs the countdown and the score on two repeating intervals and moves their values between the
 * running statics and the chosen level's fields. TIMERSTARTFUN fills the level's fields,
 * TIMERVALCHECKFUN copies them into the statics, and TIMERCHECKFUN then starts the intervals if
 * the started flag came across. TIMERSAVEFUN copies the other way. A pause leaves the intervals
 * firing, but tickCounts makes their ticks do nothing.
 */
#include "com/room/TimerClass.h"

#include <cmath>
#include <string>

#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"

double TimerClass::TtimeCnt = 0;
int TimerClass::Tscore = 0;
bool TimerClass::TgametimeStart = false;
bool TimerClass::TgameStatus = false;
display::TimerId TimerClass::TtInt = 0;
display::TimerId TimerClass::Tgid = 0;

namespace {

const LevelTimerFields* levelFields() {
    const LevelHooks* h = LevelScript::hooks(MainClass::levelNum());
    // Null when the level has no script or incomplete timer fields; the functions that work by
    // level then change nothing.
    return h && h->timer.valid() ? &h->timer : nullptr;
}

display::ClipPtr screenClip(const char* name) {
    return MainClass::FrameClip ? MainClass::FrameClip->clip(name) : nullptr;
}

// The finish page counts as hidden when it is at "empty" (or not there at all).
bool finishPageShowing() {
    display::ClipPtr fin = screenClip("FinPage");
    return fin && fin->currentLabel() != "empty";
}

bool finalAdRunning() {
    display::ClipPtr ads = screenClip("nMc");
    return ads && ads->currentLabel() == "a2";
}

void showText(const char* name, const std::string& text) {
    display::TextPtr t = MainClass::FrameClip ? MainClass::FrameClip->text(name) : nullptr;
    if (t) t->setText(text);
}

void stopInterval(display::TimerId& id) {
    // The handle is taken by reference and zeroed, so stopping twice is harmless and 0 keeps
    // meaning none.
    if (id != 0) display::Runtime::get().clearTimer(id);
    id = 0;
}

display::TimerId startInterval(void (*tick)()) {
    return display::Runtime::get().setInterval(TimerClass::kTickMs, tick);
}

}  // namespace

// Forgets the handles without clearing their intervals, so running ones have to be stopped with
// TIMERCLEARFUN first.
void TimerClass::resetStatics() {
    TtimeCnt = 0;
    Tscore = 0;
    TgametimeStart = false;
    TgameStatus = false;
    TtInt = 0;
    Tgid = 0;
}

void TimerClass::TIMERSTARTFUN() {
    const LevelTimerFields* f = levelFields();
    if (!f) return;
    *f->gameStatus = false;
    *f->timeCnt = kCountdownStart;
    *f->score = 0;
    *f->gametimeStart = true;
}

// Ends counting through the flags alone: the intervals, the time and the score are left as they
// are.
void TimerClass::TIMERRESETFUN() {
    const LevelTimerFields* f = levelFields();
    if (!f) return;
    *f->gametimeStart = false;
    MainClass::gametimeStart = false;
    TgametimeStart = *f->gametimeStart;
}

// Sets the started flag whatever was saved, but leaves the time and score for TIMERVALCHECKFUN to
// bring over.
void TimerClass::TIMERLOADFUN() {
    const LevelTimerFields* f = levelFields();
    if (!f) return;
    *f->gametimeStart = true;
    MainClass::gametimeStart = true;
    TgametimeStart = *f->gametimeStart;
}

void TimerClass::TIMERVALCHECKFUN() {
    const LevelTimerFields* f = levelFields();
    if (!f) return;
    // A countdown that is not a finite number never reaches the counter.
    if (std::isfinite(*f->timeCnt)) TtimeCnt = *f->timeCnt;
    TgametimeStart = *f->gametimeStart;
    Tscore = *f->score;
    TgameStatus = *f->gameStatus;
}

void TimerClass::TIMERSAVEFUN() {
    const LevelTimerFields* f = levelFields();
    if (!f) return;
    *f->timeCnt = TtimeCnt;
    *f->gametimeStart = TgametimeStart;
    *f->score = Tscore;
    *f->gameStatus = TgameStatus;
}

// With the flag clear this returns early, and intervals already running are not stopped.
void TimerClass::TIMERCHECKFUN() {
    if (!TgametimeStart) return;
    // Intervals still running are stopped first, so that none is left that nothing can stop.
    TIMERCLEARFUN();
    Tgid = startInterval(&gametimer);
    TtInt = startInterval(&timerFun);
}

void TimerClass::TIMERCLEARFUN() {
    stopInterval(Tgid);
    stopInterval(TtInt);
}

// A tick that does not count is lost, not made up later. The finished flag holds only the
// countdown; the score goes on.
bool TimerClass::tickCounts(bool countdown) {
    return TgametimeStart && MainClass::gametimeStart && !MainClass::timedeactive && !MainClass::gameInterPause &&
           !MainClass::Hint_clicked && !finishPageShowing() && !(countdown && TgameStatus) && !finalAdRunning();
}

void TimerClass::timerFun() {
    if (!MainClass::ClassRef) return;
    // The interval ends itself on the finish page, so closing the page does not resume it;
    // TIMERCHECKFUN has to start it again.
    if (finishPageShowing()) {
        stopInterval(TtInt);
        return;
    }
    if (!tickCounts(true)) return;
    TtimeCnt -= 1;
    showText("timetxt", std::to_string(static_cast<long long>(TtimeCnt)));
    // From 1 the tick shows "0" and sets the value to 480, so the next counted tick shows "479".
    if (TtimeCnt <= 0) {
        // Start over from 480 on a fresh interval, whose handle is kept.
        TtimeCnt = kCountdownStart;
        stopInterval(TtInt);
        TtInt = startInterval(&timerFun);
    }
}

void TimerClass::gametimer() {
    if (!MainClass::SceneClip) return;
    if (finishPageShowing()) {
        stopInterval(Tgid);
        return;
    }
    // Ten counted ticks add 70 to the score.
    if (!tickCounts(false)) return;
    Tscore += kScorePerSecond;
    showText("scoretxt", std::to_string(Tscore));
}
