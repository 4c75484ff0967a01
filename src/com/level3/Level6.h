#pragma once
// Level 3's scene script (class Level6): the laboratory. It sets the level up when its instance
// joins the game screen, arms each of the five views whenever the scene shows it (with the laser,
// the gate, the slider and the doors that move in them), hooks the 25 hotspots and runs their
// close-ups and puzzles (tap dials, keypads, frame dials, the knob), the five close-ups of the
// item window, and the exit door that ends the level. MAP.md says what leads to what.
//
// Everything is static. Clip handles are named after the path of the clip they hold
// (LEVEL6_FRAMEMC3_SUB14_M14: view 3, hotspot m14, its close-up m14_1); callbacks likewise
// (LEVEL6_FRAMEMC4_SUB19FUN_2_2: hotspot m19, its close-up's label "a2").
// Files: Level6.cpp (set-up, views, arrows, the moving clips, the window, the level end),
// Level6_Views12.cpp (m1 to m9, the tap dials and keypads), Level6_Views3.cpp (m10 to m15),
// Level6_Views45.cpp (m16 to m25, the frame dials and the knob).
#include <string>
#include <vector>

#include "com/puzzles/CodeEntry.h"
#include "com/puzzles/DialLock.h"
#include "com/puzzles/Knob.h"
#include "com/room/LevelScript.h"
#include "display/DisplayObject.h"

class Level6 : public LevelScriptState<6> {
public:
    using ClipPtr = display::ClipPtr;
    using Event = display::Event;

    // ---- the scene ----
    static inline ClipPtr LevelMC6;              // the scene clip
    static inline ClipPtr LEVEL6_FRAMEMC;        // the same clip: its labels "a1".."a5" are the views
    static inline ClipPtr LEVEL6_INNERWINDOWMC;  // the item window InWind
    static inline int LEVEL6_Label = 0;          // the number of the view shown (set by BtnVisibleFun)
    static inline ClipPtr LEVEL6_FRAMEMC1, LEVEL6_FRAMEMC2, LEVEL6_FRAMEMC3, LEVEL6_FRAMEMC4, LEVEL6_FRAMEMC5;
    static inline ClipPtr LEVEL6_INNERWINDOWMC_IN1, LEVEL6_INNERWINDOWMC_IN2, LEVEL6_INNERWINDOWMC_IN3,
        LEVEL6_INNERWINDOWMC_IN4, LEVEL6_INNERWINDOWMC_IN5;
    // The moving clips of the views.
    static inline ClipPtr LEVEL6_FRAMEMC2_laserline, LEVEL6_FRAMEMC2_gateMc, LEVEL6_FRAMEMC3_slider,
        LEVEL6_FRAMEMC3_doorMc, LEVEL6_FRAMEMC4_door2Mc, LEVEL6_FRAMEMC5_ExitMc;

    // The highlight of a tapped dial or a pressed key of m10.
    static inline const display::GlowFilter glow{display::Color{0x99, 0xFF, 0x00, 255}, 15, 2};

    // ---- codes: the entry (the tapped controls' names joined), the answer, the control tapped last ----
    static inline std::string LEVEL6_FRAMEMC1_SUB1_M1_str;
    static inline std::string LEVEL6_FRAMEMC1_SUB1_M1_str1 = "d1d1d1d1d1d1d1d2d2d2d3d3d3d3d3d4d4d4";
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB1_M1_Clip;
    static inline std::string LEVEL6_FRAMEMC1_SUB3_M3_str;
    static inline std::string LEVEL6_FRAMEMC1_SUB3_M3_str1 = "d1d1d1d1d2d2d2d2d2d3d3d3d3d3d3d3d3";
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB3_M3_Clip;
    static inline std::string LEVEL6_FRAMEMC2_SUB8_M8_str;
    static inline std::string LEVEL6_FRAMEMC2_SUB8_M8_str1 = "d2d3d6d5";
    static inline ClipPtr LEVEL6_FRAMEMC2_SUB8_M8_Clip;
    static inline std::string LEVEL6_FRAMEMC3_SUB10_M10_str;
    static inline std::string LEVEL6_FRAMEMC3_SUB10_M10_str1 = "d5d3d7d5";
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB10_M10_Clip;

    // ---- frame dials' targets (entry i: dial d<i>'s frame; index 0 unused) and the knob ----
    static inline std::vector<int> LEVEL6_FRAMEMC3_SUB11_M11_FINARRAY{0, 4, 3, 2, 1};
    static inline std::vector<int> LEVEL6_FRAMEMC3_SUB14_M14_FINARRAY{0, 9, 3, 4, 5};
    static inline std::vector<int> LEVEL6_FRAMEMC5_SUB24_M24_FINARRAY{0, 3, 5, 7, 4};
    static inline int LEVEL6_FRAMEMC4_SUB19_M19_count = 0;
    static inline ClipPtr LEVEL6_FRAMEMC4_SUB19_M19_clip;

    // ---- clip handles: hotspots and their close-ups ----
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB1, LEVEL6_FRAMEMC1_SUB1_M1;
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB2, LEVEL6_FRAMEMC1_SUB2_M2;
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB3, LEVEL6_FRAMEMC1_SUB3_M3;
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB4, LEVEL6_FRAMEMC1_SUB4_M4;
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB5, LEVEL6_FRAMEMC1_SUB5_M5;
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB6, LEVEL6_FRAMEMC1_SUB6_M6;
    static inline ClipPtr LEVEL6_FRAMEMC1_SUB7, LEVEL6_FRAMEMC1_SUB7_M7;
    static inline ClipPtr LEVEL6_FRAMEMC2_SUB8, LEVEL6_FRAMEMC2_SUB8_M8;
    static inline ClipPtr LEVEL6_FRAMEMC2_SUB9, LEVEL6_FRAMEMC2_SUB9_M9;
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB10, LEVEL6_FRAMEMC3_SUB10_M10;
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB11, LEVEL6_FRAMEMC3_SUB11_M11;
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB12, LEVEL6_FRAMEMC3_SUB12_M12;
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB13, LEVEL6_FRAMEMC3_SUB13_M13;
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB14, LEVEL6_FRAMEMC3_SUB14_M14;
    static inline ClipPtr LEVEL6_FRAMEMC3_SUB15, LEVEL6_FRAMEMC3_SUB15_M15;
    static inline ClipPtr LEVEL6_FRAMEMC4_SUB16, LEVEL6_FRAMEMC4_SUB16_M16;
    static inline ClipPtr LEVEL6_FRAMEMC4_SUB17, LEVEL6_FRAMEMC4_SUB17_M17;
    static inline ClipPtr LEVEL6_FRAMEMC4_SUB18, LEVEL6_FRAMEMC4_SUB18_M18;
    static inline ClipPtr LEVEL6_FRAMEMC4_SUB19, LEVEL6_FRAMEMC4_SUB19_M19;
    static inline ClipPtr LEVEL6_FRAMEMC4_SUB20, LEVEL6_FRAMEMC4_SUB20_M20;
    static inline ClipPtr LEVEL6_FRAMEMC5_SUB21, LEVEL6_FRAMEMC5_SUB21_M21;
    static inline ClipPtr LEVEL6_FRAMEMC5_SUB22, LEVEL6_FRAMEMC5_SUB22_M22;
    static inline ClipPtr LEVEL6_FRAMEMC5_SUB23, LEVEL6_FRAMEMC5_SUB23_M23;
    static inline ClipPtr LEVEL6_FRAMEMC5_SUB24, LEVEL6_FRAMEMC5_SUB24_M24;
    static inline ClipPtr LEVEL6_FRAMEMC5_SUB25, LEVEL6_FRAMEMC5_SUB25_M25;

    // ---- what the shell calls ----
    // The constructor: keeps the scene just created and its arrows; the instance it returns runs
    // LEVEL6_GOFUN once, when it is added to the game screen.
    static display::ObjPtr create(const ClipPtr& scene);
    static void LEVEL6_GOFUN();
    static void LevelMC6InitCallFun();
    static void LevelMC6InitInWindCallFun();
    static void ZoomScriptFun();
    static void BtnVisibleFun();
    // The codes' entries, the dials' targets and the knob's count back to their start.
    static void ResetVariableFun();
    static LevelHooks hooks();
    // Every field back to its start value (tests, and a new run of the app).
    static void resetStatics();

    // ---- views ----
    static void LEVEL6_FRAMEMC_FUN1(), LEVEL6_FRAMEMC_FUN2(), LEVEL6_FRAMEMC_FUN3(), LEVEL6_FRAMEMC_FUN4(),
        LEVEL6_FRAMEMC_FUN5();

    // ---- the moving clips: each one's labels ----
    static void laserlineFun(), gateMcFun(), sliderFun(), doorMcFun(), door2McFun(), ExitMcFun();
    static void LEVEL6_FRAMEMC2_laserline_1(), LEVEL6_FRAMEMC2_laserline_2(), LEVEL6_FRAMEMC2_laserline_3();
    static void LEVEL6_FRAMEMC2_gateMc_1(), LEVEL6_FRAMEMC2_gateMc_2(), LEVEL6_FRAMEMC2_gateMc_3();
    static void LEVEL6_FRAMEMC3_slider_1(), LEVEL6_FRAMEMC3_slider_2(), LEVEL6_FRAMEMC3_slider_3(),
        LEVEL6_FRAMEMC3_slider_4();
    static void LEVEL6_FRAMEMC3_doorMc_1(), LEVEL6_FRAMEMC3_doorMc_2(), LEVEL6_FRAMEMC3_doorMc_3();
    static void LEVEL6_FRAMEMC4_door2Mc_1(), LEVEL6_FRAMEMC4_door2Mc_2(), LEVEL6_FRAMEMC4_door2Mc_3();
    static void LEVEL6_FRAMEMC5_ExitMc_1(), LEVEL6_FRAMEMC5_ExitMc_2(), LEVEL6_FRAMEMC5_ExitMc_3(),
        LEVEL6_FRAMEMC5_ExitMc_4(), LEVEL6_FRAMEMC5_ExitMc_5(), LEVEL6_FRAMEMC5_ExitMc_6();
    static void LEVEL6_FRAMEMC5_ExitMc_Clickfun(Event& e);

    // ---- hotspot hooks (ZoomScriptFun) ----
    static void LEVEL6_M1Fun(), LEVEL6_M2Fun(), LEVEL6_M3Fun(), LEVEL6_M4Fun(), LEVEL6_M5Fun(), LEVEL6_M6Fun(),
        LEVEL6_M7Fun(), LEVEL6_M8Fun(), LEVEL6_M9Fun(), LEVEL6_M10Fun(), LEVEL6_M11Fun(), LEVEL6_M12Fun(),
        LEVEL6_M13Fun(), LEVEL6_M14Fun(), LEVEL6_M15Fun(), LEVEL6_M16Fun(), LEVEL6_M17Fun(), LEVEL6_M18Fun(),
        LEVEL6_M19Fun(), LEVEL6_M20Fun(), LEVEL6_M21Fun(), LEVEL6_M22Fun(), LEVEL6_M23Fun(), LEVEL6_M24Fun(),
        LEVEL6_M25Fun();

    // ---- hotspot callbacks: closed ("a1"), zoomed ("a2"), then the close-up's labels ----
    static void LEVEL6_FRAMEMC1_SUB1FUN_1(), LEVEL6_FRAMEMC1_SUB1FUN_2(), LEVEL6_FRAMEMC1_SUB1FUN_2_1(), LEVEL6_FRAMEMC1_SUB1FUN_2_2(), LEVEL6_FRAMEMC1_SUB1FUN_2_3();
    static void LEVEL6_FRAMEMC1_SUB2FUN_1(), LEVEL6_FRAMEMC1_SUB2FUN_2(), LEVEL6_FRAMEMC1_SUB2FUN_2_1(), LEVEL6_FRAMEMC1_SUB2FUN_2_2(), LEVEL6_FRAMEMC1_SUB2FUN_2_3();
    static void LEVEL6_FRAMEMC1_SUB3FUN_1(), LEVEL6_FRAMEMC1_SUB3FUN_2(), LEVEL6_FRAMEMC1_SUB3FUN_2_1(), LEVEL6_FRAMEMC1_SUB3FUN_2_2(), LEVEL6_FRAMEMC1_SUB3FUN_2_3(), LEVEL6_FRAMEMC1_SUB3FUN_2_4();
    static void LEVEL6_FRAMEMC1_SUB4FUN_1(), LEVEL6_FRAMEMC1_SUB4FUN_2(), LEVEL6_FRAMEMC1_SUB4FUN_2_1(), LEVEL6_FRAMEMC1_SUB4FUN_2_2(), LEVEL6_FRAMEMC1_SUB4FUN_2_3();
    static void LEVEL6_FRAMEMC1_SUB5FUN_1(), LEVEL6_FRAMEMC1_SUB5FUN_2(), LEVEL6_FRAMEMC1_SUB5FUN_2_1(), LEVEL6_FRAMEMC1_SUB5FUN_2_2();
    static void LEVEL6_FRAMEMC1_SUB6FUN_1(), LEVEL6_FRAMEMC1_SUB6FUN_2(), LEVEL6_FRAMEMC1_SUB6FUN_2_1(), LEVEL6_FRAMEMC1_SUB6FUN_2_2(), LEVEL6_FRAMEMC1_SUB6FUN_2_3(), LEVEL6_FRAMEMC1_SUB6FUN_2_4(), LEVEL6_FRAMEMC1_SUB6FUN_2_5();
    static void LEVEL6_FRAMEMC1_SUB7FUN_1(), LEVEL6_FRAMEMC1_SUB7FUN_2(), LEVEL6_FRAMEMC1_SUB7FUN_2_1();
    static void LEVEL6_FRAMEMC2_SUB8FUN_1(), LEVEL6_FRAMEMC2_SUB8FUN_2(), LEVEL6_FRAMEMC2_SUB8FUN_2_1(), LEVEL6_FRAMEMC2_SUB8FUN_2_2(), LEVEL6_FRAMEMC2_SUB8FUN_2_3();
    static void LEVEL6_FRAMEMC2_SUB9FUN_1(), LEVEL6_FRAMEMC2_SUB9FUN_2(), LEVEL6_FRAMEMC2_SUB9FUN_2_1(), LEVEL6_FRAMEMC2_SUB9FUN_2_2(), LEVEL6_FRAMEMC2_SUB9FUN_2_3(), LEVEL6_FRAMEMC2_SUB9FUN_2_4(), LEVEL6_FRAMEMC2_SUB9FUN_2_5();
    static void LEVEL6_FRAMEMC3_SUB10FUN_1(), LEVEL6_FRAMEMC3_SUB10FUN_2(), LEVEL6_FRAMEMC3_SUB10FUN_2_1(), LEVEL6_FRAMEMC3_SUB10FUN_2_2(), LEVEL6_FRAMEMC3_SUB10FUN_2_3(), LEVEL6_FRAMEMC3_SUB10FUN_2_4();
    static void LEVEL6_FRAMEMC3_SUB11FUN_1(), LEVEL6_FRAMEMC3_SUB11FUN_2(), LEVEL6_FRAMEMC3_SUB11FUN_2_1(), LEVEL6_FRAMEMC3_SUB11FUN_2_2(), LEVEL6_FRAMEMC3_SUB11FUN_2_3(), LEVEL6_FRAMEMC3_SUB11FUN_2_4();
    static void LEVEL6_FRAMEMC3_SUB12FUN_1(), LEVEL6_FRAMEMC3_SUB12FUN_2(), LEVEL6_FRAMEMC3_SUB12FUN_2_1(), LEVEL6_FRAMEMC3_SUB12FUN_2_2(), LEVEL6_FRAMEMC3_SUB12FUN_2_3();
    static void LEVEL6_FRAMEMC3_SUB13FUN_1(), LEVEL6_FRAMEMC3_SUB13FUN_2(), LEVEL6_FRAMEMC3_SUB13FUN_2_1(), LEVEL6_FRAMEMC3_SUB13FUN_2_2(), LEVEL6_FRAMEMC3_SUB13FUN_2_3(), LEVEL6_FRAMEMC3_SUB13FUN_2_4(), LEVEL6_FRAMEMC3_SUB13FUN_2_5();
    static void LEVEL6_FRAMEMC3_SUB14FUN_1(), LEVEL6_FRAMEMC3_SUB14FUN_2(), LEVEL6_FRAMEMC3_SUB14FUN_2_1(), LEVEL6_FRAMEMC3_SUB14FUN_2_2(), LEVEL6_FRAMEMC3_SUB14FUN_2_3(), LEVEL6_FRAMEMC3_SUB14FUN_2_4();
    static void LEVEL6_FRAMEMC3_SUB15FUN_1(), LEVEL6_FRAMEMC3_SUB15FUN_2(), LEVEL6_FRAMEMC3_SUB15FUN_2_1(), LEVEL6_FRAMEMC3_SUB15FUN_2_2(), LEVEL6_FRAMEMC3_SUB15FUN_2_3();
    static void LEVEL6_FRAMEMC4_SUB16FUN_1(), LEVEL6_FRAMEMC4_SUB16FUN_2(), LEVEL6_FRAMEMC4_SUB16FUN_2_1(), LEVEL6_FRAMEMC4_SUB16FUN_2_2(), LEVEL6_FRAMEMC4_SUB16FUN_2_3();
    static void LEVEL6_FRAMEMC4_SUB17FUN_1(), LEVEL6_FRAMEMC4_SUB17FUN_2(), LEVEL6_FRAMEMC4_SUB17FUN_2_1(), LEVEL6_FRAMEMC4_SUB17FUN_2_2(), LEVEL6_FRAMEMC4_SUB17FUN_2_3();
    static void LEVEL6_FRAMEMC4_SUB18FUN_1(), LEVEL6_FRAMEMC4_SUB18FUN_2(), LEVEL6_FRAMEMC4_SUB18FUN_2_1(), LEVEL6_FRAMEMC4_SUB18FUN_2_2(), LEVEL6_FRAMEMC4_SUB18FUN_2_3();
    static void LEVEL6_FRAMEMC4_SUB19FUN_1(), LEVEL6_FRAMEMC4_SUB19FUN_2(), LEVEL6_FRAMEMC4_SUB19FUN_2_1(), LEVEL6_FRAMEMC4_SUB19FUN_2_2(), LEVEL6_FRAMEMC4_SUB19FUN_2_3(), LEVEL6_FRAMEMC4_SUB19FUN_2_4();
    static void LEVEL6_FRAMEMC4_SUB20FUN_1(), LEVEL6_FRAMEMC4_SUB20FUN_2(), LEVEL6_FRAMEMC4_SUB20FUN_2_1(), LEVEL6_FRAMEMC4_SUB20FUN_2_2(), LEVEL6_FRAMEMC4_SUB20FUN_2_3();
    static void LEVEL6_FRAMEMC5_SUB21FUN_1(), LEVEL6_FRAMEMC5_SUB21FUN_2(), LEVEL6_FRAMEMC5_SUB21FUN_2_1(), LEVEL6_FRAMEMC5_SUB21FUN_2_2(), LEVEL6_FRAMEMC5_SUB21FUN_2_3();
    static void LEVEL6_FRAMEMC5_SUB22FUN_1(), LEVEL6_FRAMEMC5_SUB22FUN_2(), LEVEL6_FRAMEMC5_SUB22FUN_2_1(), LEVEL6_FRAMEMC5_SUB22FUN_2_2(), LEVEL6_FRAMEMC5_SUB22FUN_2_3();
    static void LEVEL6_FRAMEMC5_SUB23FUN_1(), LEVEL6_FRAMEMC5_SUB23FUN_2(), LEVEL6_FRAMEMC5_SUB23FUN_2_1(), LEVEL6_FRAMEMC5_SUB23FUN_2_2(), LEVEL6_FRAMEMC5_SUB23FUN_2_3();
    static void LEVEL6_FRAMEMC5_SUB24FUN_1(), LEVEL6_FRAMEMC5_SUB24FUN_2(), LEVEL6_FRAMEMC5_SUB24FUN_2_1(), LEVEL6_FRAMEMC5_SUB24FUN_2_2(), LEVEL6_FRAMEMC5_SUB24FUN_2_3(), LEVEL6_FRAMEMC5_SUB24FUN_2_4();
    static void LEVEL6_FRAMEMC5_SUB25FUN_1(), LEVEL6_FRAMEMC5_SUB25FUN_2(), LEVEL6_FRAMEMC5_SUB25FUN_2_1(), LEVEL6_FRAMEMC5_SUB25FUN_2_2(), LEVEL6_FRAMEMC5_SUB25FUN_2_3();

    // ---- the item window: one callback per label of InWind, then its close-ups' labels ----
    static void LEVEL6_INNERWINDOWMC_FUN1(), LEVEL6_INNERWINDOWMC_FUN2(), LEVEL6_INNERWINDOWMC_FUN3(),
        LEVEL6_INNERWINDOWMC_FUN4(), LEVEL6_INNERWINDOWMC_FUN5();
    static void LEVEL6_INNERWINDOWMC_IN1_1(), LEVEL6_INNERWINDOWMC_IN2_1();
    static void LEVEL6_INNERWINDOWMC_IN3_1(), LEVEL6_INNERWINDOWMC_IN3_2();
    static void LEVEL6_INNERWINDOWMC_IN4_1(), LEVEL6_INNERWINDOWMC_IN4_2();
    static void LEVEL6_INNERWINDOWMC_IN5_1(), LEVEL6_INNERWINDOWMC_IN5_2(), LEVEL6_INNERWINDOWMC_IN5_3();
    static void LEVEL6_INNERWINDOWMC_IN3_Clickfun(Event& e), LEVEL6_INNERWINDOWMC_IN4_Clickfun(Event& e);

    // ---- one-shot taps of the close-ups ----
    // The nested close-ups' openers: each shows its puzzle as the nested zoom.
    static void LEVEL6_FRAMEMC1_SUB3_M3_Clickfun(Event& e), LEVEL6_FRAMEMC3_SUB10_M10_Clickfun(Event& e),
        LEVEL6_FRAMEMC3_SUB11_M11_Clickfun(Event& e), LEVEL6_FRAMEMC3_SUB14_M14_Clickfun(Event& e),
        LEVEL6_FRAMEMC4_SUB19_M19_Clickfun(Event& e), LEVEL6_FRAMEMC5_SUB24_M24_Clickfun(Event& e);
    static void LEVEL6_FRAMEMC1_SUB5_M5_Clickfun(Event& e);
    static void LEVEL6_FRAMEMC1_SUB6_M6_Clickfun(Event& e);
    static void LEVEL6_FRAMEMC3_SUB13_M13_Clickfun(Event& e);
    static void LEVEL6_FRAMEMC5_SUB21_M21_Clickfun(Event& e);

    // ---- the codes: tap dials (m1, m3) and keypads (m8, m10) ----
    static void LEVEL6_FRAMEMC1_SUB1_M1_startfun(), LEVEL6_FRAMEMC1_SUB3_M3_startfun(),
        LEVEL6_FRAMEMC2_SUB8_M8_startfun(), LEVEL6_FRAMEMC3_SUB10_M10_startfun();
    static void LEVEL6_FRAMEMC1_SUB1_M1_Numberfun(Event& e), LEVEL6_FRAMEMC1_SUB3_M3_Numberfun(Event& e),
        LEVEL6_FRAMEMC2_SUB8_M8_Numberfun(Event& e), LEVEL6_FRAMEMC3_SUB10_M10_Numberfun(Event& e);
    // The end of a held tap: input back, the glow off the control tapped last.
    static void LEVEL6_FRAMEMC1_SUB1_M1_checkfun(), LEVEL6_FRAMEMC1_SUB3_M3_checkfun(),
        LEVEL6_FRAMEMC3_SUB10_M10_checkfun();
    static const puzzles::CodeEntry& code(int hotspot);  // m1, m3, m8 or m10

    // ---- the frame dials (m11, m14, m24) and the knob (m19) ----
    static void LEVEL6_FRAMEMC3_SUB11_M11_Numberfun(Event& e), LEVEL6_FRAMEMC3_SUB14_M14_Numberfun(Event& e),
        LEVEL6_FRAMEMC5_SUB24_M24_Numberfun(Event& e);
    static const puzzles::DialLock& dials(int hotspot);  // m11, m14 or m24
    static void LEVEL6_FRAMEMC4_SUB19_M19_mcclick(Event& e);
    static void endFun(display::DisplayObject& knob);
    static const puzzles::Knob& knob();
};
