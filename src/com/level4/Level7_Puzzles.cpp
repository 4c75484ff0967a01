// Level 4's puzzles: the five dial locks (m3, m15, m24, m25, m29), the eight switches of m14, the
// nine-key keypad of m22, the picture pairs of m9 and the slot marks of the two-item target m19.
#include <string>
#include <vector>

#include "Globe/Globe7.h"
#include "com/puzzles/KeySet.h"
#include "com/puzzles/SuccessStep.h"
#include "com/room/MainClass.h"
#include "com/level4/Level7.h"
#include "com/puzzles/HotspotSteps.h"

using display::ClipPtr;
using namespace puzzles::steps;
using display::EventType;

namespace {

// Used by m9 and m22 here, through later(); m14 hands its opening to puzzles::succeed instead.
constexpr double kOpenDelayMs = 300;      // from a solved puzzle to its opening
constexpr double kKeypadRestartMs = 500;  // from a wrong key to the keypad's restart

void playFrom(const char* label, const ClipPtr& c) { c->gotoAndPlay(label); }
// Fixes the label so that the function's address alone can be given to later(), whose callback
// gets just the clip.
void playFromA4(const ClipPtr& c) { playFrom("a4", c); }

// ---------------------------------------------------------------- dial locks

// The five locks, each with the flag its opening records (which also shows it solved).
struct Lock {
    puzzles::DialLock lock;
    // Must equal the flag in this hotspot's row in Level7_Hotspots.cpp. The row's flag is what
    // step a3 records and the opener tests, while dialLockFace tests this one; for m3 both are 36.
    int solvedFlag;
};

const Lock* dialLock(int k) {
    using L = Level7;
    // The rows hold addresses of Level7's static members, not their values, so the table stays
    // valid when zoomedState puts a new clip into closeupClip[k].
    static const Lock locks[] = {
        {{&L::closeupClip[3], 4, 11, &L::LEVEL7_FRAMEMC1_SUB3_M3_FinArray, 39, &L::LEVEL7_FRAMEMC1_SUB3_M3_changefun}, 36},
        {{&L::closeupClip[15], 3, 4, &L::LEVEL7_FRAMEMC2_SUB15_M15_FinArray, 18, &L::LEVEL7_FRAMEMC2_SUB15_M15_changefun, 10},
         19},
        {{&L::closeupClip[24], 6, 9, &L::LEVEL7_FRAMEMC3_SUB24_M24_FinArray, 46, &L::LEVEL7_FRAMEMC3_SUB24_M24_changefun}, 47},
        {{&L::closeupClip[25], 4, 11, &L::LEVEL7_FRAMEMC3_SUB25_M25_FinArray, 26, &L::LEVEL7_FRAMEMC3_SUB25_M25_changefun, 13},
         27},
        {{&L::closeupClip[29], 4, 8, &L::LEVEL7_FRAMEMC4_SUB29_M29_FinArray, 12, &L::LEVEL7_FRAMEMC4_SUB29_M29_changefun, 9},
         13},
    };
    // A lock is found by the address of its closeupClip slot, so the search works even while that
    // slot is empty. A hotspot without a dial lock gives nullptr, which both callers check.
    for (const Lock& l : locks)
        if (l.lock.closeup == &Level7::closeupClip[k]) return &l;
    return nullptr;
}

void dialTap(int k, display::Event& e) {
    if (const Lock* l = dialLock(k)) puzzles::dialTap(l->lock, e);
}

}  // namespace

// Step a2 of a dial lock. A lock already solved goes to its prize label a4 and its dials are not
// armed.
void Level7::dialLockFace(int k) {
    const Lock* l = dialLock(k);
    ClipPtr c = closeupClip[k];
    if (!l || !c) return;
    if (flag(l->solvedFlag) == 1) return jump(c, "a4");
    jump(c, "a2");
    puzzles::armDials(l->lock);
}

// Each handler only supplies its hotspot number, which an event handler cannot be passed. The
// number must match the row of dialLock that names the handler, or a tap would be judged against
// another lock.
void Level7::LEVEL7_FRAMEMC1_SUB3_M3_changefun(Event& e) { dialTap(3, e); }
void Level7::LEVEL7_FRAMEMC2_SUB15_M15_changefun(Event& e) { dialTap(15, e); }
void Level7::LEVEL7_FRAMEMC3_SUB24_M24_changefun(Event& e) { dialTap(24, e); }
void Level7::LEVEL7_FRAMEMC3_SUB25_M25_changefun(Event& e) { dialTap(25, e); }
void Level7::LEVEL7_FRAMEMC4_SUB29_M29_changefun(Event& e) { dialTap(29, e); }

// ---------------------------------------------------------------- m14's switches

void Level7::switchesFace() {
    ClipPtr c = closeupClip[14];
    if (!c) return;
    if (flag(44) == 1) return jump(c, "a4");
    jump(c, "a2");
    // Each set-up of a2 puts all the counts back to 0, so a half-entered pattern is lost when the
    // face is shown afresh. A missing switch is skipped here, but the press handler needs eight
    // matches.
    for (int i = 1; i <= 8; ++i) {
        ClipPtr s = c->clip("c" + std::to_string(i));
        if (!s) continue;
        s->setProp("num", i);
        s->buttonMode = true;
        s->gotoAndStop(1);
        s->setProp("count", 0);
        s->addEventListener(EventType::Click, &LEVEL7_FRAMEMC2_SUB14_M14_changefun);
    }
}

// Judges the whole pattern after each press. The order of presses does not matter, only how often
// each switch was pressed.
void Level7::LEVEL7_FRAMEMC2_SUB14_M14_changefun(Event& e) {
    ClipPtr c = closeupClip[14];
    display::DisplayObject* pressed = e.currentTarget;
    if (!c || !pressed) return;
    // The count does not wrap: with a wanted count of 2, a third press no longer matches, and
    // further presses move it further away until switchesFace sets it back to 0.
    pressed->setProp("count", pressed->prop("count") + 1);
    const auto& want = LEVEL7_FRAMEMC2_SUB14_M14_FinArray;
    int right = 0;
    for (int i = 1; i <= 8; ++i) {
        display::ObjPtr s = c->child("c" + std::to_string(i));
        if (s && s->prop("count") == want[i]) ++right;
    }
    // Flag 43 comes from m32's finished drop. Until it is set, even eight right counts change
    // nothing, and the pattern is judged again only at another press.
    if (right != 8 || flag(43) != 1) return;
    // The switches go dead before the opening starts, so a late press cannot run the success steps
    // twice.
    for (int i = 1; i <= 8; ++i) unhook(c->child("c" + std::to_string(i)).get(), &LEVEL7_FRAMEMC2_SUB14_M14_changefun);
    closeNested();
    // Recorded here because m14's a3 step only freezes input; the opener and the room picture both
    // rely on this flag.
    setFlag(44);
    puzzles::succeed({.closeup = c, .label = "a3"});
}

// ---------------------------------------------------------------- m9's picture pairs

namespace {

const puzzles::PicturePairs::Config& pairsConfig() {
    static const puzzles::PicturePairs::Config c{
        11,
        {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 8}, {8, 9, 9}, {9, 10, 10}, {10, 11, 11}},
        Level7::glow,
        &Level7::LEVEL7_FRAMEMC1_SUB9_M9_on_press};
    return c;
}

}  // namespace

// Hands out pointers to the level's own variables, so reset, arm and press all work on one shared
// state. The values are matched by position and must keep the order of Fields.
puzzles::PicturePairs::Fields Level7::pairFields() {
    return {&LEVEL7_FRAMEMC1_SUB9_M9_count, &LEVEL7_FRAMEMC1_SUB9_M9_clip, &LEVEL7_FRAMEMC1_SUB9_M9_firstclip,
            &LEVEL7_FRAMEMC1_SUB9_M9_secondclip, &LEVEL7_FRAMEMC1_SUB9_M9_min, &LEVEL7_FRAMEMC1_SUB9_M9_max};
}

void Level7::resetPairs() { puzzles::PicturePairs::reset(pairsConfig(), pairFields()); }

void Level7::LEVEL7_FRAMEMC1_SUB9_M9_fruits_fun() {
    if (ClipPtr c = closeupClip[9]) puzzles::PicturePairs::arm(pairsConfig(), pairFields(), *c);
}

void Level7::LEVEL7_FRAMEMC1_SUB9_M9_on_press(Event& e) {
    ClipPtr c = closeupClip[9];
    ClipPtr picture = self(e.currentTarget);
    if (!c || !picture) return;
    using R = puzzles::PicturePairs::Result;
    // Any result but Solved needs nothing more from the level.
    if (puzzles::PicturePairs::press(pairsConfig(), pairFields(), *c, *picture) != R::Solved) return;
    // Input stays free: the next Down leaves the zoom, and the close-up then never opens.
    closeNested();
    // Flag 53 is recorded when a4 is reached, not here; the keypad, by contrast, records its flag
    // before the delay.
    later(kOpenDelayMs, c, &playFromA4);
}

// ---------------------------------------------------------------- m22's keypad

namespace {

// Keys 3, 4 and 8, each once, in any order.
const puzzles::KeySet& keypad() {
    using L = Level7;
    // One description serves reset, look-up, arming, pressing and restart, and its pointers lead
    // to Level7's statics, where the progress is kept. The leading 0 in code is not one of the
    // keys to press.
    static const puzzles::KeySet k{.closeup = &L::closeupClip[22],
                                   .keys = 9,
                                   .code = {0, 3, 4, 8},
                                   .groups = &L::LEVEL7_FRAMEMC2_SUB22_M22_OrderArr,
                                   .marks = &L::LEVEL7_FRAMEMC2_SUB22_M22_ValueArr,
                                   .current = &L::LEVEL7_FRAMEMC2_SUB22_M22_OrderCount,
                                   .group = &L::LEVEL7_FRAMEMC2_SUB22_M22_OrderTempArr,
                                   .groupMarks = &L::LEVEL7_FRAMEMC2_SUB22_M22_ValueTempArr,
                                   .right = &L::LEVEL7_FRAMEMC2_SUB22_M22_IncCount,
                                   .last = &L::LEVEL7_FRAMEMC2_SUB22_M22_OrderClip,
                                   .onPress = &L::LEVEL7_FRAMEMC2_SUB22_M22_numOrderFun,
                                   .restart = &L::LEVEL7_FRAMEMC2_SUB22_M22_ResetFun,
                                   .restartMs = kKeypadRestartMs};
    return k;
}

}  // namespace

void Level7::resetKeypad() { puzzles::resetKeys(keypad()); }
void Level7::LEVEL7_FRAMEMC2_SUB22_M22_ValueCallFun() { puzzles::lookUpKeys(keypad()); }
void Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun() { puzzles::armKeys(keypad()); }
void Level7::LEVEL7_FRAMEMC2_SUB22_M22_ResetFun() { puzzles::restartKeys(keypad()); }

void Level7::LEVEL7_FRAMEMC2_SUB22_M22_numOrderFun(Event& e) {
    if (puzzles::pressKey(keypad(), e) == puzzles::KeyPress::Solved) LEVEL7_FRAMEMC2_SUB22_M22_RemoveFun();
}

void Level7::LEVEL7_FRAMEMC2_SUB22_M22_RemoveFun() {
    // Recorded before the delay: if the player leaves during those 300 ms, the keypad still counts
    // as solved and the opener goes straight to a5.
    setFlag(40);
    // Without this the keys would still react while the opening is pending.
    puzzles::disarmKeys(keypad());
    if (ClipPtr c = closeupClip[22]) later(kOpenDelayMs, c, &playFromA4);
}

// ---------------------------------------------------------------- m19's slot marks

void Level7::slotMarks(const ClipPtr& clip) {
    if (!clip) return;
    const auto& slots = Globe7::MHitArr;
    for (int s = 1; s <= 2; ++s) {
        ClipPtr mark = clip->clip("s" + std::to_string(s));
        // Slots count from 1, and the size is tested before the read: with an array of size 2,
        // slot 1 is read and slot 2 counts as empty.
        const bool filled = static_cast<size_t>(s) < slots.size() && slots[s] == 1;
        if (mark) mark->gotoAndStop(filled ? 2 : 1);
    }
}
