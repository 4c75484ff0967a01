// Switches and lamps: a switch lights its lamp and notes it; all lit solves; lamps show the record.
#include "com/puzzles/Switches.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;

ClipPtr panel;
// Entry i records lamp i and entry 0 is filler, so two lamps need three entries.
std::vector<int> lights;
void sw1(Event&);
void sw2(Event&);
// The handlers are listed in switch order, and each passes its own number, counted from 1, to
// switchOn.
const puzzles::Switches kSwitches{.closeup = &panel, .count = 2, .lights = &lights, .handlers = {&sw1, &sw2},
                                  .solvedFlag = 11};
void sw1(Event&) { puzzles::switchOn(kSwitches, 1); }
void sw2(Event&) { puzzles::switchOn(kSwitches, 2); }

class Switches : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The record outlives each test, so it is cleared before arming; a lamp left at 1 would
        // let one switch solve the panel.
        lights = {0, 0, 0};
        symbol("Switch", 1);
        symbol("Lamp", 2, 2);  // "a1" unlit, "a2" lit
        panel = face({{"d", 2, "Switch"}, {"c", 2, "Lamp"}});
        puzzles::armSwitches(kSwitches);
    }
    void TearDown() override {
        panel = nullptr;
        PuzzleTest::TearDown();
    }
};

TEST_F(Switches, EachSwitchLightsItsLampAndAllLitSolves) {
    tap(panel->child("d2"));
    EXPECT_EQ(panel->clip("c2")->currentLabel(), "a2");
    EXPECT_EQ(panel->clip("c1")->currentLabel(), "a1");
    EXPECT_EQ(lights, (std::vector<int>{0, 0, 1}));
    // One lit lamp out of two must not set the solved flag.
    EXPECT_EQ(flag(11), 0);
    tap(panel->child("d1"));
    EXPECT_EQ(flag(11), 1);
    EXPECT_TRUE(playingFrom(panel, "a3"));
    EXPECT_FALSE(panel->child("d1")->buttonMode);
}

TEST_F(Switches, LampsShowTheRecordAndABrokenRecordSolvesNothing) {
    // The record is written directly, without a tap, to show that the lamps are drawn from it
    // alone.
    lights = {0, 1, 0};
    puzzles::showLamps(kSwitches, panel);
    EXPECT_EQ(panel->clip("c1")->currentLabel(), "a2");
    EXPECT_EQ(panel->clip("c2")->currentLabel(), "a1");
    lights = {0, 1};  // a hand-edited save too short for the lamps
    puzzles::showLamps(kSwitches, panel);
    // Lamp 2 has no entry in the short record and is shown unlit.
    EXPECT_EQ(panel->clip("c2")->currentLabel(), "a1");
    EXPECT_FALSE(puzzles::switchOn(kSwitches, 2));
    // Switch 3 lies beyond both the count of 2 and the record, and is refused as well.
    EXPECT_FALSE(puzzles::switchOn(kSwitches, 3));
    EXPECT_EQ(flag(11), 0);
}

}  // namespace
