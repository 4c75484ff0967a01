// The hotspot steps and the success step on a small close-up: "flag set: jump there", waiting for
// an item, a passing label, rewards, room pictures, marks, nested faces, and the delayed play.
#include "com/puzzles/DialLock.h"
#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/SuccessStep.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;
namespace steps = puzzles::steps;

// Each test gets its own small close-up, built before the test and released after it, so labels
// and visibility never carry over.
class HotspotSteps : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The marks test sends a mark to "a3", so this symbol needs three labels.
        symbol("Mark", 3, 3);
        symbol("Thing", 1);
        // Each entry becomes numbered children: "obj3_" with 2 gives obj3_1 and obj3_2, and "same"
        // gives same1 to same3.
        closeup = face({{"same", 3, "Mark"}, {"hitMc", 1, "Thing"}, {"obj24_", 1, "Thing"}, {"obj3_", 2, "Thing"}});
    }
    void TearDown() override {
        closeup = nullptr;
        PuzzleTest::TearDown();
    }
    ClipPtr closeup;
};

TEST_F(HotspotSteps, JumpIfSetMovesOnlyWhenTheFlagIsSet) {
    struct Case {
        int value;
        bool jumped;
        const char* label;
    };
    // Only the value 1 counts as set: 2 must leave the clip on "a2", just as 0 does.
    for (const Case& c : {Case{0, false, "a2"}, Case{1, true, "a4"}, Case{2, false, "a2"}}) {
        Globe4::HitProcessArr[15] = c.value;
        // Going back to "a2" keeps a jump made by one case from passing for a jump in the next.
        closeup->gotoAndStop("a2");
        EXPECT_EQ(steps::jumpIfSet(closeup, 15, "a4"), c.jumped) << c.value;
        EXPECT_EQ(closeup->currentLabel(), c.label);
    }
    // Flags outside the record and a missing clip are harmless.
    EXPECT_FALSE(steps::jumpIfSet(closeup, 100000, "a4"));
    EXPECT_FALSE(steps::jumpIfSet(closeup, -1, "a4"));
    setFlag(16);
    // The result tells whether the flag is set, not whether a clip moved, so a null clip with flag
    // 16 set still gives true.
    EXPECT_TRUE(steps::jumpIfSet(nullptr, 16, "a4"));
}

TEST_F(HotspotSteps, FlagsGoToTheActiveLevelsRecord) {
    chooseLevel(2);
    steps::setFlag(3);
    EXPECT_EQ(Globe5::HitProcessArr[3], 1);
    // The write must land in the chosen level's record alone; the same number in the other record
    // stays 0.
    EXPECT_EQ(flag(3), 0);
    chooseLevel(0);
    MainClass::ClassRef = nullptr;
    steps::setFlag(3);  // no level: nothing to write
    // Slot 3 of Globe5 still holds 1 here, so a 0 shows that no record is read while there is no
    // level.
    EXPECT_EQ(steps::flag(3), 0);
}

TEST_F(HotspotSteps, WaitForItemAndPlayThenSet) {
    steps::dropTarget(24, closeup, "hitMc1");
    EXPECT_EQ(MainClass::HIT_ID, 24);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP, closeup->child("hitMc1"));
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP, closeup);
    // The flag is written at once, but input stays frozen until release() is called.
    steps::playThenSet(15);
    EXPECT_EQ(flag(15), 1);
    EXPECT_TRUE(frozen());
    steps::release();
    EXPECT_FALSE(frozen());
}

TEST_F(HotspotSteps, ALaterTargetIsArmed300msOnWithInputHeldUnlessItsCloseUpMovedOnOrLeft) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the close-up as its argument.
        void (*meanwhile)(const ClipPtr&);
        int armed;  // HIT_ID once the delay has run
    };
    const Case cases[] = {
        {"resting on its label", [](const ClipPtr&) {}, 24},
        {"moved on to another label", [](const ClipPtr& c) { c->gotoAndStop("a3"); }, 0},
        {"closed", [](const ClipPtr& c) { c->parent()->removeChild(c.get()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new face, since one case moves it to another label and another takes
        // it off its parent.
        ClipPtr f = face({{"hitMc", 1, "Thing"}});
        f->gotoAndStop("a2");
        // The first case leaves 24 here, which would make the later cases fail.
        MainClass::HIT_ID = 0;
        steps::dropTargetLater(24, f, "hitMc1");
        EXPECT_TRUE(frozen());
        EXPECT_EQ(MainClass::HIT_ID, 0);
        c.meanwhile(f);
        // 299 ms is just short of the delay, and 2 ms more makes 301, so the two checks bracket
        // the 300 ms mark.
        display::Runtime::get().advance(299);
        EXPECT_EQ(MainClass::HIT_ID, 0);
        display::Runtime::get().advance(2);
        // The freeze must end in all three cases, even where no target gets armed; otherwise a
        // player who left would be stuck.
        EXPECT_FALSE(frozen());
        EXPECT_EQ(MainClass::HIT_ID, c.armed);
        if (c.armed) {
            EXPECT_EQ(MainClass::HIT_MOVE_CLIP, f->child("hitMc1"));
        }
    }
}

TEST_F(HotspotSteps, OfferedRewardsAreTakenOnceAndHiddenAfter) {
    // The clip has to be running first, or the check that offering stops it would prove nothing.
    closeup->play();
    steps::offer(closeup, "obj24_1");
    EXPECT_FALSE(closeup->isPlaying()) << "the close-up rests while it offers";
    EXPECT_TRUE(closeup->child("obj24_1")->buttonMode);
    Globe4::ObjectTakeArr[24] = 1;
    // obj24_1 is piece 1 of item 24, which does not come in pieces: only whole items count.
    EXPECT_FALSE(steps::rewardTaken("obj24_1"));
    EXPECT_FALSE(steps::rewardTaken("obj24"));
    EXPECT_FALSE(steps::rewardTaken("objx_0"));
    Globe4::OBJECT3COUNT_2 = 1;  // piece 2 of item 3 taken
    EXPECT_TRUE(steps::rewardTaken("obj3_2"));
    EXPECT_FALSE(steps::rewardTaken("obj3_1"));
    // Offering a reward that is already taken hides it instead of arming it.
    steps::offer(closeup, "obj3_2");
    EXPECT_FALSE(closeup->child("obj3_2")->visible);
    steps::hideTaken(closeup, "obj3_1");
    EXPECT_TRUE(closeup->child("obj3_1")->visible);
}

TEST_F(HotspotSteps, PicturesAndMarksFollowTheirFlags) {
    // Piece 1 is already taken, yet it must stay visible for as long as flag 20 is clear.
    Globe4::OBJECT3COUNT_1 = 1;
    steps::showPicture(closeup, 20, {"obj3_1"});
    EXPECT_EQ(closeup->currentLabel(), "a1");
    EXPECT_TRUE(closeup->child("obj3_1")->visible);
    setFlag(20);
    // With the flag set, the taken piece 1 is hidden while piece 2, not yet taken, stays on show.
    steps::showPicture(closeup, 20, {"obj3_1", "obj3_2"}, "a3");
    EXPECT_EQ(closeup->currentLabel(), "a3");
    EXPECT_FALSE(closeup->child("obj3_1")->visible);
    EXPECT_TRUE(closeup->child("obj3_2")->visible);

    setFlag(45);
    setFlag(47);
    // Entry h is the flag of mark h and entry 0 is filler: same2 reads flag 46, which is clear, so
    // it stays on "a1".
    steps::marks(closeup, {0, 45, 46, 47}, "a3");
    EXPECT_EQ(closeup->clip("same1")->currentLabel(), "a3");
    EXPECT_EQ(closeup->clip("same2")->currentLabel(), "a1");
    EXPECT_EQ(closeup->clip("same3")->currentLabel(), "a3");
}

// The handler hands over its own address so that the listener can be identified and taken off
// after one use.
void opener(Event& e) { puzzles::openNested(e, &opener, "a3"); }

TEST_F(HotspotSteps, AnOpenerOpensTheNestedFaceOnceAndDownClosesIt) {
    closeup->gotoAndStop("a1");
    steps::armTap(closeup, "hitMc1", &opener);
    tap(closeup->child("hitMc1"));
    EXPECT_EQ(closeup->currentLabel(), "a3");
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, closeup);
    EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(closeup->child("hitMc1")->buttonMode);
    // Back on "a1", a second opening would show as a move to "a3".
    closeup->gotoAndStop("a1");
    tap(closeup->child("hitMc1"));  // one-shot
    EXPECT_EQ(closeup->currentLabel(), "a1");
    steps::closeNested();
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
}

TEST_F(HotspotSteps, TheSuccessStepFreezesWaitsThenPlaysAndSkipsALeftCloseup) {
    puzzles::succeed({.closeup = closeup, .label = "a3", .delayMs = 500});
    EXPECT_TRUE(frozen());
    // 450 ms falls short of the 500 ms delay and the next 60 ms passes it, so the label must
    // change between the two checks.
    wait(450);
    EXPECT_EQ(closeup->currentLabel(), "a2");
    wait(60);
    EXPECT_TRUE(playingFrom(closeup, "a3"));

    closeup->gotoAndStop("a2");
    // It is static so that the lambda can set it without a capture.
    static bool ranA4 = false;
    display::wire(closeup, {{"a4", [] { ranA4 = true; }}});
    puzzles::succeed({.closeup = closeup, .label = "a4"});
    MainClass::FrameClip->removeChild(closeup.get());  // the player left the close-up
    wait(puzzles::kSolvedDelayMs + 10);
    EXPECT_FALSE(ranA4);
    EXPECT_FALSE(closeup->isPlaying());

    // A success without a close-up has nothing to play but still freezes input.
    puzzles::succeed({.closeup = nullptr});
    EXPECT_TRUE(frozen());
}

}  // namespace
