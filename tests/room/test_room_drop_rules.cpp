// Two rules of drops on the fixture level: a save made while a drop's animation has not recorded
// it yet writes the record as it stood before the drop; and a target the player cannot see (it
// lies under the zoomed close-up) takes no drop.
#include <nlohmann/json.hpp>

#include "com/room/PendingDrop.h"
#include "platform/Store.h"
#include "room_test_support.h"

namespace roomtest {
namespace {

using Order = std::vector<int>;

// Zooms m2 and makes its drop an animated one: the label after the drop only freezes input, the
// flag would come where the animation ends. Returns the close-up.
ClipPtr animatedM2(RoomTest& t) {
    t.tap(t.hot(1, 2));
    ClipPtr target = t.hot(1, 2)->clip("m2_1");
    display::wire(target, {{"a2", [] { MainClass::DisabledFunc(); }}});
    target->gotoAndStop("a1");
    return target;
}

// What the level's progress store holds after a save.
struct Saved {
    Order array;
    int flag60 = -1;
    int taken6 = -1;
};

Saved saveAndRead() {
    ResetClass::LEVELSSAVEFUNC();
    platform::Store* s = platform::Store::open("level4shared");
    Saved out;
    if (const nlohmann::json* a = s->get("array")) out.array = a->get<Order>();
    if (const nlohmann::json* f = s->get("HitProcessArr")) out.flag60 = (*f)[60].get<int>();
    if (const nlohmann::json* t = s->get("ObjectTakeArr")) out.taken6 = (*t)[6].get<int>();
    return out;
}

// How the target's animation goes on after the drop matched, before the save.
enum class After {
    FlagAtOnce,      // the label after the drop records it (the fixture's m2_1 as drawn)
    StillPlaying,    // the label after the drop only freezes input; the flag comes at the end
    InputReleased,   // ... and input was released since, without a flag
    FlagAtTheEnd,    // ... and the animation has ended, setting the flag
};

struct SaveCase {
    const char* name;
    After after;
    bool savedAsBefore;  // the store holds the record as it stood before the drop
};

class DropSaves : public RoomTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(DropSaves, AfterADropMatched) {
    const SaveCase& c = GetParam();
    startLevel(1);
    give({6, 11});
    ClipPtr target;
    if (c.after == After::FlagAtOnce) {
        tap(hot(1, 2));
        target = hot(1, 2)->clip("m2_1");
    } else {
        target = animatedM2(*this);
    }
    ASSERT_EQ(MainClass::HIT_ID, 6);
    dragTo(6, centre(*target->child("hitMc")));
    ASSERT_EQ(order(), Order{11});
    if (c.after == After::InputReleased) MainClass::EnabledFunc();
    if (c.after == After::FlagAtTheEnd) {
        Globe4::HitProcessArr[60] = 1;
        MainClass::EnabledFunc();
    }

    const Saved s = saveAndRead();
    EXPECT_EQ(s.array, c.savedAsBefore ? (Order{6, 11}) : Order{11});
    EXPECT_EQ(s.flag60, c.after == After::StillPlaying || c.after == After::InputReleased ? 0 : 1);
    EXPECT_EQ(s.taken6, 1);
    // The game in play goes on with the drop made.
    EXPECT_EQ(order(), Order{11});
    EXPECT_EQ(pendingdrop::pending(*globeRef(1)), c.savedAsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropSaves,
                         ::testing::Values(SaveCase{"RecordedOnTheNextFrame", After::FlagAtOnce, false},
                                           SaveCase{"AnimationStillPlaying", After::StillPlaying, true},
                                           SaveCase{"InputReleasedSince", After::InputReleased, false},
                                           SaveCase{"AnimationEndedWithItsFlag", After::FlagAtTheEnd, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, DropSavedAsNotMadeUntilTheAnimationRecordsIt) {
    // Two saves during the same animation both keep the item; once the flag is set, the drop is saved.
    startLevel(1);
    give({6});
    ClipPtr target = animatedM2(*this);
    dragTo(6, centre(*target->child("hitMc")));
    EXPECT_EQ(saveAndRead().array, Order{6});
    EXPECT_EQ(saveAndRead().array, Order{6});
    Globe4::HitProcessArr[60] = 1;
    EXPECT_EQ(saveAndRead().array, Order{});
    EXPECT_FALSE(pendingdrop::pending(*globeRef(1)));
}

TEST_F(RoomTest, ResetForgetsAPendingDrop) {
    startLevel(1);
    give({6});
    ClipPtr target = animatedM2(*this);
    dragTo(6, centre(*target->child("hitMc")));
    ASSERT_TRUE(pendingdrop::pending(*globeRef(1)));
    ResetClass::RESETFUN();
    EXPECT_FALSE(pendingdrop::pending(*globeRef(1)));
    EXPECT_EQ(saveAndRead().array, Order{});
}

// ---------------------------------------------------------------- targets out of sight

struct SightCase {
    const char* name;
    int zoomed;    // the hotspot zoomed during the drop (0: none)
    bool matches;
};

class TargetsInSight : public RoomTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(TargetsInSight, ATargetInTheRoom) {
    // A target of the room itself (as a plane or a ladder standing in a view): m2's room picture.
    const SightCase& c = GetParam();
    startLevel(1);
    give({6});
    if (c.zoomed) tap(hot(1, c.zoomed));
    ClipPtr picture = hot(1, 2)->clip("m2_2");
    ASSERT_TRUE(picture);
    MainClass::HIT_ID = 6;
    MainClass::HIT_MOVE_CLIP = picture;
    MainClass::HIT_PARENT_CLIP = picture;
    dragTo(6, centre(*picture));
    EXPECT_EQ(order(), c.matches ? Order{} : Order{6});
    EXPECT_EQ(MainClass::HIT_ID, c.matches ? 0 : 6);
    EXPECT_EQ(pendingdrop::pending(*globeRef(1)), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetsInSight,
                         ::testing::Values(SightCase{"NothingZoomed", 0, true},
                                           SightCase{"UnderAnotherHotspotsCloseUp", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, TargetInsideTheZoomedCloseUpStillMatches) {
    startLevel(1);
    give({6});
    tap(hot(1, 2));
    ClipPtr target = hot(1, 2)->clip("m2_1");
    dragTo(6, centre(*target->child("hitMc")));
    EXPECT_EQ(order(), Order{});
    EXPECT_EQ(Globe4::HitProcessArr[60], 1);
}

}  // namespace
}  // namespace roomtest
