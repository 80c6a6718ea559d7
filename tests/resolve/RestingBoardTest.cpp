/*
 * Compares an estimate of where the pieces of a board come to rest with the falling passes
 * themselves. A board is loaded from text, the estimate is built from its cells as they stand, and
 * both results are printed as digit pictures. The later tests ask the estimate where one more
 * piece would land and whether a colour at a cell would complete a line of three.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GameItemData.h"
#include "resolve/RestingBoard.h"
#include "tests/resolve/FallingBoard.h"

namespace {

// The colours of the board, a digit per cell, '.' where no piece of colour stands.
template <typename ColourAt>
std::string colours(const GameBoardLogic* logic, ColourAt colourAt) {
    // One text line per row, so a failed comparison shows the board as a picture. Adding the
    // colour to '0' gives a readable digit for colours up to 9.
    std::string out;
    for (int r = 0; r < logic->book.size.height; ++r) {
        for (int c = 0; c < logic->book.size.width; ++c) {
            AnimalTypeConfig colour = colourAt(IntCoord{r, c, 0});
            out += colour == AnimalColor::None ? '.' : static_cast<char>('0' + colour);
        }
        out += '\n';
    }
    return out;
}

struct RestCase {
    const char* name;
    const char* board;
    const char* resting;
};

class RestingBoards : public FallingBoard, public ::testing::WithParamInterface<RestCase> {};

// The estimate and the falling passes played to their end leave the same board.
TEST_P(RestingBoards, AgreeWithTheFallingPasses) {
    const RestCase& c = GetParam();
    load(c.board);
    // Built before fallingFrames() is called, because the falling moves the live pieces this
    // estimate starts from.
    const RestingBoard resting(logic);
    EXPECT_EQ(colours(logic, [&resting](const IntCoord& at) { return resting.colourAt(at); }), c.resting);
    ASSERT_GT(fallingFrames(), 0);
    EXPECT_EQ(colours(logic,
                      [this](const IntCoord& at) {
                          const GameItemData* item = cell(at.row, at.column);
                          return item->vacant ? AnimalColor::None : item->property.color;
                      }),
              c.resting);
}

// In the sideways case the 1 goes from r0c0 to r1c1 while the 2 directly above that cell stays
// put. In the portal case the 2 enters at r1c0, leaves at r2c1 and sinks to r3c1, and the 1
// follows it to r2c1.
INSTANTIATE_TEST_SUITE_P(
    Boards, RestingBoards,
    ::testing::Values(RestCase{"StackAtTheBottom", "1\n.\n2\n.", ".\n.\n1\n2\n"},
                      RestCase{"Sideways", "1 2\n- -W\n4 .", ".2\n41\n"},
                      RestCase{"ThroughAPortal", "1 #\n2[pin] #\n# .[pout]\n# .\nportal r1c0 -> r2c1",
                               "..\n..\n.1\n.2\n"}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return info.param.name; });

TEST_F(FallingBoard, APieceBeingDestroyedLeavesItsPlaceToThoseAbove) {
    load("1\n2\n3");
    // A matched piece counts as already gone: the 1 sinks into row 1 and the 3 keeps its place.
    cell(1, 0)->addItemStatus(ItemStatus::Matched);
    const RestingBoard resting(logic);
    EXPECT_EQ(colours(logic, [&resting](const IntCoord& at) { return resting.colourAt(at); }), ".\n1\n3\n");
}

TEST_F(FallingBoard, ADroppedPieceRestsOnThePiecesBelowIt) {
    load(".[pani]\n.\n2\n.");
    RestingBoard resting(logic);
    // The 2 sinks from row 2 to row 3 first, so the dropped 4 stops at row 2. The drop also enters
    // the 4 into the estimate, which is why this one is not const.
    const IntCoord rest = resting.drop(IntCoord{0, 0}, 4);
    EXPECT_EQ(rest, (IntCoord{2, 0}));
    EXPECT_EQ(colours(logic, [&resting](const IntCoord& at) { return resting.colourAt(at); }), ".\n.\n4\n2\n");
    EXPECT_FALSE(resting.matchesAt(rest, 4));
    EXPECT_EQ(resting.drop(IntCoord{3, 0}, 4), (IntCoord{3, 0})) << "a cell holding a piece takes no other";
}

TEST_F(FallingBoard, ALineOfThreeIsFoundEitherWay) {
    load("1 . 1\n2 . 3\n2 . 3");
    const RestingBoard resting(logic);
    EXPECT_TRUE(resting.matchesAt(IntCoord{0, 1}, 1));
    EXPECT_FALSE(resting.matchesAt(IntCoord{0, 1}, 2));
    // The colour asked about is tried in place of the 1 that stands there.
    EXPECT_TRUE(resting.matchesAt(IntCoord{0, 0}, 2)) << "the two below it";
    EXPECT_FALSE(resting.matchesAt(IntCoord{1, 1}, 2)) << "one of the colour on a side is no line";
}

}  // namespace
