// The resume rows and the main store, the timer and score stores, and the level's save, load,
// clear and reset through ResetClass.
#include <cmath>
#include <limits>

#include "com/shell/ShellRun.h"
#include "support/GameTest.h"

using namespace gametest;

namespace {

// The literal must match the name the game itself opens, letter for letter, or the checks would
// look into a different, empty store.
const char* const kMain = "mainshardgthsdfsdvondra";

// Each test starts with level 1 chosen and a six-frame scene resting on frame 4. The scene's frame
// and MainClass::CurFrame are separate values, so a test can set them apart and see from the saved
// number which one was used.
class Saving : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        buildScreen();
        registerFixtureLevel();
        chooseLevel(1);
        lib.add("Scene", 6, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}, {"a6", 6}});
        MainClass::SceneClip = lib.make("Scene");
        MainClass::SceneClip->gotoAndStop(4);
    }
    // Builds a row in its stored form: index 0 holds an unused empty string, so the fields sit at
    // 1 to 4. ResumeRow{4, 3, 9, true} is stored as ["", 4, 3, 9, true].
    static json row(int frame, int index, int hotspot, bool zoomed) {
        return json::array({"", frame, index, hotspot, zoomed});
    }
    // The table has the same placeholder at index 0, so level n's row is at index n and four rows
    // make five entries.
    static json table(const std::vector<json>& rows) {
        json t = json::array({""});
        for (const json& r : rows) t.push_back(r);
        return t;
    }
};

// The four working fields go into the row of the chosen level, here row 1, and then the whole
// table is written. Row 3 is set only in memory beforehand and must come out in the store
// unchanged.
TEST_F(Saving, MainSaveWritesTheChosenRowAndKeepsTheOthers) {
    MainClass::FrameArr[3] = ResumeRow{2, 1, 14, false};
    MainClass::CurFrame = 4;
    MainClass::IdNum = 3;
    MainClass::TopCount = 9;
    MainClass::DOWNPRESSED = true;
    MainClass::MainSaveFun();
    EXPECT_EQ(MainClass::FrameArr[1], (ResumeRow{4, 3, 9, true}));
    platform::Store* s = reread(kMain);
    // Comparing the whole set of keys makes a surplus key fail as well as a missing one.
    EXPECT_EQ(keysOf(*s), std::set<std::string>{"FrameArr"});
    EXPECT_EQ(s->data()["FrameArr"],
              table({row(4, 3, 9, true), row(0, 0, 0, false), row(2, 1, 14, false), row(0, 0, 0, false)}));
    // The same save also shows the row on the screen, f1 to f4 in the order frame, child index,
    // hotspot, zoomed.
    EXPECT_EQ(screenText("f1"), "4");
    EXPECT_EQ(screenText("f2"), "3");
    EXPECT_EQ(screenText("f3"), "9");
    EXPECT_EQ(screenText("f4"), "true");
}

// Every level's row reaches the main store, through MainSaveFun and through the save of the
// deactivation and the exit dialog, and the other levels' rows stay as the device held them.
TEST_F(Saving, EachLevelsResumeRowIsSavedAndTheOthersKept) {
    struct SavePoint {
        const char* what;
        void (*save)();
    };
    const SavePoint points[] = {{"MainSaveFun", MainClass::MainSaveFun},
                                {"deactivation or exit dialog", shell::saveOrReset}};
    for (int n = 1; n <= 4; ++n) {
        for (const SavePoint& p : points) {
            SCOPED_TRACE("level " + std::to_string(n) + ", " + p.what);
            // The table as the device last held it: each row different from the one saved now.
            for (int k = 1; k <= 4; ++k) MainClass::FrameArr[k] = ResumeRow{k, 0, 0, false};
            // MainTableSaveFun writes FrameArr as it stands, without taking in the working fields,
            // so the level chosen in the previous round does not disturb the rows just set.
            MainClass::MainTableSaveFun();
            chooseLevel(n);
            // The working fields are set after chooseLevel, so the expected row depends on these
            // values alone.
            MainClass::CurFrame = 4;
            MainClass::IdNum = n + 1;
            MainClass::TopCount = 10 + n;
            MainClass::DOWNPRESSED = true;
            p.save();
            std::vector<json> rows;
            // For n = 2 the expected rows are (1,0,0,false), (4,3,12,true), (3,0,0,false),
            // (4,0,0,false): only the second comes from the working fields.
            for (int k = 1; k <= 4; ++k) rows.push_back(k == n ? row(4, n + 1, 10 + n, true) : row(k, 0, 0, false));
            EXPECT_EQ(reread(kMain)->data()["FrameArr"], table(rows));
            EXPECT_EQ(screenText("f3"), std::to_string(10 + n));
        }
    }
}

// While the finish page shows, MainSaveFun takes the frame from SceneClip instead of CurFrame. The
// values 2, 4 and 6 are all different, so each saved number tells its source.
TEST_F(Saving, OnTheFinishPageTheScenesFrameIsSaved) {
    MainClass::CurFrame = 2;
    MainClass::MainSaveFun();
    EXPECT_EQ(MainClass::FrameArr[1].CurFrame, 2);  // page hidden: the working copy
    finPage()->gotoAndStop("a1");
    MainClass::MainSaveFun();
    // The working copy itself is brought up to the scene's frame, from 2 to 4, not just the saved
    // row.
    EXPECT_EQ(MainClass::CurFrame, 4);
    EXPECT_EQ(reread(kMain)->data()["FrameArr"][1], row(4, 0, 0, false));
    // Without a scene the working copy stands.
    MainClass::SceneClip = nullptr;
    MainClass::CurFrame = 6;
    MainClass::MainSaveFun();
    EXPECT_EQ(MainClass::FrameArr[1].CurFrame, 6);
}

// With LevelClip null there is no row to write to. The store must stay without keys, not even
// receive a table of zeros, and frame 3 must not land in row 1.
TEST_F(Saving, MainSaveWithoutAChosenLevelWritesNothing) {
    MainClass::LevelClip = nullptr;
    MainClass::CurFrame = 3;
    MainClass::MainSaveFun();
    EXPECT_EQ(reread(kMain)->size(), 0u);
    EXPECT_EQ(MainClass::FrameArr[1], ResumeRow{});
}

TEST_F(Saving, TheWholeTableIsWrittenWhereTheStoreWouldBeLeftCleared) {
    MainClass::FrameArr[2] = ResumeRow{5, 2, 11, true};
    MainClass::FrameArr[1] = ResumeRow{3, 0, 0, false};
    MainClass::MainSaveFun();
    // RESETFUN zeroes the chosen level's row in memory; the table save that follows brings the
    // store into line while level 2's row stays (5,2,11,true).
    ResetClass::RESETFUN();  // Play: row 1 zeroed
    MainClass::MainTableSaveFun();
    EXPECT_EQ(reread(kMain)->data()["FrameArr"],
              table({row(0, 0, 0, false), row(5, 2, 11, true), row(0, 0, 0, false), row(0, 0, 0, false)}));
}

// The table is taken whole or not at all: one bad entry in any row leaves every row in memory as
// it was.
TEST_F(Saving, MainLoadTakesOnlyAWellFormedTable) {
    const json good = table({row(4, 2, 7, true), row(1, 0, 0, false), row(0, 0, 0, false), row(3, 0, 0, false)});
    struct LoadCase {
        const char* what;
        json stored;  // null: no key
        bool taken;
    };
    json realFrame = good;
    // The value decides, not the JSON number type: 4.0 is taken as frame 4, while 4.5 below is
    // refused.
    realFrame[1][1] = 4.0;
    json halfFrame = good;
    halfFrame[1][1] = 4.5;
    json shortRow = good;
    // Index 4 of a row is the zoomed flag, so level 2's row is left with four entries.
    shortRow[2].erase(4);
    json textEntry = good;
    textEntry[3][3] = "7";
    json numberFlag = good;
    numberFlag[1][4] = 1;
    json negative = good;
    // The fault is in the last row, so a reader that copied rows as it checked them would already
    // have changed rows 1 to 3.
    negative[4][2] = -1;
    json fourEntries = good;
    // Erasing index 4 of the table drops level 4's row and leaves the placeholder and three rows.
    fourEntries.erase(4);
    const LoadCase cases[] = {
        {"a table as written", good, true},
        {"whole numbers written as reals", realFrame, true},
        {"no key", json(), false},
        {"not a list", json("rows"), false},
        {"four entries", fourEntries, false},
        {"a row of four entries", shortRow, false},
        {"an entry given as text", textEntry, false},
        {"a frame that is not whole", halfFrame, false},
        {"the zoomed flag as a number", numberFlag, false},
        {"a negative child index", negative, false},
    };
    for (const LoadCase& lc : cases) {
        SCOPED_TRACE(lc.what);
        MainClass::FrameArr.assign(5, ResumeRow{});
        // A marker that no stored case contains: a refused table must leave it, and an accepted
        // one must replace it with (1,0,0,false).
        MainClass::FrameArr[2] = ResumeRow{9, 9, 9, true};
        platform::Store* s = platform::Store::open(kMain);
        s->clear();
        s->set("other", 1);  // the store holds data either way
        if (!lc.stored.is_null()) s->set("FrameArr", lc.stored);
        s->flush();
        // The flush has to come first: forgetting the open stores makes MainLoadFun read the file,
        // not the object filled here.
        platform::Store::resetAll();
        MainClass::MainLoadFun();
        if (lc.taken) {
            EXPECT_EQ(MainClass::FrameArr[1], (ResumeRow{4, 2, 7, true}));
            EXPECT_EQ(MainClass::FrameArr[2], (ResumeRow{1, 0, 0, false}));
            EXPECT_EQ(MainClass::FrameArr[4], (ResumeRow{3, 0, 0, false}));
        } else {
            EXPECT_EQ(MainClass::FrameArr[1], ResumeRow{});
            EXPECT_EQ(MainClass::FrameArr[2], (ResumeRow{9, 9, 9, true}));
        }
        EXPECT_EQ(MainClass::FrameArr.size(), 5u);
    }
}

// Level n belongs to LevelScriptState<n + 3>, so the state numbered 6 writes level 3's store. The
// names differ in letter case, which matters where file names are case-sensitive.
TEST_F(Saving, EachLevelHasItsOwnTimerStoreWithFourKeys) {
    const char* names[] = {"", "subLEVEL4shared", "sublevel5shared", "subLEVEL6shared", "subLEVEL7shared"};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(LevelScript::timerStoreName(n), names[n]);
    EXPECT_EQ(LevelScript::timerStoreName(0), "");
    LevelScriptState<6>::timeCnt = 123;
    LevelScriptState<6>::score = 49;
    LevelScriptState<6>::gametimeStart = true;
    LevelScriptState<6>::LEVELSAVEFUN();
    platform::Store* s = reread("subLEVEL6shared");
    EXPECT_EQ(keysOf(*s), (std::set<std::string>{"timeCnt", "score", "gametimeStart", "gameStatus"}));
    EXPECT_EQ(s->data()["timeCnt"], 123);
    EXPECT_EQ(s->data()["score"], 49);
    EXPECT_EQ(s->data()["gametimeStart"], true);
    EXPECT_EQ(s->data()["gameStatus"], false);
    // Saving one level must not put anything into another level's store.
    EXPECT_EQ(reread("subLEVEL4shared")->size(), 0u);
    LevelScriptState<6>::LEVELCLEARFUN();
    EXPECT_EQ(reread("subLEVEL6shared")->size(), 0u);
}

// Unlike the resume table, each key is judged by itself: a countdown of "300" as text leaves 55 in
// place, while the score 63 beside it is still taken.
TEST_F(Saving, TheTimerStoreIsReadOnlyWhereItsValuesAreWellFormed) {
    struct TimerCase {
        const char* what;
        json timeCnt, score, started;  // null: key absent
        double wantTime;
        int wantScore;
        bool wantStarted;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TimerCase cases[] = {
        {"all present", 300.0, 63, true, 300, 63, true},
        {"a countdown that is not a number", nan, 63, true, 55, 63, true},
        {"an infinite countdown", inf, 63, true, 55, 63, true},
        {"a countdown as text", "300", 63, true, 55, 63, true},
        {"a score that is not whole", 300.0, 6.5, true, 300, 14, true},
        {"a started flag as a number", 300.0, 63, 1, 300, 63, false},
        {"absent keys", json(), json(), json(), 55, 14, false},
    };
    for (const TimerCase& tc : cases) {
        SCOPED_TRACE(tc.what);
        // These starting values differ from the sound stored ones, so each result shows whether
        // its key was taken or skipped.
        FixtureLevel::timeCnt = 55;
        FixtureLevel::score = 14;
        FixtureLevel::gametimeStart = false;
        platform::Store* s = platform::Store::open("subLEVEL4shared");
        s->clear();
        // Keeps the store from being empty in the "absent keys" case, so that case tests missing
        // keys and the block after the loop tests an empty store.
        s->set("gameStatus", false);
        if (!tc.timeCnt.is_null()) s->set("timeCnt", tc.timeCnt);
        if (!tc.score.is_null()) s->set("score", tc.score);
        if (!tc.started.is_null()) s->set("gametimeStart", tc.started);
        ASSERT_TRUE(s->flush());
        platform::Store::resetAll();
        FixtureLevel::LEVELLOADFUN();
        EXPECT_EQ(FixtureLevel::timeCnt, tc.wantTime);
        EXPECT_EQ(FixtureLevel::score, tc.wantScore);
        EXPECT_EQ(FixtureLevel::gametimeStart, tc.wantStarted);
    }
    // An empty store changes nothing: no countdown that is not a number.
    FixtureLevel::LEVELCLEARFUN();
    FixtureLevel::timeCnt = 480;
    FixtureLevel::LEVELLOADFUN();
    EXPECT_EQ(FixtureLevel::timeCnt, 480);
}

// The running counters, not the level's fields, are the current values during play. LEVELSSAVEFUNC
// must copy them into the fields before LEVELSAVEFUN writes the store, or the 7 set below would be
// saved instead of 480.
TEST_F(Saving, SavingTheLevelWritesTheRunningCountersFirst) {
    // Play: the level's fields get 480 and 0, the counters take them and run.
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    FixtureLevel::timeCnt = 7;  // an older value that the save must not write
    Globe4::HitProcessArr[12] = 1;
    ResetClass::LEVELSSAVEFUNC();
    EXPECT_EQ(FixtureLevel::log, (std::vector<std::string>{"LEVELSAVEFUN"}));
    platform::Store* timer = reread("subLEVEL4shared");
    EXPECT_EQ(timer->data()["timeCnt"], 480);
    EXPECT_EQ(timer->data()["score"], 0);
    EXPECT_EQ(timer->data()["gametimeStart"], true);
    EXPECT_EQ(reread("level4shared")->data()["HitProcessArr"][12], 1);

    // Read back by the level panel.
    Globe4::reset_fun();
    FixtureLevel::timeCnt = 0;
    FixtureLevel::log.clear();
    // With the fields reset and the open stores forgotten, the values checked below can come only
    // from the files.
    platform::Store::resetAll();
    ResetClass::LEVELSLOADFUNC();
    EXPECT_EQ(FixtureLevel::log, (std::vector<std::string>{"LEVELLOADFUN"}));
    EXPECT_EQ(Globe4::HitProcessArr[12], 1);
    EXPECT_EQ(FixtureLevel::timeCnt, 480);
}

// Reset covers the level's fields, its record, its resume row, its timers and both its stores.
// Other levels' rows and MainClass::CurFrame are left alone.
TEST_F(Saving, ResetStartsTheLevelAfreshAndClearsItsStores) {
    Globe4::HitProcessArr[1] = 1;
    ResetClass::LEVELSSAVEFUNC();  // both stores hold data
    FixtureLevel::timeCnt = 300;
    FixtureLevel::score = 21;
    FixtureLevel::gametimeStart = true;
    FixtureLevel::BtnVisibleArray[3][1] = 0;
    Globe4::HitProcessArr[1] = 1;
    Globe4::array = {4};
    MainClass::FrameArr[1] = ResumeRow{4, 1, 9, true};
    MainClass::FrameArr[2] = ResumeRow{2, 0, 0, false};
    MainClass::gametimeStart = TimerClass::TgametimeStart = true;
    TimerClass::TIMERCHECKFUN();
    MainClass::CurFrame = 4;

    FixtureLevel::log.clear();
    ResetClass::RESETFUN();
    // A timer left pending could go on changing the counters after the reset.
    EXPECT_EQ(Runtime::get().pendingTimers(), 0u);
    EXPECT_EQ(FixtureLevel::timeCnt, 0);
    EXPECT_EQ(FixtureLevel::score, 0);
    EXPECT_FALSE(FixtureLevel::gametimeStart);
    EXPECT_EQ(FixtureLevel::BtnVisibleArray, LevelScript::startBtnVisibleArray(1));
    EXPECT_EQ(MainClass::FrameArr[1], ResumeRow{});
    EXPECT_EQ(MainClass::FrameArr[2], (ResumeRow{2, 0, 0, false}));
    EXPECT_EQ(MainClass::CurFrame, 4);  // the working copy is the caller's
    EXPECT_EQ(Globe4::HitProcessArr[1], 0);
    EXPECT_TRUE(Globe4::array.empty());
    EXPECT_EQ(reread("level4shared")->size(), 0u);
    EXPECT_EQ(reread("subLEVEL4shared")->size(), 0u);
    EXPECT_EQ(FixtureLevel::log, (std::vector<std::string>{"LEVELCLEARFUN"}));
}

// Clearing empties the stores only; the record in memory keeps its flag, whereas RESETFUN also
// puts the fields back to their start values.
TEST_F(Saving, ClearingTheLevelClearsBothStoresAndKeepsTheFields) {
    Globe4::HitProcessArr[2] = 1;
    FixtureLevel::score = 14;
    ResetClass::LEVELSSAVEFUNC();
    ResetClass::LEVELSCLEARFUNC();
    EXPECT_EQ(reread("level4shared")->size(), 0u);
    EXPECT_EQ(reread("subLEVEL4shared")->size(), 0u);
    EXPECT_EQ(Globe4::HitProcessArr[2], 1);
}

}  // namespace
