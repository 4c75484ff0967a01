// Level 1's script members that the shell reaches directly: the puzzles' working fields that the
// Down arrow puts back (through ResetClass, for level 1 only) and the hooks the level registers.
#include "support/GameTest.h"
#include "com/level1/Level4.h"

namespace {

using gametest::GameTest;

class Level1Script : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        Level4::resetStatics();
    }
    void TearDown() override {
        Level4::resetStatics();
        GameTest::TearDown();
    }
    // Every working field away from its start value, as a half-played game leaves them.
    static void scramble() {
        auto piece = std::make_shared<display::Clip>();
        Level4::LEVEL4_FRAMEMC2_SUB6_M6_str = "d1d1d2";
        Level4::LEVEL4_FRAMEMC2_SUB6_M6_str1 = "x";
        Level4::LEVEL4_FRAMEMC2_SUB6_M6_Clip = piece;
        Level4::LEVEL4_FRAMEMC6_SUB25_M25_str = "d2d4";
        Level4::LEVEL4_FRAMEMC6_SUB25_M25_str1 = "x";
        Level4::LEVEL4_FRAMEMC6_SUB25_M25_Clip = piece;
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY = {0, 9};
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_frmArr1 = {0, 9};
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_nextArr1 = {{}, {9}};
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_temp = piece;
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_secondclip = piece;
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_correctCount = 1;
        Level4::LEVEL4_FRAMEMC4_SUB16_M16_GlowCount = 2;
    }
    static void expectStartValues() {
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC2_SUB6_M6_str, "");
        // The codes are the buttons' own names, so that the entry can ever equal them.
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC2_SUB6_M6_str1, "d1d1d1d1d1d2d2d2d2");
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC2_SUB6_M6_Clip, nullptr);
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC6_SUB25_M25_str, "");
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC6_SUB25_M25_str1, "d2d4d6");
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC6_SUB25_M25_Clip, nullptr);
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_FINARRAY, (std::vector<int>{0, 1, 2, 3, 4, 5, 1}));
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_frmArr1, (std::vector<int>{0, 5, 3, 1, 2, 1, 4}));
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_nextArr1,
                  (std::vector<std::vector<int>>{{}, {2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5}}));
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_temp, nullptr);
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_secondclip, nullptr);
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_correctCount, 0);
        EXPECT_EQ(Level4::LEVEL4_FRAMEMC4_SUB16_M16_GlowCount, 0);
    }
};

TEST_F(Level1Script, DownArrowResetPutsEveryWorkingFieldBack) {
    chooseLevel(1);
    LevelScript::registerLevel(1, Level4::hooks());
    scramble();
    ResetClass::ResetVariableFun();
    expectStartValues();
}

TEST_F(Level1Script, WorkingFieldsOutliveANewGameOfAnotherLevel) {
    // Only level 1's own reset touches them: another level's dispatch leaves an entry in place.
    LevelScript::registerLevel(1, Level4::hooks());
    chooseLevel(2);
    Level4::LEVEL4_FRAMEMC6_SUB25_M25_str = "d2d4";
    ResetClass::ResetVariableFun();
    EXPECT_EQ(Level4::LEVEL4_FRAMEMC6_SUB25_M25_str, "d2d4");
}

TEST_F(Level1Script, HooksGiveTheShellTheContainerMarksAndTheTimerFields) {
    const LevelHooks h = Level4::hooks();
    ASSERT_NE(h.containerMarkFlags, nullptr);
    EXPECT_EQ(*h.containerMarkFlags, (std::vector<int>{0, 36, 37, 38}));
    EXPECT_EQ(h.ResetVariableFun, &Level4::ResetVariableFun);
    EXPECT_EQ(h.timer.timeCnt, &Level4::timeCnt);
    EXPECT_EQ(h.BtnVisibleArray, &Level4::BtnVisibleArray);
    ASSERT_NE(h.create, nullptr);
}

}  // namespace
