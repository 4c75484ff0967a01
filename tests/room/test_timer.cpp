// The countdown and the score: when a tick counts, the wrap at 0, and the intervals' handles.
#include <cmath>
#include <functional>

#include "support/GameTest.h"

using namespace gametest;

namespace {

// Starts each test with level 1 chosen, an empty scene clip, both started flags set, 100 on the
// countdown and 0 points. These are the conditions under which both counters run, so a test has to
// change just the one it is about. Nothing ticks until TIMERCHECKFUN is called.
class Counters : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        buildScreen();
        registerFixtureLevel();
        chooseLevel(1);
        MainClass::SceneClip = std::make_shared<Clip>();
        MainClass::gametimeStart = true;
        TimerClass::TgametimeStart = true;
        TimerClass::TtimeCnt = 100;
        TimerClass::Tscore = 0;
    }
    // One second is one tick of each interval: the countdown loses 1 and the score gains 7.
    void second() { Runtime::get().advance(1000); }
};

TEST_F(Counters, ATickCountsOnlyWhenNothingElseHasThePlayersAttention) {
    struct TickCase {
        const char* what;
        std::function<void(Counters&)> arrange;
        bool countdown;  // counted by the countdown
        bool score;      // counted by the score
    };
    const TickCase cases[] = {
        {"nothing in the way", [](Counters&) {}, true, true},
        {"running started flag clear", [](Counters&) { TimerClass::TgametimeStart = false; }, false, false},
        {"app-wide started flag clear", [](Counters&) { MainClass::gametimeStart = false; }, false, false},
        {"stopped by a deactivation or the exit dialog", [](Counters&) { MainClass::timedeactive = true; }, false,
         false},
        {"connectivity pause", [](Counters&) { MainClass::gameInterPause = true; }, false, false},
        {"hint dialog open", [](Counters&) { MainClass::Hint_clicked = true; }, false, false},
        {"final ad running", [](Counters& t) { t.nMc()->gotoAndStop("a2"); }, false, false},
        {"finished flag set", [](Counters&) { TimerClass::TgameStatus = true; }, false, true},
        {"no record class set", [](Counters&) { MainClass::ClassRef = nullptr; }, false, true},
        {"no scene clip", [](Counters&) { MainClass::SceneClip = nullptr; }, true, false},
    };
    for (const TickCase& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The framework calls SetUp once for the whole test, not once per table row. Repeating the
        // pair by hand gives each row fresh flags and timers, so that a pause set by one row
        // cannot stop the next.
        TearDown();
        SetUp();
        // The intervals must be started before the row's change is made. TIMERCHECKFUN starts
        // nothing while the running started flag is clear, so the other order would leave that row
        // with no interval to test.
        TimerClass::TIMERCHECKFUN();
        tc.arrange(*this);
        second();
        // The two counters have separate conditions. The finished flag and a missing record class
        // hold back the countdown alone, a missing scene clip holds back the score alone, and a
        // counter that was held back has not written its text either.
        EXPECT_EQ(TimerClass::TtimeCnt, tc.countdown ? 99 : 100);
        EXPECT_EQ(TimerClass::Tscore, tc.score ? 7 : 0);
        EXPECT_EQ(screenText("timetxt"), tc.countdown ? "99" : "");
        EXPECT_EQ(screenText("scoretxt"), tc.score ? "7" : "");
        // A paused tick leaves the intervals running.
        EXPECT_TRUE(Runtime::get().timerActive(TimerClass::TtInt));
        EXPECT_TRUE(Runtime::get().timerActive(TimerClass::Tgid));
    }
}

// Unlike a pause, the finish page ends the intervals for good: the tick counts nothing, each
// interval clears itself and its handle goes back to 0.
TEST_F(Counters, ATickThatFindsTheFinishPageShowingStopsItsInterval) {
    TimerClass::TIMERCHECKFUN();
    finPage()->gotoAndStop("a1");
    second();
    EXPECT_EQ(TimerClass::TtimeCnt, 100);
    EXPECT_EQ(TimerClass::Tscore, 0);
    EXPECT_EQ(TimerClass::TtInt, 0);
    EXPECT_EQ(TimerClass::Tgid, 0);
    EXPECT_EQ(Runtime::get().pendingTimers(), 0u);
}

TEST_F(Counters, TheCountdownShowsZeroThenStartsOverAt479) {
    TimerClass::TtimeCnt = 3;
    TimerClass::TIMERCHECKFUN();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        second();
        shown.push_back(screenText("timetxt"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0", "479", "478"}));
    // Five ticks at 7 points make 35, so the restart of the countdown neither loses nor repeats a
    // score tick.
    EXPECT_EQ(TimerClass::Tscore, 35);
    // The restarted interval is the one the handle names, so clearing stops everything.
    EXPECT_TRUE(Runtime::get().timerActive(TimerClass::TtInt));
    TimerClass::TIMERCLEARFUN();
    EXPECT_EQ(Runtime::get().pendingTimers(), 0u);
    second();
    EXPECT_EQ(screenText("timetxt"), "478");
}

// Each call must replace the running pair. If the three calls had stacked up, one second would
// score 21 instead of 7 and take 3 off the countdown, and clearing by the stored handles would
// leave timers pending.
TEST_F(Counters, StartingAgainNeverLeavesAnIntervalBehind) {
    for (int i = 0; i < 3; ++i) TimerClass::TIMERCHECKFUN();
    EXPECT_EQ(Runtime::get().pendingTimers(), 2u);
    second();
    EXPECT_EQ(TimerClass::Tscore, 7);
    EXPECT_EQ(TimerClass::TtimeCnt, 99);
    TimerClass::TIMERCLEARFUN();
    EXPECT_EQ(Runtime::get().pendingTimers(), 0u);
    // With the started flag clear nothing starts.
    TimerClass::TgametimeStart = false;
    TimerClass::TIMERCHECKFUN();
    EXPECT_EQ(Runtime::get().pendingTimers(), 0u);
}

TEST_F(Counters, PlayStartsFrom480AndZero) {
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERCLEARFUN();
    // Copies the level's 480 and 0 over the 100 and 0 from SetUp. It has to come before the
    // intervals start; otherwise the first tick would show 99 instead of 479.
    TimerClass::TIMERVALCHECKFUN();
    TimerClass::TIMERCHECKFUN();
    second();
    EXPECT_EQ(screenText("timetxt"), "479");
    EXPECT_EQ(screenText("scoretxt"), "7");
    TimerClass::TIMERSAVEFUN();
    EXPECT_EQ(FixtureLevel::timeCnt, 479);
    EXPECT_EQ(FixtureLevel::score, 7);
    EXPECT_TRUE(FixtureLevel::gametimeStart);
    EXPECT_FALSE(FixtureLevel::gameStatus);
}

TEST_F(Counters, TheLevelsFieldsAndTheRunningValuesCopyBothWays) {
    FixtureLevel::timeCnt = 200;
    FixtureLevel::score = 70;
    FixtureLevel::gametimeStart = true;
    FixtureLevel::gameStatus = true;
    TimerClass::TIMERVALCHECKFUN();
    EXPECT_EQ(TimerClass::TtimeCnt, 200);
    EXPECT_EQ(TimerClass::Tscore, 70);
    EXPECT_TRUE(TimerClass::TgameStatus);
    // A countdown that is not a number never reaches the counter.
    FixtureLevel::timeCnt = std::nan("");
    TimerClass::TIMERVALCHECKFUN();
    // The 200 copied by the earlier call is still there, which shows that the NaN was skipped
    // rather than turned into some number.
    EXPECT_EQ(TimerClass::TtimeCnt, 200);

    // The started flag exists three times: in the level, in MainClass and in the timer. Reset
    // clears all three and load sets all three, and they have to agree because a tick is held back
    // when either of the last two is clear.
    TimerClass::TIMERRESETFUN();
    EXPECT_FALSE(FixtureLevel::gametimeStart);
    EXPECT_FALSE(MainClass::gametimeStart);
    EXPECT_FALSE(TimerClass::TgametimeStart);
    TimerClass::TIMERLOADFUN();
    EXPECT_TRUE(FixtureLevel::gametimeStart);
    EXPECT_TRUE(MainClass::gametimeStart);
    EXPECT_TRUE(TimerClass::TgametimeStart);
}

// With no level there is nothing to copy to or from, so the level's 5 and the running 100 from
// SetUp must both survive the calls. The second half expects the same when a level is chosen but
// has no script registered.
TEST_F(Counters, WithoutAChosenLevelTheLevelOperationsDoNothing) {
    MainClass::LevelClip = nullptr;
    FixtureLevel::timeCnt = 5;
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERSAVEFUN();
    TimerClass::TIMERLOADFUN();
    EXPECT_EQ(FixtureLevel::timeCnt, 5);
    EXPECT_FALSE(FixtureLevel::gametimeStart);
    TimerClass::TIMERVALCHECKFUN();
    EXPECT_EQ(TimerClass::TtimeCnt, 100);
    // A chosen level without a registered script is the same.
    chooseLevel(2);
    TimerClass::TIMERSTARTFUN();
    EXPECT_EQ(LevelScriptState<5>::timeCnt, 0);
}

}  // namespace
