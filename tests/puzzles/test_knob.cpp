// The turning knob on a fixture safe (the knob "a1" and four lamps d1..d4): the sequence lights
// the lamps in turn, wrong angles and a missing flag light nothing, angles a hair off a step count
// as the step, input is frozen while the knob turns and for the pause before the safe opens.
#include "com/puzzles/Knob.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;

ClipPtr safe, held;
int count = 0;
const puzzles::Knob* active = nullptr;
void onTap(Event& e) { puzzles::tap(*active, e); }
void onTurned(DisplayObject& k) { puzzles::turned(*active, k); }

const puzzles::Knob kKnob{&safe, "a1", &held, &count, &Globe4::HitProcessArr,
                          {{-90, 0, 39, "d1"}, {0, 1, 0, "d2"}, {120, 2, 0, "d3"}, {-30, 3, 0, "d4"}},
                          40, "a3", &onTap, &onTurned};

class Knob : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        symbol("Lamp", 2);  // 1 off, 2 lit
        symbol("KnobArt", 1);
        active = &kKnob;
    }
    void TearDown() override {
        safe = held = nullptr;
        active = nullptr;
        PuzzleTest::TearDown();
    }
    // A fresh safe on its knob face, the knob drawn at `start`, the gear in (flag 39) or not.
    void fresh(double start, bool gear) {
        if (safe) safe->parent()->removeChild(safe.get());
        safe = face({{"d", 4, "Lamp"}, {"a", 1, "KnobArt"}});
        Globe4::HitProcessArr[39] = gear ? 1 : 0;
        Globe4::HitProcessArr[40] = 0;
        count = 0;
        safe->child("a1")->rotation = start;
        puzzles::arm(kKnob);
    }
    // Taps and lets each turn end.
    void turn(int times) {
        for (int i = 0; i < times; ++i) {
            tap(safe->child("a1"));
            wait(350);
        }
    }
    std::string lit() {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += safe->clip("d" + std::to_string(i))->currentFrame() == 2 ? '1' : '0';
        return out;
    }
};

TEST(KnobAngle, ReportedLikeTheDisplayFromMinus180To180) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 0}, {180, 180}, {-180, 180}, {210, -150}, {360, 0}, {-190, 170}, {390, 30}, {-30, -30}};
    for (auto [in, want] : cases) EXPECT_DOUBLE_EQ(puzzles::reportedAngle(in), want) << in;
}

struct KnobCase {
    const char* what;
    double start;      // the knob's drawn angle
    bool gear;         // flag 39
    int taps;
    std::string lit;   // lamps d1..d4 after the taps
    int count;
};

TEST_F(Knob, StepsLightTheirLampsOnlyInTurnAndWithTheFlag) {
    const KnobCase cases[] = {
        {"three turns from 180 point left: the first lamp", 180, true, 3, "1000", 1},
        {"without the gear no lamp lights however long it turns", 180, false, 30, "0000", 0},
        {"left, then up three turns later", 180, true, 6, "1100", 2},
        {"then 120, four turns later", 180, true, 10, "1110", 3},
        {"a later step's angle out of turn lights nothing", -30, true, 1, "0000", 0},
        {"an angle off the steps changes nothing", 0, true, 1, "0000", 0},
        {"a drawn angle a hair off a step turns onto the step", -120.00001, true, 1, "1000", 1},
    };
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        fresh(c.start, c.gear);
        turn(c.taps);
        EXPECT_EQ(lit(), c.lit);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(flag(40), 0);
        EXPECT_FALSE(frozen());
    }
}

TEST_F(Knob, TheFourthLampSolvesItAndTheSafePlaysOnAfterAPause) {
    fresh(180, true);
    turn(16);
    EXPECT_EQ(lit(), "1110");
    turn(1);  // 17 turns from 180: -30
    EXPECT_EQ(lit(), "1111");
    EXPECT_EQ(flag(40), 1);
    EXPECT_FALSE(safe->child("a1")->hasEventListener(EventType::Click, &onTap));
    // Input stays frozen for the pause, then is released as the safe plays on from "a3".
    EXPECT_TRUE(frozen());
    EXPECT_EQ(safe->currentLabel(), "a2");
    wait(300);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(playingFrom(safe, "a3"));
}

TEST_F(Knob, InputIsFrozenWhileTheKnobTurnsAndTheTurnEndsOnAWholeStep) {
    fresh(180, true);
    tap(safe->child("a1"));
    wait(100);
    EXPECT_TRUE(frozen());
    EXPECT_GT(safe->child("a1")->rotation, 180);
    wait(250);
    EXPECT_FALSE(frozen());
    EXPECT_DOUBLE_EQ(safe->child("a1")->rotation, -150);
}

TEST_F(Knob, AnAngleAHairOffTheStepIsReadInWholeDegrees) {
    fresh(0, true);
    count = 2;
    safe->child("a1")->rotation = 119.99999;
    onTurned(*safe->child("a1"));
    EXPECT_EQ(lit(), "0010");
    EXPECT_EQ(count, 3);
}

}  // namespace
