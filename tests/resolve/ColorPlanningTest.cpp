/*
 * Checks how colours are planned for uncoloured pieces, written 0 in the boards, so that a swap
 * reaches a wanted result, and how watering then plants such a plan. Each test builds a small
 * board from notation, calls the planner or watering, and looks at the match kinds, the cells
 * counted or the colours left behind. Planning only tries colours, so the board must look the same
 * afterwards; a watering that fails must restore it too. The fixture seeds the random sources
 * before a test and resets them after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/GameMapInitialLogic.h"
#include "os/Seam.h"
#include "resolve/SwapItemLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

using Groups = SwapItemLogic::ColorSwapGroups;
using Pair = SwapItemLogic::Pair;

IntCoord at(int row, int column) {
    return IntCoord{row, column, 0};
}

// One entry per cell, with -1 for a null one, so positions stay aligned and two snapshots can be
// compared directly.
std::vector<int> colorsOf(GameBoardLogic* logic) {
    std::vector<int> colors;
    for (GameItemData* cell : logic->book.items) colors.push_back(cell ? cell->property.color : -1);
    return colors;
}

// Pairs each cell with its right and lower neighbour only, which reaches every adjacent pair once.
// A step off the board yields null and is skipped.
SwapItemResultType bestSwap(GameBoardLogic* logic) {
    SwapItemResultType best = 0;
    for (GameItemData* cell : logic->book.view.items) {
        for (IntCoord step : {at(0, 1), at(1, 0)}) {
            if (!logic->book.get(cell->coord + step)) continue;
            best = std::max(best, SwapItemLogic::trySwap(logic, Pair{cell->coord, cell->coord + step}, true));
        }
    }
    return best;
}

class ColorPlanningTest : public ::testing::Test {
protected:
    void SetUp() override { sys::Seam::seedAll(11); }
    void TearDown() override { sys::Seam::reset(); }

    static std::unique_ptr<SwapBoard> board(const std::string& notation) {
        auto made = std::make_unique<SwapBoard>(notation);
        EXPECT_TRUE(made->ok()) << made->error;
        // The planner draws from these four colours. They are set only after a good parse; a
        // failed one is reported but the board is still returned.
        if (made->ok()) made->logic->levelColors = {1, 2, 3, 4};
        return made;
    }
};

}  // namespace

TEST_F(ColorPlanningTest, ExistingGoodEnoughSwapLeavesTheGroupsAlone) {
    // Swapping the 2 at (0,1) with the 1 below it makes 1 1 1 in the top row, so the wanted result
    // 2 is already there.
    auto b = board("1 2 1\n3 1 4\n0 0 0");
    Groups groups;
    EXPECT_FALSE(SwapItemLogic::groupTryColorSwap(b->get(), groups, 2));
    EXPECT_TRUE(groups.empty());
}

TEST_F(ColorPlanningTest, NothingToPlanWithoutPlainUncolouredPieces) {
    auto b = board("1 2 3\n4 1 2");
    Groups groups;
    EXPECT_FALSE(SwapItemLogic::groupTryColorSwap(b->get(), groups, 3));
    EXPECT_TRUE(groups.empty());
}

TEST_F(ColorPlanningTest, PlanningGivesEveryPieceItsColourBackAndNeverTriesOneColourTwice) {
    auto b = board("0 0 0 0\n0 0 0 0\n0 0 1 0\n0 0 0 0");
    std::vector<int> before = colorsOf(b->get());
    Groups groups;
    ASSERT_TRUE(SwapItemLogic::groupTryColorSwap(b->get(), groups, 3));
    EXPECT_EQ(colorsOf(b->get()), before);
    bool sawBothTried = false;
    for (const auto& [result, infos] : groups) {
        for (const SwapItemInfo& info : infos) {
            // Colour 0 means that side of the swap was given no colour, so there is no pair to
            // compare.
            if (info.colors[0] == 0 || info.colors[1] == 0) continue;
            sawBothTried = true;
            EXPECT_NE(info.colors[0], info.colors[1]);
        }
    }
    // Without this flag the loop above could pass by finding no pair with two planned colours.
    EXPECT_TRUE(sawBothTried);
    EXPECT_TRUE(groups.count(3) != 0);
}

TEST_F(ColorPlanningTest, FarUncolouredNeighboursAreTrimmedToTheNearestTwo) {
    // Four uncoloured cells right of the piece arriving at (0,1): only the
    // nearest two count, so a plain match and not a bird.
    auto b = board("2 1 0 0 0 0\n3 4 3 4 3 4");
    SwapItemInfo info(Pair{at(0, 0), at(0, 1)}, true);
    EXPECT_EQ(SwapItemLogic::tryColorSwap(b->get(), 16, info), 2);
    EXPECT_EQ(info.kinds[0], 0);
    EXPECT_EQ(info.kinds[1], Tile::Animal);
    // The first index is the side of the swap and the second the direction; here 3 holds cells to
    // the right, nearest first.
    ASSERT_EQ(info.matches[1][3].size(), 2u);
    EXPECT_EQ(info.matches[1][3][0], b->cell(0, 2));
    EXPECT_EQ(info.matches[1][3][1], b->cell(0, 3));
}

TEST_F(ColorPlanningTest, ApproximateTrimsAWrapTowardsAPlainMatch) {
    auto b = board("0 0 0\n0 0 0\n0 0 0");
    SwapItemInfo info(Pair{at(1, 1), at(1, 2)}, true);
    info.kinds[0] = Tile::Wrap;
    GameItemData* c = b->cell(0, 0);
    // One cell stands in for four, as only the list sizes matter: two vertical and two horizontal
    // entries must shrink to two in total.
    info.matches[0] = {std::vector<GameItemData*>{c, c}, {}, std::vector<GameItemData*>{c, c}, {}};
    info.approximate(0, Tile::Animal);
    EXPECT_EQ(info.kinds[0], Tile::Animal);
    size_t vertical = info.matches[0][0].size() + info.matches[0][1].size();
    size_t horizontal = info.matches[0][2].size() + info.matches[0][3].size();
    EXPECT_EQ(vertical + horizontal, 2u);
    info.approximate(1, 0);
    EXPECT_EQ(info.colors[0], 0);
}

TEST_F(ColorPlanningTest, WateringPlantsASwapOfTheWantedResult) {
    for (SwapItemResultType wanted : {3, 5, 8}) {
        auto b = board("0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0");
        ASSERT_TRUE(GameMapInitialLogic::watering(b->get(), wanted)) << wanted;
        // Wanting 3 must give at least 3, while 5 and 8 both accept a best swap from 5 upwards.
        EXPECT_GE(bestSwap(b->get()), wanted == 3 ? 3 : 5) << wanted;
    }
}

TEST_F(ColorPlanningTest, WateringOutsideTheMatchResultsOrWithoutFailuresPlantsNothing) {
    auto b = board("0 0 0\n0 0 0\n0 0 0");
    std::vector<int> before = colorsOf(b->get());
    EXPECT_FALSE(GameMapInitialLogic::watering(b->get(), 2));
    EXPECT_FALSE(GameMapInitialLogic::watering(b->get(), 17));
    // With the single key 3, the values 0 and 2 lie below it and change nothing, while 5 lies
    // above it and plants. The unchanged board is therefore compared before the call with 5.
    std::map<uint64_t, std::set<int>> adjust = {{3, {3}}};
    GameMapInitialLogic::watering(b->get(), 0, adjust);
    GameMapInitialLogic::watering(b->get(), 2, adjust);
    EXPECT_EQ(colorsOf(b->get()), before);
    GameMapInitialLogic::watering(b->get(), 5, adjust);
    EXPECT_NE(colorsOf(b->get()), before);
}

TEST_F(ColorPlanningTest, FailedWateringGivesTheBoardItsColoursBack) {
    // One row of three: no colouring can make a match of both sides.
    auto b = board("1 0 2");
    // Only the middle cell is uncoloured, so a trial colour left there would show up against this
    // snapshot.
    std::vector<int> before = colorsOf(b->get());
    EXPECT_FALSE(GameMapInitialLogic::watering(b->get(), 3));
    EXPECT_EQ(colorsOf(b->get()), before);
}

TEST_F(ColorPlanningTest, PieceThatCannotMatchEndsAPlannedRun) {
    // A furball holds its piece: counting it would plant a swap that is no move.
    auto b = board("2 1 0[fur1] 0\n3 4 3 4");
    SwapItemInfo info(Pair{at(0, 0), at(0, 1)}, true);
    // The run to the right of (0,1) stops at the furball in (0,2), so the free cell behind it
    // cannot count either and the arriving piece has no match.
    EXPECT_EQ(SwapItemLogic::tryColorSwap(b->get(), 3, info), 1);
    EXPECT_EQ(info.kinds[1], 0);
}
