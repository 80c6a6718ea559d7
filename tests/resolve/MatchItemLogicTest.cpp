/*
 * Checks how lines of one colour are found, joined into groups and turned into special pieces, and
 * where such a piece forms. Most tests fill the queue and call checkPossibleMatch, which uses up
 * the queue and the moved cells, so both must be set before each check. A few call checkMatchStep1
 * by itself to look at the groups and signs, which the full check clears again; they run
 * clearMatchState first. Moved cells stand for a player's swap, and leaving them empty makes the
 * match count as part of a cascade.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/GameBoardEvent.h"
#include "os/Seam.h"
#include "resolve/MatchItemLogic.h"
#include "tests/resolve/CaseName.h"
#include "tests/resolve/MatchBoard.h"

namespace {

// Looks in the Main list alone; effects of special pieces are in the Special list and have to be
// read from there.
std::vector<const GameBoardActionDataSet*> recordsOf(const MatchBoard& board, GameItemActionType type) {
    std::vector<const GameBoardActionDataSet*> found;
    for (const GameBoardActionDataSet* r : board.logic->actions.list(GameBoardActionArray::Main))
        if (r->type == type) found.push_back(r);
    return found;
}

struct ShapeCase {
    const char* name;
    const char* board;
    std::vector<IntCoord> moved;  // the last action's cells
    // As written by MatchBoard::marks, with a line break after the last row too. A matched cell
    // shows x even if it holds a special piece, so a letter such as L also says that the cell was
    // not marked for destruction.
    const char* marks;
};

// Four in a column make a Line piece and four in a row a Column piece. Five in a line make a Bird,
// even when a line of three crosses them, while lines of three or four that cross or touch make a
// Wrap. A locked cell adds to the length, so three free cells and a locked one still count as
// four, but it is not marked itself.
const ShapeCase SHAPES[] = {
    {"three makes nothing", "1 1 1 2\n2 3 2 3", {}, "x x x -\n- - - -\n"},
    {"four vertical",
     "1 2 3\n1 3 2\n1 2 3\n1 3 2\n2 4 5",
     {{1, 0, 0}},
     "x - -\nL - -\nx - -\nx - -\n- - -\n"},
    {"four horizontal", "1 1 1 1\n2 3 2 3", {{0, 2, 0}}, "x x C x\n- - - -\n"},
    {"five", "1 1 1 1 1\n2 3 2 3 2", {{0, 2, 0}}, "x x B x x\n- - - - -\n"},
    {"six", "1 1 1 1 1 1\n2 3 2 3 2 3", {{0, 0, 0}}, "B x x x x x\n- - - - - -\n"},
    {"L", "1 2 3\n1 3 2\n1 1 1", {{2, 0, 0}}, "x - -\nx - -\nW x x\n"},
    {"T", "1 1 1\n2 1 3\n3 1 2", {{0, 1, 0}}, "x W x\n- x -\n- x -\n"},
    {"cross", "2 1 3\n1 1 1\n3 1 2", {{1, 1, 0}}, "- x -\nx W x\n- x -\n"},
    {"five crossing three",
     "1 1 1 1 1\n2 3 1 3 2\n3 2 1 2 3",
     {{0, 2, 0}},
     "x x B x x\n- - x - -\n- - x - -\n"},
    {"two fours crossing",
     "2 1 3 2\n1 1 1 1\n3 1 2 3\n2 1 3 2",
     {{1, 1, 0}},
     "- x - -\nx W x x\n- x - -\n- x - -\n"},
    {"chained lines", "1 1 1 2 3\n2 3 1 3 2\n3 2 1 1 1", {{2, 2, 0}}, "x x x - -\n- - x - -\n- - W x x\n"},
    {"locked cell counts but stays", "1 1[lock] 1 1\n2 3 2 3", {{0, 3, 0}}, "x - x C\n- - - -\n"},
};

class MatchShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MatchShapes, MarksAndSpecialPiece) {
    const ShapeCase& shape = GetParam();
    MatchBoard board(shape.board);
    // The piece is expected on this cell. In the case of six it is the very end of the line, so
    // the place is not tied to the middle.
    board.logic->lastActionCells = shape.moved;
    board.queueAll();
    EXPECT_TRUE(MatchItemLogic::checkPossibleMatch(board.logic));
    EXPECT_EQ(board.marks(), shape.marks);
    // The check leaves nothing behind.
    EXPECT_TRUE(board.logic->matchCheckQueue.empty());
    EXPECT_TRUE(board.logic->matchGroups.empty());
    EXPECT_TRUE(board.logic->lastActionCells.empty());
    // Signs are numbers of groups, so they have to be back at 0 when the check ends.
    for (GameItemData* cell : board.logic->book.items) EXPECT_EQ(cell->matchSign, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchShapes, ::testing::ValuesIn(SHAPES), caseName<ShapeCase>);

TEST(MatchItemLogic, SpecialPieceRecordAndColours) {
    MatchBoard board("1 2 3\n1 3 2\n1 2 3\n1 3 2\n2 4 5");
    board.logic->lastActionCells = {{1, 0, 0}};
    board.queueAll();
    MatchItemLogic::checkPossibleMatch(board.logic);
    const auto main = recordsOf(board, GameItemActionType::SpecialMix);
    ASSERT_EQ(main.size(), 1u);
    const GameBoardActionDataSet* mix = main.front();
    EXPECT_EQ(mix->type, GameItemActionType::SpecialMix);
    EXPECT_EQ(mix->frames, 12);
    EXPECT_EQ(mix->special, SpecialType::Line);
    EXPECT_EQ(mix->from, (IntCoord{1, 0, 0}));
    // The column has four pieces of colour 1, so the merge cell itself is among the cells of the
    // record.
    EXPECT_EQ(mix->cells.size(), 4u);
    EXPECT_EQ(board.at(1, 0)->property.color, 1);
    EXPECT_EQ(board.at(1, 0)->getAnimalType(), Tile::Line);
    // The line piece itself is not destroyed.
    EXPECT_EQ(board.at(1, 0)->status, ItemStatus::None);

    // A bird carries no colour, so the merge cell drops to 0, while the line piece above kept the
    // colour of its group.
    MatchBoard five("1 1 1 1 1\n2 3 2 3 2");
    five.logic->lastActionCells = {{0, 1, 0}};
    five.queueAll();
    MatchItemLogic::checkPossibleMatch(five.logic);
    EXPECT_EQ(five.at(0, 1)->specialType, SpecialType::Bird);
    EXPECT_EQ(five.at(0, 1)->property.color, 0);
}

TEST(MatchItemLogic, ChainedLinesAreOneGroup) {
    MatchBoard board("1 1 1 2 3\n2 3 1 3 2\n3 2 1 1 1");
    MatchItemLogic::clearMatchState(board.logic);
    // The starts take the top row, then the bottom row, and last the middle of the column that
    // links them. Wherever the joining happens, one sign must be left at the end, and it is the
    // first, 1.
    for (IntCoord c : {IntCoord{0, 0, 0}, IntCoord{2, 4, 0}, IntCoord{1, 2, 0}})
        MatchItemLogic::checkMatchStep1(board.logic, c, 1);
    std::set<int> signs;
    for (GameItemData* cell : board.logic->book.items)
        if (cell->matchSign) signs.insert(cell->matchSign);
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(*signs.begin(), 1);
    EXPECT_EQ(board.logic->matchGroups.at(1), SpecialType::Wrap);
}

TEST(MatchItemLogic, LineIsRegisteredOnce) {
    MatchBoard board("1 1 1\n2 3 2");
    MatchItemLogic::clearMatchState(board.logic);
    EXPECT_TRUE(MatchItemLogic::checkMatchStep1(board.logic, {0, 0, 0}, 1));
    // The second start is the other end of the same row. Its line is already registered, so the
    // call reports nothing new and the number of groups stays at one.
    EXPECT_FALSE(MatchItemLogic::checkMatchStep1(board.logic, {0, 2, 0}, 1));
    EXPECT_EQ(board.logic->matchGroups.size(), 1u);
}

TEST(MatchItemLogic, NoColourOrBadStartRegistersNothing) {
    MatchBoard board("1 1 1 #\n2 3 2 .");
    MatchItemLogic::clearMatchState(board.logic);
    // The cell does start a line of three, but colour 0 means no colour and never matches. The
    // next two starts are an empty cell and a place off the board.
    EXPECT_FALSE(MatchItemLogic::checkMatchStep1(board.logic, {0, 0, 0}, 0));
    EXPECT_FALSE(MatchItemLogic::checkMatchStep1(board.logic, {1, 3, 0}, 1));
    EXPECT_FALSE(MatchItemLogic::checkMatchStep1(board.logic, {7, 7, 0}, 1));
    EXPECT_TRUE(board.logic->matchGroups.empty());
}

TEST(MatchItemLogic, QueuedCellsOffTheBoardAreSkipped) {
    MatchBoard board("1 2 1 #\n2 1 2 3");
    // In turn: a negative row, a column far too large, a third coordinate out of range, a cell
    // without an animal, and a proper cell that has no match. The last one shows that the bad
    // entries do not end the check early, and that the queue is emptied even when nothing is
    // found.
    board.logic->matchCheckQueue = {{-1, 0, 0}, {0, 99, 0}, {1, 1, 4}, {0, 3, 0}, {1, 1, 0}};
    EXPECT_FALSE(MatchItemLogic::checkPossibleMatch(board.logic));
    EXPECT_TRUE(board.logic->matchCheckQueue.empty());
}

TEST(MatchItemLogic, LineInAMovedVisiblePageIsFoundWhole) {
    // Eight rows, the visible page shows rows 3 to 6; row 2 is off the page.
    MatchBoard board("2 3 4\n3 4 2\n1 2 3\n2 3 4\n1 4 2\n1 2 3\n1 3 4\n4 2 3");
    // Three columns by four rows, moved down to start at row 3. Coordinates still count from the
    // top of the whole board, so the queued row 6 is the last visible one, and from this one end
    // the check has to find rows 4 and 5 as well.
    board.logic->book.view.size = IntSize{3, 4};
    board.logic->book.make_view(IntCoord{3, 0, 0});
    board.logic->matchCheckQueue = {{6, 0, 0}};
    EXPECT_TRUE(MatchItemLogic::checkPossibleMatch(board.logic));
    for (int r : {4, 5, 6}) EXPECT_EQ(board.at(r, 0)->status, ItemStatus::Matched) << r;
    EXPECT_EQ(board.at(2, 0)->status, ItemStatus::None);
    EXPECT_TRUE(recordsOf(board, GameItemActionType::SpecialMix).empty());
    const auto scores = recordsOf(board, GameItemActionType::Score);
    ASSERT_EQ(scores.size(), 1u) << "one plain group";
    EXPECT_EQ(scores.front()->value, 30);
}

TEST(MatchItemLogic, SwapPlacesThePieceOnTheMovedCellOfTheLine) {
    MatchBoard board("1 2 3\n1 3 2\n1 2 3\n1 3 2\n2 4 5");
    // A swap moves two cells, and only the second lies in the line of colour 1. The first must be
    // passed over, although it comes earlier in the list.
    board.logic->lastActionCells = {{0, 1, 0}, {2, 0, 0}};
    board.queueAll();
    MatchItemLogic::checkPossibleMatch(board.logic);
    EXPECT_EQ(board.at(2, 0)->specialType, SpecialType::Line);
}

// The cascade's piece forms on the latest-landed cell; ties are broken at random.
TEST(MatchItemLogic, CascadePlacesThePieceOnTheLatestLanded) {
    // Returns the row in which the line piece formed, or -1 if there is none. No moved cells are
    // set, so the landing times decide the place.
    auto mergeCell = [](unsigned seed, std::vector<int64_t> landed) {
        MatchBoard board("1 2 3\n1 3 2\n1 2 3\n1 3 2\n2 4 5");
        // Seeding comes after the board is built, because building it fixes the seams and would
        // undo an earlier seed.
        sys::Seam::seedAll(seed);
        for (int r = 0; r < 4; ++r) board.at(r, 0)->landedAt = landed[r];
        board.queueAll();
        MatchItemLogic::checkPossibleMatch(board.logic);
        for (int r = 0; r < 4; ++r)
            if (board.at(r, 0)->specialType == SpecialType::Line) return r;
        return -1;
    };
    // Row 2 has the highest time, 9, with no tie, so the seed has no say.
    EXPECT_EQ(mergeCell(3, {5, 7, 9, 6}), 2);
    std::set<int> picked;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        // Rows 1 and 3 both landed at 9, so either is right.
        int row = mergeCell(seed, {5, 9, 7, 9});
        EXPECT_TRUE(row == 1 || row == 3) << seed;
        EXPECT_EQ(row, mergeCell(seed, {5, 9, 7, 9})) << "same seams, same pick";
        picked.insert(row);
    }
    // Both rows have to turn up over the 24 seeds; a tie that always fell to the same row would
    // fail here.
    EXPECT_EQ(picked.size(), 2u);
}

TEST(MatchItemLogic, GroupWithoutEliminableCellFormsNothing) {
    MatchBoard board("1[lock] 1[lock] 1[lock] 1[lock]\n2 3 2 3");
    board.queueAll();
    // The result says that a match was found, not that a piece was taken: the locked cells stay
    // unmarked and still count as a match.
    EXPECT_TRUE(MatchItemLogic::checkPossibleMatch(board.logic));
    EXPECT_EQ(board.marks(), "- - - -\n- - - -\n");
    EXPECT_TRUE(recordsOf(board, GameItemActionType::SpecialMix).empty());
    // Only the lockers score: the group has no merge cell to score on.
    const auto scores = recordsOf(board, GameItemActionType::Score);
    ASSERT_EQ(scores.size(), 4u);
    for (const GameBoardActionDataSet* r : scores) EXPECT_EQ(r->value, 100);
}

// The bound on a resolution's rounds counts the checks that found matches, until the board rests.
TEST(MatchItemLogic, RoundsWithMatchesAreCountedUntilTheBoardRests) {
    MatchBoard board("1 1 1\n2 3 4");
    board.queueAll();
    board.logic->fallingMatchUpdate(0.0f);
    EXPECT_EQ(board.logic->cascadeRounds, 1);
    EXPECT_FALSE(MatchItemLogic::checkPossibleMatch(board.logic));
    EXPECT_EQ(board.logic->cascadeRounds, 1) << "a check without a match is no round";
    // The count is set back only when the board comes to rest, not by the check without a match
    // just before.
    ASSERT_TRUE(board.settle());
    EXPECT_EQ(board.logic->cascadeRounds, 0);
}

TEST(MatchItemLogic, OnlyCascadesRaiseTheDropEvent) {
    int raised = 0;
    // The listener holds a reference to a local variable, so it has to be cancelled before the
    // test returns.
    GameBoardEvent::regist(GameBoardEvent::EVENT_DROP_COMPOUND_EFFECTS,
                           [&raised](GameBoardEvent*) { ++raised; });
    {
        MatchBoard board("1 1 1 2\n2 3 2 3\n3 3 3 2");
        board.queueAll();
        MatchItemLogic::checkPossibleMatch(board.logic);
        // Rows 0 and 2 each form a group, and the event is raised once per group. The second board
        // has moved cells, so the count must stay at 2.
        EXPECT_EQ(raised, 2);
    }
    {
        MatchBoard board("1 1 1 2\n2 3 2 3");
        board.logic->lastActionCells = {{0, 1, 0}, {1, 1, 0}};
        board.queueAll();
        MatchItemLogic::checkPossibleMatch(board.logic);
        EXPECT_EQ(raised, 2);
    }
    GameBoardEvent::cancel(GameBoardEvent::EVENT_DROP_COMPOUND_EFFECTS);
}

}  // namespace

namespace {

TEST(MatchItemLogic, MergeCellHoldingALinePieceSetsItOffFirst) {
    // The four pieces of colour 1 begin with a line piece, and the moved cell is that very one.
    // The old piece has to go off before the new Column piece takes its cell, and the new one must
    // not be left marked as bombed, or it would pass for a piece already set off.
    MatchBoard board("2 1L 1 1 1\n3 2 3 2 3");
    board.logic->lastActionCells = {{0, 1, 0}};
    board.queueAll();
    MatchItemLogic::checkPossibleMatch(board.logic);
    const auto& effects = board.logic->actions.list(GameBoardActionArray::Special);
    ASSERT_EQ(effects.size(), 1u) << "set off through the bombs";
    EXPECT_EQ(effects.front()->type, GameItemActionType::BombSpecialLine);
    EXPECT_EQ(effects.front()->from, (IntCoord{0, 1, 0}));
    EXPECT_EQ(effects.front()->special, 1) << "the match took the piece";
    EXPECT_EQ(board.at(0, 1)->specialType, SpecialType::Column);
    EXPECT_FALSE(board.at(0, 1)->bombed);
}

TEST(MatchItemLogic, SpecialInAPlainGroupOnGoldFloorIsNewlyMixed) {
    // Three in a row form no new piece, so newlyMixed on the first cell comes from the line piece
    // that was already there.
    MatchBoard board("1L 1 1[gold] 2\n2 3 2 3");
    board.queueAll();
    MatchItemLogic::checkPossibleMatch(board.logic);
    EXPECT_TRUE(board.at(0, 0)->newlyMixed);
    EXPECT_FALSE(board.at(0, 1)->newlyMixed) << "a plain animal is never newly mixed";
    EXPECT_EQ(board.marks(), "x x x -\n- - - -\n");
}

}  // namespace
