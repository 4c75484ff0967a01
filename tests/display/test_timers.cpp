// The clock: one-shot delays, repeating intervals, the frame rate and the per-frame tick.
#include "TestScene.h"

#include <cmath>

using namespace fdtest;

namespace {

// Moves the runtime's clock by hand and checks what fires, when and in which order. Callbacks made
// by note() append a name and the rounded time to the log, which is then compared with the whole
// expected sequence. Frame listeners are plain functions, so they report through file-level
// variables that a test sets up first. advance() runs timers and frames together, while runFrame()
// dispatches a single tick.
class Timers : public RuntimeTest {
protected:
    std::function<void()> note(const std::string& what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(static_cast<int>(std::lround(rt().now())))); };
    }
};

TEST_F(Timers, DueTimersFireInDueOrderFirstStartedFirstOnTies) {
    rt().setTimeout(300, note("a"));
    rt().setTimeout(100, note("b"));
    rt().setTimeout(300, note("c"));
    rt().setInterval(100, note("i"));
    rt().setTimeout(0, note("z"));
    // The interval ties with b at 100 and with a and c at 300, and comes last both times because
    // it started after them. Its next turn, at 400, lies beyond 350, so it is the one timer still
    // pending.
    rt().advance(350);
    EXPECT_EQ(log, (std::vector<std::string>{"z@0", "b@100", "i@100", "i@200", "a@300", "c@300", "i@300"}));
    EXPECT_EQ(rt().pendingTimers(), 1u);
    EXPECT_DOUBLE_EQ(rt().now(), 350);
}

TEST_F(Timers, SplitAdvancesGiveTheSameResult) {
    rt().setTimeout(250, note("a"));
    rt().setInterval(100, note("i"));
    for (int k = 0; k < 35; ++k) rt().advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"i@100", "i@200", "a@250", "i@300"}));
}

TEST_F(Timers, IntervalCancelledByAnotherCallbackDueAtTheSameTimeNeverFires) {
    TimerId victim = 0;
    // The canceller must start before its victim to win the tie at 100 ms. It captures the id by
    // reference because setInterval has not returned it yet.
    rt().setTimeout(100, [&] {
        log.push_back("canceller");
        rt().clearTimer(victim);
    });
    victim = rt().setInterval(100, note("victim"));
    rt().advance(1000);
    EXPECT_EQ(log, std::vector<std::string>{"canceller"});
    EXPECT_FALSE(rt().timerActive(victim));
    rt().clearTimer(victim);  // already gone: ignored
    rt().clearTimer(12345);
}

TEST_F(Timers, IntervalMayCancelItselfAndStartANewOne) {
    TimerId id = 0;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        if (ticks == 3) {
            rt().clearTimer(id);
            // The old interval ticks at 1000, 2000 and 3000; the new one counts from 3000 and
            // ticks at 4000 and 5000, which makes 5.
            id = rt().setInterval(1000, tick);
        }
    };
    id = rt().setInterval(1000, tick);
    TimerId first = id;
    rt().advance(5000);
    EXPECT_EQ(ticks, 5);
    EXPECT_NE(id, first);
    EXPECT_FALSE(rt().timerActive(first));
    EXPECT_TRUE(rt().timerActive(id));
    EXPECT_EQ(rt().pendingTimers(), 1u);
}

int gTicks = 0;
double gLastTickTime = 0;
void countTick(Event&) {
    ++gTicks;
    gLastTickTime = Runtime::get().now();
}

TEST_F(Timers, FramesRunAtThirtyASecondWithoutDrift) {
    gTicks = 0;
    auto listener = std::make_shared<Clip>();  // not on the stage: the tick is a broadcast
    listener->addEventListener(EventType::EnterFrame, countTick);
    rt().advance(1000);
    EXPECT_EQ(gTicks, 30);
    EXPECT_DOUBLE_EQ(gLastTickTime, 1000);
    // A 7 ms step does not line up with the 33.3 ms frame, so time left over from one advance must
    // carry into the next: 8000 ms in total make 240 frames.
    for (int k = 0; k < 1000; ++k) rt().advance(7);  // odd steps, 7 more seconds
    EXPECT_EQ(gTicks, 240);
    EXPECT_EQ(rt().tickCount(), 240u);
    listener->removeEventListener(EventType::EnterFrame, countTick);
    rt().advance(100);
    EXPECT_EQ(gTicks, 240);
}

TEST_F(Timers, TimersAndFramesInterleaveByTime) {
    MemLibrary lib;
    lib.add("c", 10);
    ClipPtr c = lib.make("c");
    stage().addChild(c);
    int frameAtTimeout = 0;
    rt().setTimeout(50, [&] { frameAtTimeout = c->currentFrame(); });
    rt().advance(100);
    EXPECT_EQ(frameAtTimeout, 2);  // one frame at 33.3 ms, the next at 66.7 ms
    EXPECT_EQ(c->currentFrame(), 4);
}

TEST_F(Timers, TimersAndPlaybackGoOnWhileDeactivated) {
    MemLibrary lib;
    lib.add("c", 40);
    ClipPtr c = lib.make("c");
    stage().addChild(c);
    rt().setTimeout(700, note("continuation"));
    rt().deactivate();
    rt().advance(1000);
    EXPECT_EQ(log, std::vector<std::string>{"continuation@700"});
    // Thirty frames take the clip from 1 to 31; its length of 40 keeps it from running out of
    // frames.
    EXPECT_EQ(c->currentFrame(), 31);
}

std::vector<std::string> gTickLog;
ObjPtr gOther;
void second(Event&) { gTickLog.push_back("second"); }
// Takes itself off and attaches another listener while the tick is being dispatched, so the
// dispatch has to survive both a removal and an addition.
void selfRemoving(Event& e) {
    gTickLog.push_back("self");
    e.currentTarget->removeEventListener(EventType::EnterFrame, selfRemoving);
    gOther->addEventListener(EventType::EnterFrame, second);
}
void removeOther(Event&) {
    gTickLog.push_back("remover");
    gOther->removeEventListener(EventType::EnterFrame, second);
}

TEST_F(Timers, TickListenersMayChangeDuringDispatch) {
    gTickLog.clear();
    auto a = std::make_shared<Clip>();
    gOther = std::make_shared<Clip>();
    a->addEventListener(EventType::EnterFrame, selfRemoving);
    rt().runFrame();  // adds "second", which waits for the next tick
    EXPECT_EQ(gTickLog, std::vector<std::string>{"self"});
    rt().runFrame();
    EXPECT_EQ(gTickLog, (std::vector<std::string>{"self", "second"}));
    a->addEventListener(EventType::EnterFrame, removeOther);
    gTickLog.clear();
    rt().runFrame();
    // "second" was attached before "remover", so it runs first; then it is gone.
    EXPECT_EQ(gTickLog, (std::vector<std::string>{"second", "remover"}));
    gTickLog.clear();
    rt().runFrame();
    EXPECT_EQ(gTickLog, std::vector<std::string>{"remover"});
    gOther.reset();
}

// make_shared sets the weak self-reference after the constructor has run, so attaching a listener
// here cannot rely on shared_from_this().
struct Ticker : Clip {
    Ticker() { addEventListener(EventType::EnterFrame, countTick); }  // before any shared owner exists
};
void destroyOther(Event&) { gOther.reset(); }

TEST_F(Timers, TickReachesListenersAttachedInAConstructorAndStopsAtDestruction) {
    gTicks = 0;
    gOther = std::make_shared<Ticker>();
    rt().runFrame();
    EXPECT_EQ(gTicks, 1);
    auto killer = std::make_shared<Clip>();
    killer->addEventListener(EventType::EnterFrame, destroyOther);
    // The killer was attached after the ticker: the ticker runs, then is destroyed.
    rt().runFrame();
    EXPECT_EQ(gTicks, 2);
    EXPECT_EQ(gOther, nullptr);
    // Now the killer runs first... and finds nothing left to destroy; nothing else runs.
    gOther = std::make_shared<Ticker>();
    killer->removeEventListener(EventType::EnterFrame, destroyOther);
    // Taking the killer off and adding it again puts it behind the new ticker, which therefore
    // gets the third tick before it is destroyed.
    killer->addEventListener(EventType::EnterFrame, destroyOther);
    rt().runFrame();
    EXPECT_EQ(gTicks, 3);
    auto first = std::make_shared<Clip>();
    rt().removeTickListener(killer.get(), destroyOther);
    // This destroyer is attached ahead of the next ticker, so the dispatch must pass over a
    // listener whose object died within the same tick. A listener added this way also shows in
    // hasEventListener.
    rt().addTickListener(first.get(), destroyOther);
    gOther = std::make_shared<Ticker>();
    rt().runFrame();  // destroys the ticker before its turn
    EXPECT_EQ(gTicks, 3);
    EXPECT_TRUE(first->hasEventListener(EventType::EnterFrame, destroyOther));
}

TEST_F(Timers, ResetClearsTheClockAndTimers) {
    rt().setInterval(10, note("i"));
    rt().advance(25);
    rt().reset();
    EXPECT_EQ(rt().now(), 0);
    EXPECT_EQ(rt().pendingTimers(), 0u);
    EXPECT_EQ(rt().tickCount(), 0u);
    // An interval that outlived the reset would add ten more entries here.
    rt().advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"i@10", "i@20"}));
}

}  // namespace
