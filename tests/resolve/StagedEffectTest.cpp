/*
 * Checks the timing and reach of effects that spread over several frames: lines, columns, wraps,
 * wrap pairs and collisions. Tests queue an effect through BombItemLogic or put a record on the
 * Special list themselves, then let StagedBoard call the frame pass and note in which step each
 * cell was blasted. A record is New when queued, is taken up as Running by one frame and acts from
 * the next one on, so steps lag behind frames by one. Some wrap tests skip the pass and write the
 * state and status words by hand, in the role of the view.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "resolve/BombItemLogic.h"
#include "resolve/DestructionPlanLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

// Plays the special list frame by frame without a view and notes in which
// logic step each cell was blasted.
class StagedBoard : public MatchBoard {
public:
    // Zero stands for a cell not blasted so far, which works because the first logic step is
    // number 1.
    explicit StagedBoard(const std::string& notation) : MatchBoard(notation) {
        for (GameItemData* cell : logic->book.items) blastedAt[cell->coord] = 0;
    }

    const GameBoardActionArray::List& effects() const {
        return logic->actions.list(GameBoardActionArray::Special);
    }

    // The returned pointer lets a test set a callback or watch the record's state. The tests read
    // through it only while the record is still on the list.
    Record* add(T type, int frames, const IntCoord& from) {
        Record* record = Record::create(type, static_cast<float>(frames), std::vector<IntCoord>{from});
        logic->actions.append(GameBoardActionArray::Special, record);
        return record;
    }

    // One frame; the logic step count goes up once the record is running.
    void frame() {
        // Has to be read before the update, which itself turns a New record into a Running one;
        // read afterwards, the frame that takes the record up would count as a step. Only the
        // front record is looked at, so the count belongs to one effect at a time.
        bool running = !effects().empty() && effects().front()->state == Record::Running;
        if (running) ++steps;
        DestructionPlanLogic::update(logic);
        for (GameItemData* cell : logic->book.items) {
            // Keeps the first step in which the cell was seen blasted; later frames leave the
            // number alone.
            if (cell->status == ItemStatus::Blasted && blastedAt[cell->coord] == 0)
                blastedAt[cell->coord] = steps;
        }
    }

    // Returns the number of the frame, counted from 1, after which the list was empty, or -1 if
    // the budget ran out. Comparing the result with 0 therefore tells whether the effects ended.
    int framesUntilEmpty(int budget) {
        for (int f = 1; f <= budget; ++f) {
            frame();
            if (effects().empty()) return f;
        }
        return -1;
    }

    int hitStep(int r, int c) { return blastedAt[IntCoord{r, c, 0}]; }

    int steps = 0;
    std::map<IntCoord, int> blastedAt;
};

// The colours repeat as 1 2 3 4, so no two neighbours are equal and no line of equal pieces lies
// on the board. For example, row(3, 1) gives "1 2L 3".
std::string row(int n, int special) {
    std::string text;
    for (int c = 0; c < n; ++c) {
        if (c) text += ' ';
        text += std::to_string(1 + (c % 2) + 2 * ((c / 2) % 2));
        if (c == special) text += "L";
    }
    return text;
}

TEST(StagedLine, ReachesColumnKAtStepKPlusTwoAndEndsAtStepThirteen) {
    StagedBoard board(row(9, 0));
    ASSERT_EQ(BombItemLogic::bombItemToChange(board.logic, {0, 0, 0}, Tile::Line, 1, 0.0f, false, 0),
              Tile::Line);
    ASSERT_EQ(board.effects().size(), 1u);
    Record* line = board.effects().front();
    EXPECT_EQ(line->frames, 30);
    EXPECT_FLOAT_EQ(line->factor, 1.5f);
    board.frame();  // taken up by the view side: no step yet
    EXPECT_EQ(board.steps, 0);
    while (board.steps < 12) board.frame();
    EXPECT_EQ(board.hitStep(0, 0), 1) << "origin in the first step";
    // Nothing new is hit in step 2: column 1 follows in step 3 and the last column, 8, in step 10.
    for (int k = 1; k < 9; ++k) EXPECT_EQ(board.hitStep(0, k), k + 2) << "column " << k;
    // After twelve steps the whole row has been hit, but the record has not been told so yet; that
    // takes one more step.
    EXPECT_TRUE(line->status.empty());
    board.frame();
    EXPECT_EQ(line->status, "over") << "step 13: wave 10 and 0 + 10 > 9";
    // The record stays until its countdown has run out.
    while (board.steps < 30) {
        board.frame();
        ASSERT_EQ(board.effects().size(), 1u);
    }
    EXPECT_GT(board.framesUntilEmpty(5), 0);
}

TEST(StagedLine, ScoresItsOwnPieceOnceAndCountsTheLineGoal) {
    StagedBoard board(row(3, 1));
    BombItemLogic::bombItemToChange(board.logic, {0, 1, 0}, Tile::Line, 1, 0.0f, false, 0);
    EXPECT_EQ(board.logic->score, 200);
    EXPECT_TRUE(board.at(0, 1)->bombed);
    EXPECT_TRUE(board.at(0, 1)->effected);
    // The refused call returns 0 and must not queue a second record, which the list size below
    // confirms.
    EXPECT_EQ(BombItemLogic::bombItemToChange(board.logic, {0, 1, 0}, Tile::Line, 1, 0.0f, false, 0), 0)
        << "a piece goes off once";
    EXPECT_EQ(board.effects().size(), 1u);
}

TEST(StagedLine, PieceTakenByAMatchIsNotHitOrPaidAgain) {
    StagedBoard board(row(3, 1));
    BombItemLogic::bombItemToChange(board.logic, {0, 1, 0}, Tile::Line, 2, 0.0f, true, 0);
    EXPECT_EQ(board.logic->score, 0);
    ASSERT_EQ(board.effects().size(), 1u);
    EXPECT_EQ(board.effects().front()->special, 1);
    // The first frame takes the record up and the second is step 1, the step in which a line
    // normally blasts its own cell.
    board.frame();
    board.frame();
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::None) << "origin left alone";
}

TEST(StagedLine, CoinStopsOneSideThenTheOther) {
    StagedBoard board("1 coin 2 1L 3 coin 4");
    // The line starts at column 3 with coins at columns 1 and 5, both at distance 2, so both are
    // reached in step 2 + 2 = 4 and neither side is left to run.
    BombItemLogic::bombItemToChange(board.logic, {0, 3, 0}, Tile::Line, 1, 0.0f, false, 0);
    Record* line = board.effects().front();
    board.frame();
    while (board.steps < 4) board.frame();  // distance 2 reached: both coins hit
    EXPECT_EQ(line->status, "over");
    // This is step 5, in which a side still running would reach distance 3, that is columns 0 and
    // 6.
    board.frame();
    EXPECT_EQ(board.hitStep(0, 0), 0) << "left side stopped at the coin";
    EXPECT_EQ(board.hitStep(0, 6), 0) << "right side stopped at the coin";
}

TEST(StagedLine, OneCoinStopsOnlyItsSide) {
    StagedBoard board("1 coin 2 1L 3 4 2");
    BombItemLogic::bombItemToChange(board.logic, {0, 3, 0}, Tile::Line, 1, 0.0f, false, 0);
    Record* line = board.effects().front();
    while (board.steps < 6) board.frame();
    // The word names the side that has stopped, not the one still running. The right side goes on
    // and hits column 6, at distance 3, in step 3 + 2 = 5.
    EXPECT_EQ(line->status, "left");
    EXPECT_EQ(board.hitStep(0, 0), 0);
    EXPECT_EQ(board.hitStep(0, 6), 5);
}

TEST(StagedLine, PieceStillFallingIsPassedOver) {
    StagedBoard board(row(5, 0));
    // An unsettled piece is no barrier like a coin. The wave skips it without losing a step, so
    // column 3 is still hit in step 3 + 2 = 5.
    board.at(0, 2)->settled = false;
    BombItemLogic::bombItemToChange(board.logic, {0, 0, 0}, Tile::Line, 1, 0.0f, false, 0);
    while (board.steps < 7) board.frame();
    EXPECT_EQ(board.hitStep(0, 2), 0);
    EXPECT_EQ(board.hitStep(0, 3), 5);
}

TEST(StagedColumn, RunsUpAndDownFromItsRow) {
    StagedBoard board("1\n2\n3\n4\n1C\n2\n3\n4\n1");
    BombItemLogic::bombItemToChange(board.logic, {4, 0, 0}, Tile::Column, 1, 0.0f, false, 0);
    ASSERT_EQ(board.effects().front()->type, T::BombSpecialColumn);
    while (board.steps < 8) board.frame();
    EXPECT_EQ(board.hitStep(4, 0), 1);
    // Both directions advance together. From row 4 of nine the ends are four cells away and fall
    // in step 6, within the eight steps played.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(board.hitStep(4 - k, 0), k + 2) << "up " << k;
        EXPECT_EQ(board.hitStep(4 + k, 0), k + 2) << "down " << k;
    }
}

// Colours follow 1 + (r + 2c) % 5, so a neighbour differs by 2 along a row and by 1 down a column,
// modulo 5, and equal pieces never touch. Passing an empty special leaves the whole grid plain.
std::string grid(int n, int r0, int c0, const char* special) {
    std::string text;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (c) text += ' ';
            text += std::to_string(1 + (r + 2 * c) % 5);
            if (r == r0 && c == c0) text += special;
        }
        text += '\n';
    }
    return text;
}

int blastedCells(StagedBoard& board) {
    int n = 0;
    for (GameItemData* cell : board.logic->book.items) n += cell->status == ItemStatus::Blasted;
    return n;
}

TEST(StagedWrap, BlastsOnlyOnTheViewsStepWordAndEndsOnOver) {
    StagedBoard board(grid(7, 3, 3, "W"));
    BombItemLogic::bombItemToChange(board.logic, {3, 3, 0}, Tile::Wrap, 1, 0.0f, false, 0);
    Record* wrap = board.effects().front();
    EXPECT_EQ(wrap->frames, Record::NO_TIMEOUT);
    // Set by hand because the function called below acts on one record directly and the frame pass
    // that would take it up is left out.
    wrap->state = Record::Running;
    for (int i = 0; i < 50; ++i) DestructionPlanLogic::runningGameItemAction(board.logic, wrap);
    EXPECT_EQ(blastedCells(board), 0) << "no word, no blast";
    wrap->status = "step";
    DestructionPlanLogic::runningGameItemAction(board.logic, wrap);
    // The word is used up by the blast, so one "step" cannot set off a second one.
    EXPECT_TRUE(wrap->status.empty());
    // The blast is a diamond of radius 2, with rows of 1 + 3 + 5 + 3 + 1 = 13 cells. A wrap in the
    // middle of a 7 by 7 grid has room for all of them.
    EXPECT_EQ(blastedCells(board), 13);
    for (GameItemData* cell : board.logic->book.items) {
        int d = std::abs(cell->coord.row - 3) + std::abs(cell->coord.column - 3);
        EXPECT_EQ(cell->status == ItemStatus::Blasted, d <= 2) << std::string(cell->coord);
    }
    wrap->status = "over";
    DestructionPlanLogic::runningGameItemAction(board.logic, wrap);
    EXPECT_TRUE(board.effects().empty());
}

TEST(StagedWrap, EndsWithoutAViewWhateverItsColour) {
    StagedBoard board(grid(5, 2, 2, "W"));
    BombItemLogic::bombItemToChange(board.logic, {2, 2, 0}, Tile::Wrap, 1, 0.0f, false, 0);
    board.effects().front()->color = 0;
    // No test code writes a status word here, so the frame pass has to bring the wrap through its
    // blast and its end by itself, even with colour 0.
    EXPECT_GT(board.framesUntilEmpty(10), 0);
    EXPECT_EQ(blastedCells(board), 13);
}

TEST(StagedWrap, MatchedCellsAreHitButNotLitAgain) {
    StagedBoard board(grid(5, 2, 2, "W"));
    // The wrap's own cell lists its left and right neighbours as bombCoords. Being on that list
    // does not exempt them from the blast.
    board.at(2, 2)->bombCoords = {{2, 1, 0}, {2, 3, 0}};
    BombItemLogic::bombItemToChange(board.logic, {2, 2, 0}, Tile::Wrap, 1, 0.0f, false, 0);
    board.framesUntilEmpty(10);
    EXPECT_EQ(board.at(2, 1)->status, ItemStatus::Blasted);
}

TEST(StagedWrap, SpriteCallbackReadsTheValueNotTheState) {
    StagedBoard board(grid(5, 2, 2, "W"));
    BombItemLogic::bombItemToChange(board.logic, {2, 2, 0}, Tile::Wrap, 1, 0.0f, false, 0);
    Record* wrap = board.effects().front();
    wrap->state = Record::Running;
    auto callback = DestructionPlanLogic::wrapSpriteCallback(board.logic, wrap);
    // The first argument is 6 in both calls, so the second alone decides: 1 writes "step" and 0
    // writes "over". The callback only leaves the word; the blast or the end comes when the record
    // is next run.
    callback(6, 1);
    EXPECT_EQ(wrap->status, "step");
    DestructionPlanLogic::runningGameItemAction(board.logic, wrap);
    EXPECT_EQ(blastedCells(board), 13);
    callback(6, 0);
    EXPECT_EQ(wrap->status, "over");
    DestructionPlanLogic::runningGameItemAction(board.logic, wrap);
    EXPECT_TRUE(board.effects().empty());
    callback(6, 1);  // a late call finds the record gone
}

TEST(StagedWrapWrap, BlastsRadiusThreeAtTheNineteenthStep) {
    StagedBoard board(grid(9, 4, 4, ""));
    // The grid is plain and the record is added directly, so no piece goes off and everything
    // counted comes from this effect.
    board.add(T::BombSpecialWrapWrap, 20, {4, 4, 0});
    board.frame();
    while (board.steps < 18) board.frame();
    EXPECT_EQ(blastedCells(board), 0);
    board.frame();
    EXPECT_EQ(board.steps, 19);
    // Radius 3 gives rows of 1 + 3 + 5 + 7 + 5 + 3 + 1 = 25 cells, all of them on the board when
    // the centre is at row 4, column 4 of nine.
    EXPECT_EQ(blastedCells(board), 25);
    for (GameItemData* cell : board.logic->book.items) {
        int d = std::abs(cell->coord.row - 4) + std::abs(cell->coord.column - 4);
        EXPECT_EQ(cell->status == ItemStatus::Blasted, d <= 3) << std::string(cell->coord);
    }
    // Each plain piece scores with the factor 4.
    EXPECT_EQ(board.logic->score, 25 * 4 * 10);
}

TEST(StagedCollide, RunsItsCallbackOnceOnOverAndEnds) {
    StagedBoard board("1 2");
    int runs = 0;
    Record* collide = board.add(T::BombSpecialCollide, Record::NO_TIMEOUT, {0, 0, 0});
    collide->callback = [&runs, &board]() {
        ++runs;
        // The combination's own records are appended from here.
        Record* next = Record::create(T::BombSpecialWrapWrap, 20.0f, std::vector<IntCoord>{{0, 0, 0}});
        board.logic->actions.append(GameBoardActionArray::Special, next);
    };
    board.frame();
    ASSERT_EQ(board.effects().size(), 1u);
    board.frame();
    EXPECT_EQ(runs, 0) << "waits for the view's word";
    board.frame();
    EXPECT_EQ(runs, 1);
    // One record is left: the collision has gone and the one appended by its callback has taken
    // its place. The pass must therefore cope with a list that grows while it is running a record.
    ASSERT_EQ(board.effects().size(), 1u);
    EXPECT_EQ(board.effects().front()->type, T::BombSpecialWrapWrap);
    for (int i = 0; i < 30; ++i) board.frame();
    EXPECT_EQ(runs, 1);
}

TEST(StagedCollide, WithoutCallbackItIsErasedOnOver) {
    StagedBoard board("1 2");
    board.add(T::BombSpecialCollide, Record::NO_TIMEOUT, {0, 0, 0});
    EXPECT_GT(board.framesUntilEmpty(5), 0);
}

TEST(StagedPass, UnknownTypeEndsByItsCountdownAndTheListReportsActivity) {
    StagedBoard board("1 2");
    EXPECT_FALSE(DestructionPlanLogic::update(board.logic));
    board.add(T::Score, 3, {0, 0, 0});
    // This call is itself a frame, the one that meets the new record, and is not included in the
    // count taken below.
    EXPECT_TRUE(DestructionPlanLogic::update(board.logic));
    int frames = board.framesUntilEmpty(10);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 6);
    EXPECT_EQ(blastedCells(board), 0);
}

TEST(StagedPass, RecordsAppendedDuringThePassStartNextFrame) {
    StagedBoard board(row(3, 1));
    Record* first = board.add(T::BombSpecialCollide, Record::NO_TIMEOUT, {0, 0, 0});
    Record* appended = nullptr;
    first->callback = [&]() { appended = board.add(T::BombSpecialWrapWrap, 20, {0, 1, 0}); };
    board.frame();
    board.frame();
    board.frame();
    ASSERT_NE(appended, nullptr);
    // If the pass went on to records added while it runs, this one would already be Running here.
    EXPECT_EQ(appended->state, Record::New);
    EXPECT_EQ(appended->frames, 20);
    board.frame();
    EXPECT_EQ(appended->state, Record::Running);
    EXPECT_EQ(appended->frames, 20) << "its first logic step comes in the frame after";
}

}  // namespace
