// Views, arrows and zoom hotspots on the fixture level: zooming and the resume row, resuming a
// saved zoom, nested close-ups and the Down arrow, leaving a zoom, the arrows, finished, locked
// and unlocked hotspots.
#include "room_test_support.h"

namespace roomtest {
namespace {

// A hotspot counts as armed when this one Click handler is attached, so any other listener on the
// clip makes no difference to the answer. The tests use it to tell a hotspot that would zoom from
// one that is finished, locked or already zoomed.
bool armed(const ClipPtr& h) { return h->hasEventListener(EventType::Click, &MainClass::ZoomPressedFun); }

// The buttons are read in the fixed order right, left, up, down, and the result is compared as a
// vector. An expected list must therefore follow that order: {"RightBtn", "LeftBtn"} can match,
// the reverse cannot.
std::vector<std::string> shownArrows(RoomTest& t) {
    std::vector<std::string> out;
    for (const char* name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"})
        if (t.button(name)->visible) out.push_back(name);
    return out;
}

using Arrows = std::vector<std::string>;

TEST_F(RoomTest, FirstViewArmsItsHotspotsWithNumberAndIndex) {
    startLevel(1);
    EXPECT_EQ(scene()->currentLabel(), "a1");
    EXPECT_EQ(MainClass::ZoomMC, view(1));
    for (int k : {1, 2, 3}) {
        ClipPtr h = hot(1, k);
        EXPECT_TRUE(armed(h)) << "m" << k;
        EXPECT_EQ(h->prop("pid"), k);
        // The clip keeps its child index as well as its number. The zoom moves the clip to the top
        // of the view, and the index is what lets it go back to its old depth.
        EXPECT_EQ(h->prop("ind"), view(1)->getChildIndex(h.get()));
        EXPECT_EQ(h->currentFrame(), 1);
    }
    EXPECT_EQ(shownArrows(*this), (Arrows{"RightBtn"}));
}

TEST_F(RoomTest, TapZoomsTheHotspotAndRecordsTheResumeRow) {
    startLevel(1);
    // Read before the tap, because zooming makes the hotspot the last child. Read afterwards, it
    // would give the top index and the check that Down restores the old depth would prove nothing.
    const int index = view(1)->getChildIndex(hot(1, 2).get());
    tap(hot(1, 2));
    ClipPtr m2 = hot(1, 2);
    EXPECT_EQ(MainClass::MClip, m2);
    EXPECT_EQ(m2->currentFrame(), 2);
    EXPECT_EQ(view(1)->getChildIndex(m2.get()), view(1)->numChildren() - 1);
    EXPECT_FALSE(armed(m2));
    EXPECT_TRUE(armed(hot(1, 1)));  // the others keep their handlers, below the zoom
    // The row holds the view's frame, the hotspot's child index from before the zoom, the
    // hotspot's number and the zoomed flag. Leaving the zoom keeps the frame and clears the other
    // three, giving {1, 0, 0, false}.
    EXPECT_EQ(row(), (ResumeRow{1, index, 2, true}));
    EXPECT_EQ(MainClass::TopCount, 2);
    EXPECT_EQ(MainClass::IdNum, index);
    EXPECT_EQ(shownArrows(*this), (Arrows{"DownBtn"}));
    // The zoomed content registered its drop target.
    EXPECT_EQ(MainClass::HIT_ID, 6);

    tap(button("DownBtn"));
    EXPECT_EQ(row(), (ResumeRow{1, 0, 0, false}));
    EXPECT_EQ(view(1)->getChildIndex(m2.get()), index);
    EXPECT_EQ(m2->currentFrame(), 1);
    EXPECT_EQ(MainClass::MClip, nullptr);
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP, nullptr);
    EXPECT_TRUE(armed(m2));
    EXPECT_EQ(shownArrows(*this), (Arrows{"RightBtn"}));
}

// One saved row and the state that setting up the view must make of it. `saved` and `after` differ
// when the row names a hotspot the view does not have: {2, 2, 3, true} becomes {2, 0, 0, false}
// and the view opens unzoomed with its normal arrows.
struct ResumeCase {
    const char* name;
    ResumeRow saved;
    int zoomed;       // hotspot shown zoomed, 0 for none
    ResumeRow after;  // the row once the view is set up
    Arrows arrows;
};

class RoomResume : public RoomTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(RoomResume, ViewSetUpZoomsTheSavedHotspotOrArmsTheView) {
    const ResumeCase& c = GetParam();
    startLevel(1, c.saved);
    EXPECT_EQ(scene()->currentFrame(), c.saved.CurFrame);
    EXPECT_EQ(row(), c.after);
    EXPECT_EQ(shownArrows(*this), c.arrows);
    // The saved rows all name frame 2, so the loop can look at the two hotspots of view a2
    // directly. A new case for another view would need these numbers and the hot(2, k) and view(2)
    // calls changed.
    for (int k : {4, 5}) {
        ClipPtr h = hot(2, k);
        if (k == c.zoomed) {
            EXPECT_EQ(h->currentFrame(), 2);
            EXPECT_EQ(view(2)->getChildIndex(h.get()), view(2)->numChildren() - 1);
            EXPECT_EQ(MainClass::MClip, h);
        } else {
            EXPECT_EQ(h->currentFrame(), 1);
            // With a zoom shown again no hotspot is armed; otherwise the view is armed as usual.
            EXPECT_EQ(armed(h), c.zoomed == 0) << "m" << k;
        }
    }
    if (c.zoomed == 0) return;
    // Leaving the resumed zoom puts the hotspot back at its saved index, clamped to the children.
    tap(button("DownBtn"));
    ClipPtr h = hot(2, c.zoomed);
    // A saved index of 1 is used as it stands, while 99 is past the end and becomes the last
    // child's index. The row itself keeps 99 as long as the zoom lasts; the clamp shows when the
    // clip is put back.
    const int expected = std::min(c.saved.IdNum, view(2)->numChildren() - 1);
    EXPECT_EQ(view(2)->getChildIndex(h.get()), expected);
    EXPECT_EQ(row(), (ResumeRow{c.saved.CurFrame, 0, 0, false}));
    EXPECT_TRUE(armed(h));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RoomResume,
    ::testing::Values(ResumeCase{"Zoomed", {2, 1, 5, true}, 5, {2, 1, 5, true}, {"DownBtn"}},
                      ResumeCase{"NotZoomed", {2, 0, 0, false}, 0, {2, 0, 0, false}, {"RightBtn", "LeftBtn"}},
                      // m3 is not a hotspot of view a2: the row holds no zoom after all.
                      ResumeCase{"HotspotNotInView", {2, 2, 3, true}, 0, {2, 0, 0, false}, {"RightBtn", "LeftBtn"}},
                      ResumeCase{"IndexBeyondChildren", {2, 99, 5, true}, 5, {2, 99, 5, true}, {"DownBtn"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, HotspotSetUpAgainWhileZoomedRunsItsClosedThenZoomedCallback) {
    startLevel(1);
    tap(hot(1, 1));
    // Both counts are taken after the tap, since level start and the first zoom may already have
    // run the callbacks. The test then measures just what the repeated set-up adds: one closed run
    // and one zoomed run, with the hotspot still on frame 2 and on top.
    const int closedBefore = RoomLevel1::closedRuns[1];
    const int zoomedBefore = RoomLevel1::zoomedRuns[1];
    MainClass::ZoomCallFun(1, 3);
    EXPECT_EQ(RoomLevel1::closedRuns[1], closedBefore + 1);
    EXPECT_EQ(RoomLevel1::zoomedRuns[1], zoomedBefore + 1);
    EXPECT_EQ(hot(1, 1)->currentFrame(), 2);
    EXPECT_EQ(view(1)->getChildIndex(hot(1, 1).get()), view(1)->numChildren() - 1);
}

TEST_F(RoomTest, DownClosesTheNestedCloseUpFirstThenLeavesTheZoom) {
    startLevel(1);
    tap(hot(1, 1));
    // The close-up inside m1 has a nested clip of its own, opened by the "opener" child. Once it
    // is open there are two levels to leave, and DOWNPARENT_PRESSED marks that the next Down
    // belongs to the inner one.
    ClipPtr closeUp = hot(1, 1)->clip("m1_1");
    tap(closeUp->child("opener"));
    ClipPtr nest = closeUp->clip("nest");
    ASSERT_EQ(nest->currentLabel(), "a2");
    ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
    RoomLevel1::workCode = "b0e2";
    MainClass::HIT_ID = 42;  // a target in force is not the nested close-up's business
    // The whole row is kept so that the first Down can be shown to leave it untouched. Closing the
    // nested clip clears its own state and the typed code, while the zoom, its row and the drop
    // target wait for the second Down.
    const ResumeRow zoomedRow = row();

    tap(button("DownBtn"));
    EXPECT_EQ(nest->currentLabel(), "a1");
    EXPECT_TRUE(closeUp->child("opener")->visible);  // the nested close-up's "a1" restored its opener
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_EQ(RoomLevel1::workCode, "");
    EXPECT_TRUE(MainClass::DOWNPRESSED);
    EXPECT_EQ(hot(1, 1)->currentFrame(), 2);
    EXPECT_EQ(row(), zoomedRow);
    EXPECT_EQ(MainClass::HIT_ID, 42);

    tap(button("DownBtn"));
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_EQ(hot(1, 1)->currentFrame(), 1);
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_EQ(row(), (ResumeRow{1, 0, 0, false}));
}

TEST_F(RoomTest, LeavingAZoomReArmsTheViewAndResetsThePuzzles) {
    startLevel(1, {2, 0, 0, false});
    tap(hot(2, 4));
    pickUp(hot(2, 4)->clip("m4_1")->child("obj2_0"));  // item 2 finishes m4
    ASSERT_EQ(order(), (std::vector<int>{2}));
    RoomLevel1::workCode = "j4";
    const int setUps = RoomLevel1::viewRuns[2];
    // Moving the icon away makes the new layout visible: it must be back at 790 after Down.
    // Without this the position could be left over from the pick-up, and the check would pass with
    // no layout done.
    icon(2)->x = 0;  // the strip is laid out again on the way out

    tap(button("DownBtn"));
    EXPECT_EQ(RoomLevel1::viewRuns[2], setUps + 1);
    EXPECT_FALSE(armed(hot(2, 4)));  // finished
    EXPECT_EQ(Globe4::CompleteArr[4], 1);
    // Setting up the view again treats its hotspots differently. m4 was finished by item 2 and
    // stays without a handler, while m5 is armed again and the loose object in the view can be
    // taken.
    EXPECT_TRUE(armed(hot(2, 5)));
    EXPECT_TRUE(view(2)->child("obj9_0")->hasEventListener(EventType::Click, &MainClass::ObjectTakeClipFun));
    EXPECT_EQ(RoomLevel1::workCode, "");
    EXPECT_EQ(icon(2)->x, 790);
    EXPECT_EQ(shownArrows(*this), (Arrows{"RightBtn", "LeftBtn"}));
}

TEST_F(RoomTest, LevelLeavesTheZoomWithoutLayoutPuzzleResetOrNestedChange) {
    startLevel(1);
    tap(hot(1, 1));
    tap(hot(1, 1)->clip("m1_1")->child("opener"));
    ClipPtr nest = MainClass::DOWNPARENT_CLIP;
    RoomLevel1::workCode = "b0";
    // Item 6 is put in the list directly, without a pick-up, so its icon still sits at 1500. Had
    // ZoomResetFun laid out the strip, the icon would have moved, which is how the last check can
    // tell.
    Globe4::array = {6};  // not laid out yet
    const int setUps = RoomLevel1::viewRuns[1];

    // Called directly, this closes the zoom and re-arms the view as the Down arrow does. It
    // differs in what it leaves alone: the code typed so far, the open nested close-up and the
    // strip of icons.
    MainClass::ZoomResetFun();
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_EQ(row(), (ResumeRow{1, 0, 0, false}));
    EXPECT_EQ(hot(1, 1)->currentFrame(), 1);
    EXPECT_TRUE(armed(hot(1, 1)));
    EXPECT_EQ(RoomLevel1::viewRuns[1], setUps + 1);
    EXPECT_EQ(RoomLevel1::workCode, "b0");
    EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nest);
    EXPECT_EQ(icon(6)->x, 1500);  // the strip was not laid out
}

struct ArrowCase {
    const char* name;
    int fromView;
    const char* arrow;  // "Right", "Left"
    const char* toLabel;
    int setUpsOfNewView;  // the move and the re-attachment each run the shown view's set-up
};

class RoomArrows : public RoomTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(RoomArrows, ArrowMovesByTheTableAndSetsTheViewUpAgain) {
    const ArrowCase& c = GetParam();
    startLevel(1, {c.fromView, 0, 0, false});
    // A drop target is put in force first, so that the zeros checked at the end come from the move
    // and are not simply the starting values.
    MainClass::HIT_ID = 6;
    MainClass::HIT_MOVE_CLIP = view(c.fromView);
    const std::string name = std::string(c.arrow) + "Btn";
    // The digit after the "a" gives the view number: '2' - '0' is 2 for "a2". This holds for
    // one-digit labels, so a view a10 would need real parsing.
    const int to = c.toLabel[1] - '0';
    const int before = RoomLevel1::viewRuns[to];
    if (button(name)->visible) tap(button(name));
    else {  // an arrow its view does not show: its handler alone
        Event e{EventType::Click};
        (std::string(c.arrow) == "Right" ? MainClass::RightBtnFun : MainClass::LeftBtnFun)(e);
    }
    EXPECT_EQ(scene()->currentLabel(), c.toLabel);
    // A move that the table allows counts two set-ups of the new view, one from the move and one
    // from the re-attachment. Left from a1 has no entry, so the view stays and just the
    // re-attachment counts, giving 1.
    EXPECT_EQ(RoomLevel1::viewRuns[to], before + c.setUpsOfNewView);
    EXPECT_EQ(MainClass::ZoomMC, view(to));
    EXPECT_EQ(row().CurFrame, to);
    EXPECT_EQ(MainClass::CurFrame, to);
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Moves, RoomArrows,
                         ::testing::Values(ArrowCase{"RightFromA1", 1, "Right", "a2", 2},
                                           ArrowCase{"RightFromA2", 2, "Right", "a3", 2},
                                           ArrowCase{"LeftFromA3", 3, "Left", "a2", 2},
                                           ArrowCase{"LeftFromA1HasNoEntry", 1, "Left", "a1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LockCase {
    const char* name;
    bool rowAlreadyDone;  // flag 24, m3's whole row, is set before unlocking
    bool armedAfterUnlock;
};

class RoomLocks : public RoomTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RoomLocks, LockedHotspotCannotBeTappedUntilUnlocked) {
    const LockCase& c = GetParam();
    // Set before the level starts, because the set-up of the view reads it to decide whether m3
    // gets its handler. A locked hotspot uses the same value 1 here as a finished one, and so both
    // stay unarmed.
    Globe4::CompleteArr[3] = 1;
    startLevel(1);
    EXPECT_FALSE(armed(hot(1, 3)));
    tap(hot(1, 3));
    EXPECT_EQ(MainClass::TopCount, 0);
    EXPECT_EQ(hot(1, 3)->currentFrame(), 1);

    // With flag 24 set, m3 has nothing left to do. unlock(3) must then leave the 1 in
    // CompleteArr[3] and the hotspot unarmed; with the flag clear it writes 0 and arms m3, and the
    // following tap brings TopCount to 3.
    if (c.rowAlreadyDone) Globe4::HitProcessArr[24] = 1;
    RoomLevel1::unlock(3);
    EXPECT_EQ(armed(hot(1, 3)), c.armedAfterUnlock);
    EXPECT_EQ(Globe4::CompleteArr[3], c.rowAlreadyDone ? 1 : 0);
    tap(hot(1, 3));
    EXPECT_EQ(MainClass::TopCount, c.armedAfterUnlock ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Unlock, RoomLocks,
                         ::testing::Values(LockCase{"Opens", false, true}, LockCase{"AlreadyFinished", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, FinishedHotspotStaysClosedAfterItsTask) {
    startLevel(1);
    tap(hot(1, 1));
    // The task is finished while m1 is still zoomed, so the hotspot loses its handler when Down
    // sets up the view again. The second tap must then do nothing: DOWNPRESSED stays false and the
    // clip stays on frame 1.
    pickUp(hot(1, 1)->clip("m1_1")->child("obj1_0"));  // item 1 finishes m1
    tap(button("DownBtn"));
    EXPECT_EQ(Globe4::CompleteArr[1], 1);
    EXPECT_FALSE(armed(hot(1, 1)));
    tap(hot(1, 1));
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_EQ(hot(1, 1)->currentFrame(), 1);
}

}  // namespace
}  // namespace roomtest
