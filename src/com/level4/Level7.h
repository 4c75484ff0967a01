#pragma once
// Level 4's scene script (class Level7): the observatory. It sets the level up when its instance
// joins the game screen, arms each of the four views whenever the scene shows it, hooks the 34
// hotspots and runs their close-ups (drops, dial locks, switches, keypad, picture pairs, the
// two-item target), the ladder of view a3, the seven close-ups of the item window and the exit
// door that ends the level. MAP.md beside this file says what leads to what.
//
// Everything is static. Handles and callbacks are named after the path of the clip they serve
// (LEVEL7_FRAMEMC2_SUB19_M19: view 2, hotspot m19, its close-up m19_1). Most hotspots are rows of
// the table in Level7_Hotspots.cpp; the puzzles have their own files:
//   Level7.cpp           set-up, views, arrows, the ladder, the helpers the files share
//   Level7_Hotspots.cpp  the hotspot table: drops, tapped-open close-ups, room pictures
//   Level7_Puzzles.cpp   dial locks (m3, m15, m24, m25, m29), switches (m14), keypad (m22),
//                        picture pairs (m9), the two-item target (m19)
//   Level7_Window.cpp    the item window InWind and its close-ups in_1 to in_7
//   Level7_End.cpp       the exit door m34 and the level end
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "com/room/LevelScript.h"
#include "com/puzzles/DialLock.h"
#include "com/puzzles/KeySet.h"
#include "com/puzzles/PicturePairs.h"
#include "display/DisplayObject.h"

class Level7 : public LevelScriptState<7> {
public:
    using ClipPtr = display::ClipPtr;
    using Event = display::Event;

    // ---- the scene ----
    static inline ClipPtr LevelMC7;              // the scene clip
    static inline ClipPtr LEVEL7_FRAMEMC;        // the same clip: its labels "a1".."a4" are the views
    static inline ClipPtr LEVEL7_INNERWINDOWMC;  // the item window InWind
    static inline double LEVEL7_Label = 0;       // the number of the view shown (set by BtnVisibleFun)

    // The highlight of a chosen picture of m9.
    static inline const display::GlowFilter glow{display::Color{0x99, 0xFF, 0x00, 255}, 15, 2};

    // ---- views, window close-ups, the ladder ----
    static inline ClipPtr LEVEL7_FRAMEMC1, LEVEL7_FRAMEMC2, LEVEL7_FRAMEMC3, LEVEL7_FRAMEMC4;
    static inline ClipPtr LEVEL7_INNERWINDOWMC_IN1, LEVEL7_INNERWINDOWMC_IN2, LEVEL7_INNERWINDOWMC_IN3,
        LEVEL7_INNERWINDOWMC_IN4, LEVEL7_INNERWINDOWMC_IN5, LEVEL7_INNERWINDOWMC_IN6, LEVEL7_INNERWINDOWMC_IN7;
    static inline ClipPtr LEVEL7_FRAMEMC3_ladder;

    // ---- hotspots m1..m34 and their close-ups m<k>_1 (index 0 unused) ----
    // LEVEL7_FRAMEMC2_SUB19_M19, which the room engine re-arms, is kept under its own name too.
    static inline std::array<ClipPtr, 35> hotspotClip;
    static inline std::array<ClipPtr, 35> closeupClip;
    static inline ClipPtr LEVEL7_FRAMEMC2_SUB19_M19;

    // ---- dial answers: entry i is the frame dial "c<i>" must show (index 0 unused) ----
    static inline const std::vector<int> LEVEL7_FRAMEMC1_SUB3_M3_FinArray{0, 2, 3, 7, 8};
    static inline const std::vector<int> LEVEL7_FRAMEMC2_SUB15_M15_FinArray{0, 3, 2, 1};
    static inline const std::vector<int> LEVEL7_FRAMEMC3_SUB24_M24_FinArray{0, 3, 5, 2, 6, 7, 1};
    static inline const std::vector<int> LEVEL7_FRAMEMC3_SUB25_M25_FinArray{0, 1, 4, 10, 4};
    static inline const std::vector<int> LEVEL7_FRAMEMC4_SUB29_M29_FinArray{0, 7, 2, 5, 6};
    // m14: presses wanted of switches 1 to 8.
    static inline const std::vector<int> LEVEL7_FRAMEMC2_SUB14_M14_FinArray{0, 1, 1, 0, 0, 0, 0, 0, 1};

    // ---- m9's picture pairs: working fields ----
    static inline int LEVEL7_FRAMEMC1_SUB9_M9_count = 0;
    static inline ClipPtr LEVEL7_FRAMEMC1_SUB9_M9_clip;
    static inline ClipPtr LEVEL7_FRAMEMC1_SUB9_M9_firstclip;
    static inline ClipPtr LEVEL7_FRAMEMC1_SUB9_M9_secondclip;
    static inline int LEVEL7_FRAMEMC1_SUB9_M9_min = 1;
    static inline int LEVEL7_FRAMEMC1_SUB9_M9_max = 2;

    // ---- m22's keypad (puzzles::KeySet): working fields. A list is shared, so that the current
    // group and marks are the very lists stored in OrderArr and ValueArr ----
    using List = puzzles::KeySet::List;
    static inline std::vector<List> LEVEL7_FRAMEMC2_SUB22_M22_OrderArr;
    static inline std::vector<List> LEVEL7_FRAMEMC2_SUB22_M22_ValueArr;
    static inline int LEVEL7_FRAMEMC2_SUB22_M22_OrderCount = 1;
    static inline List LEVEL7_FRAMEMC2_SUB22_M22_OrderTempArr;
    static inline List LEVEL7_FRAMEMC2_SUB22_M22_ValueTempArr;
    static inline int LEVEL7_FRAMEMC2_SUB22_M22_IncCount = 0;
    static inline ClipPtr LEVEL7_FRAMEMC2_SUB22_M22_OrderClip;

    // ---- what the shell calls ----
    static display::ObjPtr create(const ClipPtr& scene);  // the constructor
    static void LEVEL7_GOFUN();
    static void LevelMC7InitCallFun();
    static void LevelMC7InitInWindCallFun();
    static void ZoomScriptFun();
    static void BtnVisibleFun();
    // m9's and m22's working fields back to their start (the Down arrow).
    static void ResetVariableFun();
    static LevelHooks hooks();
    static void resetStatics();  // every field back to its start value (tests, a new run)

    // ---- views and the ladder ----
    static void LEVEL7_FRAMEMC_FUN1(), LEVEL7_FRAMEMC_FUN2(), LEVEL7_FRAMEMC_FUN3(), LEVEL7_FRAMEMC_FUN4();
    static void ladder();
    static void LEVEL7_FRAMEMC3_ladderFUN_1(), LEVEL7_FRAMEMC3_ladderFUN_2();

    // ---- hotspot hooks (ZoomScriptFun), each wiring m<k>'s "a1" and "a2" from the table ----
    static void LEVEL7_M1Fun(), LEVEL7_M2Fun(), LEVEL7_M3Fun(), LEVEL7_M4Fun(), LEVEL7_M5Fun(), LEVEL7_M6Fun(),
        LEVEL7_M7Fun(), LEVEL7_M8Fun(), LEVEL7_M9Fun(), LEVEL7_M10Fun(), LEVEL7_M11Fun(), LEVEL7_M12Fun(),
        LEVEL7_M13Fun(), LEVEL7_M14Fun(), LEVEL7_M15Fun(), LEVEL7_M16Fun(), LEVEL7_M17Fun(), LEVEL7_M18Fun(),
        LEVEL7_M19Fun(), LEVEL7_M20Fun(), LEVEL7_M21Fun(), LEVEL7_M22Fun(), LEVEL7_M23Fun(), LEVEL7_M24Fun(),
        LEVEL7_M25Fun(), LEVEL7_M26Fun(), LEVEL7_M27Fun(), LEVEL7_M28Fun(), LEVEL7_M29Fun(), LEVEL7_M30Fun(),
        LEVEL7_M31Fun(), LEVEL7_M32Fun(), LEVEL7_M33Fun(), LEVEL7_M34Fun();
    static void hookHotspot(int k);
    // The closed state ("a1") and zoomed state ("a2") of hotspot k, as its table row says.
    static void closedState(int k);
    static void zoomedState(int k);

    // ---- the item window ----
    static void LEVEL7_INNERWINDOWMC_FUN1(), LEVEL7_INNERWINDOWMC_FUN2(), LEVEL7_INNERWINDOWMC_FUN3(),
        LEVEL7_INNERWINDOWMC_FUN4(), LEVEL7_INNERWINDOWMC_FUN5(), LEVEL7_INNERWINDOWMC_FUN6(),
        LEVEL7_INNERWINDOWMC_FUN7();
    static void LEVEL7_INNERWINDOWMC_IN1_1(), LEVEL7_INNERWINDOWMC_IN1_2(), LEVEL7_INNERWINDOWMC_IN1_3(),
        LEVEL7_INNERWINDOWMC_IN1_4(), LEVEL7_INNERWINDOWMC_IN1_5(), LEVEL7_INNERWINDOWMC_IN1_6(),
        LEVEL7_INNERWINDOWMC_IN1_7(), LEVEL7_INNERWINDOWMC_IN1_8(), LEVEL7_INNERWINDOWMC_IN1_9();
    static void LEVEL7_INNERWINDOWMC_IN2_1(), LEVEL7_INNERWINDOWMC_IN2_2(), LEVEL7_INNERWINDOWMC_IN2_3();
    static void LEVEL7_INNERWINDOWMC_IN3_1(), LEVEL7_INNERWINDOWMC_IN3_2(), LEVEL7_INNERWINDOWMC_IN3_3(),
        LEVEL7_INNERWINDOWMC_IN3_4(), LEVEL7_INNERWINDOWMC_IN3_5(), LEVEL7_INNERWINDOWMC_IN3_6();
    static void LEVEL7_INNERWINDOWMC_IN4_1(), LEVEL7_INNERWINDOWMC_IN4_2(), LEVEL7_INNERWINDOWMC_IN4_3();
    static void LEVEL7_INNERWINDOWMC_IN5_1();
    static void LEVEL7_INNERWINDOWMC_IN6_1(), LEVEL7_INNERWINDOWMC_IN6_2();
    static void LEVEL7_INNERWINDOWMC_IN7_1(), LEVEL7_INNERWINDOWMC_IN7_2();
    static void LEVEL7_INNERWINDOWMC_IN2_clickmcfun(Event& e);
    static void LEVEL7_INNERWINDOWMC_IN6_clickmcfun(Event& e);
    static void LEVEL7_INNERWINDOWMC_IN7_clickmcfun(Event& e);

    // ---- one-shot taps of the close-ups ----
    // A tapped-open close-up's clickmc (m17, m31): it plays its opening from "a2".
    static void LEVEL7_FRAMEMC2_SUB17_M17_clickmcfun(Event& e);
    static void LEVEL7_FRAMEMC4_SUB31_M31_clickmcfun(Event& e);

    // ---- dial locks ----
    static void LEVEL7_FRAMEMC1_SUB3_M3_changefun(Event& e);
    static void LEVEL7_FRAMEMC2_SUB15_M15_changefun(Event& e);
    static void LEVEL7_FRAMEMC3_SUB24_M24_changefun(Event& e);
    static void LEVEL7_FRAMEMC3_SUB25_M25_changefun(Event& e);
    static void LEVEL7_FRAMEMC4_SUB29_M29_changefun(Event& e);
    // A dial lock's "a2": its dials on frame 1 and armed (nothing when it is solved).
    static void dialLockFace(int k);

    // ---- m14's switches ----
    static void LEVEL7_FRAMEMC2_SUB14_M14_changefun(Event& e);
    static void switchesFace();

    // ---- m9's picture pairs ----
    static void LEVEL7_FRAMEMC1_SUB9_M9_fruits_fun();
    static void LEVEL7_FRAMEMC1_SUB9_M9_on_press(Event& e);
    static puzzles::PicturePairs::Fields pairFields();
    static void resetPairs();

    // ---- m22's keypad ----
    static void LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
    static void LEVEL7_FRAMEMC2_SUB22_M22_ValueCallFun();
    static void LEVEL7_FRAMEMC2_SUB22_M22_ResetFun();
    static void LEVEL7_FRAMEMC2_SUB22_M22_RemoveFun();
    static void LEVEL7_FRAMEMC2_SUB22_M22_numOrderFun(Event& e);
    static void resetKeypad();

    // ---- m19's two-item target: the slot marks of a picture or close-up from MHitArr ----
    static void slotMarks(const ClipPtr& clip);

    // ---- the level end (m34's close-up) ----
    static void LEVEL7_FRAMEMC4_SUB34FUN_2_3();
    static void LEVEL7_FRAMEMC4_SUB34FUN_2_4();

    // ---- what the level's files share (the rest are puzzles::steps) ----
    // Runs fn after ms, only while clip is still on the screen (a closed close-up is left alone).
    static void later(double ms, const ClipPtr& clip, void (*fn)(const ClipPtr&));
    static ClipPtr self(display::DisplayObject* obj);  // the shared handle of a clip in the tree
};

// The name of item n's pick-up clip in a view, a close-up or a room picture: "obj<n>_0".
inline std::string prizeName(int item) { return "obj" + std::to_string(item) + "_0"; }
