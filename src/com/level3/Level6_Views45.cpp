// Level 3, views 4 and 5 (the engine room and the vault): hotspots m16 to m25, the frame dials of
// m11, m14 and m24, and the knob of m19.
#include <string>

#include "Globe/Globe6.h"             // the level's flags
#include "com/level3/Level6.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/room/MainClass.h"       // ZoomResetFun

using display::ClipPtr;
using namespace puzzles::steps;

// ---------------------------------------------------------------- frame dials and the knob

const puzzles::DialLock& Level6::dials(int hotspot) {
    // These objects are built on the first call and live until the program ends, so the references
    // handed out stay valid. They hold the addresses of the close-up and answer fields, not their
    // contents, so a close-up handle that changes later is seen through the same lock. Unlike the
    // other two, m11 names no removeItem.
    static const puzzles::DialLock m11{.closeup = &LEVEL6_FRAMEMC3_SUB11_M11, .dials = 4, .wrap = 5,
                                       .answer = &LEVEL6_FRAMEMC3_SUB11_M11_FINARRAY, .gateFlag = 36,
                                       .changefun = &LEVEL6_FRAMEMC3_SUB11_M11_Numberfun, .prefix = "d"};
    static const puzzles::DialLock m14{.closeup = &LEVEL6_FRAMEMC3_SUB14_M14, .dials = 4, .wrap = 11,
                                       .answer = &LEVEL6_FRAMEMC3_SUB14_M14_FINARRAY, .gateFlag = 28,
                                       .changefun = &LEVEL6_FRAMEMC3_SUB14_M14_Numberfun, .removeItem = 2,
                                       .prefix = "d"};
    static const puzzles::DialLock m24{.closeup = &LEVEL6_FRAMEMC5_SUB24_M24, .dials = 4, .wrap = 8,
                                       .answer = &LEVEL6_FRAMEMC5_SUB24_M24_FINARRAY, .gateFlag = 50,
                                       .changefun = &LEVEL6_FRAMEMC5_SUB24_M24_Numberfun, .removeItem = 17,
                                       .prefix = "d"};
    // The default branch answers for 24 and for every other number too, so a further lock needs
    // its own case or it would work on m24's dials without a warning.
    switch (hotspot) {
        case 11: return m11;
        case 14: return m14;
        default: return m24;
    }
}

// A dial that opens its lock records the lock solved.
void Level6::LEVEL6_FRAMEMC3_SUB11_M11_Numberfun(Event& e) {
    if (puzzles::dialTap(dials(11), e)) setFlag(37);
}
void Level6::LEVEL6_FRAMEMC3_SUB14_M14_Numberfun(Event& e) {
    if (puzzles::dialTap(dials(14), e)) setFlag(29);
}
void Level6::LEVEL6_FRAMEMC5_SUB24_M24_Numberfun(Event& e) {
    if (puzzles::dialTap(dials(24), e)) setFlag(51);
}

// Arming, taps and the end of a turn go through this one object and so share the clip and count
// fields whose addresses it holds. Taking the addresses of the two handlers does not call them, so
// their calls back to knob() do not loop.
const puzzles::Knob& Level6::knob() {
    // The lamps light at -90, 0, 120 and -30 degrees in turn, the first once the gear is in (39).
    static const puzzles::Knob k{&LEVEL6_FRAMEMC4_SUB19_M19, "a1", &LEVEL6_FRAMEMC4_SUB19_M19_clip,
                                 &LEVEL6_FRAMEMC4_SUB19_M19_count, &Globe6::HitProcessArr,
                                 {{-90, 0, 39, "d1"}, {0, 1, 0, "d2"}, {120, 2, 0, "d3"}, {-30, 3, 0, "d4"}},
                                 40, "a3", &LEVEL6_FRAMEMC4_SUB19_M19_mcclick, &endFun};
    return k;
}

void Level6::LEVEL6_FRAMEMC4_SUB19_M19_mcclick(Event& e) { puzzles::tap(knob(), e); }
void Level6::endFun(display::DisplayObject& k) { puzzles::turned(knob(), k); }

// ---------------------------------------------------------------- view 4

void Level6::LEVEL6_M16Fun() { hookHotspot(LevelMC6, 4, 16, LEVEL6_FRAMEMC4_SUB16, &LEVEL6_FRAMEMC4_SUB16FUN_1, &LEVEL6_FRAMEMC4_SUB16FUN_2); }
// The first handler sets the picture in the room, the second opens the close-up. The number must
// be the one those handlers give to picture and zoomCloseup, here 17.
void Level6::LEVEL6_M17Fun() { hookHotspot(LevelMC6, 4, 17, LEVEL6_FRAMEMC4_SUB17, &LEVEL6_FRAMEMC4_SUB17FUN_1, &LEVEL6_FRAMEMC4_SUB17FUN_2); }
void Level6::LEVEL6_M18Fun() { hookHotspot(LevelMC6, 4, 18, LEVEL6_FRAMEMC4_SUB18, &LEVEL6_FRAMEMC4_SUB18FUN_1, &LEVEL6_FRAMEMC4_SUB18FUN_2); }
void Level6::LEVEL6_M19Fun() { hookHotspot(LevelMC6, 4, 19, LEVEL6_FRAMEMC4_SUB19, &LEVEL6_FRAMEMC4_SUB19FUN_1, &LEVEL6_FRAMEMC4_SUB19FUN_2); }
void Level6::LEVEL6_M20Fun() { hookHotspot(LevelMC6, 4, 20, LEVEL6_FRAMEMC4_SUB20, &LEVEL6_FRAMEMC4_SUB20FUN_1, &LEVEL6_FRAMEMC4_SUB20FUN_2); }

// ---- m16: the coin machine (item 9, flag 53); gives item 18 ----

void Level6::LEVEL6_FRAMEMC4_SUB16FUN_1() {
    jump(LEVEL6_FRAMEMC4_SUB16, "a1");
    // Flag 53 chooses the room picture: 1 gives "a2", any other value "a1". The chosen picture
    // goes on to hideTaken with the name of item 18's pick-up, so that an item already collected
    // does not show in the room again.
    hideTaken(picture(LEVEL6_FRAMEMC4_SUB16, 16, flag(53) == 1 ? "a2" : "a1"), "obj18_0");
}
void Level6::LEVEL6_FRAMEMC4_SUB16FUN_2() {
    // The close-up runs through its labels: "a1" waits for item 9, "a2" is the opening being
    // played, "a3" is the open state. m17, m18, m20, m22 and m23 follow the same path, each with
    // its own item and flag.
    zoomCloseup(LEVEL6_FRAMEMC4_SUB16, 16, LEVEL6_FRAMEMC4_SUB16_M16,
                {{"a1", &LEVEL6_FRAMEMC4_SUB16FUN_2_1}, {"a2", &LEVEL6_FRAMEMC4_SUB16FUN_2_2}, {"a3", &LEVEL6_FRAMEMC4_SUB16FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB16FUN_2_1() {
    // On a later visit flag 53 sends the close-up straight to "a3". The return matters: without it
    // the next lines would go back to "a1" and ask for item 9 again.
    if (jumpIfSet(LEVEL6_FRAMEMC4_SUB16_M16, 53, "a3")) return;
    jump(LEVEL6_FRAMEMC4_SUB16_M16, "a1");
    dropTarget(9, LEVEL6_FRAMEMC4_SUB16_M16);
}
void Level6::LEVEL6_FRAMEMC4_SUB16FUN_2_2() {
    playThenSet(53);
}
void Level6::LEVEL6_FRAMEMC4_SUB16FUN_2_3() {
    jump(LEVEL6_FRAMEMC4_SUB16_M16, "a3");
    // This state is reached by playing on from "a2" or by the jump from "a1", so release() also
    // runs when no opening was played just before.
    release();
    offer(LEVEL6_FRAMEMC4_SUB16_M16, "obj18_0");
}

// ---- m17: the marble run (item 4, flag 42); the second door then opens in the view ----

void Level6::LEVEL6_FRAMEMC4_SUB17FUN_1() {
    jump(LEVEL6_FRAMEMC4_SUB17, "a1");
    picture(LEVEL6_FRAMEMC4_SUB17, 17, flag(42) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC4_SUB17FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC4_SUB17, 17, LEVEL6_FRAMEMC4_SUB17_M17,
                {{"a1", &LEVEL6_FRAMEMC4_SUB17FUN_2_1}, {"a2", &LEVEL6_FRAMEMC4_SUB17FUN_2_2}, {"a3", &LEVEL6_FRAMEMC4_SUB17FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB17FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC4_SUB17_M17, 42, "a3")) return;
    jump(LEVEL6_FRAMEMC4_SUB17_M17, "a1");
    dropTarget(4, LEVEL6_FRAMEMC4_SUB17_M17);
}
void Level6::LEVEL6_FRAMEMC4_SUB17FUN_2_2() {
    playThenSet(42);
}
void Level6::LEVEL6_FRAMEMC4_SUB17FUN_2_3() {
    release();
    jump(LEVEL6_FRAMEMC4_SUB17_M17, "a3");
    // A second flag is needed here: 42 is set on both ways into this state, so it cannot tell the
    // first arrival from a later look. The "a3" handler of m21 writes such a check out in full.
    zoomOutUnless(43);
}

// ---- m18: the screwed panel (item 11, flag 35); behind it, m11's shapes (36) ----

void Level6::LEVEL6_FRAMEMC4_SUB18FUN_1() {
    jump(LEVEL6_FRAMEMC4_SUB18, "a1");
    picture(LEVEL6_FRAMEMC4_SUB18, 18, flag(35) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC4_SUB18FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC4_SUB18, 18, LEVEL6_FRAMEMC4_SUB18_M18,
                {{"a1", &LEVEL6_FRAMEMC4_SUB18FUN_2_1}, {"a2", &LEVEL6_FRAMEMC4_SUB18FUN_2_2}, {"a3", &LEVEL6_FRAMEMC4_SUB18FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB18FUN_2_1() {
    // This test also ends the first opening: the timeline runs from "a3" round to "a1", finds 35
    // set and is sent back to "a3".
    if (jumpIfSet(LEVEL6_FRAMEMC4_SUB18_M18, 35, "a3")) return;
    jump(LEVEL6_FRAMEMC4_SUB18_M18, "a1");
    dropTarget(11, LEVEL6_FRAMEMC4_SUB18_M18);
}
void Level6::LEVEL6_FRAMEMC4_SUB18FUN_2_2() {
    playThenSet(35);
}
// "a3" is the close-up's last frame: played into after the drop, it wraps to "a1", which comes
// back here and stops.
void Level6::LEVEL6_FRAMEMC4_SUB18FUN_2_3() {
    release();
    // Flag 36 is the gateFlag of m11's dial lock, so opening this panel is the step before that
    // lock. The handler runs twice during the first opening, so whatever is added here must bear
    // being repeated.
    setFlag(36);
}

// ---- m19: the knob safe, nested (needs 39, solved 40); gives item 10 ----

void Level6::LEVEL6_FRAMEMC4_SUB19FUN_1() {
    jump(LEVEL6_FRAMEMC4_SUB19, "a1");
    hideTaken(picture(LEVEL6_FRAMEMC4_SUB19, 19, flag(40) == 1 ? "a2" : "a1"), "obj10_0");
}
void Level6::LEVEL6_FRAMEMC4_SUB19FUN_2() {
    // There are four labels because the knob has a nested close-up: "a1" shows the safe and waits
    // for a tap, "a2" holds the knob, "a3" closes the nested close-up and "a4" is the open safe
    // with item 10.
    zoomCloseup(LEVEL6_FRAMEMC4_SUB19, 19, LEVEL6_FRAMEMC4_SUB19_M19,
                {{"a1", &LEVEL6_FRAMEMC4_SUB19FUN_2_1}, {"a2", &LEVEL6_FRAMEMC4_SUB19FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC4_SUB19FUN_2_3}, {"a4", &LEVEL6_FRAMEMC4_SUB19FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC4_SUB19FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC4_SUB19_M19, 40, "a4")) return;
    jump(LEVEL6_FRAMEMC4_SUB19_M19, "a1");
    armTap(LEVEL6_FRAMEMC4_SUB19_M19, "ClickMc", &LEVEL6_FRAMEMC4_SUB19_M19_Clickfun);
}
void Level6::LEVEL6_FRAMEMC4_SUB19_M19_Clickfun(Event& e) { puzzles::openNested(e, &LEVEL6_FRAMEMC4_SUB19_M19_Clickfun); }
void Level6::LEVEL6_FRAMEMC4_SUB19FUN_2_2() {
    // Flag 40 is tested here as well as in "a1", because the solved state must win over arming:
    // otherwise coming to "a2" again would put a solved knob back in play.
    if (jumpIfSet(LEVEL6_FRAMEMC4_SUB19_M19, 40, "a4")) return;
    jump(LEVEL6_FRAMEMC4_SUB19_M19, "a2");
    puzzles::arm(knob());
}
void Level6::LEVEL6_FRAMEMC4_SUB19FUN_2_3() { closeNested(); }
void Level6::LEVEL6_FRAMEMC4_SUB19FUN_2_4() {
    jump(LEVEL6_FRAMEMC4_SUB19_M19, "a4");
    // After the knob is solved the way here leads through "a3"; on later visits "a1" jumps here
    // directly and "a3" is skipped.
    release();
    offer(LEVEL6_FRAMEMC4_SUB19_M19, "obj10_0");
}

// ---- m20: the gear train (item 7, flag 38); its plate shows the knob's turns (39) ----

void Level6::LEVEL6_FRAMEMC4_SUB20FUN_1() {
    jump(LEVEL6_FRAMEMC4_SUB20, "a1");
    picture(LEVEL6_FRAMEMC4_SUB20, 20, flag(38) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC4_SUB20FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC4_SUB20, 20, LEVEL6_FRAMEMC4_SUB20_M20,
                {{"a1", &LEVEL6_FRAMEMC4_SUB20FUN_2_1}, {"a2", &LEVEL6_FRAMEMC4_SUB20FUN_2_2}, {"a3", &LEVEL6_FRAMEMC4_SUB20FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB20FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC4_SUB20_M20, 38, "a3")) return;
    jump(LEVEL6_FRAMEMC4_SUB20_M20, "a1");
    dropTarget(7, LEVEL6_FRAMEMC4_SUB20_M20);
}
void Level6::LEVEL6_FRAMEMC4_SUB20FUN_2_2() {
    playThenSet(38);
}
// As m18's "a3": the last frame, reached again through "a1".
void Level6::LEVEL6_FRAMEMC4_SUB20FUN_2_3() {
    release();
    // 39 stands in the first step of m19's knob (-90 degrees, lamp "d1"), while the other three
    // steps have 0 in that place. So the gear train has to be finished before the knob's sequence
    // can begin.
    setFlag(39);
}

// ---------------------------------------------------------------- view 5

void Level6::LEVEL6_M21Fun() { hookHotspot(LevelMC6, 5, 21, LEVEL6_FRAMEMC5_SUB21, &LEVEL6_FRAMEMC5_SUB21FUN_1, &LEVEL6_FRAMEMC5_SUB21FUN_2); }
void Level6::LEVEL6_M22Fun() { hookHotspot(LevelMC6, 5, 22, LEVEL6_FRAMEMC5_SUB22, &LEVEL6_FRAMEMC5_SUB22FUN_1, &LEVEL6_FRAMEMC5_SUB22FUN_2); }
void Level6::LEVEL6_M23Fun() { hookHotspot(LevelMC6, 5, 23, LEVEL6_FRAMEMC5_SUB23, &LEVEL6_FRAMEMC5_SUB23FUN_1, &LEVEL6_FRAMEMC5_SUB23FUN_2); }
void Level6::LEVEL6_M24Fun() { hookHotspot(LevelMC6, 5, 24, LEVEL6_FRAMEMC5_SUB24, &LEVEL6_FRAMEMC5_SUB24FUN_1, &LEVEL6_FRAMEMC5_SUB24FUN_2); }
void Level6::LEVEL6_M25Fun() { hookHotspot(LevelMC6, 5, 25, LEVEL6_FRAMEMC5_SUB25, &LEVEL6_FRAMEMC5_SUB25FUN_1, &LEVEL6_FRAMEMC5_SUB25FUN_2); }

// ---- m21: the lever, pulled by a tap (45); it unlocks the hatch m25 (46) ----

void Level6::LEVEL6_FRAMEMC5_SUB21FUN_1() {
    jump(LEVEL6_FRAMEMC5_SUB21, "a1");
    picture(LEVEL6_FRAMEMC5_SUB21, 21, flag(45) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC5_SUB21FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC5_SUB21, 21, LEVEL6_FRAMEMC5_SUB21_M21,
                {{"a1", &LEVEL6_FRAMEMC5_SUB21FUN_2_1}, {"a2", &LEVEL6_FRAMEMC5_SUB21FUN_2_2}, {"a3", &LEVEL6_FRAMEMC5_SUB21FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB21FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC5_SUB21_M21, 45, "a3")) return;
    jump(LEVEL6_FRAMEMC5_SUB21_M21, "a1");
    armTap(LEVEL6_FRAMEMC5_SUB21_M21, "ClickMc", &LEVEL6_FRAMEMC5_SUB21_M21_Clickfun);
}
void Level6::LEVEL6_FRAMEMC5_SUB21_M21_Clickfun(Event& e) {
    // The flag is set at the tap and not after the movement. If the close-up is left while "a2"
    // plays, the next visit finds 45 set, goes to "a3" and still unlocks the hatch there.
    setFlag(45);
    // Taking the handler off keeps a second tap from starting "a2" again while the lever is still
    // moving.
    unhook(e.currentTarget, &LEVEL6_FRAMEMC5_SUB21_M21_Clickfun);
    if (LEVEL6_FRAMEMC5_SUB21_M21) LEVEL6_FRAMEMC5_SUB21_M21->gotoAndPlay("a2");
}
void Level6::LEVEL6_FRAMEMC5_SUB21FUN_2_2() { freeze(); }
void Level6::LEVEL6_FRAMEMC5_SUB21FUN_2_3() {
    release();
    jump(LEVEL6_FRAMEMC5_SUB21_M21, "a3");
    // With 46 set this is a later look, and the close-up stays open. On the first arrival the flag
    // is stored and the zoom is reset; without this test the close-up would shut itself each time
    // it was opened.
    if (flag(46) == 1) return;
    setFlag(46);
    MainClass::ZoomResetFun();
}

// ---- m22: the statue (item 12, flag 48); gives item 13 ----

void Level6::LEVEL6_FRAMEMC5_SUB22FUN_1() {
    jump(LEVEL6_FRAMEMC5_SUB22, "a1");
    hideTaken(picture(LEVEL6_FRAMEMC5_SUB22, 22, flag(48) == 1 ? "a2" : "a1"), "obj13_0");
}
void Level6::LEVEL6_FRAMEMC5_SUB22FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC5_SUB22, 22, LEVEL6_FRAMEMC5_SUB22_M22,
                {{"a1", &LEVEL6_FRAMEMC5_SUB22FUN_2_1}, {"a2", &LEVEL6_FRAMEMC5_SUB22FUN_2_2}, {"a3", &LEVEL6_FRAMEMC5_SUB22FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB22FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC5_SUB22_M22, 48, "a3")) return;
    jump(LEVEL6_FRAMEMC5_SUB22_M22, "a1");
    // Item 12 comes from the hatch m25, which in turn waits for the lever m21. So the order in
    // this view is lever, hatch, statue, and the statue then gives item 13.
    dropTarget(12, LEVEL6_FRAMEMC5_SUB22_M22);
}
void Level6::LEVEL6_FRAMEMC5_SUB22FUN_2_2() {
    playThenSet(48);
}
void Level6::LEVEL6_FRAMEMC5_SUB22FUN_2_3() {
    jump(LEVEL6_FRAMEMC5_SUB22_M22, "a3");
    release();
    offer(LEVEL6_FRAMEMC5_SUB22_M22, "obj13_0");
}

// ---- m23: the exit door's keyhole (item 18, flag 54); the door then opens in the view ----

void Level6::LEVEL6_FRAMEMC5_SUB23FUN_1() {
    jump(LEVEL6_FRAMEMC5_SUB23, "a1");
    picture(LEVEL6_FRAMEMC5_SUB23, 23, flag(54) == 1 ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC5_SUB23FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC5_SUB23, 23, LEVEL6_FRAMEMC5_SUB23_M23,
                {{"a1", &LEVEL6_FRAMEMC5_SUB23FUN_2_1}, {"a2", &LEVEL6_FRAMEMC5_SUB23FUN_2_2}, {"a3", &LEVEL6_FRAMEMC5_SUB23FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB23FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC5_SUB23_M23, 54, "a3")) return;
    jump(LEVEL6_FRAMEMC5_SUB23_M23, "a1");
    // Item 18 is what the coin machine m16 in view 4 gives, so item 9 has to be spent there before
    // this door can be opened.
    dropTarget(18, LEVEL6_FRAMEMC5_SUB23_M23);
}
void Level6::LEVEL6_FRAMEMC5_SUB23FUN_2_2() {
    playThenSet(54);
}
void Level6::LEVEL6_FRAMEMC5_SUB23FUN_2_3() {
    release();
    jump(LEVEL6_FRAMEMC5_SUB23_M23, "a3");
    zoomOutUnless(55);
}

// ---- m24: the letter lock, nested frame dials (clue 50, solved 51, item 17 leaves); item 14 ----

void Level6::LEVEL6_FRAMEMC5_SUB24FUN_1() {
    jump(LEVEL6_FRAMEMC5_SUB24, "a1");
    hideTaken(picture(LEVEL6_FRAMEMC5_SUB24, 24, flag(51) == 1 ? "a2" : "a1"), "obj14_0");
}
void Level6::LEVEL6_FRAMEMC5_SUB24FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC5_SUB24, 24, LEVEL6_FRAMEMC5_SUB24_M24,
                {{"a1", &LEVEL6_FRAMEMC5_SUB24FUN_2_1}, {"a2", &LEVEL6_FRAMEMC5_SUB24FUN_2_2},
                 {"a3", &LEVEL6_FRAMEMC5_SUB24FUN_2_3}, {"a4", &LEVEL6_FRAMEMC5_SUB24FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC5_SUB24FUN_2_1() {
    if (jumpIfSet(LEVEL6_FRAMEMC5_SUB24_M24, 51, "a4")) return;
    jump(LEVEL6_FRAMEMC5_SUB24_M24, "a1");
    armTap(LEVEL6_FRAMEMC5_SUB24_M24, "ClickMc", &LEVEL6_FRAMEMC5_SUB24_M24_Clickfun);
}
void Level6::LEVEL6_FRAMEMC5_SUB24_M24_Clickfun(Event& e) { puzzles::openNested(e, &LEVEL6_FRAMEMC5_SUB24_M24_Clickfun); }
void Level6::LEVEL6_FRAMEMC5_SUB24FUN_2_2() {
    if (jumpIfSet(LEVEL6_FRAMEMC5_SUB24_M24, 51, "a4")) return;
    jump(LEVEL6_FRAMEMC5_SUB24_M24, "a2");
    // dials(24) is the same object that the Numberfun handler uses, so the dials armed here are
    // the ones whose solving sets flag 51.
    puzzles::armDials(dials(24));
}
void Level6::LEVEL6_FRAMEMC5_SUB24FUN_2_3() { closeNested(); }
void Level6::LEVEL6_FRAMEMC5_SUB24FUN_2_4() {
    jump(LEVEL6_FRAMEMC5_SUB24_M24, "a4");
    release();
    offer(LEVEL6_FRAMEMC5_SUB24_M24, "obj14_0");
}

// ---- m25: the floor hatch, open once the lever is pulled (46); it gives item 12 (47) ----

void Level6::LEVEL6_FRAMEMC5_SUB25FUN_1() {
    jump(LEVEL6_FRAMEMC5_SUB25, "a1");
    // The picture follows 47, not 46: after the lever is pulled the room still shows "a1" until
    // the hatch has been looked at and has opened.
    hideTaken(picture(LEVEL6_FRAMEMC5_SUB25, 25, flag(47) == 1 ? "a2" : "a1"), "obj12_0");
}
void Level6::LEVEL6_FRAMEMC5_SUB25FUN_2() {
    zoomCloseup(LEVEL6_FRAMEMC5_SUB25, 25, LEVEL6_FRAMEMC5_SUB25_M25,
                {{"a1", &LEVEL6_FRAMEMC5_SUB25FUN_2_1}, {"a2", &LEVEL6_FRAMEMC5_SUB25FUN_2_2}, {"a3", &LEVEL6_FRAMEMC5_SUB25FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB25FUN_2_1() {
    // The copy is a share in the clip, so it stays alive to the end of the handler even if the
    // field changes on the way.
    ClipPtr c = LEVEL6_FRAMEMC5_SUB25_M25;
    if (jumpIfSet(c, 47, "a3")) return;
    jump(c, "a1");
    // With 46 and 47 both unset the hatch stays shut on "a1", and neither a drop nor a tap is
    // armed, so nothing here opens it. With 46 set it plays "a2" by itself, whose handler sets 47.
    // With 47 set the jump above has already gone to "a3".
    if (c && flag(46) == 1) c->gotoAndPlay("a2");
}
void Level6::LEVEL6_FRAMEMC5_SUB25FUN_2_2() {
    playThenSet(47);
}
void Level6::LEVEL6_FRAMEMC5_SUB25FUN_2_3() {
    jump(LEVEL6_FRAMEMC5_SUB25_M25, "a3");
    release();
    offer(LEVEL6_FRAMEMC5_SUB25_M25, "obj12_0");
}
