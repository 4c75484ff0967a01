// Level 3, views 1 and 2 (the entrance hall and the laser corridor): hotspots m1 to m9, and the
// level's codes: the tap dials of m1 and m3 and the keypads of m8 and m10.
#include <string>

#include "Globe/Globe6.h"             // the level's flags
#include "com/level3/Level6.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/room/MainClass.h"       // the drop target's engine

using display::ClipPtr;
using namespace puzzles::steps;

// ---------------------------------------------------------------- the codes

const puzzles::CodeEntry& Level6::code(int hotspot) {
    using Wrong = puzzles::CodeEntry::Wrong;
    // Tap dials keep a spoiled entry until the Down arrow; keypads clear at the first wrong key.
    static const puzzles::CodeEntry m1{&LEVEL6_FRAMEMC1_SUB1_M1, 4, &LEVEL6_FRAMEMC1_SUB1_M1_str,
                                       &LEVEL6_FRAMEMC1_SUB1_M1_str1, &LEVEL6_FRAMEMC1_SUB1_M1_Clip,
                                       &Globe6::HitProcessArr, 7, 8, 5, "a2", Wrong::Grow, true,
                                       &LEVEL6_FRAMEMC1_SUB1_M1_Numberfun, &glow, 300, false,
                                       &LEVEL6_FRAMEMC1_SUB1_M1_checkfun};
    // The entries hold addresses of members, so each is built once and still reaches whatever clip
    // those members hold at the time of a press. m3 has 0 where m1 has 5, the item that m6 gives:
    // no item leaves with this code. Its label is a3, since a2 is the nested view where the dials
    // are armed.
    static const puzzles::CodeEntry m3{&LEVEL6_FRAMEMC1_SUB3_M3, 3, &LEVEL6_FRAMEMC1_SUB3_M3_str,
                                       &LEVEL6_FRAMEMC1_SUB3_M3_str1, &LEVEL6_FRAMEMC1_SUB3_M3_Clip,
                                       &Globe6::HitProcessArr, 1, 2, 0, "a3", Wrong::Grow, true,
                                       &LEVEL6_FRAMEMC1_SUB3_M3_Numberfun, &glow, 300, false,
                                       &LEVEL6_FRAMEMC1_SUB3_M3_checkfun};
    // The gate's keypad has no Clip member and no glow, so its list stops at nullptr. That is why
    // hotspot 8 has no checkfun below, while 1, 3 and 10 do.
    static const puzzles::CodeEntry m8{&LEVEL6_FRAMEMC2_SUB8_M8, 12, &LEVEL6_FRAMEMC2_SUB8_M8_str,
                                       &LEVEL6_FRAMEMC2_SUB8_M8_str1, nullptr,
                                       &Globe6::HitProcessArr, 14, 15, 0, "a2", Wrong::ClearAtOnce, false,
                                       &LEVEL6_FRAMEMC2_SUB8_M8_Numberfun, nullptr};
    // The 8 after the solved flag is the item that leaves, the one m14 gives. The label is a3
    // because a1 is the closed safe and a2 the keypad itself.
    static const puzzles::CodeEntry m10{&LEVEL6_FRAMEMC3_SUB10_M10, 10, &LEVEL6_FRAMEMC3_SUB10_M10_str,
                                        &LEVEL6_FRAMEMC3_SUB10_M10_str1, &LEVEL6_FRAMEMC3_SUB10_M10_Clip,
                                        &Globe6::HitProcessArr, 30, 31, 8, "a3", Wrong::ClearAtOnce, true,
                                        &LEVEL6_FRAMEMC3_SUB10_M10_Numberfun, &glow, 300, false,
                                        &LEVEL6_FRAMEMC3_SUB10_M10_checkfun};
    // The default serves hotspot 10 and also any number without a case, so a new code needs its
    // own case here or it would get m10's entry.
    switch (hotspot) {
        case 1: return m1;
        case 3: return m3;
        case 8: return m8;
        default: return m10;
    }
}

// Arming happens on the frame that shows the keys: a1 for m1 and m8, a2 for the nested m3 and m10.
void Level6::LEVEL6_FRAMEMC1_SUB1_M1_startfun() { puzzles::arm(code(1)); }
void Level6::LEVEL6_FRAMEMC1_SUB3_M3_startfun() { puzzles::arm(code(3)); }
void Level6::LEVEL6_FRAMEMC2_SUB8_M8_startfun() { puzzles::arm(code(8)); }
void Level6::LEVEL6_FRAMEMC3_SUB10_M10_startfun() { puzzles::arm(code(10)); }
// An entry stores the address of its Numberfun, and that function looks the same entry up again.
// The number passed to code() must therefore match the entry that names the function, or a press
// would be counted for another lock.
void Level6::LEVEL6_FRAMEMC1_SUB1_M1_Numberfun(Event& e) { puzzles::tap(code(1), e); }
void Level6::LEVEL6_FRAMEMC1_SUB3_M3_Numberfun(Event& e) { puzzles::tap(code(3), e); }
void Level6::LEVEL6_FRAMEMC2_SUB8_M8_Numberfun(Event& e) { puzzles::tap(code(8), e); }
void Level6::LEVEL6_FRAMEMC3_SUB10_M10_Numberfun(Event& e) { puzzles::tap(code(10), e); }
// The hold functions follow the same pairing: code(1) names this one, and it hands code(1) back.
void Level6::LEVEL6_FRAMEMC1_SUB1_M1_checkfun() { puzzles::endHold(code(1)); }
void Level6::LEVEL6_FRAMEMC1_SUB3_M3_checkfun() { puzzles::endHold(code(3)); }
void Level6::LEVEL6_FRAMEMC3_SUB10_M10_checkfun() { puzzles::endHold(code(10)); }

// ---------------------------------------------------------------- view 1

void Level6::LEVEL6_M1Fun() { hookHotspot(LevelMC6, 1, 1, LEVEL6_FRAMEMC1_SUB1, &LEVEL6_FRAMEMC1_SUB1FUN_1, &LEVEL6_FRAMEMC1_SUB1FUN_2); }
// The numbers are the view, then the hotspot. The first function dresses the hotspot in the room
// and the second opens its closeup, so holder, number and both functions must belong to the same
// m.
void Level6::LEVEL6_M2Fun() { hookHotspot(LevelMC6, 1, 2, LEVEL6_FRAMEMC1_SUB2, &LEVEL6_FRAMEMC1_SUB2FUN_1, &LEVEL6_FRAMEMC1_SUB2FUN_2); }
void Level6::LEVEL6_M3Fun() { hookHotspot(LevelMC6, 1, 3, LEVEL6_FRAMEMC1_SUB3, &LEVEL6_FRAMEMC1_SUB3FUN_1, &LEVEL6_FRAMEMC1_SUB3FUN_2); }
void Level6::LEVEL6_M4Fun() { hookHotspot(LevelMC6, 1, 4, LEVEL6_FRAMEMC1_SUB4, &LEVEL6_FRAMEMC1_SUB4FUN_1, &LEVEL6_FRAMEMC1_SUB4FUN_2); }
void Level6::LEVEL6_M5Fun() { hookHotspot(LevelMC6, 1, 5, LEVEL6_FRAMEMC1_SUB5, &LEVEL6_FRAMEMC1_SUB5FUN_1, &LEVEL6_FRAMEMC1_SUB5FUN_2); }
void Level6::LEVEL6_M6Fun() { hookHotspot(LevelMC6, 1, 6, LEVEL6_FRAMEMC1_SUB6, &LEVEL6_FRAMEMC1_SUB6FUN_1, &LEVEL6_FRAMEMC1_SUB6FUN_2); }
void Level6::LEVEL6_M7Fun() { hookHotspot(LevelMC6, 1, 7, LEVEL6_FRAMEMC1_SUB7, &LEVEL6_FRAMEMC1_SUB7FUN_1, &LEVEL6_FRAMEMC1_SUB7FUN_2); }

// ---- m1: the counter box, four tap dials (clue 7, solved 8); gives item 1 ----

void Level6::LEVEL6_FRAMEMC1_SUB1FUN_1() {
    jump(LEVEL6_FRAMEMC1_SUB1, "a1");
    // The room picture follows the solved flag: with flag 8 at 0 it shows a1, at 1 it shows a2.
    // The prize in it has the same clip name as the one offered in the closeup, so it has to be
    // hidden here once taken.
    hideTaken(picture(LEVEL6_FRAMEMC1_SUB1, 1, flag(8) == 1 ? "a2" : "a1"), "obj1_0");
}
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2() {
    // Each frame label is tied to the function that runs for it. Here a1 takes the code, a2 is the
    // opening and a3 the open box.
    zoomCloseup(LEVEL6_FRAMEMC1_SUB1, 1, LEVEL6_FRAMEMC1_SUB1_M1,
                {{"a1", &LEVEL6_FRAMEMC1_SUB1FUN_2_1}, {"a2", &LEVEL6_FRAMEMC1_SUB1FUN_2_2}, {"a3", &LEVEL6_FRAMEMC1_SUB1FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2_1() {
    // A solved box goes straight to a3 and must return here, or the dials would be armed again on
    // a box that is already open.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB1_M1, 8, "a3")) return;
    jump(LEVEL6_FRAMEMC1_SUB1_M1, "a1");
    LEVEL6_FRAMEMC1_SUB1_M1_startfun();
}
// The freeze covers the opening; a3 ends it with release.
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2_2() { freeze(); }
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2_3() {
    jump(LEVEL6_FRAMEMC1_SUB1_M1, "a3");
    // On a later visit a1 jumps here without passing a2, so release also runs when this closeup
    // has frozen nothing.
    release();
    offer(LEVEL6_FRAMEMC1_SUB1_M1, "obj1_0");
}

// ---- m2: the bell hook (item 15, flag 18, guard 20); gives item 2 ----

void Level6::LEVEL6_FRAMEMC1_SUB2FUN_1() {
    jump(LEVEL6_FRAMEMC1_SUB2, "a1");
    hideTaken(picture(LEVEL6_FRAMEMC1_SUB2, 2, flag(18) == 1 ? "a2" : "a1"), "obj2_0");
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC1_SUB2, 2, LEVEL6_FRAMEMC1_SUB2_M2,
                {{"a1", &LEVEL6_FRAMEMC1_SUB2FUN_2_1}, {"a2", &LEVEL6_FRAMEMC1_SUB2FUN_2_2}, {"a3", &LEVEL6_FRAMEMC1_SUB2FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_1() {
    // Flag 18 means the bell has hung here. It is checked before the drop target is set up, so the
    // hook doesn't ask for item 15 twice.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB2_M2, 18, "a3")) return;
    jump(LEVEL6_FRAMEMC1_SUB2_M2, "a1");
    dropTarget(15, LEVEL6_FRAMEMC1_SUB2_M2);
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_2() {
    // Flag 18 is the one a1 and the room picture test, so the three places must keep the same
    // number.
    playThenSet(18);
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_3() {
    jump(LEVEL6_FRAMEMC1_SUB2_M2, "a3");
    release();
    // Item 15 has two uses: flag 18 is this hook and flag 19 the stand at m15. Both places pass
    // the same two flags but a guard of their own, 20 here and 21 there.
    giveBack(15, 18, 19, 20);
    offer(LEVEL6_FRAMEMC1_SUB2_M2, "obj2_0");
}

// ---- m3: the wall box, nested, three tap dials (clue 1, solved 2); gives item 3 ----

void Level6::LEVEL6_FRAMEMC1_SUB3FUN_1() {
    jump(LEVEL6_FRAMEMC1_SUB3, "a1");
    hideTaken(picture(LEVEL6_FRAMEMC1_SUB3, 3, flag(2) == 1 ? "a2" : "a1"), "obj3_0");
}
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2() {
    // Four frames instead of m1's three: a1 is the closed box, a2 the dials, a3 the opening and a4
    // the open box with its prize.
    zoomCloseup(LEVEL6_FRAMEMC1_SUB3, 3, LEVEL6_FRAMEMC1_SUB3_M3,
                {{"a1", &LEVEL6_FRAMEMC1_SUB3FUN_2_1}, {"a2", &LEVEL6_FRAMEMC1_SUB3FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC1_SUB3FUN_2_3}, {"a4", &LEVEL6_FRAMEMC1_SUB3FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_1() {
    // The solved flag sends a revisit past both the tap and the dials, so a4 and not a3 is the
    // target.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB3_M3, 2, "a4")) return;
    jump(LEVEL6_FRAMEMC1_SUB3_M3, "a1");
    armTap(LEVEL6_FRAMEMC1_SUB3_M3, "ClickMc", &LEVEL6_FRAMEMC1_SUB3_M3_Clickfun);
}
// The handler passes its own address, the one armTap was given at a1; the two must stay the same
// function.
void Level6::LEVEL6_FRAMEMC1_SUB3_M3_Clickfun(Event& e) { puzzles::openNested(e, &LEVEL6_FRAMEMC1_SUB3_M3_Clickfun); }
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_2() {
    // The nested view makes the same check as a1, so the dials are not armed once flag 2 is set,
    // whichever way a2 is reached.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB3_M3, 2, "a4")) return;
    jump(LEVEL6_FRAMEMC1_SUB3_M3, "a2");
    LEVEL6_FRAMEMC1_SUB3_M3_startfun();
}
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_3() {
    // Input is frozen before the nested view closes and comes back only with the release at a4.
    freeze();
    closeNested();
}
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_4() {
    jump(LEVEL6_FRAMEMC1_SUB3_M3, "a4");
    release();
    offer(LEVEL6_FRAMEMC1_SUB3_M3, "obj3_0");
}

// ---- m4: the heart socket (item 10, flag 41); gives item 4 ----

void Level6::LEVEL6_FRAMEMC1_SUB4FUN_1() {
    jump(LEVEL6_FRAMEMC1_SUB4, "a1");
    // Flag 41 alone decides the frame: 0 gives the empty socket at a1, 1 gives a2, where the prize
    // is hidden if it has been taken.
    hideTaken(picture(LEVEL6_FRAMEMC1_SUB4, 4, flag(41) == 1 ? "a2" : "a1"), "obj4_0");
}
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC1_SUB4, 4, LEVEL6_FRAMEMC1_SUB4_M4,
                {{"a1", &LEVEL6_FRAMEMC1_SUB4FUN_2_1}, {"a2", &LEVEL6_FRAMEMC1_SUB4FUN_2_2}, {"a3", &LEVEL6_FRAMEMC1_SUB4FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_1() {
    // The same flag 41 that a2 sets skips the drop target here, so a filled socket opens at a3.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB4_M4, 41, "a3")) return;
    jump(LEVEL6_FRAMEMC1_SUB4_M4, "a1");
    dropTarget(10, LEVEL6_FRAMEMC1_SUB4_M4);
}
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_2() {
    playThenSet(41);
}
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_3() {
    jump(LEVEL6_FRAMEMC1_SUB4_M4, "a3");
    // Unlike m2, this frame has no giveBack: item 10 is not handed back here.
    release();
    offer(LEVEL6_FRAMEMC1_SUB4_M4, "obj4_0");
}

// ---- m5: the cupboard, opened by a tap (13), shows m8's code (14) ----

void Level6::LEVEL6_FRAMEMC1_SUB5FUN_1() {
    jump(LEVEL6_FRAMEMC1_SUB5, "a1");
    picture(LEVEL6_FRAMEMC1_SUB5, 5, flag(13) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC1_SUB5, 5, LEVEL6_FRAMEMC1_SUB5_M5,
                {{"a1", &LEVEL6_FRAMEMC1_SUB5FUN_2_1}, {"a2", &LEVEL6_FRAMEMC1_SUB5FUN_2_2}});
}
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2_1() {
    // This check reads 13, the tap's flag, and not 14, which only records that the code has been
    // seen.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB5_M5, 13, "a2")) return;
    jump(LEVEL6_FRAMEMC1_SUB5_M5, "a1");
    armTap(LEVEL6_FRAMEMC1_SUB5_M5, "ClickMc", &LEVEL6_FRAMEMC1_SUB5_M5_Clickfun);
}
void Level6::LEVEL6_FRAMEMC1_SUB5_M5_Clickfun(Event& e) {
    // The flag is what keeps the cupboard open: the room picture and a1 both read it on the next
    // visit.
    setFlag(13);
    unhook(e.currentTarget, &LEVEL6_FRAMEMC1_SUB5_M5_Clickfun);
    jump(LEVEL6_FRAMEMC1_SUB5_M5, "a2");
}
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2_2() {
    // Flag 14 is the clue flag in m8's entry, so showing this frame is what links the cupboard to
    // the gate's keypad. It is set again on each showing, which changes nothing.
    setFlag(14);
    jump(LEVEL6_FRAMEMC1_SUB5_M5, "a2");
}

// ---- m6: the card slot (item 3, flag 3, guard 5), then the lever (6); gives item 5 ----

void Level6::LEVEL6_FRAMEMC1_SUB6FUN_1() {
    jump(LEVEL6_FRAMEMC1_SUB6, "a1");
    // Flag 6 has to be tested first because flag 3 stays set after the lever is pulled. With both
    // at 1 the picture is a3; with only flag 3 it is a2. The other order would stop at a2 for
    // good.
    hideTaken(picture(LEVEL6_FRAMEMC1_SUB6, 6, flag(6) == 1 ? "a3" : flag(3) == 1 ? "a2" : "a1"), "obj5_0");
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC1_SUB6, 6, LEVEL6_FRAMEMC1_SUB6_M6,
                {{"a1", &LEVEL6_FRAMEMC1_SUB6FUN_2_1}, {"a2", &LEVEL6_FRAMEMC1_SUB6FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC1_SUB6FUN_2_3}, {"a4", &LEVEL6_FRAMEMC1_SUB6FUN_2_4},
                 {"a5", &LEVEL6_FRAMEMC1_SUB6FUN_2_5}});
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_1() {
    // This goes to a3 even when the lever has been pulled too; a3 then makes its own check of flag
    // 6 and passes on to a5.
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB6_M6, 3, "a3")) return;
    jump(LEVEL6_FRAMEMC1_SUB6_M6, "a1");
    dropTarget(3, LEVEL6_FRAMEMC1_SUB6_M6);
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_2() {
    playThenSet(3);
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_3() {
    // Both calls stand above the early return, so they run whether or not the lever has been
    // pulled. Input has to be live before the lever can take its tap.
    release();
    // Flags 3 and 4 are the two uses of item 3, this slot and the box at m9; guard 5 belongs to
    // this slot.
    giveBack(3, 3, 4, 5);
    if (jumpIfSet(LEVEL6_FRAMEMC1_SUB6_M6, 6, "a5")) return;
    jump(LEVEL6_FRAMEMC1_SUB6_M6, "a3");
    armTap(LEVEL6_FRAMEMC1_SUB6_M6, "ClickMc", &LEVEL6_FRAMEMC1_SUB6_M6_Clickfun);
}
void Level6::LEVEL6_FRAMEMC1_SUB6_M6_Clickfun(Event& e) {
    // The flag is set before the lever moves, so the pull counts even if the movement is never
    // seen to its end.
    setFlag(6);
    unhook(e.currentTarget, &LEVEL6_FRAMEMC1_SUB6_M6_Clickfun);
    // The clip is called directly, so it is checked for null first. gotoAndPlay lets the lever's
    // movement run on from a4 towards a5.
    if (LEVEL6_FRAMEMC1_SUB6_M6) LEVEL6_FRAMEMC1_SUB6_M6->gotoAndPlay("a4");
}
// No second pull or other tap should land while the lever moves; a5 releases input.
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_4() { freeze(); }
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_5() {
    jump(LEVEL6_FRAMEMC1_SUB6_M6, "a5");
    release();
    // The prize is item 5 although the hotspot is 6. It is the item that m1's code entry names as
    // leaving.
    offer(LEVEL6_FRAMEMC1_SUB6_M6, "obj5_0");
}

// ---- m7: the poster with m3's counts (flag 1) ----

void Level6::LEVEL6_FRAMEMC1_SUB7FUN_1() { jump(LEVEL6_FRAMEMC1_SUB7, "a1"); }
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_2() {
    // The poster has a single frame, with nothing to solve and so no flag to check first.
    zoomCloseup(LEVEL6_FRAMEMC1_SUB7, 7, LEVEL6_FRAMEMC1_SUB7_M7, {{"a1", &LEVEL6_FRAMEMC1_SUB7FUN_2_1}});
}
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_2_1() {
    // Flag 1 is the clue flag in m3's code entry, so the poster has to set it for those dials to
    // count as explained.
    setFlag(1);
    jump(LEVEL6_FRAMEMC1_SUB7_M7, "a1");
}

// ---------------------------------------------------------------- view 2

void Level6::LEVEL6_M8Fun() { hookHotspot(LevelMC6, 2, 8, LEVEL6_FRAMEMC2_SUB8, &LEVEL6_FRAMEMC2_SUB8FUN_1, &LEVEL6_FRAMEMC2_SUB8FUN_2); }
void Level6::LEVEL6_M9Fun() { hookHotspot(LevelMC6, 2, 9, LEVEL6_FRAMEMC2_SUB9, &LEVEL6_FRAMEMC2_SUB9FUN_1, &LEVEL6_FRAMEMC2_SUB9FUN_2); }

// ---- m8: the gate's keypad (clue 14, solved 15); the gate then opens in the view ----

void Level6::LEVEL6_FRAMEMC2_SUB8FUN_1() { jump(LEVEL6_FRAMEMC2_SUB8, "a1"); }
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC2_SUB8, 8, LEVEL6_FRAMEMC2_SUB8_M8,
                {{"a1", &LEVEL6_FRAMEMC2_SUB8FUN_2_1}, {"a2", &LEVEL6_FRAMEMC2_SUB8FUN_2_2}, {"a3", &LEVEL6_FRAMEMC2_SUB8FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2_1() {
    // An opened gate goes to a3, which also decides whether the view must still be shown.
    if (jumpIfSet(LEVEL6_FRAMEMC2_SUB8_M8, 15, "a3")) return;
    jump(LEVEL6_FRAMEMC2_SUB8_M8, "a1");
    LEVEL6_FRAMEMC2_SUB8_M8_startfun();
}
// Unlike m1, no later frame here calls release; a3 goes on to the zoom out instead.
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2_2() { freeze(); }
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2_3() {
    // Input stays frozen until the gate has opened.
    jump(LEVEL6_FRAMEMC2_SUB8_M8, "a3");
    // Flag 16 is separate from the solved flag 15: one says the code was entered, the other keeps
    // the zoom out from being repeated.
    zoomOutUnless(16);
}

// ---- m9: the laser's control box: item 3 (flag 4, guard 9), then item 1 (flag 10) ----

void Level6::LEVEL6_FRAMEMC2_SUB9FUN_1() {
    jump(LEVEL6_FRAMEMC2_SUB9, "a1");
    // Only the first item changes the picture: flag 4 moves it to a2, and flag 10 has no frame of
    // its own here.
    picture(LEVEL6_FRAMEMC2_SUB9, 9, flag(4) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC2_SUB9, 9, LEVEL6_FRAMEMC2_SUB9_M9,
                {{"a1", &LEVEL6_FRAMEMC2_SUB9FUN_2_1}, {"a2", &LEVEL6_FRAMEMC2_SUB9FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC2_SUB9FUN_2_3}, {"a4", &LEVEL6_FRAMEMC2_SUB9FUN_2_4},
                 {"a5", &LEVEL6_FRAMEMC2_SUB9FUN_2_5}});
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_1() {
    // The box is filled in two stages, and this check covers only the first. With flags 4 and 10
    // both set, the path is a1, a3, a5.
    if (jumpIfSet(LEVEL6_FRAMEMC2_SUB9_M9, 4, "a3")) return;
    jump(LEVEL6_FRAMEMC2_SUB9_M9, "a1");
    dropTarget(3, LEVEL6_FRAMEMC2_SUB9_M9);
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_2() {
    playThenSet(4);
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_3() {
    release();
    // The same flags 3 and 4 as at m6, but with guard 9, so each place keeps its own record. It
    // comes before the check of flag 10, whose early return would otherwise skip it.
    giveBack(3, 3, 4, 9);
    if (jumpIfSet(LEVEL6_FRAMEMC2_SUB9_M9, 10, "a5")) return;
    jump(LEVEL6_FRAMEMC2_SUB9_M9, "a3");
    // The second item has a drop target of its own, hitMc1, where the first at a1 uses the default
    // one.
    dropTarget(1, LEVEL6_FRAMEMC2_SUB9_M9, "hitMc1");
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_4() {
    // Flag 10 is the second stage's flag; a3 reads it to skip this drop on later visits.
    playThenSet(10);
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_5() {
    // Input is released before the zoom out, where m8 leaves it frozen. Flag 11 decides whether
    // the zoom out is still due.
    release();
    jump(LEVEL6_FRAMEMC2_SUB9_M9, "a5");
    zoomOutUnless(11);
}
