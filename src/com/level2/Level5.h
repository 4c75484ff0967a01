#pragma once
// Level 2's scene script (class Level5): the aviator's house. It sets the level up when its
// instance joins the game screen, arms each of the six views whenever the scene shows it, hooks
// the 22 hotspots, runs the plane, the ladder and the pump-stone-water chain of the courtyard,
// the five close-ups of the item window and the hangar door that ends the level.
//
// Everything is static. Most close-ups are data: each label of a clip is one Step row (what its
// callback does, in a fixed order), and each hotspot one Hotspot row (its close-up's steps and
// its room picture's states); see MAP.md for what leads to what. The clips that do something of
// their own (the plane, the ladder, the chain, the closing clip) have their own callbacks.
// Files: Level5.cpp (set-up, views, arrows, steps, the window), Level5_Rooms.cpp (the hotspot
// tables of the six views, the dial locks, the tap of the clockwork), Level5_Clips.cpp (plane,
// ladder, the chain of view a2 and the level end).
#include <string>
#include <utility>
#include <vector>

#include "com/room/LevelScript.h"
#include "display/DisplayObject.h"

class Level5 : public LevelScriptState<5> {
public:
    using ClipPtr = display::ClipPtr;
    using Event = display::Event;

    // ---- one label of a clip: what its callback does, in this order ----
    struct Step {
        const char* label = "a1";
        int set = 0;                  // flag set first
        bool release = false;         // input released
        int skipIf = 0;               // this flag set: move on to skipTo instead (its callback runs)
        const char* skipTo = nullptr;
        bool rest = true;             // stops on its label (false: a passing label, the clip plays on)
        int dropItem = 0;             // drop target: this item on hitName, the clip plays on
        const char* hitName = "hitMc";
        bool delayed = false;         // the target armed 300 ms later, input frozen meanwhile
        int giveItem = 0;             // a two-use item given back once (puzzles::steps::giveBack):
        int giveThis = 0;             //   this use's flag and the other use's; while either is
        int giveOther = 0;            //   clear and the guard is too, the guard is set and the
        int giveGuard = 0;            //   item goes to the front of the strip
        std::vector<const char*> rewards = {};  // pick-up clips offered while their item is not taken
        int setLate = 0;              // flag set where the animation ends (after the stop)
        bool freeze = false;          // input frozen while the clip plays on
        void (*extra)() = nullptr;    // anything else, last
        void (*fn)() = nullptr;       // a callback of its own instead of all of the above
    };

    // A room picture's state: its label when the flag is set (or the item taken); the first row
    // that holds wins, and "a1" when none does.
    struct PictureState {
        int flag = 0;
        int item = 0;
        const char* label = "a2";
    };

    struct Hotspot {
        int k = 0;
        ClipPtr* handle = nullptr;   // LEVEL5_FRAMEMC<v>_SUB<k>
        ClipPtr* closeup = nullptr;  // LEVEL5_FRAMEMC<v>_SUB<k>_M<k>
        std::vector<Step> steps = {};                // the close-up m<k>_1
        std::vector<PictureState> picture = {};  // the room picture m<k>_2 (none: the hotspot only stops)
        std::vector<const char*> copies = {};    // reward copies on the picture's last state, hidden once taken
        int copiesAfter = 0;                // ... and until this flag is set (0: shown from the start)
        void (*closed)() = nullptr;  // a closed-state callback of its own (m2, m4)
        void (*zoomed)() = nullptr;  // a zoomed-state callback by its own name (m4)
    };

    // ---- the scene ----
    static inline ClipPtr LevelMC5;              // the scene clip
    static inline ClipPtr LEVEL5_FRAMEMC;        // the same clip: its labels "a1".."a6" are the views
    static inline ClipPtr LEVEL5_INNERWINDOWMC;  // the item window InWind
    static inline double LEVEL5_Label = 0;       // the number of the view shown
    static inline ClipPtr LEVEL5_FRAMEMC1, LEVEL5_FRAMEMC2, LEVEL5_FRAMEMC3, LEVEL5_FRAMEMC4, LEVEL5_FRAMEMC5,
        LEVEL5_FRAMEMC6;
    static inline ClipPtr LEVEL5_INNERWINDOWMC_IN1, LEVEL5_INNERWINDOWMC_IN2, LEVEL5_INNERWINDOWMC_IN3,
        LEVEL5_INNERWINDOWMC_IN4, LEVEL5_INNERWINDOWMC_IN5;
    // The animated clips of the views and the closing clip.
    static inline ClipPtr LEVEL5_FRAMEMC1_plane, LEVEL5_FRAMEMC4_ladder, LEVEL5_FRAMEMC2_stone,
        LEVEL5_FRAMEMC2_water, LEVEL5_FRAMEMC2_SUB4_M4_2, LEVEL5_FRAMEMC1_SUB2_M2_2;

    // ---- the answers of the three dial locks: entry i is the frame dial c<i> must show ----
    static inline const std::vector<int> LEVEL5_FRAMEMC2_SUB3_M3_FinArray{0, 7, 3, 5, 6};
    static inline const std::vector<int> LEVEL5_FRAMEMC3_SUB8_M8_FinArray{0, 9, 1, 8, 7};
    static inline const std::vector<int> LEVEL5_FRAMEMC6_SUB20_M20_FinArray{0, 8, 4, 5, 6};

    // ---- hotspots and their close-ups ----
    static inline ClipPtr LEVEL5_FRAMEMC1_SUB1, LEVEL5_FRAMEMC1_SUB1_M1, LEVEL5_FRAMEMC1_SUB2, LEVEL5_FRAMEMC1_SUB2_M2;
    static inline ClipPtr LEVEL5_FRAMEMC2_SUB3, LEVEL5_FRAMEMC2_SUB3_M3, LEVEL5_FRAMEMC2_SUB4, LEVEL5_FRAMEMC2_SUB4_M4;
    static inline ClipPtr LEVEL5_FRAMEMC2_SUB5, LEVEL5_FRAMEMC2_SUB5_M5, LEVEL5_FRAMEMC2_SUB6, LEVEL5_FRAMEMC2_SUB6_M6;
    static inline ClipPtr LEVEL5_FRAMEMC2_SUB7, LEVEL5_FRAMEMC2_SUB7_M7;
    static inline ClipPtr LEVEL5_FRAMEMC3_SUB8, LEVEL5_FRAMEMC3_SUB8_M8, LEVEL5_FRAMEMC3_SUB9, LEVEL5_FRAMEMC3_SUB9_M9;
    static inline ClipPtr LEVEL5_FRAMEMC3_SUB10, LEVEL5_FRAMEMC3_SUB10_M10, LEVEL5_FRAMEMC3_SUB11,
        LEVEL5_FRAMEMC3_SUB11_M11;
    static inline ClipPtr LEVEL5_FRAMEMC4_SUB12, LEVEL5_FRAMEMC4_SUB12_M12, LEVEL5_FRAMEMC4_SUB13,
        LEVEL5_FRAMEMC4_SUB13_M13, LEVEL5_FRAMEMC4_SUB14, LEVEL5_FRAMEMC4_SUB14_M14;
    static inline ClipPtr LEVEL5_FRAMEMC5_SUB15, LEVEL5_FRAMEMC5_SUB15_M15, LEVEL5_FRAMEMC5_SUB16,
        LEVEL5_FRAMEMC5_SUB16_M16, LEVEL5_FRAMEMC5_SUB17, LEVEL5_FRAMEMC5_SUB17_M17, LEVEL5_FRAMEMC5_SUB18,
        LEVEL5_FRAMEMC5_SUB18_M18;
    static inline ClipPtr LEVEL5_FRAMEMC6_SUB19, LEVEL5_FRAMEMC6_SUB19_M19, LEVEL5_FRAMEMC6_SUB20,
        LEVEL5_FRAMEMC6_SUB20_M20, LEVEL5_FRAMEMC6_SUB21, LEVEL5_FRAMEMC6_SUB21_M21, LEVEL5_FRAMEMC6_SUB22,
        LEVEL5_FRAMEMC6_SUB22_M22;

    // ---- what the shell calls ----
    // The constructor: keeps the scene just created and its arrows; the instance it returns runs
    // LEVEL5_GOFUN once, when it is added to the game screen.
    static display::ObjPtr create(const ClipPtr& scene);
    static void LEVEL5_GOFUN();
    static void LevelMC5InitCallFun();
    static void LevelMC5InitInWindCallFun();
    static void ZoomScriptFun();
    static void BtnVisibleFun();
    static LevelHooks hooks();
    // Every field back to its start value (tests, and a new run of the app).
    static void resetStatics();

    // ---- views ----
    static void LEVEL5_FRAMEMC_FUN1(), LEVEL5_FRAMEMC_FUN2(), LEVEL5_FRAMEMC_FUN3(), LEVEL5_FRAMEMC_FUN4(),
        LEVEL5_FRAMEMC_FUN5(), LEVEL5_FRAMEMC_FUN6();
    // ---- hotspot hooks (ZoomScriptFun) ----
    static void LEVEL5_M1Fun(), LEVEL5_M2Fun(), LEVEL5_M3Fun(), LEVEL5_M4Fun(), LEVEL5_M5Fun(), LEVEL5_M6Fun(),
        LEVEL5_M7Fun(), LEVEL5_M8Fun(), LEVEL5_M9Fun(), LEVEL5_M10Fun(), LEVEL5_M11Fun(), LEVEL5_M12Fun(),
        LEVEL5_M13Fun(), LEVEL5_M14Fun(), LEVEL5_M15Fun(), LEVEL5_M16Fun(), LEVEL5_M17Fun(), LEVEL5_M18Fun(),
        LEVEL5_M19Fun(), LEVEL5_M20Fun(), LEVEL5_M21Fun(), LEVEL5_M22Fun();

    // ---- the item window: one callback per label of InWind ----
    static void LEVEL5_INNERWINDOWMC_FUN1(), LEVEL5_INNERWINDOWMC_FUN2(), LEVEL5_INNERWINDOWMC_FUN3(),
        LEVEL5_INNERWINDOWMC_FUN4(), LEVEL5_INNERWINDOWMC_FUN5();
    // in_2's "a4": item 16 armed at once where the animation before it ends.
    static void LEVEL5_INNERWINDOWMC_IN2_4();

    // ---- animated clips of the views ----
    static void plane();   // attaches the plane's callbacks
    static void LEVEL5_FRAMEMC1_planeFUN_1(), LEVEL5_FRAMEMC1_planeFUN_2(), LEVEL5_FRAMEMC1_planeFUN_3();
    static void ladder();  // attaches the ladder's callbacks
    static void LEVEL5_FRAMEMC4_ladderFUN_1(), LEVEL5_FRAMEMC4_ladderFUN_2();
    static void stone();   // attaches the stone's callbacks (again: its current label runs)
    static void LEVEL5_FRAMEMC2_stoneFUN_1(), LEVEL5_FRAMEMC2_stoneFUN_2(), LEVEL5_FRAMEMC2_stoneFUN_3();
    static void water();   // attaches the water's callbacks (again: its current label runs)
    static void LEVEL5_FRAMEMC2_waterFUN_1(), LEVEL5_FRAMEMC2_waterFUN_2(), LEVEL5_FRAMEMC2_waterFUN_3();

    // ---- m4, the pump that starts the chain of view a2 ----
    static void LEVEL5_FRAMEMC2_SUB4FUN_1();    // closed: its picture m4_2's callbacks attached
    static void LEVEL5_FRAMEMC2_SUB4FUN_2();    // zoomed: its close-up m4_1 kept and its labels wired
    static void LEVEL5_FRAMEMC2_SUB4FUN_2_3();  // m4_1 "a3": item 5 in, the pump starts
    static void LEVEL5_FRAMEMC2_SUB4FUN_3_1(), LEVEL5_FRAMEMC2_SUB4FUN_3_2(), LEVEL5_FRAMEMC2_SUB4FUN_3_3();

    // ---- m2, the hangar door: the level end ----
    static void LEVEL5_FRAMEMC1_SUB2FUN_1();  // closed: the closing clip m2_2's callbacks attached
    static void LEVEL5_FRAMEMC1_SUB2FUN_3_1(), LEVEL5_FRAMEMC1_SUB2FUN_3_2(), LEVEL5_FRAMEMC1_SUB2FUN_3_3(),
        LEVEL5_FRAMEMC1_SUB2FUN_3_4();

    // ---- taps ----
    static void LEVEL5_FRAMEMC2_SUB3_M3_ClickFun(Event& e), LEVEL5_FRAMEMC2_SUB3_M3_changefun(Event& e);
    static void LEVEL5_FRAMEMC3_SUB8_M8_ClickFun(Event& e), LEVEL5_FRAMEMC3_SUB8_M8_changefun(Event& e);
    static void LEVEL5_FRAMEMC6_SUB20_M20_ClickFun(Event& e), LEVEL5_FRAMEMC6_SUB20_M20_changefun(Event& e);
    static void LEVEL5_FRAMEMC3_SUB9_M9_ClickFun(Event& e);
    static void LEVEL5_FRAMEMC4_SUB12_M12_clickmcfun(Event& e);

    // ---- the tables (Level5_Rooms.cpp) ----
    static const std::vector<Hotspot>& hotspots();  // rows for m1 .. m22, in number order
    static const Hotspot* hotspot(int k);

    // ---- the Step runner and the hooks (the steps themselves are puzzles::steps) ----
    // Runs one Step on the clip the handle holds.
    static void runStep(const ClipPtr* handle, const Step& s);
    // Every Step of a table as the callback of its label of the clip the handle holds.
    static std::vector<std::pair<std::string, display::FrameCallback>> stepLabels(const ClipPtr* handle,
                                                                                   const std::vector<Step>& steps);
    static void hook(int k);        // a hotspot's hook: its "a1" and "a2" callbacks attached
    static void zoomedState(int k); // a hotspot's "a2": it stops there, its close-up's labels are wired
};
