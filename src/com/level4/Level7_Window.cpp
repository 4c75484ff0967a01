// Level 4's item window InWind and its seven close-ups: in_1 the jewel frame (four gems in turn),
// in_2 the envelope, in_3 the wooden case (four marbles in turn, each hole ready 300 ms after the
// last), in_4 the green book (the screwdriver opens it; item 4 comes back after its first use),
// in_5 the stone tablet (m29's code), in_6 the red book and in_7 the little chest.
#include <string>

#include "com/room/MainClass.h"
#include "com/level4/Level7.h"
#include "com/puzzles/HotspotSteps.h"
#include "display/Runtime.h"

using display::ClipPtr;
using namespace puzzles::steps;
using Step = std::pair<std::string, display::FrameCallback>;

namespace {

// A window label's callback: the window stops there and its close-up's labels are wired.
void windowCloseup(int i, ClipPtr& handle, const std::vector<Step>& labels) {
    ClipPtr w = Level7::LEVEL7_INNERWINDOWMC;
    if (!w) return;
    w->gotoAndStop("a" + std::to_string(i));
    handle = w->clip("in_" + std::to_string(i));
    display::wire(handle, labels);
}

// Steps of a close-up that waits for drops in turn on hitMc, hitMc1, ...: "a<2j-1>" waits for
// the j-th (or moves two labels on when its flag is set), "a<2j>" records it.
void waitFor(const ClipPtr& c, int n, int doneFlag, int item, const char* hit) {
    const std::string here = "a" + std::to_string(n);
    if (flag(doneFlag) == 1) return jump(c, "a" + std::to_string(n + 2));
    jump(c, here);
    dropTarget(item, c, hit);
}

// in_3: after a 300 ms pause with input frozen, input comes back and the next hole takes its item.
void armLater(const ClipPtr& c, int item, const char* hit) {
    freeze();
    std::weak_ptr<display::Clip> held = c;
    const std::string label = c ? c->currentLabel() : "";
    std::string hitName = hit;
    display::Runtime::get().setTimeout(300, [held, item, hitName, label] {
        release();
        ClipPtr now = held.lock();
        if (now && !now->detached() && now->onStage() && now->currentLabel() == label)
            dropTarget(item, now, hitName);
    });
}

}  // namespace

void Level7::LEVEL7_INNERWINDOWMC_FUN1() {
    windowCloseup(1, LEVEL7_INNERWINDOWMC_IN1,
                  {{"a1", &LEVEL7_INNERWINDOWMC_IN1_1}, {"a2", &LEVEL7_INNERWINDOWMC_IN1_2},
                   {"a3", &LEVEL7_INNERWINDOWMC_IN1_3}, {"a4", &LEVEL7_INNERWINDOWMC_IN1_4},
                   {"a5", &LEVEL7_INNERWINDOWMC_IN1_5}, {"a6", &LEVEL7_INNERWINDOWMC_IN1_6},
                   {"a7", &LEVEL7_INNERWINDOWMC_IN1_7}, {"a8", &LEVEL7_INNERWINDOWMC_IN1_8},
                   {"a9", &LEVEL7_INNERWINDOWMC_IN1_9}});
}
void Level7::LEVEL7_INNERWINDOWMC_FUN2() {
    windowCloseup(2, LEVEL7_INNERWINDOWMC_IN2,
                  {{"a1", &LEVEL7_INNERWINDOWMC_IN2_1}, {"a2", &LEVEL7_INNERWINDOWMC_IN2_2},
                   {"a3", &LEVEL7_INNERWINDOWMC_IN2_3}});
}
void Level7::LEVEL7_INNERWINDOWMC_FUN3() {
    windowCloseup(3, LEVEL7_INNERWINDOWMC_IN3,
                  {{"a1", &LEVEL7_INNERWINDOWMC_IN3_1}, {"a2", &LEVEL7_INNERWINDOWMC_IN3_2},
                   {"a3", &LEVEL7_INNERWINDOWMC_IN3_3}, {"a4", &LEVEL7_INNERWINDOWMC_IN3_4},
                   {"a5", &LEVEL7_INNERWINDOWMC_IN3_5}, {"a6", &LEVEL7_INNERWINDOWMC_IN3_6}});
}
void Level7::LEVEL7_INNERWINDOWMC_FUN4() {
    windowCloseup(4, LEVEL7_INNERWINDOWMC_IN4,
                  {{"a1", &LEVEL7_INNERWINDOWMC_IN4_1}, {"a2", &LEVEL7_INNERWINDOWMC_IN4_2},
                   {"a3", &LEVEL7_INNERWINDOWMC_IN4_3}});
}
void Level7::LEVEL7_INNERWINDOWMC_FUN5() {
    windowCloseup(5, LEVEL7_INNERWINDOWMC_IN5, {{"a1", &LEVEL7_INNERWINDOWMC_IN5_1}});
}
void Level7::LEVEL7_INNERWINDOWMC_FUN6() {
    windowCloseup(6, LEVEL7_INNERWINDOWMC_IN6, {{"a1", &LEVEL7_INNERWINDOWMC_IN6_1}, {"a2", &LEVEL7_INNERWINDOWMC_IN6_2}});
}
void Level7::LEVEL7_INNERWINDOWMC_FUN7() {
    windowCloseup(7, LEVEL7_INNERWINDOWMC_IN7, {{"a1", &LEVEL7_INNERWINDOWMC_IN7_1}, {"a2", &LEVEL7_INNERWINDOWMC_IN7_2}});
}

// ---- in_1, the jewel frame: gems 12, 6, 7, 5 in turn (flags 15, 16, 17; 18 at the end) ----

void Level7::LEVEL7_INNERWINDOWMC_IN1_1() { waitFor(LEVEL7_INNERWINDOWMC_IN1, 1, 15, 12, "hitMc"); }
void Level7::LEVEL7_INNERWINDOWMC_IN1_2() {
    setFlag(15);
    freeze();
}
void Level7::LEVEL7_INNERWINDOWMC_IN1_3() {
    release();
    waitFor(LEVEL7_INNERWINDOWMC_IN1, 3, 16, 6, "hitMc1");
}
void Level7::LEVEL7_INNERWINDOWMC_IN1_4() {
    setFlag(16);
    freeze();
}
void Level7::LEVEL7_INNERWINDOWMC_IN1_5() {
    release();
    waitFor(LEVEL7_INNERWINDOWMC_IN1, 5, 17, 7, "hitMc2");
}
void Level7::LEVEL7_INNERWINDOWMC_IN1_6() {
    setFlag(17);
    freeze();
}
void Level7::LEVEL7_INNERWINDOWMC_IN1_7() {
    release();
    waitFor(LEVEL7_INNERWINDOWMC_IN1, 7, 18, 5, "hitMc3");
}
void Level7::LEVEL7_INNERWINDOWMC_IN1_8() { freeze(); }
void Level7::LEVEL7_INNERWINDOWMC_IN1_9() {
    release();
    jump(LEVEL7_INNERWINDOWMC_IN1, "a9");
    setFlag(18);
}

// ---- in_2, the envelope: tapped open, it gives gem 12 (flag 14) ----

void Level7::LEVEL7_INNERWINDOWMC_IN2_1() {
    ClipPtr c = LEVEL7_INNERWINDOWMC_IN2;
    if (flag(14) == 1) return jump(c, "a3");
    jump(c, "a1");
    armTap(c, "clickmc", &LEVEL7_INNERWINDOWMC_IN2_clickmcfun);
}
void Level7::LEVEL7_INNERWINDOWMC_IN2_clickmcfun(Event& e) {
    unhook(e.currentTarget, &LEVEL7_INNERWINDOWMC_IN2_clickmcfun);
    if (LEVEL7_INNERWINDOWMC_IN2) LEVEL7_INNERWINDOWMC_IN2->gotoAndPlay("a2");
}
void Level7::LEVEL7_INNERWINDOWMC_IN2_2() {
    setFlag(14);
    freeze();
}
void Level7::LEVEL7_INNERWINDOWMC_IN2_3() {
    release();
    jump(LEVEL7_INNERWINDOWMC_IN2, "a3");
    offer(LEVEL7_INNERWINDOWMC_IN2, prizeName(12));
}

// ---- in_3, the wooden case: marbles 19, 18, 15, 14 in turn (flags 23 to 26) ----

namespace {

// "a<n>" (n = 2, 3, 4) records the drop that led there, then waits for the next marble.
void caseHole(int n, int recorded, int nextFlag, int nextItem, const char* hit, const char* skipTo) {
    ClipPtr c = Level7::LEVEL7_INNERWINDOWMC_IN3;
    release();
    setFlag(recorded);
    if (flag(nextFlag) == 1) return jump(c, skipTo);
    jump(c, "a" + std::to_string(n));
    armLater(c, nextItem, hit);
}

}  // namespace

void Level7::LEVEL7_INNERWINDOWMC_IN3_1() {
    ClipPtr c = LEVEL7_INNERWINDOWMC_IN3;
    if (flag(23) == 1) return jump(c, "a2");
    jump(c, "a1");
    armLater(c, 19, "hitMc");
}
void Level7::LEVEL7_INNERWINDOWMC_IN3_2() { caseHole(2, 23, 24, 18, "hitMc1", "a3"); }
void Level7::LEVEL7_INNERWINDOWMC_IN3_3() { caseHole(3, 24, 25, 15, "hitMc2", "a4"); }
void Level7::LEVEL7_INNERWINDOWMC_IN3_4() { caseHole(4, 25, 26, 14, "hitMc3", "a6"); }
void Level7::LEVEL7_INNERWINDOWMC_IN3_5() { freeze(); }
void Level7::LEVEL7_INNERWINDOWMC_IN3_6() {
    release();
    setFlag(26);
    jump(LEVEL7_INNERWINDOWMC_IN3, "a6");
}

// ---- in_4, the green book: the screwdriver opens its clasp (flag 8), then scroll 32 ----

void Level7::LEVEL7_INNERWINDOWMC_IN4_1() {
    ClipPtr c = LEVEL7_INNERWINDOWMC_IN4;
    if (flag(8) == 1) return jump(c, "a3");
    jump(c, "a1");
    dropTarget(4, c);
}
void Level7::LEVEL7_INNERWINDOWMC_IN4_2() {
    setFlag(8);
    freeze();
}
void Level7::LEVEL7_INNERWINDOWMC_IN4_3() {
    release();
    jump(LEVEL7_INNERWINDOWMC_IN4, "a3");
    giveBack(4, 7, 8, 10);
    offer(LEVEL7_INNERWINDOWMC_IN4, prizeName(32));
}

// ---- in_5, the stone tablet: seeing it once opens m29's gate (flag 12) ----

void Level7::LEVEL7_INNERWINDOWMC_IN5_1() {
    jump(LEVEL7_INNERWINDOWMC_IN5, "a1");
    setFlag(12);
}

// ---- in_6 (red book, flag 45, lens 37) and in_7 (little chest, flag 21, marble 18): tapped open ----

void Level7::LEVEL7_INNERWINDOWMC_IN6_1() {
    ClipPtr c = LEVEL7_INNERWINDOWMC_IN6;
    if (flag(45) == 1) return jump(c, "a2");
    jump(c, "a1");
    armTap(c, "clickmc", &LEVEL7_INNERWINDOWMC_IN6_clickmcfun);
}
void Level7::LEVEL7_INNERWINDOWMC_IN6_clickmcfun(Event& e) {
    unhook(e.currentTarget, &LEVEL7_INNERWINDOWMC_IN6_clickmcfun);
    jump(LEVEL7_INNERWINDOWMC_IN6, "a2");
}
void Level7::LEVEL7_INNERWINDOWMC_IN6_2() {
    setFlag(45);
    jump(LEVEL7_INNERWINDOWMC_IN6, "a2");
    offer(LEVEL7_INNERWINDOWMC_IN6, prizeName(37));
}

void Level7::LEVEL7_INNERWINDOWMC_IN7_1() {
    ClipPtr c = LEVEL7_INNERWINDOWMC_IN7;
    if (flag(21) == 1) return jump(c, "a2");
    jump(c, "a1");
    armTap(c, "clickmc", &LEVEL7_INNERWINDOWMC_IN7_clickmcfun);
}
void Level7::LEVEL7_INNERWINDOWMC_IN7_clickmcfun(Event& e) {
    unhook(e.currentTarget, &LEVEL7_INNERWINDOWMC_IN7_clickmcfun);
    jump(LEVEL7_INNERWINDOWMC_IN7, "a2");
}
void Level7::LEVEL7_INNERWINDOWMC_IN7_2() {
    setFlag(21);
    jump(LEVEL7_INNERWINDOWMC_IN7, "a2");
    offer(LEVEL7_INNERWINDOWMC_IN7, prizeName(18));
}
