// The swap board: a neighbour swaps pictures after the slide, any other piece is refused, and the
// answer with the gate flag solves it.
#include "com/puzzles/SwapBoard.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace puzzletest;

// These live at file scope because kBoard stores their addresses; the tests read the same
// variables that the puzzle code changes.
ClipPtr board, first, second;
int moved = 0, chosen = 0;
// Index 0 is filler, so entry i is the picture on piece i: at the start piece 1 shows frame 2 and
// piece 2 shows frame 1.
const std::vector<int> kStart{0, 2, 1, 3};
const std::vector<int> kAnswer{0, 1, 2, 3};
// The pieces form a row, 1-2-3: the middle one touches both others, while 1 and 3 do not touch.
const std::vector<std::vector<int>> kNext{{}, {2}, {1, 3}, {2}};
const GlowFilter kGlow{Color{0x99, 0xFF, 0x00, 255}, 15, 2};
// Declared ahead because kBoard needs their addresses, while their bodies need kBoard.
void pieceTap(Event& e);
void slideDone(DisplayObject&);
const puzzles::SwapBoard kBoard{.closeup = &board, .pieces = 3, .startFrames = &kStart, .answer = &kAnswer,
                                .neighbours = &kNext, .first = &first, .second = &second, .moved = &moved,
                                .chosen = &chosen, .handler = &pieceTap, .onMoved = &slideDone, .glow = &kGlow,
                                .gateFlag = 9, .solvedFlag = 10};
void pieceTap(Event& e) { puzzles::swapTap(kBoard, e); }
void slideDone(DisplayObject&) { puzzles::swapMoved(kBoard); }

class SwapBoard : public PuzzleTest {
public:
    void SetUp() override {
        PuzzleTest::SetUp();
        symbol("Piece", 3);
        board = face({{"m", 3, "Piece"}});
        // Distinct places at 100, 200 and 300 let a test tell whether a piece came home after its
        // slide.
        for (int i = 1; i <= 3; ++i) board->child("m" + std::to_string(i))->x = 100.0 * i;
        puzzles::armSwap(kBoard);
    }
    void TearDown() override {
        board = first = second = nullptr;
        PuzzleTest::TearDown();
    }
    ClipPtr piece(int i) { return board->clip("m" + std::to_string(i)); }
    // The leading 0 matches the filler in kStart and kAnswer, so the lists compare directly.
    std::vector<int> frames() { return {0, piece(1)->currentFrame(), piece(2)->currentFrame(), piece(3)->currentFrame()}; }
};

TEST_F(SwapBoard, ArmingShowsTheStartPicturesWithNoChoice) {
    EXPECT_EQ(frames(), kStart);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(piece(2)->buttonMode);
}

TEST_F(SwapBoard, NeighboursSwapPicturesAfterTheSlideAndStayHome) {
    tap(piece(2));
    EXPECT_EQ(piece(2)->filters.size(), 1u);
    tap(piece(3));
    EXPECT_TRUE(frozen());
    EXPECT_EQ(frames(), kStart) << "the pictures change only when the slide ends";
    wait(500);
    EXPECT_FALSE(frozen());
    // From 2, 1, 3, swapping pieces 2 and 3 gives 2, 3, 1.
    EXPECT_EQ(frames(), (std::vector<int>{0, 2, 3, 1}));
    // The pieces themselves end where they began; what changes places is the frame each one shows.
    EXPECT_DOUBLE_EQ(piece(2)->x, 200);
    EXPECT_DOUBLE_EQ(piece(3)->x, 300);
    EXPECT_TRUE(piece(2)->filters.empty());
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(moved, 0);
}

TEST_F(SwapBoard, APieceThatIsNoNeighbourIsRefusedAndTheChoiceGoesOut) {
    tap(piece(1));
    // Pieces 1 and 3 are not neighbours, so no slide starts and input is never frozen.
    tap(piece(3));
    EXPECT_FALSE(frozen());
    EXPECT_EQ(frames(), kStart);
    tap(piece(2));  // refused taps are ignored until the choice has gone out
    EXPECT_EQ(second, nullptr);
    wait(60);
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(piece(1)->filters.empty());
    // A proper swap straight after a refusal shows that the refusal left no state behind: 2, 1, 3
    // becomes 1, 2, 3.
    tap(piece(1));
    tap(piece(2));
    wait(500);
    EXPECT_EQ(frames(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SwapBoard, TheAnswerSolvesOnlyWithTheGateFlag) {
    tap(piece(1));
    tap(piece(2));
    wait(500);
    ASSERT_EQ(frames(), kAnswer);
    // The pictures are already right, but gate flag 9 is clear, so solved flag 10 must stay 0.
    EXPECT_EQ(flag(10), 0);
    setFlag(9);
    // Once the gate is set, a check alone solves the board; no further swap is needed.
    EXPECT_TRUE(puzzles::swapCheck(kBoard));
    EXPECT_EQ(flag(10), 1);
    EXPECT_TRUE(playingFrom(board, "a3"));
    EXPECT_FALSE(piece(1)->buttonMode);
    EXPECT_FALSE(puzzles::swapCheck(kBoard)) << "solved once";
}

}  // namespace
