// Picture pairs on a fixture board of three pairs: choosing, a wrong pair that turns back at the
// next tap, a right pair that stays found, the window that moves on, the end, and choices that
// belong to another board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/puzzles/PicturePairs.h"
#include "display/Runtime.h"
#include "support/GameTest.h"

namespace {

using puzzles::PicturePairs;
using R = PicturePairs::Result;
using gametest::MemLibrary;
using gametest::symbolAt;

void onPress(display::Event&) {}

class PicturePairsTest : public ::testing::Test {
public:
    void SetUp() override {
        lib.add("Pic", 1);
        display::SymbolDef& board = lib.add("Board", 1);
        for (int i = 1; i <= 3; ++i)
            for (const char* side : {"c", "s"}) board.children.push_back(symbolAt(side + std::to_string(i), "Pic"));
        // Pair 1 first, then pairs 2 and 3 together once it is found.
        config.pairs = 3;
        config.windows = {{0, 1, 1}, {1, 2, 3}};
        config.glow = display::GlowFilter{};
        config.onPress = &onPress;
        fresh();
    }
    // A new board, as the close-up shows it afresh, and the working fields at their start.
    void fresh() {
        if (closeup) closeup->parent()->removeChild(closeup.get());
        closeup = lib.make("Board");
        display::Runtime::get().stage().addChild(closeup);
        PicturePairs::reset(config, fields());
        PicturePairs::arm(config, fields(), *closeup);
    }
    void TearDown() override {
        clip = first = second = nullptr;
        closeup = nullptr;
        display::Runtime::get().reset();
    }
    PicturePairs::Fields fields() { return {&count, &clip, &first, &second, &min, &max}; }
    display::ClipPtr pic(const std::string& name) { return closeup->clip(name); }
    R press(const std::string& name) { return PicturePairs::press(config, fields(), *closeup, *pic(name)); }
    bool armed(const std::string& name) {
        return pic(name)->buttonMode && pic(name)->hasEventListener(display::EventType::Click, &onPress);
    }
    bool glowing(const std::string& name) { return !pic(name)->filters.empty(); }

    MemLibrary lib;
    display::ClipPtr closeup;
    PicturePairs::Config config;
    int count = -1, min = -1, max = -1;
    display::ClipPtr clip, first, second;
};

// A run of taps and what each one gives.
struct Taps {
    const char* what;
    std::vector<std::pair<std::string, R>> taps;
    int found;                       // pairs found after the taps
    std::vector<std::string> lit;    // pictures glowing after the taps
    std::vector<std::string> hidden; // pictures found (hidden)
};

TEST_F(PicturePairsTest, TapsChooseMatchAndTurnBack) {
    const std::vector<Taps> cases = {
        {"one picture is chosen and lit", {{"c1", R::Chosen}}, 0, {"c1"}, {}},
        {"the chosen picture again: nothing chosen", {{"c1", R::Chosen}, {"c1", R::Cleared}}, 0, {}, {}},
        {"a right pair stays found", {{"s1", R::Chosen}, {"c1", R::Matched}}, 1, {}, {"c1", "s1"}},
        {"a wrong pair stays lit until the next tap",
         {{"c1", R::Chosen}, {"s1", R::Matched}, {"c2", R::Chosen}, {"s3", R::Mismatch}}, 1, {"c2", "s3"}, {"c1", "s1"}},
        {"the next tap only turns it back",
         {{"c1", R::Chosen}, {"s1", R::Matched}, {"c2", R::Chosen}, {"s3", R::Mismatch}, {"c3", R::Cleared}},
         1, {}, {"c1", "s1"}},
    };
    for (const Taps& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        for (const auto& [name, want] : c.taps) EXPECT_EQ(press(name), want) << name;
        EXPECT_EQ(count, c.found);
        for (const char* n : {"c1", "s1", "c2", "s2", "c3", "s3"}) {
            const bool lit = std::find(c.lit.begin(), c.lit.end(), n) != c.lit.end();
            const bool found = std::find(c.hidden.begin(), c.hidden.end(), n) != c.hidden.end();
            EXPECT_EQ(glowing(n), lit) << n;
            EXPECT_EQ(pic(n)->visible, !found) << n;
        }
    }
}

TEST_F(PicturePairsTest, OnlyTheWindowsPairsCanBeTappedAndTheWindowMovesOn) {
    EXPECT_TRUE(armed("c1"));
    EXPECT_TRUE(armed("s1"));
    EXPECT_FALSE(armed("c2"));
    EXPECT_FALSE(armed("s3"));
    EXPECT_EQ(press("c1"), R::Chosen);
    EXPECT_EQ(press("s1"), R::Matched);
    EXPECT_EQ(min, 2);
    EXPECT_EQ(max, 3);
    EXPECT_FALSE(armed("c1"));
    EXPECT_TRUE(armed("c2"));
    EXPECT_TRUE(armed("s3"));
    EXPECT_EQ(pic("c2")->prop("num"), 2);
}

TEST_F(PicturePairsTest, TheLastPairEndsThePuzzleAndDisarmsEveryPicture) {
    for (const char* pair : {"1", "2"}) {
        press(std::string("c") + pair);
        EXPECT_EQ(press(std::string("s") + pair), R::Matched);
    }
    press("s3");
    EXPECT_EQ(press("c3"), R::Solved);
    EXPECT_EQ(count, 3);
    for (const char* n : {"c1", "s1", "c2", "s2", "c3", "s3"}) EXPECT_FALSE(armed(n)) << n;
}

TEST_F(PicturePairsTest, AChoiceFromAnotherBoardNeverMatchesAFreshPicture) {
    // A picture chosen on a board that has since gone (an earlier scene), numbered as pair 1.
    display::ClipPtr old = lib.make("Board");
    first = old->clip("c1");
    first->setProp("num", 1);
    EXPECT_EQ(press("s1"), R::Chosen);
    EXPECT_EQ(first, pic("s1"));
    EXPECT_EQ(count, 0);
}

TEST_F(PicturePairsTest, ResetPutsTheStartValuesBack) {
    press("c1");
    press("s1");
    press("c2");
    PicturePairs::reset(config, fields());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(clip, nullptr);
}

}  // namespace
