// Level 2's 22 hotspots as data: each row says what every label of the hotspot's close-up does
// and which state its room picture shows. Also the three dial locks, m9's clue and m12's tap.
#include <string>

#include "com/level2/Level5.h"
#include "com/puzzles/DialLock.h"
#include "com/puzzles/HotspotSteps.h"

using display::ClipPtr;
using Step = Level5::Step;
using Hotspot = Level5::Hotspot;

namespace {

// ---------------------------------------------------------------- small builders

namespace steps = puzzles::steps;

// Makes the close-up's `clickmc` tappable with h (the handler lets go of it when tapped).
void armClick(const ClipPtr& closeup, display::Handler h) { steps::armTap(closeup, "clickmc", h); }

// The most common close-up: "a1" waits for the item, "a2" records it while the item goes in,
// "a3" offers the reward.
std::vector<Step> singleDrop(int item, int f, std::vector<const char*> rewards) {
    return {{.label = "a1", .skipIf = f, .skipTo = "a3", .dropItem = item},
            {.label = "a2", .set = f, .rest = false, .freeze = true},
            {.label = "a3", .release = true, .rewards = std::move(rewards)}};
}

// A single drop whose flag is set only where its animation ends (the sundial, the telescope).
std::vector<Step> dropRecordedAtEnd(int item, int f) {
    return {{.label = "a1", .skipIf = f, .skipTo = "a3", .dropItem = item},
            {.label = "a2", .rest = false, .freeze = true},
            {.label = "a3", .release = true, .setLate = f}};
}

// A close-up with things lying in it.
std::vector<Step> loose(std::vector<const char*> items) { return {{.label = "a1", .rewards = std::move(items)}}; }

// The dial-lock family: "a1" the closed lock, "a2" its dial face (nested), "a3" opening, "a4" open.
std::vector<Step> dialLock(int solved, void (*armFace)(), void (*armClickmc)(), std::vector<const char*> rewards) {
    return {{.label = "a1", .skipIf = solved, .skipTo = "a4", .extra = armClickmc},
            {.label = "a2", .skipIf = solved, .skipTo = "a4", .extra = armFace},
            {.label = "a3", .set = solved, .rest = false},
            {.label = "a4", .release = true, .rewards = std::move(rewards)}};
}

// ---------------------------------------------------------------- the three dial locks

const puzzles::DialLock& lockM3() {
    static const puzzles::DialLock l{&Level5::LEVEL5_FRAMEMC2_SUB3_M3, 4, 8, &Level5::LEVEL5_FRAMEMC2_SUB3_M3_FinArray,
                                     20, &Level5::LEVEL5_FRAMEMC2_SUB3_M3_changefun};
    return l;
}
const puzzles::DialLock& lockM8() {
    static const puzzles::DialLock l{&Level5::LEVEL5_FRAMEMC3_SUB8_M8, 4, 11, &Level5::LEVEL5_FRAMEMC3_SUB8_M8_FinArray,
                                     25, &Level5::LEVEL5_FRAMEMC3_SUB8_M8_changefun};
    return l;
}
const puzzles::DialLock& lockM20() {
    static const puzzles::DialLock l{&Level5::LEVEL5_FRAMEMC6_SUB20_M20, 4, 11,
                                     &Level5::LEVEL5_FRAMEMC6_SUB20_M20_FinArray, 15,
                                     &Level5::LEVEL5_FRAMEMC6_SUB20_M20_changefun};
    return l;
}

void m3Click() { armClick(Level5::LEVEL5_FRAMEMC2_SUB3_M3, &Level5::LEVEL5_FRAMEMC2_SUB3_M3_ClickFun); }
void m8Click() { armClick(Level5::LEVEL5_FRAMEMC3_SUB8_M8, &Level5::LEVEL5_FRAMEMC3_SUB8_M8_ClickFun); }
void m20Click() { armClick(Level5::LEVEL5_FRAMEMC6_SUB20_M20, &Level5::LEVEL5_FRAMEMC6_SUB20_M20_ClickFun); }
void m3Face() { puzzles::armDials(lockM3()); }
void m8Face() { puzzles::armDials(lockM8()); }
void m20Face() { puzzles::armDials(lockM20()); }

// ---------------------------------------------------------------- the odd steps

// m1 "a3": where the first part goes in, the second waits at once.
// m2_1 "a2": item 29 in the door; the plane's tow line comes off.
void hideTowLine() {
    ClipPtr p = Level5::LEVEL5_FRAMEMC1_plane;
    if (display::ObjPtr rr = p ? p->child("rr") : nullptr) rr->visible = false;
}

// m2_1 "a3": the door works; leaving the zoom starts the closing clip.
void leaveForTheEnd() { steps::zoomOutUnless(41); }

// m4_1 "a4": the pump is whole; leaving the zoom starts the courtyard's chain.
void leaveForTheChain() { steps::zoomOutUnless(8); }

// m9_1 "a3": the book lies open; its page (the nested clue) opens with a tap.
void m9Page() {
    steps::closeNested();
    armClick(Level5::LEVEL5_FRAMEMC3_SUB9_M9, &Level5::LEVEL5_FRAMEMC3_SUB9_M9_ClickFun);
}

// m12_1 "a3": both parts are in; the crank of the clockwork can be turned.
void m12Crank() { armClick(Level5::LEVEL5_FRAMEMC4_SUB12_M12, &Level5::LEVEL5_FRAMEMC4_SUB12_M12_clickmcfun); }

}  // namespace

// ---------------------------------------------------------------- taps

void Level5::LEVEL5_FRAMEMC2_SUB3_M3_ClickFun(Event& e) { puzzles::openNested(e, &LEVEL5_FRAMEMC2_SUB3_M3_ClickFun); }
void Level5::LEVEL5_FRAMEMC3_SUB8_M8_ClickFun(Event& e) { puzzles::openNested(e, &LEVEL5_FRAMEMC3_SUB8_M8_ClickFun); }
void Level5::LEVEL5_FRAMEMC6_SUB20_M20_ClickFun(Event& e) {
    puzzles::openNested(e, &LEVEL5_FRAMEMC6_SUB20_M20_ClickFun);
}
void Level5::LEVEL5_FRAMEMC3_SUB9_M9_ClickFun(Event& e) {
    puzzles::openNested(e, &LEVEL5_FRAMEMC3_SUB9_M9_ClickFun, "a4");
}
void Level5::LEVEL5_FRAMEMC2_SUB3_M3_changefun(Event& e) { puzzles::dialTap(lockM3(), e); }
void Level5::LEVEL5_FRAMEMC3_SUB8_M8_changefun(Event& e) { puzzles::dialTap(lockM8(), e); }
void Level5::LEVEL5_FRAMEMC6_SUB20_M20_changefun(Event& e) { puzzles::dialTap(lockM20(), e); }

void Level5::LEVEL5_FRAMEMC4_SUB12_M12_clickmcfun(Event& e) {
    // Not a nested close-up: the Down arrow still leaves the zoom.
    steps::tapped(e, &LEVEL5_FRAMEMC4_SUB12_M12_clickmcfun);
    if (LEVEL5_FRAMEMC4_SUB12_M12) LEVEL5_FRAMEMC4_SUB12_M12->gotoAndPlay("a4");
}

// ---------------------------------------------------------------- the table

const std::vector<Hotspot>& Level5::hotspots() {
    using L = Level5;
    static const std::vector<Hotspot> rows{
        // ---- view a1, the hangar ----
        {.k = 1, .handle = &L::LEVEL5_FRAMEMC1_SUB1, .closeup = &L::LEVEL5_FRAMEMC1_SUB1_M1,
         .steps = {{.label = "a1", .skipIf = 22, .skipTo = "a3", .dropItem = 11},
                   {.label = "a2", .set = 22, .rest = false, .freeze = true},
                   {.label = "a3", .release = true, .skipIf = 23, .skipTo = "a5", .dropItem = 16, .hitName = "hitMc1"},
                   {.label = "a4", .set = 23, .rest = false, .freeze = true},
                   {.label = "a5", .release = true, .giveItem = 16, .giveThis = 23, .giveOther = 29, .giveGuard = 30,
                    .rewards = {"obj18_0"}}},
         .picture = {{.flag = 23, .label = "a3"}, {.flag = 22, .label = "a2"}},
         .copies = {"obj18_0"}},
        {.k = 2, .handle = &L::LEVEL5_FRAMEMC1_SUB2, .closeup = &L::LEVEL5_FRAMEMC1_SUB2_M2,
         .steps = {{.label = "a1", .skipIf = 40, .skipTo = "a3", .dropItem = 29},
                   {.label = "a2", .set = 40, .rest = false, .freeze = true, .extra = &hideTowLine},
                   {.label = "a3", .release = true, .extra = &leaveForTheEnd}},
         .closed = &L::LEVEL5_FRAMEMC1_SUB2FUN_1},
        // ---- view a2, the courtyard ----
        {.k = 3, .handle = &L::LEVEL5_FRAMEMC2_SUB3, .closeup = &L::LEVEL5_FRAMEMC2_SUB3_M3,
         .steps = dialLock(21, &m3Face, &m3Click, {"obj17_0"}),
         .picture = {{.flag = 21}},
         .copies = {"obj17_0"}},
        {.k = 4, .handle = &L::LEVEL5_FRAMEMC2_SUB4, .closeup = &L::LEVEL5_FRAMEMC2_SUB4_M4,
         .steps = {{.label = "a1", .skipIf = 3, .skipTo = "a2", .dropItem = 6, .delayed = true},
                   {.label = "a2", .set = 3, .skipIf = 4, .skipTo = "a4", .dropItem = 5, .hitName = "hitMc1",
                    .delayed = true},
                   {.label = "a3", .fn = &L::LEVEL5_FRAMEMC2_SUB4FUN_2_3},
                   {.label = "a4", .release = true, .giveItem = 5, .giveThis = 4, .giveOther = 5, .giveGuard = 6,
                    .extra = &leaveForTheChain}},
         .closed = &L::LEVEL5_FRAMEMC2_SUB4FUN_1,
         .zoomed = &L::LEVEL5_FRAMEMC2_SUB4FUN_2},
        {.k = 5, .handle = &L::LEVEL5_FRAMEMC2_SUB5, .closeup = &L::LEVEL5_FRAMEMC2_SUB5_M5,
         .steps = dropRecordedAtEnd(19, 25),
         .picture = {{.flag = 25}}},
        {.k = 6, .handle = &L::LEVEL5_FRAMEMC2_SUB6, .closeup = &L::LEVEL5_FRAMEMC2_SUB6_M6,
         .steps = singleDrop(25, 33, {"obj26_0"}),
         .picture = {{.flag = 33}},
         .copies = {"obj26_0"}},
        {.k = 7, .handle = &L::LEVEL5_FRAMEMC2_SUB7, .closeup = &L::LEVEL5_FRAMEMC2_SUB7_M7,
         .steps = loose({"obj7_0", "obj9_0"})},
        // ---- view a3, the library ----
        {.k = 8, .handle = &L::LEVEL5_FRAMEMC3_SUB8, .closeup = &L::LEVEL5_FRAMEMC3_SUB8_M8,
         .steps = dialLock(26, &m8Face, &m8Click, {"obj20_0", "obj21_0"}),
         .picture = {{.flag = 26}},
         .copies = {"obj20_0", "obj21_0"}},
        {.k = 9, .handle = &L::LEVEL5_FRAMEMC3_SUB9, .closeup = &L::LEVEL5_FRAMEMC3_SUB9_M9,
         .steps = {{.label = "a1", .skipIf = 14, .skipTo = "a3", .dropItem = 8},
                   {.label = "a2", .set = 14, .rest = false, .freeze = true},
                   {.label = "a3", .release = true, .extra = &m9Page},
                   {.label = "a4", .setLate = 15}},
         .picture = {{.flag = 14}}},
        {.k = 10, .handle = &L::LEVEL5_FRAMEMC3_SUB10, .closeup = &L::LEVEL5_FRAMEMC3_SUB10_M10,
         .steps = singleDrop(28, 35, {"obj4_0"}),
         .picture = {{.flag = 35}},
         .copies = {"obj4_0"}},
        {.k = 11, .handle = &L::LEVEL5_FRAMEMC3_SUB11, .closeup = &L::LEVEL5_FRAMEMC3_SUB11_M11,
         .steps = dropRecordedAtEnd(15, 20)},
        // ---- view a4, the stairwell ----
        {.k = 12, .handle = &L::LEVEL5_FRAMEMC4_SUB12, .closeup = &L::LEVEL5_FRAMEMC4_SUB12_M12,
         .steps = {{.label = "a1", .skipIf = 36, .skipTo = "a2", .dropItem = 17, .delayed = true},
                   {.label = "a2", .set = 36, .release = true, .skipIf = 37, .skipTo = "a3", .dropItem = 4,
                    .hitName = "hitMc1", .delayed = true},
                   {.label = "a3", .set = 37, .release = true, .skipIf = 38, .skipTo = "a5", .extra = &m12Crank},
                   {.label = "a4", .set = 38, .rest = false, .freeze = true},
                   {.label = "a5", .release = true, .rewards = {"obj29_0"}}},
         // The crank shows in the room only once the tap has turned it out.
         .picture = {{.flag = 37, .label = "a3"}, {.flag = 36, .label = "a2"}},
         .copies = {"obj29_0"},
         .copiesAfter = 38},
        {.k = 13, .handle = &L::LEVEL5_FRAMEMC4_SUB13, .closeup = &L::LEVEL5_FRAMEMC4_SUB13_M13,
         .steps = loose({"obj6_0"}),
         .picture = {{.item = 6}}},
        {.k = 14, .handle = &L::LEVEL5_FRAMEMC4_SUB14, .closeup = &L::LEVEL5_FRAMEMC4_SUB14_M14,
         .steps = loose({"obj25_0"}),
         .picture = {{.item = 25}}},
        // ---- view a5, the kitchen ----
        {.k = 15, .handle = &L::LEVEL5_FRAMEMC5_SUB15, .closeup = &L::LEVEL5_FRAMEMC5_SUB15_M15,
         .steps = singleDrop(7, 13, {"obj8_0"}),
         .picture = {{.flag = 13}},
         .copies = {"obj8_0"}},
        {.k = 16, .handle = &L::LEVEL5_FRAMEMC5_SUB16, .closeup = &L::LEVEL5_FRAMEMC5_SUB16_M16,
         .steps = singleDrop(13, 19, {"obj14_0"}),
         .picture = {{.flag = 19}},
         .copies = {"obj14_0"}},
        {.k = 17, .handle = &L::LEVEL5_FRAMEMC5_SUB17, .closeup = &L::LEVEL5_FRAMEMC5_SUB17_M17,
         .steps = singleDrop(10, 17, {"obj11_0"}),
         .picture = {{.flag = 17}},
         .copies = {"obj11_0"}},
        {.k = 18, .handle = &L::LEVEL5_FRAMEMC5_SUB18, .closeup = &L::LEVEL5_FRAMEMC5_SUB18_M18,
         .steps = singleDrop(18, 24, {"obj19_0"}),
         .picture = {{.flag = 24}},
         .copies = {"obj19_0"}},
        // ---- view a6, the bedroom ----
        {.k = 19, .handle = &L::LEVEL5_FRAMEMC6_SUB19, .closeup = &L::LEVEL5_FRAMEMC6_SUB19_M19,
         .steps = singleDrop(3, 42, {"obj5_0"}),
         .picture = {{.flag = 42}},
         .copies = {"obj5_0"}},
        {.k = 20, .handle = &L::LEVEL5_FRAMEMC6_SUB20, .closeup = &L::LEVEL5_FRAMEMC6_SUB20_M20,
         .steps = dialLock(16, &m20Face, &m20Click, {"obj10_0"}),
         .picture = {{.flag = 16}},
         .copies = {"obj10_0"}},
        {.k = 21, .handle = &L::LEVEL5_FRAMEMC6_SUB21, .closeup = &L::LEVEL5_FRAMEMC6_SUB21_M21,
         .steps = loose({"obj1_0"})},
        {.k = 22, .handle = &L::LEVEL5_FRAMEMC6_SUB22, .closeup = &L::LEVEL5_FRAMEMC6_SUB22_M22,
         .steps = loose({"obj12_0"})},
    };
    return rows;
}
