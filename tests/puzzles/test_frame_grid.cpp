// Frame grids (tiles, counters, dial locks): stepping and wrapping, the answer with and without
// the clue, the success step, and the controls letting go once solved.
#include "com/puzzles/DialLock.h"
#include "com/puzzles/FrameGrid.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;

ClipPtr closeup;
const puzzles::FrameGrid* active = nullptr;
void tapHandler(Event& e) { puzzles::gridTap(*active, e); }

const std::vector<int> kAnswer{0, 2, 1, 3};

class FrameGrid : public PuzzleTest {
public:
    void TearDown() override {
        closeup = nullptr;
        PuzzleTest::TearDown();
    }
    // Three tiles d1..d3 of three faces (frame 4 wraps), or three buttons stepping counters c1..c3.
    void build(bool counters) {
        symbol("Tile", 4);
        symbol("Button", 1);
        std::vector<Group> groups;
        if (counters) {
            groups.push_back(Group{"d", 3, "Button"});
            groups.push_back(Group{"c", 3, "Tile"});
        } else {
            groups.push_back(Group{"d", 3, "Tile"});
        }
        closeup = face(groups);
    }
    puzzles::FrameGrid grid(bool counters) {
        return {.closeup = &closeup, .controls = 3, .wrap = 4, .answer = &kAnswer, .clueFlag = 5, .solvedFlag = 6,
                .successLabel = "a3", .handler = &tapHandler, .stepped = counters ? "c" : "d", .removeItem = 0};
    }
    int frameOf(const std::string& name) { return closeup->clip(name)->currentFrame(); }
};

struct TapCase {
    const char* name;
    bool counters;
    bool clue;
    std::vector<int> taps;  // taps on d1, d2, d3
    std::vector<int> frames;  // then the frames of the stepped controls
    bool solved;
};

TEST_F(FrameGrid, TapsStepWrapAndSolveOnlyWithTheClue) {
    const TapCase cases[] = {
        {"tiles reach the answer", false, true, {1, 0, 2}, {2, 1, 3}, true},
        {"the answer without the clue", false, false, {1, 0, 2}, {2, 1, 3}, false},
        {"the wrap frame turns back to 1", false, true, {4, 3, 2}, {2, 1, 3}, true},
        {"one tile off", false, true, {1, 1, 2}, {2, 2, 3}, false},
        {"buttons step their counters", true, true, {1, 0, 2}, {2, 1, 3}, true},
        {"counters past the wrap", true, true, {5, 0, 2}, {3, 1, 3}, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        build(c.counters);
        const puzzles::FrameGrid g = grid(c.counters);
        active = &g;
        if (c.clue) setFlag(5);
        puzzles::armGrid(g);
        for (int i = 0; i < 3; ++i) tapTimes(closeup, "d" + std::to_string(i + 1), c.taps[static_cast<size_t>(i)]);
        const std::string stepped = c.counters ? "c" : "d";
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frameOf(stepped + std::to_string(i + 1)), c.frames[static_cast<size_t>(i)]);
        EXPECT_EQ(flag(6), c.solved ? 1 : 0);
        EXPECT_EQ(puzzles::gridSolved(g), c.frames == std::vector<int>({2, 1, 3}));
        EXPECT_EQ(frozen(), c.solved);
    }
}

TEST_F(FrameGrid, ASolveShowsTheAnswerForTheDelayThenPlaysOnAndLetsGo) {
    build(false);
    const puzzles::FrameGrid g = grid(false);
    active = &g;
    setFlag(5);
    puzzles::armGrid(g);
    tapTimes(closeup, "d1", 1);
    tapTimes(closeup, "d3", 2);
    ASSERT_EQ(flag(6), 1);
    EXPECT_TRUE(frozen());
    wait(250);
    EXPECT_EQ(closeup->currentLabel(), "a2");  // the answer stays on show
    wait(60);
    EXPECT_TRUE(playingFrom(closeup, "a3"));
    // The tiles no longer take taps.
    tapTimes(closeup, "d1", 1);
    EXPECT_EQ(frameOf("d1"), 2);
    EXPECT_FALSE(closeup->child("d1")->buttonMode);
}

// ---- dial locks: the dials are tapped themselves, start on frame 1, and close the nested face ----

puzzles::DialLock lock;
void dialHandler(Event& e) { puzzles::dialTap(lock, e); }

TEST_F(FrameGrid, ADialLockIsAGridOfDialsThatClosesItsNestedFace) {
    symbol("Dial", 4);
    closeup = face({{"c", 3, "Dial"}});
    closeup->clip("c2")->gotoAndStop(3);
    lock = {.closeup = &closeup, .dials = 3, .wrap = 4, .answer = &kAnswer, .gateFlag = 5, .changefun = &dialHandler};
    MainClass::DOWNPARENT_CLIP = closeup;
    MainClass::DOWNPARENT_PRESSED = true;
    puzzles::armDials(lock);
    EXPECT_EQ(closeup->clip("c2")->currentFrame(), 1);  // every dial starts on frame 1
    EXPECT_EQ(closeup->child("c3")->prop("num"), 3);
    tapTimes(closeup, "c1", 1);
    tapTimes(closeup, "c3", 2);
    EXPECT_FALSE(frozen()) << "the gate flag is not set";
    setFlag(5);
    tapTimes(closeup, "c3", 3);  // round once more: 3 -> 1 -> 2 -> 3
    EXPECT_TRUE(frozen());
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(closeup->child("c1")->mouseEnabled);
    wait(310);
    EXPECT_TRUE(playingFrom(closeup, "a3"));
    lock = {};
}

}  // namespace
