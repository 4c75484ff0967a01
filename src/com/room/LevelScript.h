#pragma once
// How the shell reaches a level script. Each level script class (Level4 for level 1 ... Level7 for
// level 4) registers its members as LevelHooks under its level number; ResetClass and TimerClass
// dispatch through them, and a level with nothing registered is simply skipped.
//
// A level class is usually written as
//
//   class Level4 : public LevelScriptState<4> {   // timeCnt, score, ..., LEVELSAVEFUN ...
//   public:
//       static display::ClipPtr LevelMC4;
//       static void LEVEL4_GOFUN();
//       static void LevelMC4InitCallFun();
//       ...
//       static LevelHooks hooks();                  // registered by the app (app/LevelRegistry.cpp)
//   };
//
// and its instance, the object added to MCClip after the scene, is a LevelScriptInstance.
#include <string>
#include <vector>

#include "com/room/LevelTables.h"
#include "display/DisplayObject.h"

namespace platform {
class Store;
}

// The level's copies of the countdown and score, saved in its timer and score store.
struct LevelTimerFields {
    double* timeCnt = nullptr;
    int* score = nullptr;
    bool* gametimeStart = nullptr;
    bool* gameStatus = nullptr;
    bool valid() const { return timeCnt && score && gametimeStart && gameStatus; }
};

struct LevelHooks {
    // Creates the level script instance for the scene just created; adding it to MCClip runs the
    // level's set-up.
    display::ObjPtr (*create)(const display::ClipPtr& scene) = nullptr;

    void (*GOFUN)() = nullptr;              // LEVEL4_GOFUN ...
    void (*InitCallFun)() = nullptr;        // LevelMC4InitCallFun ...
    void (*InitInWindCallFun)() = nullptr;  // LevelMC4InitInWindCallFun ...
    void (*ZoomScriptFun)() = nullptr;
    void (*BtnVisibleFun)() = nullptr;
    void (*LEVELSAVEFUN)() = nullptr;
    void (*LEVELLOADFUN)() = nullptr;
    void (*LEVELCLEARFUN)() = nullptr;
    // Puts the working fields of the level's resettable puzzles back (none for level 2).
    void (*ResetVariableFun)() = nullptr;

    LevelTimerFields timer;
    std::vector<std::vector<int>>* BtnVisibleArray = nullptr;

    // The start values of every static the level script class has (tests, and a restart).
    void (*resetStatics)() = nullptr;

    // The level's live copies for the rules its tables switch on: the flags of the container's
    // marks (level 1's LEVEL4_INNERWINDOWMC_IN5_ARR) and the two-item target clip (level 4's
    // LEVEL7_FRAMEMC2_SUB19_M19).
    const std::vector<int>* containerMarkFlags = nullptr;
    display::ClipPtr* twoItemTarget = nullptr;
};

class LevelScript {
public:
    // ---- the registry ----
    // A level's script (its hooks) and its tables. Unregistering drops the script; the tables
    // are data and stay.
    static void registerLevel(int level, const LevelHooks& hooks, const LevelTables& tables);
    static void registerLevel(int level, const LevelHooks& hooks);
    static void registerTables(int level, const LevelTables& tables);
    static void unregisterLevel(int level);
    static void clearLevels();
    // The tables of level n (empty ones when none are registered or n is outside 1 to 4).
    static const LevelTables& tables(int level);
    // Fills every level's rows of MainClass's per-level fields from the registered tables.
    static void fillEngineTables();
    // Runs each registered script's resetStatics.
    static void resetLevelStatics();
    // The hooks of level n, nullptr when none are registered or n is outside 1 to 4.
    static const LevelHooks* hooks(int level);
    // The instance for level n's new scene (nullptr without hooks).
    static display::ObjPtr create(int level, const display::ClipPtr& scene);

    // ---- per-level constants, from the level's tables ----
    // The timer and score store of level n; "" without tables.
    static std::string timerStoreName(int level);
    // BtnVisibleArray's start values: "" then one row per view, each "" and Right, Left, Up, Down.
    static std::vector<std::vector<int>> startBtnVisibleArray(int level);

    // ---- the shared parts of every level's members ----
    // Each returns the store (nullptr when it cannot be opened).
    // LEVELSAVEFUN: the four fields into the store, then flushed.
    static platform::Store* saveTimerStore(int level, const LevelTimerFields& f);
    // LEVELLOADFUN: each field from the store when present and well formed; a countdown that is
    // not a finite number is never taken; an empty store changes nothing.
    static platform::Store* loadTimerStore(int level, const LevelTimerFields& f);
    // LEVELCLEARFUN.
    static platform::Store* clearTimerStore(int level);
    // BtnVisibleFun: the arrows of the view shown (Down only while a hotspot is zoomed), the close
    // button hidden, and the engine's handlers attached. BtnMcArray is "", Right, Left, Up, Down.
    static void showArrows(const display::ClipPtr& scene, const std::vector<display::ObjPtr>& BtnMcArray,
                           const std::vector<std::vector<int>>& BtnVisibleArray);
    // BtnMcArray for a scene: "", RightBtn, LeftBtn, UpBtn, DownBtn.
    static std::vector<display::ObjPtr> arrowButtons(const display::ClipPtr& scene);
};

// The static fields and store members every level script class has. ClassNum is the class
// number (4 to 7); the level number is ClassNum - 3.
template <int ClassNum>
class LevelScriptState {
public:
    static constexpr int kLevel = ClassNum - 3;

    static inline double timeCnt = 0;
    static inline int score = 0;
    static inline bool gametimeStart = false;
    static inline bool gameStatus = false;
    static inline platform::Store* SUBLEVEL_SO = nullptr;
    static inline std::vector<std::vector<int>> BtnVisibleArray = LevelScript::startBtnVisibleArray(kLevel);
    static inline std::vector<display::ObjPtr> BtnMcArray;

    static LevelTimerFields timerFields() { return {&timeCnt, &score, &gametimeStart, &gameStatus}; }
    static void LEVELSAVEFUN() { SUBLEVEL_SO = LevelScript::saveTimerStore(kLevel, timerFields()); }
    static void LEVELLOADFUN() { SUBLEVEL_SO = LevelScript::loadTimerStore(kLevel, timerFields()); }
    static void LEVELCLEARFUN() { SUBLEVEL_SO = LevelScript::clearTimerStore(kLevel); }

    // Fills in the members above (the level adds its own and the factory).
    static LevelHooks baseHooks() {
        LevelHooks h;
        h.LEVELSAVEFUN = &LEVELSAVEFUN;
        h.LEVELLOADFUN = &LEVELLOADFUN;
        h.LEVELCLEARFUN = &LEVELCLEARFUN;
        h.timer = timerFields();
        h.BtnVisibleArray = &BtnVisibleArray;
        h.resetStatics = &resetStateStatics;
        return h;
    }
    // Start values of the fields above.
    static void resetStateStatics() {
        timeCnt = 0;
        score = 0;
        gametimeStart = false;
        gameStatus = false;
        SUBLEVEL_SO = nullptr;
        BtnVisibleArray = LevelScript::startBtnVisibleArray(kLevel);
        BtnMcArray.clear();
    }
};

// The level script instance: an empty clip that runs the level's set-up once, when it is added
// to the stage (inside the add), and then stops listening.
class LevelScriptInstance : public display::Clip {
public:
    explicit LevelScriptInstance(void (*gofun)()) : gofun_(gofun) {
        addEventListener(display::EventType::AddedToStage, &LevelScriptInstance::init);
    }
    static void init(display::Event& e);

private:
    void (*gofun_)();
};
