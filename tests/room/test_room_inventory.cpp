// The inventory strip and item pick-up on the fixture level: whole items and pieces with their
// counts, order and flight, the removal of the opener whose close-up was open, scrolling by
// pages, the layout, and loose clips whose name is not an item's.
#include "room_test_support.h"

namespace roomtest {
namespace {

using Order = std::vector<int>;

Point slotOnStage(RoomTest& t, int slot) { return t.content()->localToGlobal({790, 86 + 79.8 * slot}); }

void expectAtSlot(RoomTest& t, int item, int slot) {
    ClipPtr ic = t.icon(item);
    ObjPtr nn = t.content()->child("nn" + std::to_string(slot));
    EXPECT_EQ(ic->x, nn->x) << "md" << item;
    EXPECT_EQ(ic->y, nn->y) << "md" << item;
    EXPECT_TRUE(ic->visible);
    EXPECT_EQ(ic->currentFrame(), 1);
}

TEST_F(RoomTest, WholeItemFliesIntoTheStripWithInputFrozen) {
    startLevel(1);
    ObjPtr loose = view(1)->child("obj6_0");
    tap(loose);
    EXPECT_TRUE(frozen());
    EXPECT_EQ(MainClass::CollectNum, 6);
    EXPECT_EQ(Globe4::ObjectTakeArr[6], 1);
    EXPECT_EQ(order(), (Order{6}));
    EXPECT_FALSE(loose->visible);
    EXPECT_FALSE(loose->hasEventListener(EventType::Click, &MainClass::ObjectTakeClipFun));
    EXPECT_EQ(MainClass::CalledClip->currentFrame(), 6);
    EXPECT_EQ(content()->x, -44);
    EXPECT_EQ(content()->y, 0);

    Runtime::get().advance(500);  // first stage: the middle of the stage at twice the size
    EXPECT_NEAR(holder()->x, 400, 1e-9);
    EXPECT_NEAR(holder()->y, 240, 1e-9);
    EXPECT_GT(holder()->scaleX, 1.9);
    EXPECT_TRUE(frozen());
    Runtime::get().advance(300);  // back to its size
    EXPECT_NEAR(holder()->scaleX, 1, 1e-9);
    EXPECT_TRUE(frozen());
    Runtime::get().advance(350);  // into the strip, then parked
    EXPECT_FALSE(frozen());
    EXPECT_EQ(holder()->x, -500);
    EXPECT_EQ(holder()->y, 86);
    EXPECT_EQ(holder()->scaleX, 1);
    expectAtSlot(*this, 6, 0);
    const Point first = slotOnStage(*this, 0);
    EXPECT_NEAR(first.x, 746, 1e-9);
    EXPECT_NEAR(first.y, 86, 1e-9);
}

TEST_F(RoomTest, NewestItemComesFirst) {
    startLevel(1);
    pickUp(view(1)->child("obj6_0"));
    tap(button("RightBtn"));
    pickUp(view(2)->child("obj9_0"));
    pickUp(view(2)->child("obj8_0"));
    EXPECT_EQ(order(), (Order{8, 9, 6}));
    expectAtSlot(*this, 8, 0);
    expectAtSlot(*this, 9, 1);
    expectAtSlot(*this, 6, 2);
}

TEST_F(RoomTest, AnItemAlreadyInAStoredOrderIsNotAddedTwice) {
    startLevel(1);
    // A hand-edited save: item 6 in the order though it is not marked taken.
    MainClass::ClassRef->array = {6};
    pickUp(view(1)->child("obj6_0"));
    EXPECT_EQ(order(), (Order{6}));
    EXPECT_EQ(MainClass::ClassRef->ObjectTakeArr[6], 1);
}

TEST_F(RoomTest, PiecesCountOnTheirIconAndEnterTheOrderOnce) {
    startLevel(1);
    pickUp(view(1)->child("obj6_0"));
    tap(view(1)->child("obj3_2"));
    EXPECT_EQ(Globe4::OBJECT3COUNT, 1);
    EXPECT_EQ(Globe4::OBJECT3COUNT_2, 1);
    EXPECT_EQ(Globe4::OBJECT3COUNT_1, 0);
    EXPECT_EQ(Globe4::ObjectTakeArr[3], 1);
    EXPECT_EQ(order(), (Order{3, 6}));
    Runtime::get().advance(600);  // a piece's copy vanishes in the middle of the stage
    EXPECT_FALSE(frozen());
    EXPECT_EQ(holder()->x, -500);
    EXPECT_EQ(holder()->y, 240);
    EXPECT_EQ(holder()->scaleX, 1);
    EXPECT_EQ(holder()->scaleY, 1);
    EXPECT_EQ(iconCount(3), "1");
    expectAtSlot(*this, 3, 0);

    pickUp(view(1)->child("obj3_1"));
    EXPECT_EQ(Globe4::OBJECT3COUNT, 2);
    EXPECT_EQ(Globe4::OBJECT3COUNT_1, 1);
    EXPECT_EQ(order(), (Order{3, 6}));
    EXPECT_EQ(iconCount(3), "2");
}

struct OpenerCase {
    const char* name;
    Order before;           // the strip before (item 26 is handed in directly, as the container rule does)
    std::vector<int> item5Taken;  // pieces of item 5 taken beforehand
    int opener;             // icon pressed to open its close-up
    std::vector<const char*> take;  // loose clips of the close-up taken, in order
    Order after;
};

class RoomOpeners : public RoomTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(RoomOpeners, TakingFromACloseUpRetiresTheOpenerWhereItsEntrySaysSo) {
    const OpenerCase& c = GetParam();
    for (int k : c.item5Taken) *Globe4::pieceMark(5, k) = 1;
    Globe4::OBJECT5COUNT = static_cast<int>(c.item5Taken.size());
    Globe4::array = c.before;
    for (int item : c.before)
        if (item != 26) Globe4::ObjectTakeArr[item] = 1;
    if (!c.item5Taken.empty()) Globe4::ObjectTakeArr[5] = 1;
    startLevel(1, {2, 0, 0, false});
    MainClass::funloop();
    press(c.opener);
    ASSERT_NE(inWind()->currentLabel(), "empty");
    EXPECT_EQ(MainClass::INWIND_INT, c.opener);
    EXPECT_TRUE(button("CloseBtn")->visible);
    for (const char* name : c.take) pickUp(inWind()->child(name));
    EXPECT_EQ(order(), c.after);
    for (int item : c.before) {
        if (std::find(c.after.begin(), c.after.end(), item) == c.after.end()) {
            EXPECT_EQ(icon(item)->x, 1500);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rule, RoomOpeners,
    ::testing::Values(
        // Item 11's entry is 1: taking item 16 from its close-up removes it before 16 joins.
        OpenerCase{"OpenerLeaves", {11, 6}, {}, 11, {"obj16_0"}, {16, 6}},
        // Item 4's entry (the container) is 0 at the start: it stays.
        OpenerCase{"OpenerStays", {4}, {}, 4, {"obj5_2"}, {5, 4}},
        // Item 26 stays while a piece of item 5 is still to be taken...
        OpenerCase{"ContainerStaysWhilePiecesLeft", {26}, {}, 26, {"obj5_2", "obj5_3"}, {5, 26}},
        // ...and leaves at the pick-up that completes item 5.
        OpenerCase{"ContainerLeavesOnLastPiece", {5, 26}, {1}, 26, {"obj5_2", "obj5_3"}, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, AfterAViewSetUpClosedTheWindowAPickUpRemovesNoOpener) {
    Globe4::array = {11};
    Globe4::ObjectTakeArr[11] = 1;
    startLevel(1, {2, 0, 0, false});
    MainClass::funloop();
    tap(hot(2, 4));
    press(11);
    ASSERT_EQ(MainClass::INWIND_INT, 11);
    tap(button("DownBtn"));
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    EXPECT_EQ(MainClass::INWIND_INT, 0);
    EXPECT_FALSE(button("CloseBtn")->visible);
    pickUp(view(2)->child("obj9_0"));
    EXPECT_EQ(order(), (Order{9, 11}));
}

struct ScrollCase {
    const char* name;
    double startY;
    const char* arrow;
    double endY;
    bool moves;
};

class RoomScroll : public RoomTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(RoomScroll, StripScrollsByPagesBetweenTheFirstAndTheNinth) {
    const ScrollCase& c = GetParam();
    startLevel(1);
    content()->y = c.startY;
    tap(MainClass::pannals->child(c.arrow));
    EXPECT_EQ(frozen(), c.moves);
    Runtime::get().advance(600);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(content()->y, c.endY);  // exactly: the limits are compared exactly
}

INSTANTIATE_TEST_SUITE_P(Pages, RoomScroll,
                         ::testing::Values(ScrollCase{"UpFromFirst", 0, "Up_Arr", -399, true},
                                           ScrollCase{"UpFromEighth", -2793, "Up_Arr", -3192, true},
                                           ScrollCase{"UpOnNinth", -3192, "Up_Arr", -3192, false},
                                           ScrollCase{"DownFromSecond", -399, "Down_Arr", 0, true},
                                           ScrollCase{"DownOnFirst", 0, "Down_Arr", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, EightPagesUpReachTheNinthExactly) {
    startLevel(1);
    for (int i = 0; i < 9; ++i) {
        tap(MainClass::pannals->child("Up_Arr"));
        Runtime::get().advance(600);
    }
    EXPECT_EQ(content()->y, -3192);
}

TEST_F(RoomTest, PickUpBringsTheStripBackToTheFirstPage) {
    startLevel(1);
    content()->y = -798;
    pickUp(view(1)->child("obj6_0"));
    EXPECT_EQ(content()->y, 0);
    EXPECT_EQ(content()->x, -44);
}

TEST_F(RoomTest, LayoutParksIconsThatAreNotInTheOrder) {
    startLevel(1);
    pickUp(view(1)->child("obj6_0"));
    icon(9)->x = 790;  // an icon left on a slot by an earlier game
    icon(9)->y = 86;
    MainClass::PannalSpliceFun(12);  // not in the order: only lays the strip out again
    EXPECT_EQ(order(), (Order{6}));
    EXPECT_EQ(icon(9)->x, 1500);
    expectAtSlot(*this, 6, 0);
    MainClass::PannalSpliceFun(6);
    EXPECT_EQ(order(), Order{});
    EXPECT_EQ(icon(6)->x, 1500);
}

TEST_F(RoomTest, LooseClipWhoseNameIsNoItemIsIgnoredWithoutFreezing) {
    startLevel(1, {2, 0, 0, false});
    for (const char* name : {"objA_0", "obj99_0"}) {
        ObjPtr clip = view(2)->child(name);
        tap(clip);
        EXPECT_FALSE(frozen()) << name;
        EXPECT_TRUE(clip->visible) << name;
        EXPECT_EQ(order(), Order{}) << name;
    }
}

}  // namespace
}  // namespace roomtest
