// Level 3, view 3 (the workshop): hotspots m10 to m15: the safe's keypad, the shape lock, the
// door's lock, the candle that moves the slider, the number lock behind it, the bell stand.
#include <string>

#include "com/level3/Level6.h"
#include "com/puzzles/HotspotSteps.h"

using display::ClipPtr;
using namespace puzzles::steps;

// Runs the puzzles of view 3. For each hotspot one function dresses the room and another opens the
// closeup, tying a function to each frame label. Those functions read the flags first, so a solved
// puzzle opens at its last frame; otherwise they arm a tap, a drop target or dials. Items and
// flags link the hotspots: m14 gives item 8, which leaves with m10's code, m10 gives item 16 for
// m12's lock, and m15 brings out item 6 for m13. Nested locks run from a1 to a4, and the nested
// view is closed at a3 before a4 offers the prize.
void Level6::LEVEL6_M10Fun() { hookHotspot(LevelMC6, 3, 10, LEVEL6_FRAMEMC3_SUB10, &LEVEL6_FRAMEMC3_SUB10FUN_1, &LEVEL6_FRAMEMC3_SUB10FUN_2); }
void Level6::LEVEL6_M11Fun() { hookHotspot(LevelMC6, 3, 11, LEVEL6_FRAMEMC3_SUB11, &LEVEL6_FRAMEMC3_SUB11FUN_1, &LEVEL6_FRAMEMC3_SUB11FUN_2); }
void Level6::LEVEL6_M12Fun() { hookHotspot(LevelMC6, 3, 12, LEVEL6_FRAMEMC3_SUB12, &LEVEL6_FRAMEMC3_SUB12FUN_1, &LEVEL6_FRAMEMC3_SUB12FUN_2); }
void Level6::LEVEL6_M13Fun() { hookHotspot(LevelMC6, 3, 13, LEVEL6_FRAMEMC3_SUB13, &LEVEL6_FRAMEMC3_SUB13FUN_1, &LEVEL6_FRAMEMC3_SUB13FUN_2); }
void Level6::LEVEL6_M14Fun() { hookHotspot(LevelMC6, 3, 14, LEVEL6_FRAMEMC3_SUB14, &LEVEL6_FRAMEMC3_SUB14FUN_1, &LEVEL6_FRAMEMC3_SUB14FUN_2); }
void Level6::LEVEL6_M15Fun() { hookHotspot(LevelMC6, 3, 15, LEVEL6_FRAMEMC3_SUB15, &LEVEL6_FRAMEMC3_SUB15FUN_1, &LEVEL6_FRAMEMC3_SUB15FUN_2); }

// ---- m10: the safe, nested, its keypad (clue 30, solved 31, item 8 leaves); gives item 16 ----

void Level6::LEVEL6_FRAMEMC3_SUB10FUN_1() {
    jump(LEVEL6_FRAMEMC3_SUB10, "a1");
    // The prize is item 16, not 10: item numbers don't follow hotspot numbers, and the clip name
    // must match the one offered at a4.
    hideTaken(picture(LEVEL6_FRAMEMC3_SUB10, 10, flag(31) == 1 ? "a2" : "a1"), "obj16_0");
}
void Level6::LEVEL6_FRAMEMC3_SUB10FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC3_SUB10, 10, LEVEL6_FRAMEMC3_SUB10_M10,
                {{"a1", &LEVEL6_FRAMEMC3_SUB10FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB10FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC3_SUB10FUN_2_3}, {"a4", &LEVEL6_FRAMEMC3_SUB10FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC3_SUB10FUN_2_1() {
    // Flag 31 is the solved flag in code(10), so this number and the one in that entry must change
    // together.
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB10_M10, 31, "a4")) return;
    jump(LEVEL6_FRAMEMC3_SUB10_M10, "a1");
    armTap(LEVEL6_FRAMEMC3_SUB10_M10, "ClickMc", &LEVEL6_FRAMEMC3_SUB10_M10_Clickfun);
}
void Level6::LEVEL6_FRAMEMC3_SUB10_M10_Clickfun(Event& e) { puzzles::openNested(e, &LEVEL6_FRAMEMC3_SUB10_M10_Clickfun); }
void Level6::LEVEL6_FRAMEMC3_SUB10FUN_2_2() {
    // The check is repeated because a2 is where the keypad is armed; an open safe must not take
    // the code again.
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB10_M10, 31, "a4")) return;
    jump(LEVEL6_FRAMEMC3_SUB10_M10, "a2");
    LEVEL6_FRAMEMC3_SUB10_M10_startfun();
}
// The safe opens with input live (the last press's hold has ended as the door swings).
void Level6::LEVEL6_FRAMEMC3_SUB10FUN_2_3() { closeNested(); }
void Level6::LEVEL6_FRAMEMC3_SUB10FUN_2_4() {
    jump(LEVEL6_FRAMEMC3_SUB10_M10, "a4");
    // Release runs here although a3 froze nothing, and a revisit comes straight from a1.
    release();
    offer(LEVEL6_FRAMEMC3_SUB10_M10, "obj16_0");
}

// ---- m11: the shape lock, nested frame dials (clue 36, solved 37); gives item 7 ----

void Level6::LEVEL6_FRAMEMC3_SUB11FUN_1() {
    jump(LEVEL6_FRAMEMC3_SUB11, "a1");
    hideTaken(picture(LEVEL6_FRAMEMC3_SUB11, 11, flag(37) == 1 ? "a2" : "a1"), "obj7_0");
}
void Level6::LEVEL6_FRAMEMC3_SUB11FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC3_SUB11, 11, LEVEL6_FRAMEMC3_SUB11_M11,
                {{"a1", &LEVEL6_FRAMEMC3_SUB11FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB11FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC3_SUB11FUN_2_3}, {"a4", &LEVEL6_FRAMEMC3_SUB11FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC3_SUB11FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB11_M11, 37, "a4")) return;
    jump(LEVEL6_FRAMEMC3_SUB11_M11, "a1");
    armTap(LEVEL6_FRAMEMC3_SUB11_M11, "ClickMc", &LEVEL6_FRAMEMC3_SUB11_M11_Clickfun);
}
void Level6::LEVEL6_FRAMEMC3_SUB11_M11_Clickfun(Event& e) { puzzles::openNested(e, &LEVEL6_FRAMEMC3_SUB11_M11_Clickfun); }
void Level6::LEVEL6_FRAMEMC3_SUB11FUN_2_2() {
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB11_M11, 37, "a4")) return;
    jump(LEVEL6_FRAMEMC3_SUB11_M11, "a2");
    // The dials come from dials(11), not from code(), whose default would answer 11 with the
    // safe's keypad.
    puzzles::armDials(dials(11));
}
// As at the safe, the nested view closes without a freeze, unlike m3, which freezes first.
void Level6::LEVEL6_FRAMEMC3_SUB11FUN_2_3() { closeNested(); }
void Level6::LEVEL6_FRAMEMC3_SUB11FUN_2_4() {
    jump(LEVEL6_FRAMEMC3_SUB11_M11, "a4");
    release();
    offer(LEVEL6_FRAMEMC3_SUB11_M11, "obj7_0");
}

// ---- m12: the door's lock (item 16, flag 32); the door then opens in the view ----

void Level6::LEVEL6_FRAMEMC3_SUB12FUN_1() { jump(LEVEL6_FRAMEMC3_SUB12, "a1"); }
void Level6::LEVEL6_FRAMEMC3_SUB12FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC3_SUB12, 12, LEVEL6_FRAMEMC3_SUB12_M12,
                {{"a1", &LEVEL6_FRAMEMC3_SUB12FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB12FUN_2_2}, {"a3", &LEVEL6_FRAMEMC3_SUB12FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC3_SUB12FUN_2_1() {
    // Once flag 32 is set the lock no longer asks for item 16 and goes to its open frame.
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB12_M12, 32, "a3")) return;
    jump(LEVEL6_FRAMEMC3_SUB12_M12, "a1");
    dropTarget(16, LEVEL6_FRAMEMC3_SUB12_M12);
}
void Level6::LEVEL6_FRAMEMC3_SUB12FUN_2_2() {
    playThenSet(32);
}
void Level6::LEVEL6_FRAMEMC3_SUB12FUN_2_3() {
    release();
    jump(LEVEL6_FRAMEMC3_SUB12_M12, "a3");
    // Flag 32 says the lock is open, flag 33 whether the zoom out to the door is still due. A
    // visit with 33 set stays in the closeup.
    zoomOutUnless(33);
}

// ---- m13: the candle holder (item 6, flag 23), lit by a tap (24); the slider then moves ----

void Level6::LEVEL6_FRAMEMC3_SUB13FUN_1() {
    jump(LEVEL6_FRAMEMC3_SUB13, "a1");
    // The picture follows the candle being placed, flag 23; lighting it sets flag 24, which has no
    // frame of its own here.
    picture(LEVEL6_FRAMEMC3_SUB13, 13, flag(23) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC3_SUB13FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC3_SUB13, 13, LEVEL6_FRAMEMC3_SUB13_M13,
                {{"a1", &LEVEL6_FRAMEMC3_SUB13FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB13FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC3_SUB13FUN_2_3}, {"a4", &LEVEL6_FRAMEMC3_SUB13FUN_2_4},
                 {"a5", &LEVEL6_FRAMEMC3_SUB13FUN_2_5}});
}
void Level6::LEVEL6_FRAMEMC3_SUB13FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB13_M13, 23, "a3")) return;
    jump(LEVEL6_FRAMEMC3_SUB13_M13, "a1");
    dropTarget(6, LEVEL6_FRAMEMC3_SUB13_M13);
}
void Level6::LEVEL6_FRAMEMC3_SUB13FUN_2_2() {
    playThenSet(23);
}
void Level6::LEVEL6_FRAMEMC3_SUB13FUN_2_3() {
    // Release comes before the check, as the candle has to take a tap when it is placed but not
    // yet lit. With 23 and 24 both set, the path is a1, a3, a5.
    release();
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB13_M13, 24, "a5")) return;
    jump(LEVEL6_FRAMEMC3_SUB13_M13, "a3");
    armTap(LEVEL6_FRAMEMC3_SUB13_M13, "ClickMc", &LEVEL6_FRAMEMC3_SUB13_M13_Clickfun);
}
void Level6::LEVEL6_FRAMEMC3_SUB13_M13_Clickfun(Event& e) {
    // Flag 24 is set before the flame plays, so the candle counts as lit from the tap on.
    setFlag(24);
    unhook(e.currentTarget, &LEVEL6_FRAMEMC3_SUB13_M13_Clickfun);
    if (LEVEL6_FRAMEMC3_SUB13_M13) LEVEL6_FRAMEMC3_SUB13_M13->gotoAndPlay("a4");
}
// Input stays frozen from the tap until a5 releases it.
void Level6::LEVEL6_FRAMEMC3_SUB13FUN_2_4() { freeze(); }
void Level6::LEVEL6_FRAMEMC3_SUB13FUN_2_5() {
    release();
    jump(LEVEL6_FRAMEMC3_SUB13_M13, "a5");
    // Flag 25 keeps the zoom out to the slider from being repeated on later visits.
    zoomOutUnless(25);
}

// ---- m14: the number lock behind the slider, nested frame dials (clue 28, solved 29); item 8 ----

void Level6::LEVEL6_FRAMEMC3_SUB14FUN_1() { jump(LEVEL6_FRAMEMC3_SUB14, "a1"); }
void Level6::LEVEL6_FRAMEMC3_SUB14FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC3_SUB14, 14, LEVEL6_FRAMEMC3_SUB14_M14,
                {{"a1", &LEVEL6_FRAMEMC3_SUB14FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB14FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC3_SUB14FUN_2_3}, {"a4", &LEVEL6_FRAMEMC3_SUB14FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC3_SUB14FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB14_M14, 29, "a4")) return;
    jump(LEVEL6_FRAMEMC3_SUB14_M14, "a1");
    armTap(LEVEL6_FRAMEMC3_SUB14_M14, "ClickMc", &LEVEL6_FRAMEMC3_SUB14_M14_Clickfun);
}
void Level6::LEVEL6_FRAMEMC3_SUB14_M14_Clickfun(Event& e) { puzzles::openNested(e, &LEVEL6_FRAMEMC3_SUB14_M14_Clickfun); }
void Level6::LEVEL6_FRAMEMC3_SUB14FUN_2_2() {
    // Flag 29 is checked on both a1 and a2, so solved dials are not armed again.
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB14_M14, 29, "a4")) return;
    jump(LEVEL6_FRAMEMC3_SUB14_M14, "a2");
    puzzles::armDials(dials(14));
}
void Level6::LEVEL6_FRAMEMC3_SUB14FUN_2_3() { closeNested(); }
void Level6::LEVEL6_FRAMEMC3_SUB14FUN_2_4() {
    jump(LEVEL6_FRAMEMC3_SUB14_M14, "a4");
    release();
    // Item 8 is the one that leaves when the safe's code is solved.
    offer(LEVEL6_FRAMEMC3_SUB14_M14, "obj8_0");
}

// ---- m15: the bell stand (item 15, flag 19, guard 21); the candle (item 6) shows in the room ----

void Level6::LEVEL6_FRAMEMC3_SUB15FUN_1() {
    ClipPtr h = LEVEL6_FRAMEMC3_SUB15;
    jump(h, "a1");
    // Without the bell there is no candle to arm, so the function ends after the plain picture.
    if (flag(19) == 0) {
        picture(h, 15, "a1");
        return;
    }
    ClipPtr pic = picture(h, 15, "a2");
    // Flag 22 records that the room has shown the stand with its bell, and a3 tests it. After the
    // drop, 19 is set and 22 is not, so the closeup zooms out; the room then sets 22, and the next
    // closeup stays open.
    setFlag(22);
    // The candle is armed in the room picture itself, not offered in the closeup as the prizes of
    // m10, m11 and m14 are.
    armLoose(pic, "obj6_0");
}
void Level6::LEVEL6_FRAMEMC3_SUB15FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC3_SUB15, 15, LEVEL6_FRAMEMC3_SUB15_M15,
                {{"a1", &LEVEL6_FRAMEMC3_SUB15FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB15FUN_2_2}, {"a3", &LEVEL6_FRAMEMC3_SUB15FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC3_SUB15FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC3_SUB15_M15, 19, "a3")) return;
    jump(LEVEL6_FRAMEMC3_SUB15_M15, "a1");
    dropTarget(15, LEVEL6_FRAMEMC3_SUB15_M15);
}
void Level6::LEVEL6_FRAMEMC3_SUB15FUN_2_2() {
    playThenSet(19);
}
void Level6::LEVEL6_FRAMEMC3_SUB15FUN_2_3() {
    release();
    jump(LEVEL6_FRAMEMC3_SUB15_M15, "a3");
    // The same pair of flags as at m2, 18 and 19, with this stand's own guard, 21. It is called
    // before the zoom out leaves the closeup.
    giveBack(15, 18, 19, 21);
    zoomOutUnless(22);
}
