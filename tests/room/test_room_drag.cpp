// Drag-and-drop and the close-up window on the fixture levels: drops that match, miss, leave the
// stage or hit a target outside the open window; targets inside the window; pieces placed one
// by one; the container rule on Close and on a view set-up; Close restoring the put-aside
// target; level 4's two-item target; releases while input is frozen.
#include "room_test_support.h"

namespace roomtest {
namespace {

using Order = std::vector<int>;

// Shared end state of a drag, whether it matched, missed or was cancelled: the copy is parked at
// 1500, 0 and the drag flags are cleared. Pass the item when it stays in the strip, so its icon
// must show again; pass 0 when the drop used it up, which skips the icon check.
void expectDragEnded(RoomTest& t, int item) {
    EXPECT_FALSE(MainClass::DragObject);
    EXPECT_EQ(t.holder()->x, 1500);
    EXPECT_EQ(t.holder()->y, 0);
    EXPECT_EQ(MainClass::PanNum, 0);
    EXPECT_FALSE(MainClass::SAMEOBJECT_FOUND);
    if (item) {
        EXPECT_TRUE(t.icon(item)->visible);
    }
}

// The close-up clip that holds the drop target for item 6. Its label tells the outcome: a1 while
// the drop is still to be made, a2 once it has matched.
ClipPtr m2CloseUp(RoomTest& t) { return t.hot(1, 2)->clip("m2_1"); }

struct DropCase {
    const char* name;
    bool openWindow;  // item 11's close-up (no target of its own) is open during the drop
    bool onTarget;    // released over the target (else over the room)
    bool matches;
};

class RoomDrops : public RoomTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(RoomDrops, WholeItemOnTheTargetOutsideTheWindow) {
    const DropCase& c = GetParam();
    startLevel(1);
    give({6, 11});
    // The hotspot is zoomed before any window opens, because zooming is what registers item 6 as
    // the wanted item. Item 11's close-up brings no target, so 6 stays in force behind it.
    tap(hot(1, 2));
    ClipPtr target = m2CloseUp(*this);
    ASSERT_EQ(MainClass::HIT_ID, 6);
    if (c.openWindow) press(11);
    ASSERT_EQ(inWind()->currentLabel(), c.openWindow ? "a3" : "empty");
    // The miss is released at 100, 300, away from hitMc, so the item returns to the strip and the
    // target stays registered for another try.
    dragTo(6, c.onTarget ? centre(*target->child("hitMc")) : Point{100, 300});
    expectDragEnded(*this, c.matches ? 0 : 6);
    EXPECT_EQ(target->currentLabel(), c.matches ? "a2" : "a1");
    EXPECT_EQ(Globe4::HitProcessArr[60], c.matches ? 1 : 0);
    // The extra parentheses keep the macro from reading the comma inside the braces as an argument
    // separator; Order{11} has no comma and needs none.
    EXPECT_EQ(order(), c.matches ? Order{11} : (Order{6, 11}));
    EXPECT_EQ(MainClass::HIT_ID, c.matches ? 0 : 6);
    // The clip is cleared together with HIT_ID on a match and kept together with it otherwise, so
    // the two never disagree here.
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP == nullptr, c.matches);
    if (c.matches) {
        EXPECT_EQ(icon(6)->x, 1500);
    }
}

// The refused case differs from Match only in the open window, so the window alone must account
// for the refusal.
INSTANTIATE_TEST_SUITE_P(Cases, RoomDrops,
                         ::testing::Values(DropCase{"Match", false, true, true}, DropCase{"Miss", false, false, false},
                                           DropCase{"RefusedWhileWindowOpen", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, CopyFollowsTheFingerAndTheIconHides) {
    startLevel(1);
    give({6});
    const Point from = centre(*icon(6));
    Runtime& rt = Runtime::get();
    rt.pointerDown(from.x, from.y);
    EXPECT_TRUE(MainClass::DragObject);
    EXPECT_EQ(MainClass::CalledClip->currentFrame(), 6);
    // The copy is placed at the pointer by the press itself, before any frame has run.
    EXPECT_NEAR(holder()->x, from.x, 1e-9);
    rt.pointerMove(from.x - 100, from.y + 100);
    // Exactly one frame, since the positions below hold for a single step: the finger moved 100 on
    // each axis and the copy covers 80 of it, so x goes from from.x to from.x - 80.
    rt.runFrame();
    EXPECT_NEAR(holder()->x, from.x - 80, 1e-9);
    EXPECT_NEAR(holder()->y, from.y + 80, 1e-9);
    EXPECT_FALSE(icon(6)->visible);
    rt.pointerUp(from.x - 100, from.y + 100);
    expectDragEnded(*this, 6);
    // Both handlers must be gone after the release; one left behind would go on handling later
    // releases or frames with no drag in progress.
    EXPECT_FALSE(rt.stage().hasEventListener(EventType::MouseUp, &MainClass::UP_FUN));
    EXPECT_FALSE(doc->hasEventListener(EventType::EnterFrame, &MainClass::ENTER_FUN));
}

TEST_F(RoomTest, CopyLeavingTheStageCancelsTheDrag) {
    startLevel(1);
    give({6});
    // The target is armed first, so that the later move over it could match if the drag were still
    // alive.
    tap(hot(1, 2));
    const Point from = centre(*icon(6));
    Runtime& rt = Runtime::get();
    rt.pointerDown(from.x, from.y);
    // The stage is 800 wide, so this is just past its right edge. The pointer is not released: the
    // drag has to end while the button is still down.
    rt.pointerMove(801, from.y);
    rt.advance(300);
    expectDragEnded(*this, 6);
    // Whatever follows, nothing is tested any more.
    const Point hit = centre(*m2CloseUp(*this)->child("hitMc"));
    rt.pointerMove(hit.x, hit.y);
    rt.advance(100);
    rt.pointerUp(hit.x, hit.y);
    EXPECT_EQ(m2CloseUp(*this)->currentLabel(), "a1");
    EXPECT_EQ(order(), Order{6});
    EXPECT_EQ(MainClass::HIT_ID, 6);
}

TEST_F(RoomTest, ReleaseWhileInputIsFrozenEndsTheDragWithoutATest) {
    startLevel(1);
    give({6});
    tap(hot(1, 2));
    const Point from = centre(*icon(6));
    const Point hit = centre(*m2CloseUp(*this)->child("hitMc"));
    Runtime& rt = Runtime::get();
    rt.pointerDown(from.x, from.y);
    rt.pointerMove(hit.x, hit.y);
    // Gives the copy time to reach the target before input is frozen, so that only the freeze can
    // keep the release from matching.
    rt.advance(200);
    MainClass::DisabledFunc();  // a level's animation holds input
    // The release must still be handled while frozen, or the copy would stay on the stage with
    // DragObject set; only the hit test is left out.
    rt.pointerUp(hit.x, hit.y);
    expectDragEnded(*this, 6);
    EXPECT_EQ(m2CloseUp(*this)->currentLabel(), "a1");
    EXPECT_EQ(order(), Order{6});
    MainClass::EnabledFunc();
}

TEST_F(RoomTest, IconWithACloseUpOpensItThenDragsWhileItIsOpen) {
    startLevel(1);
    give({7, 9});
    // The first press finds no window open, so it opens item 7's close-up and starts no drag. The
    // same press further down finds the window open and takes the other path.
    press(7);
    EXPECT_EQ(inWind()->currentLabel(), "a1");
    EXPECT_EQ(MainClass::INWIND_INT, 7);
    EXPECT_TRUE(button("CloseBtn")->visible);
    EXPECT_FALSE(MainClass::DragObject);
    Runtime& rt = Runtime::get();
    const Point p = centre(*icon(7));
    rt.pointerDown(p.x, p.y);
    EXPECT_TRUE(MainClass::DragObject);  // pressed again while the window is open: a drag
    rt.pointerUp(p.x, p.y);
    EXPECT_EQ(inWind()->currentLabel(), "a1");
}

TEST_F(RoomTest, TargetInsideTheWindowMatchesAndCloseRestoresThePutAsideTarget) {
    startLevel(1);
    give({6, 7, 9});
    tap(hot(1, 2));
    ClipPtr outside = m2CloseUp(*this);
    press(7);
    ClipPtr inside = inWind()->clip("w1t");
    ASSERT_EQ(MainClass::HIT_ID, 9);  // the close-up's own target
    // Opening the close-up moves the room's target (item 6) into the TEMP fields, since only one
    // target is in force at a time.
    EXPECT_EQ(MainClass::TEMP_HIT_ID, 6);
    EXPECT_EQ(MainClass::TEMP_HIT_PARENT_CLIP, outside);

    dragOnto(9, inside->child("hitMc"));
    EXPECT_EQ(inside->currentLabel(), "a2");
    EXPECT_EQ(Globe4::HitProcessArr[50], 1);
    EXPECT_EQ(order(), (Order{6, 7}));
    // The match clears only the window's own target. The put-aside one comes back on Close, not
    // here, because the window still covers the room.
    EXPECT_EQ(MainClass::HIT_ID, 0);

    tap(button("CloseBtn"));
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    EXPECT_FALSE(button("CloseBtn")->visible);
    EXPECT_EQ(MainClass::INWIND_INT, 0);
    EXPECT_EQ(MainClass::PannalClip, nullptr);
    EXPECT_EQ(MainClass::HIT_ID, 6);
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP, outside);
    EXPECT_EQ(MainClass::TEMP_HIT_MOVE_CLIP, nullptr);
    // A real drop shows that the restored target works, beyond its fields holding the right
    // values.
    dragOnto(6, outside->child("hitMc"));
    EXPECT_EQ(outside->currentLabel(), "a2");
    EXPECT_EQ(order(), Order{7});
}

TEST_F(RoomTest, CloseReplacesATargetTheCloseUpRegistered) {
    startLevel(1);
    give({7});
    press(7);
    ASSERT_EQ(MainClass::HIT_ID, 9);  // nothing was in force when it opened
    // Close copies back what was put aside even when that is nothing, so 9 becomes 0. Otherwise
    // the target of a shut window would stay in force.
    tap(button("CloseBtn"));
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP, nullptr);
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP, nullptr);
}

TEST_F(RoomTest, DownWithTheWindowOpenClosesItAndForgetsThePutAsideTarget) {
    startLevel(1);
    give({6, 11});
    tap(hot(1, 2));
    press(11);
    ASSERT_EQ(MainClass::TEMP_HIT_ID, 6);
    tap(button("DownBtn"));
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    EXPECT_EQ(MainClass::INWIND_INT, 0);
    EXPECT_FALSE(button("CloseBtn")->visible);
    EXPECT_EQ(MainClass::TEMP_HIT_MOVE_CLIP, nullptr);
    // Item 11's close-up removes its opener when something is picked up from it. With INWIND_INT
    // back at 0 this pick-up must leave 11 in the strip, giving 3, 6, 11.
    pickUp(view(1)->child("obj3_1"));
    EXPECT_EQ(order(), (Order{3, 6, 11}));  // no opener removed
    Event e{EventType::Click};
    // The handler is called directly because the button is hidden by now. It finds the TEMP fields
    // empty, so item 6 does not return as the target.
    MainClass::CloseBtnFun(e);
    EXPECT_EQ(MainClass::HIT_ID, 0);  // nothing from before comes back
}

// Three pieces of item 3 placed one by one on m5's target (outside the window).
TEST_F(RoomTest, PiecesArePlacedOneByOne) {
    startLevel(1);
    // Piece 2 is taken before piece 1 on purpose: the places on the target fill in the order
    // same1, same2, same3, whatever order the pieces were picked up in.
    pickUp(view(1)->child("obj3_2"));
    pickUp(view(1)->child("obj3_1"));
    tap(button("RightBtn"));
    pickUp(view(2)->child("obj3_3"));
    ASSERT_EQ(Globe4::OBJECT3COUNT, 3);
    tap(hot(2, 5));
    ClipPtr target = hot(2, 5)->clip("m5_1");
    ASSERT_EQ(MainClass::HIT_ID, 3);
    Runtime& rt = Runtime::get();

    // Each round uses one piece: the count goes 3, 2, 1, 0 while the hit count goes 0, 1, 2, 3.
    for (int h = 1; h <= 3; ++h) {
        SCOPED_TRACE("piece " + std::to_string(h));
        const Point from = centre(*icon(3));
        const Point to = centre(*target->child("hitMc"));
        rt.pointerDown(from.x, from.y);
        EXPECT_TRUE(MainClass::SAMEOBJECT_FOUND);  // known from the press
        EXPECT_EQ(MainClass::SAME_OBJINT, 3);
        rt.pointerMove(to.x, to.y);
        rt.advance(200);
        // Two or more held: the icon stays while one is dragged.
        EXPECT_EQ(icon(3)->visible, Globe4::OBJECT3COUNT >= 2);
        rt.pointerUp(to.x, to.y);
        EXPECT_EQ(Globe4::OBJECT3COUNT, 3 - h);
        EXPECT_EQ(Globe4::OBJECT3HITCOUNT, h);
        EXPECT_EQ(iconCount(3), std::to_string(3 - h));
        for (int k = 1; k <= 3; ++k) {
            // Place k is recorded in flag 40 + k. After round 2, flags 41 and 42 are 1 and flag 43
            // is still 0.
            EXPECT_EQ(Globe4::HitProcessArr[40 + k], k <= h ? 1 : 0) << "flag " << 40 + k;
            EXPECT_EQ(target->clip("same" + std::to_string(k))->currentLabel(), k <= h ? "a2" : "a1");
        }
        if (h < 3) {
            EXPECT_EQ(target->currentLabel(), "a1");
            EXPECT_EQ(MainClass::HIT_ID, 3);  // armed for the next piece
            EXPECT_EQ(order(), Order{3});
        }
    }
    EXPECT_EQ(target->currentLabel(), "a2");
    EXPECT_EQ(MainClass::HIT_ID, 0);
    // Using up the last piece clears the taken mark, unlike a whole item such as 6, whose mark
    // stays 1 after its drop.
    EXPECT_EQ(Globe4::ObjectTakeArr[3], 0);
    EXPECT_EQ(order(), Order{});
    EXPECT_EQ(icon(3)->x, 1500);
}

TEST_F(RoomTest, PieceReleasedBeforeAnyFrameStillCountsAsAPiece) {
    // Starts in view 2, so the pieces are collected there first and the test ends beside hotspot
    // 5.
    startLevel(1, {2, 0, 0, false});
    pickUp(view(2)->child("obj3_3"));
    tap(button("LeftBtn"));
    pickUp(view(1)->child("obj3_1"));
    tap(button("RightBtn"));
    tap(hot(2, 5));
    ClipPtr target = hot(2, 5)->clip("m5_1");
    // The target lies under the strip, so the copy overlaps it at the press.
    ObjPtr hitMc = target->child("hitMc");
    const Point iconAt = centre(*icon(3));
    // hitMc's x and y are in its parent's coordinates, so the stage point near the icon has to be
    // converted before it is assigned.
    const Point local = target->globalToLocal({iconAt.x - 60, iconAt.y - 60});
    hitMc->x = local.x;
    hitMc->y = local.y;
    // Press and release with no frame between them: the piece must be recognised at the press, or
    // the drop would be treated as that of a whole item. One of the two pieces is used and the
    // other keeps the icon in the strip.
    press(3);
    EXPECT_EQ(Globe4::OBJECT3COUNT, 1);
    EXPECT_EQ(Globe4::OBJECT3HITCOUNT, 1);
    EXPECT_EQ(Globe4::HitProcessArr[41], 1);
    EXPECT_EQ(target->currentLabel(), "a1");
    EXPECT_EQ(order(), Order{3});
}

// A piece of item 4 placed into the container's close-up, then the container rule.
TEST_F(RoomTest, ContainerCloseUpTakesPiecesAndCloseAddsItsIcon) {
    startLevel(1, {2, 0, 0, false});
    pickUp(view(2)->child("obj4_1"));
    pickUp(view(2)->child("obj4_2"));
    press(4);  // entry 5: the container's close-up
    ASSERT_EQ(inWind()->currentLabel(), "a5");
    ClipPtr box = inWind()->clip("box");
    ASSERT_EQ(MainClass::HIT_ID, 4);
    dragOnto(4, box->child("hitMc"));
    // The first piece placed changes the container's entry to 2. While it was 0, taking something
    // from the close-up left the opener in the strip.
    EXPECT_EQ(MainClass::INWSPLICEINDArr[1][5], 2);
    EXPECT_EQ(Globe4::HitProcessArr[36], 1);
    EXPECT_EQ(box->clip("same1")->currentLabel(), "a2");
    EXPECT_EQ(Globe4::OBJECT4COUNT, 1);
    EXPECT_EQ(iconCount(4), "1");
    EXPECT_EQ(MainClass::HIT_ID, 4);

    tap(button("CloseBtn"));
    EXPECT_EQ(Globe4::HitProcessArr[40], 1);
    // Item 26 joins at the front, as a fresh pick-up does, and item 4 stays because one of its
    // pieces is still held.
    EXPECT_EQ(order(), (Order{26, 4}));
    ClipPtr container = icon(26);
    EXPECT_EQ(container->x, content()->child("nn0")->x);
    EXPECT_EQ(container->clip("same1")->currentLabel(), "a2");
    EXPECT_EQ(container->clip("same2")->currentLabel(), "a1");
    // The container enters the order without a taken mark, so code that walks the strip cannot
    // rely on ObjectTakeArr for item 26.
    EXPECT_EQ(Globe4::ObjectTakeArr[26], 0);

    // Item 4's icon no longer opens the container; item 26's does, and closing adds nothing more.
    Runtime& rt = Runtime::get();
    const Point p4 = centre(*icon(4));
    rt.pointerDown(p4.x, p4.y);
    EXPECT_TRUE(MainClass::DragObject);
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    rt.pointerUp(p4.x, p4.y);
    press(26);
    EXPECT_EQ(inWind()->currentLabel(), "a5");
    EXPECT_EQ(MainClass::INWIND_INT, 26);
    // Flag 40 is set by now, so this second Close must not insert item 26 again.
    tap(button("CloseBtn"));
    EXPECT_EQ(order(), (Order{26, 4}));
}

TEST_F(RoomTest, DraggedContainerCopyShowsItsMarks) {
    // Flags 36 and 37 stand for the marks same1 and same2, so with 37 alone the copy must show
    // only its second mark.
    Globe4::HitProcessArr[37] = 1;
    Globe4::array = {26};
    startLevel(1);
    MainClass::funloop();
    inWind()->gotoAndStop(1);  // a window open: the icon drags instead of opening
    const Point p = centre(*icon(26));
    Runtime& rt = Runtime::get();
    rt.pointerDown(p.x, p.y);
    rt.runFrame();
    ClipPtr copy = MainClass::CalledClip->clip("md26");
    EXPECT_EQ(copy->clip("same1")->currentLabel(), "a1");
    EXPECT_EQ(copy->clip("same2")->currentLabel(), "a2");
    EXPECT_EQ(copy->clip("same3")->currentLabel(), "a1");
    rt.pointerUp(p.x, p.y);
}

struct ContainerRuleCase {
    const char* name;
    bool piecePlaced;     // flag 36
    bool flag40;          // already added once
    bool item5Complete;   // all three pieces of item 5 taken
    bool adds;
};

class RoomContainerRule : public RoomTest, public ::testing::WithParamInterface<ContainerRuleCase> {};

// Closing the container's close-up by a view set-up (Down leaving a zoom) applies the same rule.
TEST_P(RoomContainerRule, ViewSetUpClosingTheContainerAppliesTheRule) {
    const ContainerRuleCase& c = GetParam();
    Globe4::HitProcessArr[36] = c.piecePlaced ? 1 : 0;
    Globe4::HitProcessArr[40] = c.flag40 ? 1 : 0;
    // The rule looks at item 5's three piece marks, so completeness is set up through them without
    // picking anything up.
    if (c.item5Complete) Globe4::OBJECT5COUNT_1 = Globe4::OBJECT5COUNT_2 = Globe4::OBJECT5COUNT_3 = 1;
    startLevel(1, {2, 0, 0, false});
    give({4});
    // Zooming first gives Down a zoom to leave; that view set-up is what shuts the window here, in
    // place of CloseBtn.
    tap(hot(2, 4));
    press(4);
    ASSERT_EQ(inWind()->currentLabel(), "a5");
    tap(button("DownBtn"));
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    EXPECT_EQ(MainClass::INWIND_INT, 0);
    EXPECT_EQ(Globe4::HitProcessArr[40], (c.flag40 || c.adds) ? 1 : 0);
    // In the AlreadyAdded case item 26 was never put in the strip, so a wrong second addition
    // would show up as 26, 4.
    EXPECT_EQ(order(), c.adds ? (Order{26, 4}) : Order{4});
}

// The first case meets all three conditions; each of the others breaks just one, so a failure
// points at the condition concerned.
INSTANTIATE_TEST_SUITE_P(Rule, RoomContainerRule,
                         ::testing::Values(ContainerRuleCase{"Adds", true, false, false, true},
                                           ContainerRuleCase{"NoPiecePlaced", false, false, false, false},
                                           ContainerRuleCase{"AlreadyAdded", true, true, false, false},
                                           ContainerRuleCase{"ItemFiveComplete", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- level 4's two-item target

struct TwoItemCase {
    const char* name;
    int first, second;
};

class RoomTwoItems : public RoomTest, public ::testing::WithParamInterface<TwoItemCase> {};

TEST_P(RoomTwoItems, TwoItemTargetTakesBothItemsInEitherOrder) {
    const TwoItemCase& c = GetParam();
    startLevel(4);
    // The newest item goes to the front, so taking 30, 27 and 5 gives the order 5, 27, 30.
    for (const char* name : {"obj30_0", "obj27_0", "obj5_0"}) pickUp(view(1)->child(name));
    ASSERT_EQ(order(4), (Order{5, 27, 30}));
    tap(hot(1, 19));
    ClipPtr target = RoomLevel4::LEVEL7_FRAMEMC2_SUB19_M19;
    ASSERT_TRUE(target);
    // 100 is not one of the held items: with this value the target accepts both 27 and 30.
    ASSERT_EQ(MainClass::HIT_ID, 100);
    // The slot depends on the item, not on the order of the drops: 30 fills slot 1 and 27 slot 2.
    // Dropping 27 first therefore gives 2, 1.
    const int slotOf[2] = {c.first == 30 ? 1 : 2, c.second == 30 ? 1 : 2};

    // Any other item does nothing.
    dragOnto(5, target->child("hitMc"));
    EXPECT_EQ(order(4), (Order{5, 27, 30}));
    EXPECT_EQ(target->currentLabel(), "a1");

    dragOnto(c.first, target->child("hitMc"));
    EXPECT_EQ(Globe7::MHitArr[slotOf[0]], 1);
    EXPECT_EQ(Globe7::MHitArr[slotOf[1]], 0);
    EXPECT_EQ(target->clip("s" + std::to_string(slotOf[0]))->currentFrame(), 2);
    EXPECT_EQ(target->currentLabel(), "a1");
    const Order afterFirst = order(4);
    // Only the dropped item's absence is checked, because what remains differs by case: 5, 27 or
    // 5, 30.
    EXPECT_EQ(std::count(afterFirst.begin(), afterFirst.end(), c.first), 0);
    EXPECT_TRUE(frozen());
    // The target is withdrawn while the first item's animation plays, and comes back only when
    // input is released.
    EXPECT_EQ(MainClass::HIT_ID, 0);
    // Input is frozen meanwhile: a press on an icon starts nothing.
    const Point p = centre(*icon(c.second));
    Runtime::get().pointerDown(p.x, p.y);
    EXPECT_FALSE(MainClass::DragObject);
    Runtime::get().pointerUp(p.x, p.y);

    Runtime::get().advance(300);
    EXPECT_FALSE(frozen());
    // All three target fields must be set again; without them the second item would have nothing
    // to match.
    EXPECT_EQ(MainClass::HIT_ID, 100);
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP, target);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP, target->child("hitMc"));

    dragOnto(c.second, target->child("hitMc"));
    EXPECT_EQ(Globe7::MHitArr[1], 1);
    EXPECT_EQ(Globe7::MHitArr[2], 1);
    EXPECT_EQ(target->currentLabel(), "a2");
    EXPECT_EQ(Globe7::HitProcessArr[36], 1);
    // Item 5 is still held, since its earlier drop was refused without using it up.
    EXPECT_EQ(order(4), Order{5});
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, RoomTwoItems,
                         ::testing::Values(TwoItemCase{"ThirtyFirst", 30, 27}, TwoItemCase{"TwentySevenFirst", 27, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roomtest
