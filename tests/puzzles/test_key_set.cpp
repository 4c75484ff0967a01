// A set of keys pressed once each, in any order: which presses solve, which start it again half a
// second later, and that a right press's mark stays where the marks are stored.
#include "com/puzzles/KeySet.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;

ClipPtr pad;
std::vector<puzzles::KeySet::List> groups, marks;
int current = 1, right = 0;
puzzles::KeySet::List group, groupMarks;
ClipPtr last;
void onKey(Event&);
void onRestart();
const puzzles::KeySet kKeys{.closeup = &pad, .keys = 5, .code = {0, 2, 5},
                            .groups = &groups, .marks = &marks, .current = &current,
                            .group = &group, .groupMarks = &groupMarks, .right = &right,
                            .last = &last, .onPress = &onKey, .restart = &onRestart, .prefix = "k"};
std::vector<puzzles::KeyPress> results;
void onKey(Event& e) { results.push_back(puzzles::pressKey(kKeys, e)); }
void onRestart() { puzzles::restartKeys(kKeys); }

class KeySet : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        symbol("Key", 2);
        pad = face({{"k", 5, "Key"}});
        puzzles::resetKeys(kKeys);
        puzzles::armKeys(kKeys);
        results.clear();
    }
    void TearDown() override {
        pad = nullptr;
        last = nullptr;
        group = groupMarks = nullptr;
        groups.clear();
        marks.clear();
        PuzzleTest::TearDown();
    }
    ClipPtr key(int i) { return pad->clip("k" + std::to_string(i)); }
};

TEST_F(KeySet, EachKeyOnceInAnyOrderSolvesAndAnythingElseStartsAgain) {
    using P = puzzles::KeyPress;
    struct Case {
        std::vector<int> keys;
        std::vector<P> results;
    };
    const std::vector<Case> cases = {
        {{2, 5}, {P::Right, P::Solved}},
        {{5, 2}, {P::Right, P::Solved}},
        {{2, 2}, {P::Right, P::Wrong}},
        {{5, 1}, {P::Right, P::Wrong}},
        {{3}, {P::Wrong}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        puzzles::resetKeys(kKeys);
        puzzles::armKeys(kKeys);
        results.clear();
        for (int k : c.keys) tap(key(k));
        EXPECT_EQ(results, c.results);
        for (int k : c.keys) EXPECT_EQ(key(k)->currentFrame(), 2) << k;  // a pressed key shows it
        if (c.results.back() == P::Solved) {
            EXPECT_FALSE(frozen());  // the level opens the close-up; input stays free
            continue;
        }
        EXPECT_TRUE(frozen());
        wait(499);
        EXPECT_TRUE(frozen());
        wait(1);
        EXPECT_FALSE(frozen());
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(key(k)->currentFrame(), 1) << k;
        EXPECT_EQ(*marks[1], (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(right, 0);
    }
}

TEST_F(KeySet, ARightPressIsMarkedWhereTheMarksAreStoredAndSurvivesArmingAgain) {
    tap(key(5));
    EXPECT_EQ(*marks[1], (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(*groups[1], (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(groupMarks, marks[1]);  // looked up again: the very stored list
    EXPECT_EQ(last, key(5));
    puzzles::armKeys(kKeys);  // the face shown again: the mark still counts
    tap(key(2));
    EXPECT_EQ(results.back(), puzzles::KeyPress::Solved);
    puzzles::disarmKeys(kKeys);
    tap(key(3));
    EXPECT_EQ(results.size(), 2u);  // a disarmed key is not heard
}

}  // namespace
