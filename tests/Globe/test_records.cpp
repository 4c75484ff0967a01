// The level progress records: finishing rows, resets, and their stores.
#include "support/GameTest.h"

using namespace gametest;

namespace {

// Checks the progress records of levels 1 to 4: UpdateFun rebuilds the finishing rows in
// ZoomCheckArray from flags, items and counters, then marks a hotspot in CompleteArr once its row
// is all 1. The shared checks reach the records through GlobeRef, driven by the table from
// allRecords, while level-specific ones use the Globe4 to Globe7 statics directly. The storage
// checks follow one path: change fields, SAVEFUN, drop the open stores, then LOADFUN from the
// file. Lists count from 1, with index 0 a filler that is 0 in memory and "" in the store; the
// inventory list has no filler.
class Records : public GameTest {};

// What sets one level's record apart for the shared loops: the name of its store, access to its
// fields, the exact set of keys a save must produce, and the hotspots whose CompleteArr entry is 1
// right after a reset.
struct RecordCase {
    const char* store;
    const GlobeRef* ref;
    std::set<std::string> keys;
    // Locked hotspots start as 1 in CompleteArr, the same value as finished ones; a level opens
    // one by writing 0.
    std::vector<int> locked;
};

// Builds the key sets by widening: the common keys, then the two slot lists, then level 1's
// LightArr and piece counters. Level 2 uses the common set because its record has no slot lists.
// Store numbers run three ahead of level numbers, so level 1 is level4shared.
std::vector<RecordCase> allRecords() {
    const std::set<std::string> common{"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total",
                                       "ZoomCheckArray"};
    std::set<std::string> withSlots = common;
    withSlots.insert({"MHitArr", "MHitObjArr"});
    std::set<std::string> level1 = withSlots;
    level1.insert("LightArr");
    // The counter names come from the record itself, so a counter added there is expected in the
    // store without a change here.
    for (const auto& n : Globe4::counterNames()) level1.insert(n);
    return {{"level4shared", globeRef(1), level1, {}},
            {"level5shared", globeRef(2), common, {2, 7, 14}},
            {"level6shared", globeRef(3), withSlots, {8, 14, 25}},
            {"level7shared", globeRef(4), withSlots, {27}}};
}

// Items 5, 6 and 7 fill entries 1 to 3 of row 5. With two of them taken the row is {0, 1, 1, 0}
// and the hotspot stays open; the third completes it. The filler at index 0 must not count, or no
// row could ever be finished.
TEST_F(Records, AHotspotWithSeveralEntriesIsFinishedOnlyWhenAllAreOne) {
    Globe7::ObjectTakeArr[5] = 1;
    Globe7::ObjectTakeArr[6] = 1;
    Globe7::UpdateFun();
    EXPECT_EQ(Globe7::CompleteArr[5], 0);
    EXPECT_EQ(Globe7::ZoomCheckArray[5], (std::vector<int>{0, 1, 1, 0}));
    Globe7::ObjectTakeArr[7] = 1;
    Globe7::UpdateFun();
    EXPECT_EQ(Globe7::CompleteArr[5], 1);
    // Level 1's hotspot m13 needs item 8 and piece 3 of item 4.
    Globe4::ObjectTakeArr[8] = 1;
    Globe4::OBJECT4COUNT_1 = 1;  // another piece does not count
    Globe4::UpdateFun();
    EXPECT_EQ(Globe4::CompleteArr[13], 0);
    Globe4::OBJECT4COUNT_3 = 1;
    Globe4::UpdateFun();
    EXPECT_EQ(Globe4::CompleteArr[13], 1);
    EXPECT_EQ(Globe4::CompleteArr[21], 0);  // item 11 is still missing there
}

TEST_F(Records, RowsHoldCopiesUntilTheNextRebuild) {
    Globe4::UpdateFun();
    // Set after the rebuild, so row 2 still shows the old value: rows are copies, and code that
    // changes a flag has to call UpdateFun before it relies on CompleteArr.
    Globe4::HitProcessArr[60] = 1;  // m2's flag
    EXPECT_EQ(Globe4::ZoomCheckArray[2], (std::vector<int>{0, 0}));
    EXPECT_EQ(Globe4::CompleteArr[2], 0);
    Globe4::UpdateFun();
    EXPECT_EQ(Globe4::ZoomCheckArray[2], (std::vector<int>{0, 1}));
    EXPECT_EQ(Globe4::CompleteArr[2], 1);
}

// CompleteArr only moves from 0 to 1 in a rebuild, while the rows follow the flags both ways.
// After flag 15 is cleared, row 5 reads {0, 0} again but hotspot 5 stays finished.
TEST_F(Records, AFinishedHotspotNeverGoesBackToOpenOnARebuild) {
    // Level 3's m5 and m8 share flag 15: one flag finishes both.
    Globe6::CompleteArr[8] = 0;  // unlocked by the level
    Globe6::HitProcessArr[15] = 1;
    Globe6::UpdateFun();
    EXPECT_EQ(Globe6::CompleteArr[5], 1);
    EXPECT_EQ(Globe6::CompleteArr[8], 1);
    Globe6::HitProcessArr[15] = 0;
    Globe6::UpdateFun();
    EXPECT_EQ(Globe6::CompleteArr[5], 1);
    EXPECT_EQ(Globe6::ZoomCheckArray[5], (std::vector<int>{0, 0}));
    // A locked hotspot unlocked while its row is already all 1 is marked again at once.
    Globe7::ObjectTakeArr[30] = 1;
    // Hotspot 27 is locked after a reset, so its 1 says nothing about its row. Writing 0 unlocks
    // it, and the rebuild sets it back to 1 because item 30 is already taken.
    Globe7::CompleteArr[27] = 0;
    Globe7::UpdateFun();
    EXPECT_EQ(Globe7::CompleteArr[27], 1);
}

TEST_F(Records, ResetGivesTheStartValuesOfEachRecord) {
    for (const RecordCase& rc : allRecords()) {
        SCOPED_TRACE(rc.store);
        // The reference is const, yet the fields can be written: GlobeRef refers to the record's
        // own lists and does not copy them.
        const GlobeRef& r = *rc.ref;
        // Three entries is deliberately the wrong length, so the reset has to restore the size as
        // well as the zeros.
        r.HitProcessArr.assign(3, 1);
        r.ObjectTakeArr[1] = 1;
        r.CompleteArr.assign(r.hotspots + 1, 1);
        r.array = {1, 2};
        r.total = 0;
        r.ZoomCheckArray.clear();
        r.reset_fun();
        EXPECT_EQ(r.HitProcessArr, std::vector<int>(r.flags + 1, 0));
        EXPECT_EQ(r.ObjectTakeArr, std::vector<int>(r.items + 1, 0));
        std::vector<int> complete(r.hotspots + 1, 0);
        for (int k : rc.locked) complete[k] = 1;
        EXPECT_EQ(r.CompleteArr, complete);
        EXPECT_TRUE(r.array.empty());
        EXPECT_EQ(r.total, r.items);
        // A fatal check, since the loop below indexes rows up to r.hotspots.
        ASSERT_EQ(r.ZoomCheckArray.size(), static_cast<size_t>(r.hotspots + 1));
        for (int k = 1; k <= r.hotspots; ++k) {
            // Two entries is the minimum: the filler and at least one condition. A row with the
            // filler alone would have nothing to wait for.
            EXPECT_GE(r.ZoomCheckArray[k].size(), 2u) << "row " << k;
            for (size_t i = 1; i < r.ZoomCheckArray[k].size(); ++i) EXPECT_EQ(r.ZoomCheckArray[k][i], 0);
        }
    }
    EXPECT_EQ(Globe7::MHitArr, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Globe7::MHitObjArr, (std::vector<int>{0, 30, 27}));
    EXPECT_EQ(Globe4::LightArr, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Globe6::MHitArr, (std::vector<int>{0}));
}

TEST_F(Records, LevelOneResetClearsItsPieceCountersAndReopensTheContainer) {
    // Makes sure the run starts from 0, so the 1 expected after the reset is a value the reset
    // writes and not the start value coming back.
    ASSERT_EQ(MainClass::INWSPLICEINDArr[1][5], 0);  // the start value
    for (const auto& name : Globe4::counterNames()) *Globe4::counter(name) = 1;
    Globe4::LightArr = {0, 1, 1};
    MainClass::INWSPLICEINDArr[1][5] = 2;  // a piece was placed in the container
    // Another level's reset must leave level 1's container alone.
    Globe5::reset_fun();
    EXPECT_EQ(MainClass::INWSPLICEINDArr[1][5], 2);
    Globe4::reset_fun();
    EXPECT_EQ(MainClass::INWSPLICEINDArr[1][5], 1);
    for (const auto& name : Globe4::counterNames()) EXPECT_EQ(*Globe4::counter(name), 0) << name;
    EXPECT_EQ(Globe4::LightArr, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Globe4::counter("OBJECT5COUNT_2"), &Globe4::OBJECT5COUNT_2);
    EXPECT_EQ(Globe4::counter("OBJECT4HITCOUNT"), &Globe4::OBJECT4HITCOUNT);
    EXPECT_EQ(Globe4::counter("OBJECT6COUNT"), nullptr);
}

TEST_F(Records, EachStoreHoldsExactlyItsKeysWithTheEmptyFirstEntry) {
    for (const RecordCase& rc : allRecords()) {
        SCOPED_TRACE(rc.store);
        const GlobeRef& r = *rc.ref;
        r.array = {3, 1};
        r.UpdateFun();
        r.SAVEFUN();
        // Reads the store again so that the checks see what was saved and not the record's fields.
        platform::Store* s = reread(rc.store);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(keysOf(*s), rc.keys);
        const json& complete = s->data()["CompleteArr"];
        ASSERT_EQ(complete.size(), static_cast<size_t>(r.hotspots + 1));
        EXPECT_EQ(complete[0], "");
        EXPECT_EQ(s->data()["HitProcessArr"].size(), static_cast<size_t>(r.flags + 1));
        EXPECT_EQ(s->data()["HitProcessArr"][0], "");
        EXPECT_EQ(s->data()["ObjectTakeArr"][0], "");
        EXPECT_EQ(s->data()["array"], json::array({3, 1}));
        EXPECT_EQ(s->data()["total"], r.items);
        const json& rows = s->data()["ZoomCheckArray"];
        ASSERT_EQ(rows.size(), static_cast<size_t>(r.hotspots + 1));
        EXPECT_EQ(rows[0], "");
        // Each row is a list of its own, so it carries the filler too.
        EXPECT_EQ(rows[1][0], "");
    }
    platform::Store* s7 = reread("level7shared");
    EXPECT_EQ(s7->data()["MHitObjArr"], json::array({"", 30, 27}));
    platform::Store* s4 = reread("level4shared");
    // Level 1 has the slot key but no slots, so the filler is all that is stored.
    EXPECT_EQ(s4->data()["MHitArr"], json::array({""}));
    EXPECT_EQ(s4->data()["LightArr"], json::array({"", 0, 0}));
}

TEST_F(Records, SavingAndLoadingGiveBackEveryField) {
    for (const RecordCase& rc : allRecords()) {
        SCOPED_TRACE(rc.store);
        const GlobeRef& r = *rc.ref;
        r.HitProcessArr[2] = 1;
        // The last valid index, which an off-by-one in saving or loading would lose.
        r.ObjectTakeArr[r.items] = 1;
        r.CompleteArr[1] = 1;
        r.array = {r.items, 1};
        // Level 2 has no slot list and those of levels 1 and 3 hold just the filler, so this
        // reaches level 4 alone.
        if (r.MHitArr && r.MHitArr->size() > 2) (*r.MHitArr)[2] = 1;
    }
    Globe4::LightArr[2] = 1;
    Globe4::OBJECT3COUNT = 2;
    Globe4::OBJECT4HITCOUNT = 3;
    Globe4::OBJECT5COUNT_3 = 1;
    for (const RecordCase& rc : allRecords()) {
        SCOPED_TRACE(rc.store);
        const GlobeRef& r = *rc.ref;
        r.SAVEFUN();
        // Wipes the fields first, so the values found after LOADFUN can only have come from the
        // store.
        r.reset_fun();
        platform::Store::resetAll();  // read back from the device
        r.LOADFUN();
        EXPECT_EQ(r.HitProcessArr[2], 1);
        EXPECT_EQ(r.ObjectTakeArr[r.items], 1);
        EXPECT_EQ(r.CompleteArr[1], 1);
        EXPECT_EQ(r.array, (std::vector<int>{r.items, 1}));
    }
    EXPECT_EQ(Globe7::MHitArr, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Globe4::LightArr, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Globe4::OBJECT3COUNT, 2);
    EXPECT_EQ(Globe4::OBJECT4HITCOUNT, 3);
    EXPECT_EQ(Globe4::OBJECT5COUNT_3, 1);
}

// Reading a damaged store: a key is taken only when it is present and well formed.
TEST_F(Records, LoadTakesOnlyWellFormedKeys) {
    struct BadCase {
        const char* what;
        const char* key;
        json value;
    };
    // A valid list for level 4: the filler and kFlags zeros. Each variant below breaks it in one
    // way, so a refusal has a single cause.
    json goodFlags = json::array({""});
    for (int i = 1; i <= Globe7::kFlags; ++i) goodFlags.push_back(0);
    json shortFlags = goodFlags;
    shortFlags.erase(shortFlags.size() - 1);
    json halfFlag = goodFlags;
    halfFlag[3] = 0.5;
    json textFlag = goodFlags;
    textFlag[3] = "1";
    json boolFlag = goodFlags;
    boolFlag[3] = true;
    const BadCase cases[] = {
        {"a flag list one entry short", "HitProcessArr", shortFlags},
        {"a flag that is not whole", "HitProcessArr", halfFlag},
        {"a flag given as text", "HitProcessArr", textFlag},
        {"a flag given as true", "HitProcessArr", boolFlag},
        {"a list that is a number", "HitProcessArr", 1},
        {"an object for a list", "ObjectTakeArr", json::object({{"1", 1}})},
        {"a total of 0", "total", 0},
        {"a total as text", "total", "43"},
        {"an inventory with an item beyond the level", "array", json::array({44})},
        {"an inventory that is not a list", "array", "3,4"},
        {"slots of the wrong length", "MHitArr", json::array({"", 1})},
        {"finishing rows of the wrong shape", "ZoomCheckArray", json::array({"", json::array({""})})},
    };
    // Each round saves a good record, replaces one key with a bad value, resets the fields and
    // loads. Saved values differ from reset ones, for example flag 3 is 1 against 0, so the checks
    // can tell a key that was read from one that was refused.
    for (const BadCase& bc : cases) {
        SCOPED_TRACE(bc.what);
        Globe7::reset_fun();
        Globe7::HitProcessArr[3] = 1;
        Globe7::ObjectTakeArr[2] = 1;
        Globe7::MHitArr[1] = 1;
        Globe7::array = {5};
        Globe7::SAVEFUN();
        const std::vector<int> flags = Globe7::HitProcessArr, items = Globe7::ObjectTakeArr, slots = Globe7::MHitArr;
        const std::vector<std::vector<int>> rows = Globe7::ZoomCheckArray;
        platform::Store* s = platform::Store::open("level7shared");
        s->data()[bc.key] = bc.value;
        s->flush();
        Globe7::reset_fun();
        // Without this, opening the store again would return the object still in memory and the
        // file would not be read.
        platform::Store::resetAll();
        Globe7::LOADFUN();
        const std::string key = bc.key;
        // The damaged key keeps the reset value; every other key is read.
        EXPECT_EQ(Globe7::HitProcessArr, key == "HitProcessArr" ? std::vector<int>(Globe7::kFlags + 1, 0) : flags);
        EXPECT_EQ(Globe7::ObjectTakeArr, key == "ObjectTakeArr" ? std::vector<int>(Globe7::kItems + 1, 0) : items);
        EXPECT_EQ(Globe7::MHitArr, key == "MHitArr" ? (std::vector<int>{0, 0, 0}) : slots);
        EXPECT_EQ(Globe7::array, key == "array" ? std::vector<int>{} : std::vector<int>{5});
        // 43 is both the saved and the reset total, so no separate case is needed when total is
        // the damaged key.
        EXPECT_EQ(Globe7::total, 43);
        EXPECT_EQ(Globe7::ZoomCheckArray.size(), rows.size());
    }
}

TEST_F(Records, AnAbsentKeyOrAnEmptyStoreChangesNothing) {
    // Level 1's counters missing from its store keep their values.
    Globe4::SAVEFUN();
    platform::Store* s = platform::Store::open("level4shared");
    s->data().erase("OBJECT4COUNT");
    s->data().erase("LightArr");
    s->flush();
    // Changed after the save, so these values survive only if the load skips keys the store lacks.
    // Flag 5 is the contrast: its list is present, and the saved 0 replaces the 1.
    Globe4::OBJECT4COUNT = 2;
    Globe4::LightArr = {0, 1, 0};
    Globe4::HitProcessArr[5] = 1;
    platform::Store::resetAll();
    Globe4::LOADFUN();
    EXPECT_EQ(Globe4::OBJECT4COUNT, 2);
    EXPECT_EQ(Globe4::LightArr, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Globe4::HitProcessArr[5], 0);  // present, so read

    // Clear, then load: the record in memory stays as it is, lists and total included.
    for (const RecordCase& rc : allRecords()) {
        SCOPED_TRACE(rc.store);
        const GlobeRef& r = *rc.ref;
        r.HitProcessArr[1] = 1;
        r.array = {2};
        r.SAVEFUN();
        r.CLEARFUN();
        EXPECT_EQ(reread(rc.store)->size(), 0u);
        EXPECT_EQ(r.HitProcessArr[1], 1);  // clearing keeps the fields
        r.LOADFUN();
        EXPECT_EQ(r.HitProcessArr.size(), static_cast<size_t>(r.flags + 1));
        EXPECT_EQ(r.HitProcessArr[1], 1);
        EXPECT_EQ(r.array, std::vector<int>{2});
        EXPECT_EQ(r.total, r.items);
    }
}

// Both lookups count levels from 1 and give null outside the range, as checked for 0 and 5.
// Comparing addresses shows that a GlobeRef leads to the record's own statics, and a null slot
// pointer marks a record without slots.
TEST_F(Records, TheLevelTablesReachEachRecord) {
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(MainClass::CLASSArr[n], nullptr);
        EXPECT_EQ(MainClass::CLASSArr[n]->level, n);
    }
    EXPECT_EQ(MainClass::CLASSArr[0], nullptr);
    EXPECT_EQ(globeRef(0), nullptr);
    EXPECT_EQ(globeRef(5), nullptr);
    EXPECT_EQ(&globeRef(2)->HitProcessArr, &Globe5::HitProcessArr);
    EXPECT_EQ(globeRef(2)->MHitArr, nullptr);
    EXPECT_EQ(globeRef(4)->MHitObjArr, &Globe7::MHitObjArr);
}

}  // namespace
