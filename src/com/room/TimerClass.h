#pragma once
// The countdown (480 seconds, starting over after 0) and the score (7 points a second) of the
// level being played, each on a repeating one-second interval. The running values live here;
// the chosen level's copies live in its script class (timeCnt, score, gametimeStart, gameStatus).
#include "display/Runtime.h"

class TimerClass {
public:
    static constexpr double kCountdownStart = 480;
    static constexpr int kScorePerSecond = 7;
    static constexpr double kTickMs = 1000;

    static double TtimeCnt;
    static int Tscore;
    static bool TgametimeStart;
    static bool TgameStatus;
    static display::TimerId TtInt;  // the countdown interval, 0 for none
    static display::TimerId Tgid;   // the score interval, 0 for none

    static void resetStatics();

    // By level (nothing while no level with a script has been chosen).
    static void TIMERSTARTFUN();
    static void TIMERRESETFUN();
    static void TIMERLOADFUN();
    static void TIMERVALCHECKFUN();
    static void TIMERSAVEFUN();
    // Starts both counters when the running started flag is set (stopping any still running).
    static void TIMERCHECKFUN();
    static void TIMERCLEARFUN();
    // The ticks.
    static void timerFun();
    static void gametimer();

    // Whether a tick counts now (the countdown also looks at the finished flag).
    static bool tickCounts(bool countdown);
};
