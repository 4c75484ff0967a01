#pragma once
// Level 1's scene script (class Level4). It sets the level up when its instance joins the game
// screen, arms each of the six views whenever the scene shows it, hooks the 27 hotspots and runs
// their close-ups and puzzles, the eight close-ups of the item window (the tablet and the
// container among them) and the thank-you clip that ends the level.
//
// Everything is static. Clip handles are named after the path of the clip they hold
// (LEVEL4_FRAMEMC2_SUB6_M6: view 2, hotspot m6, its close-up m6_1); callbacks likewise
// (LEVEL4_FRAMEMC2_SUB6FUN_2_1: hotspot m6, its zoomed frame's close-up, that clip's "a1").
// Files: Level4.cpp (set-up, views, arrows, the window), Level4_Views12.cpp (m1 to m10, the tile
// grids, the tap code), Level4_Views34.cpp (m11 to m17, the swap puzzle), Level4_Views56.cpp
// (m18 to m27, the keypad code, the lamps, the level end).
#include <string>
#include <vector>

#include "com/room/LevelScript.h"
#include "display/DisplayObject.h"

class Level4 : public LevelScriptState<4> {
public:
    using ClipPtr = display::ClipPtr;
    using Event = display::Event;

    // ---- the scene ----
    static inline ClipPtr LevelMC4;             // the scene clip
    static inline ClipPtr LEVEL4_FRAMEMC;       // the same clip: its labels "a1".."a6" are the views
    static inline ClipPtr LEVEL4_INNERWINDOWMC; // the item window InWind
    static inline int LEVEL4_Label = 0;         // the number of the view shown (set by BtnVisibleFun)

    // Flags of the container's and m10's placed pieces (index 0 unused).
    static inline std::vector<int> LEVEL4_INNERWINDOWMC_IN5_ARR{0, 36, 37, 38};   // item 4's pieces
    static inline std::vector<int> LEVEL4_INNERWINDOWMC_IN5_ARR1{0, 41, 42, 43};  // item 3's pieces
    static inline std::vector<int> LEVEL4_FRAMEMC2_SUB10_M10_ARR1{0, 45, 46, 47}; // item 5's pieces

    // The highlight of m6's tapped button and of m16's chosen pieces.
    static inline const display::GlowFilter glow{display::Color{0x99, 0xFF, 0x00, 255}, 15, 2};

    // ---- grid answers: entry i is the frame control i must show (index 0 unused) ----
    static inline const std::vector<int> LEVEL4_FRAMEMC1_SUB4_M4_FINARRAY{
        0, 2, 1, 1, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2};
    static inline const std::vector<int> LEVEL4_FRAMEMC2_SUB9_M9_FINARRAY{0, 2, 2, 1, 1, 2};
    static inline const std::vector<int> LEVEL4_FRAMEMC3_SUB12_M12_FINARRAY{0, 1, 1, 1, 2, 2, 2, 4, 4, 4};
    static inline const std::vector<int> LEVEL4_FRAMEMC3_SUB13_M13_FINARRAY{0, 2, 6, 8, 5};
    static inline const std::vector<int> LEVEL4_FRAMEMC4_SUB14_M14_FINARRAY{0, 4, 1, 2, 4, 1, 3, 2, 4};
    static inline const std::vector<int> LEVEL4_FRAMEMC5_SUB19_M19_FINARRAY{0, 5, 4, 2};
    static inline const std::vector<int> LEVEL4_FRAMEMC6_SUB27_M27_FINARRAY{
        0, 2, 1, 1, 1, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2};

    // ---- m6's tap code: the entry (button names joined), the code, the button tapped last ----
    static inline std::string LEVEL4_FRAMEMC2_SUB6_M6_str;
    static inline std::string LEVEL4_FRAMEMC2_SUB6_M6_str1 = "d1d1d1d1d1d2d2d2d2";
    static inline ClipPtr LEVEL4_FRAMEMC2_SUB6_M6_Clip;

    // ---- m16's swap puzzle (index 0 unused) ----
    static inline std::vector<int> LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY{0, 1, 2, 3, 4, 5, 1};
    static inline std::vector<int> LEVEL4_FRAMEMC4_SUB16_M16_frmArr1{0, 5, 3, 1, 2, 1, 4};
    static inline std::vector<std::vector<int>> LEVEL4_FRAMEMC4_SUB16_M16_nextArr1{{}, {2}, {1, 3}, {2, 4},
                                                                                  {3, 5}, {4, 6}, {5}};
    static inline ClipPtr LEVEL4_FRAMEMC4_SUB16_M16_temp;        // the piece of the first tap
    static inline ClipPtr LEVEL4_FRAMEMC4_SUB16_M16_secondclip;  // the piece of the second tap
    static inline int LEVEL4_FRAMEMC4_SUB16_M16_correctCount = 0;
    static inline int LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 0;

    // ---- m25's keypad code ----
    static inline std::string LEVEL4_FRAMEMC6_SUB25_M25_str;
    static inline std::string LEVEL4_FRAMEMC6_SUB25_M25_str1 = "d2d4d6";
    static inline ClipPtr LEVEL4_FRAMEMC6_SUB25_M25_Clip;

    // ---- clip handles: views, window close-ups, tablet parts, the thank-you clip ----
    static inline ClipPtr LEVEL4_FRAMEMC1, LEVEL4_FRAMEMC2, LEVEL4_FRAMEMC3, LEVEL4_FRAMEMC4, LEVEL4_FRAMEMC5,
        LEVEL4_FRAMEMC6;
    static inline ClipPtr LEVEL4_INNERWINDOWMC_IN1, LEVEL4_INNERWINDOWMC_IN2, LEVEL4_INNERWINDOWMC_IN3,
        LEVEL4_INNERWINDOWMC_IN4, LEVEL4_INNERWINDOWMC_IN5, LEVEL4_INNERWINDOWMC_IN6, LEVEL4_INNERWINDOWMC_IN7;
    static inline ClipPtr LEVEL4_INNERWINDOWMC_IN1_tablet_N1, LEVEL4_INNERWINDOWMC_IN1_tablet_N2,
        LEVEL4_INNERWINDOWMC_IN1_tablet_N3, LEVEL4_INNERWINDOWMC_IN1_tablet_N4;
    static inline ClipPtr LEVEL4_THANKYOUMC;

    // ---- clip handles: hotspots and their close-ups ----
    static inline display::ClipPtr LEVEL4_FRAMEMC1_SUB1, LEVEL4_FRAMEMC1_SUB1_M1;
    static inline display::ClipPtr LEVEL4_FRAMEMC1_SUB2, LEVEL4_FRAMEMC1_SUB2_M2;
    static inline display::ClipPtr LEVEL4_FRAMEMC1_SUB3, LEVEL4_FRAMEMC1_SUB3_M3;
    static inline display::ClipPtr LEVEL4_FRAMEMC1_SUB4, LEVEL4_FRAMEMC1_SUB4_M4;
    static inline display::ClipPtr LEVEL4_FRAMEMC1_SUB5, LEVEL4_FRAMEMC1_SUB5_M5;
    static inline display::ClipPtr LEVEL4_FRAMEMC2_SUB6, LEVEL4_FRAMEMC2_SUB6_M6;
    static inline display::ClipPtr LEVEL4_FRAMEMC2_SUB7, LEVEL4_FRAMEMC2_SUB7_M7;
    static inline display::ClipPtr LEVEL4_FRAMEMC2_SUB8, LEVEL4_FRAMEMC2_SUB8_M8;
    static inline display::ClipPtr LEVEL4_FRAMEMC2_SUB9, LEVEL4_FRAMEMC2_SUB9_M9;
    static inline display::ClipPtr LEVEL4_FRAMEMC2_SUB10, LEVEL4_FRAMEMC2_SUB10_M10;
    static inline display::ClipPtr LEVEL4_FRAMEMC3_SUB11, LEVEL4_FRAMEMC3_SUB11_M11;
    static inline display::ClipPtr LEVEL4_FRAMEMC3_SUB12, LEVEL4_FRAMEMC3_SUB12_M12;
    static inline display::ClipPtr LEVEL4_FRAMEMC3_SUB13, LEVEL4_FRAMEMC3_SUB13_M13;
    static inline display::ClipPtr LEVEL4_FRAMEMC4_SUB14, LEVEL4_FRAMEMC4_SUB14_M14;
    static inline display::ClipPtr LEVEL4_FRAMEMC4_SUB15, LEVEL4_FRAMEMC4_SUB15_M15;
    static inline display::ClipPtr LEVEL4_FRAMEMC4_SUB16, LEVEL4_FRAMEMC4_SUB16_M16;
    static inline display::ClipPtr LEVEL4_FRAMEMC4_SUB17, LEVEL4_FRAMEMC4_SUB17_M17;
    static inline display::ClipPtr LEVEL4_FRAMEMC5_SUB18, LEVEL4_FRAMEMC5_SUB18_M18;
    static inline display::ClipPtr LEVEL4_FRAMEMC5_SUB19, LEVEL4_FRAMEMC5_SUB19_M19;
    static inline display::ClipPtr LEVEL4_FRAMEMC5_SUB20, LEVEL4_FRAMEMC5_SUB20_M20;
    static inline display::ClipPtr LEVEL4_FRAMEMC5_SUB21, LEVEL4_FRAMEMC5_SUB21_M21;
    static inline display::ClipPtr LEVEL4_FRAMEMC6_SUB22, LEVEL4_FRAMEMC6_SUB22_M22;
    static inline display::ClipPtr LEVEL4_FRAMEMC6_SUB23, LEVEL4_FRAMEMC6_SUB23_M23;
    static inline display::ClipPtr LEVEL4_FRAMEMC6_SUB24, LEVEL4_FRAMEMC6_SUB24_M24;
    static inline display::ClipPtr LEVEL4_FRAMEMC6_SUB25, LEVEL4_FRAMEMC6_SUB25_M25;
    static inline display::ClipPtr LEVEL4_FRAMEMC6_SUB26, LEVEL4_FRAMEMC6_SUB26_M26;
    static inline display::ClipPtr LEVEL4_FRAMEMC6_SUB27, LEVEL4_FRAMEMC6_SUB27_M27;

    // ---- hotspot callbacks: closed ("a1"), zoomed ("a2"), then the close-up's labels ----
    static void LEVEL4_FRAMEMC1_SUB1FUN_1(), LEVEL4_FRAMEMC1_SUB1FUN_2(), LEVEL4_FRAMEMC1_SUB1FUN_2_1(), LEVEL4_FRAMEMC1_SUB1FUN_2_2(), LEVEL4_FRAMEMC1_SUB1FUN_2_3(), LEVEL4_FRAMEMC1_SUB1FUN_2_4(), LEVEL4_FRAMEMC1_SUB1FUN_2_5();
    static void LEVEL4_FRAMEMC1_SUB2FUN_1(), LEVEL4_FRAMEMC1_SUB2FUN_2(), LEVEL4_FRAMEMC1_SUB2FUN_2_1(), LEVEL4_FRAMEMC1_SUB2FUN_2_2(), LEVEL4_FRAMEMC1_SUB2FUN_2_3();
    static void LEVEL4_FRAMEMC1_SUB3FUN_1(), LEVEL4_FRAMEMC1_SUB3FUN_2(), LEVEL4_FRAMEMC1_SUB3FUN_2_1();
    static void LEVEL4_FRAMEMC1_SUB4FUN_1(), LEVEL4_FRAMEMC1_SUB4FUN_2(), LEVEL4_FRAMEMC1_SUB4FUN_2_1(), LEVEL4_FRAMEMC1_SUB4FUN_2_2(), LEVEL4_FRAMEMC1_SUB4FUN_2_3(), LEVEL4_FRAMEMC1_SUB4FUN_2_4();
    static void LEVEL4_FRAMEMC1_SUB5FUN_1(), LEVEL4_FRAMEMC1_SUB5FUN_2(), LEVEL4_FRAMEMC1_SUB5FUN_2_1();
    static void LEVEL4_FRAMEMC2_SUB6FUN_1(), LEVEL4_FRAMEMC2_SUB6FUN_2(), LEVEL4_FRAMEMC2_SUB6FUN_2_1(), LEVEL4_FRAMEMC2_SUB6FUN_2_2(), LEVEL4_FRAMEMC2_SUB6FUN_2_3(), LEVEL4_FRAMEMC2_SUB6FUN_2_4();
    static void LEVEL4_FRAMEMC2_SUB7FUN_1(), LEVEL4_FRAMEMC2_SUB7FUN_2(), LEVEL4_FRAMEMC2_SUB7FUN_2_1(), LEVEL4_FRAMEMC2_SUB7FUN_2_2();
    static void LEVEL4_FRAMEMC2_SUB8FUN_1(), LEVEL4_FRAMEMC2_SUB8FUN_2(), LEVEL4_FRAMEMC2_SUB8FUN_2_1(), LEVEL4_FRAMEMC2_SUB8FUN_2_2(), LEVEL4_FRAMEMC2_SUB8FUN_2_3();
    static void LEVEL4_FRAMEMC2_SUB9FUN_1(), LEVEL4_FRAMEMC2_SUB9FUN_2(), LEVEL4_FRAMEMC2_SUB9FUN_2_1(), LEVEL4_FRAMEMC2_SUB9FUN_2_2(), LEVEL4_FRAMEMC2_SUB9FUN_2_3(), LEVEL4_FRAMEMC2_SUB9FUN_2_4();
    static void LEVEL4_FRAMEMC2_SUB10FUN_1(), LEVEL4_FRAMEMC2_SUB10FUN_2(), LEVEL4_FRAMEMC2_SUB10FUN_2_1(), LEVEL4_FRAMEMC2_SUB10FUN_2_2(), LEVEL4_FRAMEMC2_SUB10FUN_2_3();
    static void LEVEL4_FRAMEMC3_SUB11FUN_1(), LEVEL4_FRAMEMC3_SUB11FUN_2(), LEVEL4_FRAMEMC3_SUB11FUN_2_1();
    static void LEVEL4_FRAMEMC3_SUB12FUN_1(), LEVEL4_FRAMEMC3_SUB12FUN_2(), LEVEL4_FRAMEMC3_SUB12FUN_2_1(), LEVEL4_FRAMEMC3_SUB12FUN_2_2(), LEVEL4_FRAMEMC3_SUB12FUN_2_3(), LEVEL4_FRAMEMC3_SUB12FUN_2_4(), LEVEL4_FRAMEMC3_SUB12FUN_2_5();
    static void LEVEL4_FRAMEMC3_SUB13FUN_1(), LEVEL4_FRAMEMC3_SUB13FUN_2(), LEVEL4_FRAMEMC3_SUB13FUN_2_1(), LEVEL4_FRAMEMC3_SUB13FUN_2_2(), LEVEL4_FRAMEMC3_SUB13FUN_2_3(), LEVEL4_FRAMEMC3_SUB13FUN_2_4();
    static void LEVEL4_FRAMEMC4_SUB14FUN_1(), LEVEL4_FRAMEMC4_SUB14FUN_2(), LEVEL4_FRAMEMC4_SUB14FUN_2_1(), LEVEL4_FRAMEMC4_SUB14FUN_2_2(), LEVEL4_FRAMEMC4_SUB14FUN_2_3(), LEVEL4_FRAMEMC4_SUB14FUN_2_4(), LEVEL4_FRAMEMC4_SUB14FUN_2_5();
    static void LEVEL4_FRAMEMC4_SUB15FUN_1(), LEVEL4_FRAMEMC4_SUB15FUN_2(), LEVEL4_FRAMEMC4_SUB15FUN_2_1(), LEVEL4_FRAMEMC4_SUB15FUN_2_2(), LEVEL4_FRAMEMC4_SUB15FUN_2_3();
    static void LEVEL4_FRAMEMC4_SUB16FUN_1(), LEVEL4_FRAMEMC4_SUB16FUN_2(), LEVEL4_FRAMEMC4_SUB16FUN_2_1(), LEVEL4_FRAMEMC4_SUB16FUN_2_2(), LEVEL4_FRAMEMC4_SUB16FUN_2_3(), LEVEL4_FRAMEMC4_SUB16FUN_2_4();
    static void LEVEL4_FRAMEMC4_SUB17FUN_1(), LEVEL4_FRAMEMC4_SUB17FUN_2(), LEVEL4_FRAMEMC4_SUB17FUN_2_1(), LEVEL4_FRAMEMC4_SUB17FUN_2_2(), LEVEL4_FRAMEMC4_SUB17FUN_2_3();
    static void LEVEL4_FRAMEMC5_SUB18FUN_1(), LEVEL4_FRAMEMC5_SUB18FUN_2(), LEVEL4_FRAMEMC5_SUB18FUN_2_1(), LEVEL4_FRAMEMC5_SUB18FUN_2_2(), LEVEL4_FRAMEMC5_SUB18FUN_2_3();
    static void LEVEL4_FRAMEMC5_SUB19FUN_1(), LEVEL4_FRAMEMC5_SUB19FUN_2(), LEVEL4_FRAMEMC5_SUB19FUN_2_1(), LEVEL4_FRAMEMC5_SUB19FUN_2_2(), LEVEL4_FRAMEMC5_SUB19FUN_2_3(), LEVEL4_FRAMEMC5_SUB19FUN_2_4();
    static void LEVEL4_FRAMEMC5_SUB20FUN_1(), LEVEL4_FRAMEMC5_SUB20FUN_2(), LEVEL4_FRAMEMC5_SUB20FUN_2_1(), LEVEL4_FRAMEMC5_SUB20FUN_2_2(), LEVEL4_FRAMEMC5_SUB20FUN_2_3(), LEVEL4_FRAMEMC5_SUB20FUN_2_4(), LEVEL4_FRAMEMC5_SUB20FUN_2_5();
    static void LEVEL4_FRAMEMC5_SUB21FUN_1(), LEVEL4_FRAMEMC5_SUB21FUN_2(), LEVEL4_FRAMEMC5_SUB21FUN_2_1();
    static void LEVEL4_FRAMEMC6_SUB22FUN_1(), LEVEL4_FRAMEMC6_SUB22FUN_2(), LEVEL4_FRAMEMC6_SUB22FUN_2_1(), LEVEL4_FRAMEMC6_SUB22FUN_2_2(), LEVEL4_FRAMEMC6_SUB22FUN_2_3();
    static void LEVEL4_FRAMEMC6_SUB23FUN_1(), LEVEL4_FRAMEMC6_SUB23FUN_2(), LEVEL4_FRAMEMC6_SUB23FUN_2_1(), LEVEL4_FRAMEMC6_SUB23FUN_2_2(), LEVEL4_FRAMEMC6_SUB23FUN_2_3();
    static void LEVEL4_FRAMEMC6_SUB24FUN_1(), LEVEL4_FRAMEMC6_SUB24FUN_2(), LEVEL4_FRAMEMC6_SUB24FUN_2_1(), LEVEL4_FRAMEMC6_SUB24FUN_2_2(), LEVEL4_FRAMEMC6_SUB24FUN_2_3();
    static void LEVEL4_FRAMEMC6_SUB25FUN_1(), LEVEL4_FRAMEMC6_SUB25FUN_2(), LEVEL4_FRAMEMC6_SUB25FUN_2_1(), LEVEL4_FRAMEMC6_SUB25FUN_2_2(), LEVEL4_FRAMEMC6_SUB25FUN_2_3(), LEVEL4_FRAMEMC6_SUB25FUN_2_4();
    static void LEVEL4_FRAMEMC6_SUB26FUN_1(), LEVEL4_FRAMEMC6_SUB26FUN_2(), LEVEL4_FRAMEMC6_SUB26FUN_2_1(), LEVEL4_FRAMEMC6_SUB26FUN_2_2(), LEVEL4_FRAMEMC6_SUB26FUN_2_3(), LEVEL4_FRAMEMC6_SUB26FUN_2_4();
    static void LEVEL4_FRAMEMC6_SUB27FUN_1(), LEVEL4_FRAMEMC6_SUB27FUN_2(), LEVEL4_FRAMEMC6_SUB27FUN_2_1(), LEVEL4_FRAMEMC6_SUB27FUN_2_2(), LEVEL4_FRAMEMC6_SUB27FUN_2_3(), LEVEL4_FRAMEMC6_SUB27FUN_2_4();

    // ---- what the shell calls ----
    // The constructor: keeps the scene just created and its arrows; the instance it returns runs
    // LEVEL4_GOFUN once, when it is added to the game screen.
    static display::ObjPtr create(const ClipPtr& scene);
    static void LEVEL4_GOFUN();
    static void LevelMC4InitCallFun();
    static void LevelMC4InitInWindCallFun();
    static void ZoomScriptFun();
    static void BtnVisibleFun();
    // The working fields of m6's and m25's codes and of m16's swap puzzle back to their start.
    static void ResetVariableFun();
    static LevelHooks hooks();
    // Every field back to its start value (tests, and a new run of the app).
    static void resetStatics();

    // ---- views ----
    static void LEVEL4_FRAMEMC_FUN1(), LEVEL4_FRAMEMC_FUN2(), LEVEL4_FRAMEMC_FUN3(), LEVEL4_FRAMEMC_FUN4(),
        LEVEL4_FRAMEMC_FUN5(), LEVEL4_FRAMEMC_FUN6();
    // ---- hotspot hooks (ZoomScriptFun) ----
    static void LEVEL4_M1Fun(), LEVEL4_M2Fun(), LEVEL4_M3Fun(), LEVEL4_M4Fun(), LEVEL4_M5Fun(), LEVEL4_M6Fun(),
        LEVEL4_M7Fun(), LEVEL4_M8Fun(), LEVEL4_M9Fun(), LEVEL4_M10Fun(), LEVEL4_M11Fun(), LEVEL4_M12Fun(),
        LEVEL4_M13Fun(), LEVEL4_M14Fun(), LEVEL4_M15Fun(), LEVEL4_M16Fun(), LEVEL4_M17Fun(), LEVEL4_M18Fun(),
        LEVEL4_M19Fun(), LEVEL4_M20Fun(), LEVEL4_M21Fun(), LEVEL4_M22Fun(), LEVEL4_M23Fun(), LEVEL4_M24Fun(),
        LEVEL4_M25Fun(), LEVEL4_M26Fun(), LEVEL4_M27Fun();

    // ---- the item window: one callback per label of InWind, then its close-ups' labels ----
    static void LEVEL4_INNERWINDOWMC_FUN1(), LEVEL4_INNERWINDOWMC_FUN2(), LEVEL4_INNERWINDOWMC_FUN3(),
        LEVEL4_INNERWINDOWMC_FUN4(), LEVEL4_INNERWINDOWMC_FUN5(), LEVEL4_INNERWINDOWMC_FUN6(),
        LEVEL4_INNERWINDOWMC_FUN7(), LEVEL4_INNERWINDOWMC_FUN8();
    static void LEVEL4_INNERWINDOWMC_IN1_1();
    static void LEVEL4_INNERWINDOWMC_IN1_tabletFun();
    // Tablet part j (1 to 4): its "a1" and "a2", and the one-shot tap of its ClickMc.
    static void LEVEL4_INNERWINDOWMC_IN1_tabletFUN_1(int j), LEVEL4_INNERWINDOWMC_IN1_tabletFUN_2(int j);
    static void LEVEL4_INNERWINDOWMC_IN1_tabletClickFun(Event& e);
    static void LEVEL4_INNERWINDOWMC_IN2_1(), LEVEL4_INNERWINDOWMC_IN2_2(), LEVEL4_INNERWINDOWMC_IN2_3(),
        LEVEL4_INNERWINDOWMC_IN2_4();
    static void LEVEL4_INNERWINDOWMC_IN2_ClickFun(Event& e);
    static void LEVEL4_INNERWINDOWMC_IN3_1(), LEVEL4_INNERWINDOWMC_IN3_2(), LEVEL4_INNERWINDOWMC_IN3_3();
    static void LEVEL4_INNERWINDOWMC_IN3_ClickFun(Event& e);
    static void LEVEL4_INNERWINDOWMC_IN4_1(), LEVEL4_INNERWINDOWMC_IN4_2(), LEVEL4_INNERWINDOWMC_IN4_3();
    static void LEVEL4_INNERWINDOWMC_IN5_1(), LEVEL4_INNERWINDOWMC_IN5_2(), LEVEL4_INNERWINDOWMC_IN5_3();
    static void LEVEL4_INNERWINDOWMC_IN6_1(), LEVEL4_INNERWINDOWMC_IN6_2(), LEVEL4_INNERWINDOWMC_IN6_3(),
        LEVEL4_INNERWINDOWMC_IN6_4(), LEVEL4_INNERWINDOWMC_IN6_5(), LEVEL4_INNERWINDOWMC_IN6_6(),
        LEVEL4_INNERWINDOWMC_IN6_7();
    static void LEVEL4_INNERWINDOWMC_IN7_1(), LEVEL4_INNERWINDOWMC_IN7_2();
    static void LEVEL4_INNERWINDOWMC_IN7_ClickFun(Event& e);

    // ---- one-shot taps of the close-ups ----
    // A nested puzzle's ClickMc: the close-up becomes the nested close-up and shows its face "a2".
    static void LEVEL4_OpenerFun(Event& e);
    static void LEVEL4_FRAMEMC2_SUB7_M7_ClickFun(Event& e);
    static void LEVEL4_FRAMEMC4_SUB17_M17_ClickFun(Event& e);
    static void LEVEL4_FRAMEMC5_SUB20_M20_ClickFun(Event& e);
    static void LEVEL4_FRAMEMC5_SUB20_M20_ClickFun1(Event& e);

    // ---- tile grids, dials and counters ----
    static void LEVEL4_FRAMEMC1_SUB4_M4_Numberfun(Event& e);
    static void LEVEL4_FRAMEMC2_SUB9_M9_Numberfun(Event& e);
    static void LEVEL4_FRAMEMC3_SUB12_M12_Numberfun(Event& e);
    static void LEVEL4_FRAMEMC3_SUB13_M13_Numberfun(Event& e);
    static void LEVEL4_FRAMEMC4_SUB14_M14_Numberfun(Event& e);
    static void LEVEL4_FRAMEMC5_SUB19_M19_Numberfun(Event& e);
    static void LEVEL4_FRAMEMC6_SUB27_M27_Numberfun(Event& e);

    // ---- m6's tap code ----
    static void LEVEL4_FRAMEMC2_SUB6_M6_Numberfun(Event& e);
    static void checkfun();

    // ---- m16's swap puzzle ----
    static void LEVEL4_FRAMEMC4_SUB16_M16_MoveFun1();
    static void LEVEL4_FRAMEMC4_SUB16_M16_fun1(Event& e);
    static void LEVEL4_FRAMEMC4_SUB16_M16_endFun(display::DisplayObject& piece);
    static void LEVEL4_FRAMEMC4_SUB16_M16_checkFun();

    // ---- m25's keypad code ----
    static void LEVEL4_FRAMEMC6_SUB25_M25_startfun();
    static void showKeypadEntry();   // m25's display: the keys entered so far
    static void LEVEL4_FRAMEMC6_SUB25_M25_Numberfun(Event& e);

    // ---- m26's lamp switches ----
    static void LEVEL4_FRAMEMC6_SUB26_M26_startfun();
    static display::Handler LEVEL4_FRAMEMC6_SUB26_M26_movefun(int i);
    static void LEVEL4_FRAMEMC6_SUB26_M26_lightcheck(int i);
    static void LEVEL4_FRAMEMC6_SUB26_M26_checkfun();
    static void LEVEL4_FRAMEMC6_SUB26_M26_resetfun();

    // ---- the level end ----
    // m24's closed state once item 13 is in its lock: flag 63, the arrows hidden, the thank-you
    // clip shown and wired.
    static void LEVEL4_FRAMEMC6_SUB24_closingFun();
    static void LEVEL4_THANKYOUMC_1();
    static void LEVEL4_THANKYOUMC_2();

    // ---- small helpers shared by the level's files ----
    static int flag(int n);           // entry n of HitProcessArr (0 outside the table)
    static void setFlag(int n);       // entry n set to 1
    static bool taken(int item);      // entry of ObjectTakeArr is 1
    static bool pieceTaken(int item, int piece);
    // Whether the reward clip named "obj<N>_<k>" is taken (its item, or its piece mark).
    static bool rewardTaken(const std::string& name);
    // The reward rule: hidden when taken, else the close-up stops and the clip can be picked up.
    static void offer(const ClipPtr& closeup, const std::string& name);
    // Hides a room picture's reward clip once it is taken.
    static void hideTaken(const ClipPtr& picture, const std::string& name);
    // Registers the drop target: item, the close-up's test clip, the close-up.
    static void dropTarget(int item, const ClipPtr& closeup, const std::string& hitName = "hitMc");
    // Makes the close-up's child tappable with h (a one-shot: the handler unhooks it).
    static void arm(const ClipPtr& closeup, const std::string& child, display::Handler h);
    static void unhook(display::DisplayObject* obj, display::Handler h);
    static void jump(const ClipPtr& clip, const std::string& label);  // move there and stop
    static void closeNested();
    static void freeze();
    static void release();
    // The view clip "Clip<v>" of the scene, when the scene shows that view.
    static ClipPtr viewClip(int v);
    // Wires hotspot m<k> of view v: keeps it in handle, then attaches its "a1" and "a2" callbacks.
    static void hookHotspot(int v, int k, ClipPtr& handle, void (*closed)(), void (*zoomed)());
    // The zoomed callback's common part: stop on "a2", keep the close-up in handle, wire its labels.
    static ClipPtr zoomCloseup(const ClipPtr& hotspot, int k, ClipPtr& handle,
                               const std::vector<std::pair<std::string, display::FrameCallback>>& labels);
};
