// The turning knob on a fixture safe: a knob, four lamps, a close-up that plays on once solved.
// The sequence lights the lamps in turn, wrong angles and a missing flag light nothing, angles a
// hair off a step count as the step, input is frozen while the knob turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/puzzles/Knob.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"
#include "support/GameTest.h"

namespace {

using gametest::MemLibrary;
using gametest::symbolAt;

class KnobTest : public ::testing::Test {
public:
    static inline KnobTest* self = nullptr;
    static void onTap(display::Event& e) { puzzles::tap(self->knob, e); }
    static void onTurned(display::DisplayObject& k) { puzzles::turned(self->knob, k); }

    void SetUp() override {
        self = this;
        MainClass::resetStatics();
        lib.add("Knob", 1);
        lib.add("Lamp", 2);
        display::SymbolDef& safe = lib.add("Safe", 30, {{"a1", 1}, {"a2", 2}, {"a3", 3}});
        safe.children.push_back(symbolAt("a1", "Knob", 2, 2));
        for (int i = 1; i <= 4; ++i) safe.children.push_back(symbolAt("d" + std::to_string(i), "Lamp", 2, 2));
        lib.add("Doc", 1);
        doc = lib.make("Doc");
        display::Runtime::get().stage().addChild(doc);
        MainClass::MainMC = doc;
        knob = {&closeup, "a1", &held, &count, &flags,
                {{-90, 0, 39, "d1"}, {0, 1, 0, "d2"}, {120, 2, 0, "d3"}, {-30, 3, 0, "d4"}},
                40, "a3", &onTap, &onTurned};
    }
    // A fresh safe on its knob face, the knob drawn at `start`, the gear in or not (flag 39).
    void armAndStart(double start, bool enabled) {
        if (closeup) doc->removeChild(closeup.get());
        closeup = lib.make("Safe");
        doc->addChild(closeup);
        closeup->gotoAndStop("a2");
        flags.assign(57, 0);
        flags[39] = enabled ? 1 : 0;
        count = 0;
        knobClip()->rotation = start;
        puzzles::arm(knob);
    }
    void TearDown() override {
        MainClass::MainMC = nullptr;
        held = closeup = doc = nullptr;
        display::Runtime::get().reset();
        self = nullptr;
    }
    display::ObjPtr knobClip() { return closeup->child("a1"); }
    // One tap and the turn's end.
    void turn(int times = 1) {
        for (int i = 0; i < times; ++i) {
            display::Event e(display::EventType::Click);
            e.currentTarget = knobClip().get();
            onTap(e);
            display::Runtime::get().advance(350);
        }
    }
    std::string lit() {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += closeup->clip("d" + std::to_string(i))->currentFrame() == 2 ? '1' : '0';
        return out;
    }

    MemLibrary lib;
    display::ClipPtr doc, closeup, held;
    puzzles::Knob knob{};
    int count = 0;
    std::vector<int> flags;
};

TEST(KnobAngle, ReportedLikeTheDisplayFromMinus180To180) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 0}, {180, 180}, {-180, 180}, {210, -150}, {360, 0}, {-190, 170}, {390, 30}, {-30, -30}};
    for (auto [in, want] : cases) EXPECT_DOUBLE_EQ(puzzles::reportedAngle(in), want) << in;
}

struct KnobCase {
    const char* what;
    double start;      // the knob's drawn angle
    bool enabled;      // flag 39 (the gear is in)
    int taps;
    std::string lit;   // lamps d1..d4 after the taps
    int count;
};

TEST_F(KnobTest, StepsLightTheirLampsOnlyInTurnAndWithTheFlag) {
    const std::vector<KnobCase> cases = {
        {"three turns from 180 point left: the first lamp", 180, true, 3, "1000", 1},
        {"without the gear no lamp lights however long it turns", 180, false, 30, "0000", 0},
        {"left, then up three turns later", 180, true, 6, "1100", 2},
        {"then 120, four turns later", 180, true, 10, "1110", 3},
        {"a later step's angle out of turn lights nothing", -30, true, 1, "0000", 0},
        {"an angle off the steps changes nothing", 0, true, 1, "0000", 0},
        {"a drawn angle a hair off a step turns onto the step", -120.00001, true, 1, "1000", 1},
    };
    for (const KnobCase& c : cases) {
        armAndStart(c.start, c.enabled);
        turn(c.taps);
        EXPECT_EQ(lit(), c.lit) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(flags[40], 0) << c.what;
    }
}

TEST_F(KnobTest, TheFourthLampSolvesItAndTheCloseUpPlaysOnAfterAPause) {
    armAndStart(180, true);
    turn(16);
    EXPECT_EQ(lit(), "1110");
    turn(1);  // 17 turns from 180: -30
    EXPECT_EQ(lit(), "1111");
    EXPECT_EQ(flags[40], 1);
    EXPECT_FALSE(knobClip()->hasEventListener(display::EventType::Click, &onTap));
    // Input stays frozen for the pause, then is released as the close-up plays on from "a3".
    EXPECT_FALSE(doc->mouseChildren);
    EXPECT_EQ(closeup->currentLabel(), "a2");
    display::Runtime::get().advance(300);
    EXPECT_GE(closeup->currentFrame(), 3);
    EXPECT_TRUE(doc->mouseChildren);
}

TEST_F(KnobTest, InputIsFrozenWhileTheKnobTurnsAndTheTurnEndsOnAWholeStep) {
    armAndStart(180, true);
    display::Event e(display::EventType::Click);
    e.currentTarget = knobClip().get();
    onTap(e);
    display::Runtime::get().advance(100);
    EXPECT_FALSE(doc->mouseChildren);
    EXPECT_GT(knobClip()->rotation, 180);
    display::Runtime::get().advance(250);
    EXPECT_TRUE(doc->mouseChildren);
    EXPECT_DOUBLE_EQ(knobClip()->rotation, -150);
}

TEST_F(KnobTest, AValueAHairOffTheStepIsReadInWholeDegrees) {
    armAndStart(0, true);
    count = 2;
    knobClip()->rotation = 119.99999;
    onTurned(*knobClip());
    EXPECT_EQ(lit(), "0010");
    EXPECT_EQ(count, 3);
}

}  // namespace
