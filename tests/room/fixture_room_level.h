#pragma once
// A small level scene and level scripts for the room engine tests, wired the way the levels wire
// theirs: view callbacks set ZoomMC, arm loose items, show the arrows, hook the hotspots and set
// up the view's hotspot range; close-ups register drop targets and nested close-ups.
//
// RoomLevel1 plays as level 1 (record Globe4) on RoomScene1:
//   view a1 (Clip1): m1 (close-up with prize obj1_0 and a nested close-up `nest` opened by
//                    `opener`), m2 (drop target for item 6 outside the window; flag 60),
//                    m3 (plain); loose obj6_0, obj3_1, obj3_2.
//   view a2 (Clip2): m4 (prize obj2_0), m5 (piece target for item 3: flags 41-43, marks same1-3);
//                    loose obj7_0, obj4_1..3, obj5_1, obj11_0, obj3_3, obj9_0, obj8_0, obj10_0
//                    and two clips whose names do not parse as items (objA_0, obj99_0).
//   view a3 (Clip3): m6 (plain); loose obj12_0.
//   InWind: a1 (item 7's close-up: target w1t for item 9, flag 50), a3 (item 11's: obj16_0),
//           a5 (the container: box for the pieces of item 4, flags 36-38; obj5_2, obj5_3),
//           a8 (item 26's icon: shows a5).
// RoomLevel4 plays as level 4 (record Globe7) on RoomScene7: view a1 holds m19, whose close-up
// m19_1 is the two-item target (flag 36 once both items are in), and loose obj30_0, obj27_0, obj5_0.
#include <string>
#include <vector>

#include "com/room/LevelScript.h"
#include "display/Content.h"
#include "display/DisplayObject.h"

class RoomLevel1 : public LevelScriptState<4> {
public:
    static display::ClipPtr LevelMC4;
    static std::vector<int> LEVEL4_INNERWINDOWMC_IN5_ARR;
    // A puzzle's working field, put back by ResetVariableFun.
    static std::string workCode;
    // How often each hotspot's closed ("a1") and zoomed ("a2") callbacks ran, and each view's set-up.
    static std::vector<int> closedRuns, zoomedRuns, viewRuns;

    static void LEVEL4_GOFUN();
    static void LevelMC4InitCallFun();
    static void LevelMC4InitInWindCallFun();
    static void ZoomScriptFun();
    static void BtnVisibleFun();
    static void ResetVariableFun();
    // Unlocks hotspot k the way a level does: CompleteArr 0, then its hotspots set up again.
    static void unlock(int k);

    static void resetStatics();
    static LevelHooks hooks();
};

class RoomLevel4 : public LevelScriptState<7> {
public:
    static display::ClipPtr LevelMC7;
    static display::ClipPtr LEVEL7_FRAMEMC2_SUB19_M19;

    static void LEVEL7_GOFUN();
    static void LevelMC7InitCallFun();
    static void LevelMC7InitInWindCallFun();
    static void ZoomScriptFun();
    static void BtnVisibleFun();

    static void resetStatics();
    static LevelHooks hooks();
};

// The fixture's content (tests/room/data/room_*.json), loaded once per process.
display::Library& roomLibrary();
