// Level 3's script members that the shell reaches directly (the working fields the Down arrow puts
// back, the hooks the level registers) and its puzzles' configuration: every code can be entered
// on its controls, the knob's steps lie on the angles its turns reach.
#include <regex>
#include <set>

#include "com/level3/Level6.h"
#include "support/GameTest.h"

namespace {

using gametest::GameTest;

// The script's working fields are static and outlive a test, so they are reset on both sides of
// each one; otherwise values planted here would reach the next test.
class Level3Script : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        Level6::resetStatics();
    }
    void TearDown() override {
        Level6::resetStatics();
        GameTest::TearDown();
    }
};

TEST_F(Level3Script, DownArrowResetPutsEveryWorkingFieldBack) {
    // The chosen level matters as well as the registered hooks: the next test registers the same
    // hooks, chooses level 1, and its entry is left alone.
    chooseLevel(3);
    LevelScript::registerLevel(3, Level6::hooks());
    auto dial = std::make_shared<display::Clip>();
    // "d9d9" is neither empty nor one of the answers checked below, so a field that the reset
    // skipped cannot pass for one put back.
    for (std::string* s : {&Level6::LEVEL6_FRAMEMC1_SUB1_M1_str, &Level6::LEVEL6_FRAMEMC1_SUB1_M1_str1,
                           &Level6::LEVEL6_FRAMEMC1_SUB3_M3_str, &Level6::LEVEL6_FRAMEMC1_SUB3_M3_str1,
                           &Level6::LEVEL6_FRAMEMC2_SUB8_M8_str, &Level6::LEVEL6_FRAMEMC2_SUB8_M8_str1,
                           &Level6::LEVEL6_FRAMEMC3_SUB10_M10_str, &Level6::LEVEL6_FRAMEMC3_SUB10_M10_str1})
        *s = "d9d9";
    Level6::LEVEL6_FRAMEMC1_SUB1_M1_Clip = Level6::LEVEL6_FRAMEMC3_SUB10_M10_Clip = dial;
    Level6::LEVEL6_FRAMEMC4_SUB19_M19_clip = dial;
    Level6::LEVEL6_FRAMEMC4_SUB19_M19_count = 3;
    // Two items against the five expected after the reset, so the list's length has to come back
    // as well as its values.
    Level6::LEVEL6_FRAMEMC3_SUB14_M14_FINARRAY = {0, 1};

    ResetClass::ResetVariableFun();

    EXPECT_EQ(Level6::LEVEL6_FRAMEMC1_SUB1_M1_str, "");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC2_SUB8_M8_str, "");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC3_SUB10_M10_str, "");
    // The answers are the tapped controls' names: dial 1 seven times, 2 three, 3 five, 4 three ...
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC1_SUB1_M1_str1, "d1d1d1d1d1d1d1d2d2d2d3d3d3d3d3d4d4d4");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC1_SUB3_M3_str1, "d1d1d1d1d2d2d2d2d2d3d3d3d3d3d3d3d3");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC2_SUB8_M8_str1, "d2d3d6d5");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC3_SUB10_M10_str1, "d5d3d7d5");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC1_SUB1_M1_Clip, nullptr);
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC3_SUB10_M10_Clip, nullptr);
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB19_M19_clip, nullptr);
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB19_M19_count, 0);
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC3_SUB14_M14_FINARRAY, (std::vector<int>{0, 9, 3, 4, 5}));
}

TEST_F(Level3Script, LeavingTheLevelKeepsAHalfEnteredCode) {
    // Only the Down arrow empties an entry: another level's reset leaves it.
    LevelScript::registerLevel(3, Level6::hooks());
    chooseLevel(1);
    // The first two of the four taps in d2d3d6d5, so the entry is under way but not finished.
    Level6::LEVEL6_FRAMEMC2_SUB8_M8_str = "d2d3";
    ResetClass::ResetVariableFun();
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC2_SUB8_M8_str, "d2d3");
}

TEST(Level3Puzzles, EveryCodeIsMadeOfItsOwnControlsNames) {
    static const std::regex token("d([0-9]+)");
    for (int hotspot : {1, 3, 8, 10}) {
        const puzzles::CodeEntry& c = Level6::code(hotspot);
        ASSERT_NE(c.answer, nullptr);
        std::string rest = *c.answer;
        std::smatch m;
        int tokens = 0;
        // Takes one name at a time off the front: d2d3d6d5 leaves d3d6d5, and so on to an empty
        // rest after four tokens. The search would also match further along, so the position must
        // be 0; a stray character then stops the loop and stays in rest for the check below.
        while (std::regex_search(rest, m, token) && m.position(0) == 0) {
            const int key = std::stoi(m[1].str());
            EXPECT_TRUE(key >= 1 && key <= c.controls) << "m" << hotspot << ": d" << key;
            // The match points into rest, so its number has to be read before this line replaces
            // the string.
            rest = m.suffix();
            ++tokens;
        }
        EXPECT_EQ(rest, "") << "m" << hotspot << " has characters no control is named";
        // An empty answer would leave an empty rest too, so at least one token is required.
        EXPECT_GT(tokens, 0);
    }
}

TEST(Level3Puzzles, TheKnobsStepsLieOnItsTurnsAndDialTargetsBeforeTheirWrap) {
    const puzzles::Knob& k = Level6::knob();
    // A remainder means that whole turns never land on the angle, so that step could not be met:
    // with steps of 30 degrees, 90 is reachable and 100 is not.
    for (const puzzles::KnobStep& s : k.steps) EXPECT_EQ(s.angle % static_cast<int>(k.stepDegrees), 0) << s.lamp;
    for (int hotspot : {11, 14, 24}) {
        const puzzles::DialLock& d = Level6::dials(hotspot);
        // Starts at 1 because slot 0 is no dial's target: in a list such as {0, 9, 3, 4, 5} its 0
        // would fail the lower bound.
        for (size_t i = 1; i < d.answer->size(); ++i) {
            EXPECT_GE((*d.answer)[i], 1);
            EXPECT_LT((*d.answer)[i], d.wrap) << "m" << hotspot << " d" << i;
        }
    }
}

// Addresses are compared, not values, since the hooks must lead to the level's own fields rather
// than to copies.
TEST(Level3Hooks, GiveTheShellTheResetAndTheTimerFields) {
    const LevelHooks h = Level6::hooks();
    EXPECT_EQ(h.ResetVariableFun, &Level6::ResetVariableFun);
    EXPECT_EQ(h.resetStatics, &Level6::resetStatics);
    EXPECT_EQ(h.timer.timeCnt, &Level6::timeCnt);
    EXPECT_EQ(h.BtnVisibleArray, &Level6::BtnVisibleArray);
    ASSERT_NE(h.create, nullptr);
}

}  // namespace
