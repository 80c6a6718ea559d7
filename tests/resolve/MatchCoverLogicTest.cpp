/*
 * Checks what a match does to the things around and under it: blockers beside it, ice, lockers,
 * gold floor and fences, and what it scores. A test builds a board in notation, matchAll queues
 * its cells and runs a single match check, and the outcome is read from cell tokens, layers and
 * action records. Nothing falls or settles in between, so the cells show their state right after
 * the hit. A plain group of three scores 30 as the first of a combo, and the expected totals are
 * built on that figure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionDataSet.h"
#include "resolve/MatchCoverLogic.h"
#include "resolve/MatchItemLogic.h"
#include "tests/resolve/CaseName.h"
#include "tests/resolve/MatchBoard.h"

namespace {

using Type = GameItemActionType;
using Actions = GameBoardActionArray;

// Goes through the lists in order of their id, so front() is the earliest record within the lowest
// list that has one, not necessarily the first made overall. The pointers belong to the board's
// lists and must not be used after the board is gone.
std::vector<const GameBoardActionDataSet*> recordsOf(const MatchBoard& board, Type type) {
    std::vector<const GameBoardActionDataSet*> found;
    for (int id = 0; id < Actions::LIST_COUNT; ++id) {
        for (const GameBoardActionDataSet* r : board.logic->actions.list(id))
            if (r->type == type) found.push_back(r);
    }
    return found;
}

std::vector<int> scores(const MatchBoard& board) {
    std::vector<int> values;
    for (const GameBoardActionDataSet* r : recordsOf(board, Type::Score)) values.push_back(r->value);
    return values;
}

// The cells have to be queued first, because the check starts from the queue and not from the
// board.
void matchAll(MatchBoard& board) {
    board.queueAll();
    MatchItemLogic::checkPossibleMatch(board.logic);
}

// Row 0 is a plain line of three; the cell under its first piece is the one tested.
struct NeighbourCase {
    const char* name;
    const char* below;  // token of r1c0
    int status;         // of r1c0 before the match
    const char* after;  // token of r1c0 afterwards
    int statusAfter;
    int points;  // besides the group's 30
    // Expected exactly once, with the tested cell as its origin. None asks only that there is no
    // Break record.
    Type record;
};

// In the dandelion row the counter goes from 1 to 2 and the total is 30 + 400 = 430. The last two
// rows differ only in status: with 4 the snow is left alone, with 6 it loses a grade and keeps its
// status.
const NeighbourCase NEIGHBOUR_CASES[] = {
    {"dandelion", "2[dand]", 0, "2[dand@2]", 0, 400, Type::DandelionLevelup},
    {"crystal bottle", "2[cbot]", 0, "2[cbot@2]", 0, 400, Type::CrystalBottleLevelup},
    {"chest", "2[chest2]", 0, "2[chest1]", 0, 10, Type::ChestBreak},
    {"snow", "snow2", 0, "snow1", 0, 100, Type::Break},
    {"poison", "pois", 0, "pois", 8, 100, Type::Break},
    {"gun", "gun", 0, "gun1@2", 0, 0, Type::Break},
    {"black furball", "2[fur2]", 0, "2[fur2]", 0, 0, Type::FurballHitByMatch},
    {"grey furball", "2[fur1]", 0, "2", 0, 100, Type::GreyFurballDestroy},
    {"coin", "coin2", 0, "coin1", 0, 0, Type::Break},
    {"spider", "spid", 0, "spid@1", 5, 5, Type::Break},
    {"honey jar", "jar", 0, "jar", 8, 100, Type::Break},
    {"chameleon", "cham", 0, "cham", 8, 0, Type::Break},
    {"banger", "bang2", 0, "bang1", 0, 0, Type::Break},
    {"falling snow", "snow2", 4, "snow2", 4, 0, Type::None},
    {"snow after a fall", "snow2", 6, "snow1", 6, 100, Type::Break},
};

class MatchNeighbour : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(MatchNeighbour, HitsTheBlockerBesideTheMatch) {
    const NeighbourCase& c = GetParam();
    MatchBoard board(std::string("1 1 1\n") + c.below + " 3 4");
    // Set before the match runs, so that the check meets the cell in this state.
    board.at(1, 0)->status = c.status;
    matchAll(board);
    EXPECT_EQ(BoardNotation::cellToken(*board.at(1, 0)), c.after);
    EXPECT_EQ(board.at(1, 0)->status, c.statusAfter);
    std::vector<int> points = scores(board);
    int total = 0;
    for (int p : points) total += p;
    EXPECT_EQ(total, 30 + c.points);
    if (c.record == Type::None) {
        EXPECT_TRUE(recordsOf(board, Type::Break).empty());
    } else {
        std::vector<const GameBoardActionDataSet*> made = recordsOf(board, c.record);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->from, (IntCoord{1, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, MatchNeighbour, ::testing::ValuesIn(NEIGHBOUR_CASES),
                         caseName<NeighbourCase>);

TEST(MatchCover, IceUnderTheMatchIsLowered) {
    MatchBoard board("1[ice3] 1[ice1] 1\n2 3 2");
    matchAll(board);
    // The tile of the layer is its base plus the grade less one: ice3 lowered once is ice2, which
    // is Ice + 1. Ice of grade 1 loses its layer altogether, and its record is the broken one.
    EXPECT_EQ(board.at(0, 0)->layer(Tile::Ice)->tile, Tile::Ice + 1);
    EXPECT_EQ(board.at(0, 1)->layer(Tile::Ice), nullptr);
    std::vector<const GameBoardActionDataSet*> ice = recordsOf(board, Type::IceDec);
    ASSERT_EQ(ice.size(), 2u);
    EXPECT_FALSE(ice[0]->broken);
    EXPECT_TRUE(ice[1]->broken);
    // One entry of 230 is expected, not three separate ones.
    EXPECT_EQ(scores(board), std::vector<int>{2 * 100 + 30}) << "each effect adds 100 to the group";
}

TEST(MatchCover, LockedAnimalLosesItsLockerOnly) {
    // The gold floor in the middle could spread both ways. Only the right-hand cell takes it, so a
    // single GoldFloorProduct record is made.
    MatchBoard board("1[lock,ice2] 1[gold] 1\n2 3 2");
    matchAll(board);
    EXPECT_FALSE(board.at(0, 0)->has(Tile::Locker));
    EXPECT_EQ(board.at(0, 0)->layer(Tile::Ice)->tile, Tile::Ice + 1) << "no ice lowered under a locker";
    EXPECT_FALSE(board.at(0, 0)->has(Tile::GoldFloor)) << "no gold floor spreads to it";
    EXPECT_TRUE(board.at(0, 2)->has(Tile::GoldFloor));
    EXPECT_EQ(recordsOf(board, Type::GoldFloorProduct).size(), 1u);
    EXPECT_EQ(recordsOf(board, Type::LockDec).size(), 1u);
}

TEST(MatchCover, BlockerWithTwoMatchedNeighboursTakesTwo) {
    // Rows 0 and 2 both match, so the blockers between them are hit from above and from below. The
    // dandelion at 4 can rise by just 1 before it reaches 5, and the rafflesia goes from grade 2
    // to 0.
    MatchBoard board("1 1 1\n3 3[dand@4] raff2\n2 2 2\n4 5 2");
    matchAll(board);
    EXPECT_EQ(board.at(1, 1)->layer(Tile::Dandelion)->counter, 5) << "never past its top";
    EXPECT_EQ(recordsOf(board, Type::DandelionLevelup).front()->value, 1);
    EXPECT_EQ(board.at(1, 2)->level(Tile::Rafflesia), 0) << "two groups, two grades";
    EXPECT_EQ(board.at(1, 2)->status, ItemStatus::Hit);
    EXPECT_EQ(recordsOf(board, Type::RafflesiaLevelup).size(), 2u);
}

TEST(MatchCover, FenceAbsorbsTheHitOnTheBlockerBehindIt) {
    // The digit after the dash puts the fence on the top side of the lower cell. In the next test
    // the digit stands before the dash and the fence belongs to the matched cell above, which is
    // why the score differs: 130 here, 30 there.
    MatchBoard board("1 1 1\n-1 - -\n2[dand] 3 4");
    matchAll(board);
    EXPECT_EQ(board.at(1, 0)->layer(Tile::Dandelion)->counter, 1) << "not hit through the fence";
    std::vector<const GameBoardActionDataSet*> fences = recordsOf(board, Type::FenceDec);
    ASSERT_EQ(fences.size(), 1u);
    EXPECT_EQ(fences[0]->from, (IntCoord{1, 0, 0}));
    EXPECT_EQ(fences[0]->value, TileSideTop);
    EXPECT_EQ(MatchCoverLogic::helpAt(board.logic, IntCoord{1, 0, 0}), 0);
    int total = 0;
    for (int p : scores(board)) total += p;
    EXPECT_EQ(total, 100 + 30) << "the blocker's own fence side scores";
}

TEST(MatchCover, FenceOfTheMatchedCellScoresNothing) {
    MatchBoard board("1 1 1\n1- - -\n2[dand] 3 4");
    matchAll(board);
    EXPECT_EQ(board.at(1, 0)->layer(Tile::Dandelion)->counter, 1);
    EXPECT_EQ(recordsOf(board, Type::FenceDec).size(), 1u);
    EXPECT_EQ(scores(board), std::vector<int>{30});
}

TEST(MatchCover, GroupsScoreByTheirPlaceInTheCombo) {
    MatchBoard board("1 1 1\n2 4 2\n3 3 3");
    board.logic->comboCount = 1;
    matchAll(board);
    // The place counts on from comboCount: starting at 1, the two groups are second and third, so
    // three cells give 3 * 2 * 10 = 60 and 3 * 3 * 10 = 90.
    EXPECT_EQ(scores(board), (std::vector<int>{3 * 2 * 10, 3 * 3 * 10}));
    EXPECT_EQ(board.logic->comboCount, 3);
}

TEST(MatchCover, MergeCellOfAnAddStepBreaksFirst) {
    MatchBoard board("step/1 step/1 step/1 step/1\n2 3 2 3");
    // Four in a line form a special piece, and the moved cell decides where, so this makes the
    // second cell the merge cell.
    board.logic->lastActionCells = {{0, 1, 0}};
    matchAll(board);
    std::vector<const GameBoardActionDataSet*> breaks = recordsOf(board, Type::Break);
    ASSERT_FALSE(breaks.empty());
    EXPECT_EQ(breaks.front()->kind, Tile::AddStep);
    EXPECT_TRUE(breaks.front()->broken);
}

}  // namespace
