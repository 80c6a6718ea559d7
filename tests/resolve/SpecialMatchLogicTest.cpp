/*
 * Calls the SpecialMatchLogic combination functions directly on small notation boards and checks
 * what one call leaves behind. A table row gives the board, the pair, the function and the
 * expected records, points and goal counts; the table test runs the function once and compares
 * these with what the fixture reads back from the Special list, the Main list and the targets. No
 * frame is played, so records are seen as they were queued, before their effect runs. The tests
 * after the table look at flags, modes and callbacks that its rows do not hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GamePlayConfig.h"
#include "board/GameTarget.h"
#include "resolve/SpecialMatchLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

using Pair = SpecialMatchLogic::Pair;
using Combine = std::function<void(GameBoardLogic*, const Pair&)>;
using T = GameItemActionType;

IntCoord at(int row, int column) {
    return IntCoord{row, column, 0};
}

// One record the combination leaves on the special list.
struct Made {
    T type;
    IntCoord from;
    float factor;
    int color;
    int value;
};

// Factors are compared exactly, without a tolerance, because the expected side uses the config
// constants themselves or plain whole numbers.
bool operator==(const Made& a, const Made& b) {
    return a.type == b.type && a.from == b.from && a.factor == b.factor && a.color == b.color &&
           a.value == b.value;
}

// gtest finds this operator by argument-dependent lookup and prints failed comparisons through it,
// so a mismatch is readable. The record of the butterfly_wrap row, for example, ends in "x4 c0
// v56".
std::ostream& operator<<(std::ostream& out, const Made& m) {
    return out << static_cast<int>(m.type) << "@" << std::string(m.from) << " x" << m.factor << " c"
               << m.color << " v" << m.value;
}

// The order of made matters, since the vectors are compared element by element. A goal kind left
// out of goals is expected to stay at zero.
struct PairCase {
    const char* name;
    const char* board;
    Pair pair;
    Combine combine;
    std::vector<Made> made;
    int points;
    std::map<TileConst, int> goals;
};

// A kind needs an entry here before a row can expect a count for it, because goals() reads back
// just the targets that load() has put in.
constexpr TileConst GOAL_KINDS[] = {10011, 10012, 10013, 10014, 10015, 10016, 54, 56, 57};

class SpecialPairTable : public ::testing::TestWithParam<PairCase> {
protected:
    void load(const char* notation) {
        board = std::make_unique<SwapBoard>(notation);
        ASSERT_TRUE(board->ok()) << board->error;
        for (TileConst kind : GOAL_KINDS) {
            GameTarget goal;
            goal.kind = kind;
            // The total lies far above the highest count a row expects, which is 8, so no target
            // is filled during a case.
            goal.total = 100;
            board->logic->targets.targets.push_back(goal);
        }
    }

    std::vector<Made> made() const {
        std::vector<Made> found;
        for (GameBoardActionDataSet* r : board->logic->actions.list(GameBoardActionArray::Special))
            found.push_back({r->type, r->from, r->factor, static_cast<int>(r->color), r->value});
        return found;
    }

    // Adds up the Score records waiting in the Main list instead of reading the logic's score, as
    // the points of a combination are still queued at this moment. Records of other types in that
    // list are skipped.
    int points() const {
        int sum = 0;
        for (GameBoardActionDataSet* r : board->logic->actions.list(GameBoardActionArray::Main))
            if (r->type == T::Score) sum += r->value;
        return sum;
    }

    // Targets still at zero are dropped, so an empty map in a row means that nothing was counted.
    std::map<TileConst, int> goals() const {
        std::map<TileConst, int> counted;
        for (const GameTarget& goal : board->logic->targets.targets)
            if (goal.count > 0) counted[goal.kind] = goal.count;
        return counted;
    }

    std::unique_ptr<SwapBoard> board;
};

// These stand above the table because its rows copy them, and objects of one source file are
// initialised from top to bottom. Rows using them follow a change of the config; the literal
// factors 0, 4 and 1 further down do not.
const float BB = GamePlayConfig::ScoreScaleSwapBirdBird;
const float BW = GamePlayConfig::ScoreScaleSwapBirdWrap;
const float BL = GamePlayConfig::ScoreScaleSwapBirdMissle;
const float BA = GamePlayConfig::ScoreScaleSwapBirdAnimal;
const float BF = GamePlayConfig::ScoreScaleSwapBirdButterfly;
const float LL = GamePlayConfig::ScoreScaleSwapMissleMissle;
const float WL = GamePlayConfig::ScoreScaleSwapWrapMissle;

// With a bird, the record takes the other piece's colour: "1B 3W" gives 3 and "1B 4C" gives 4. A
// plain partner is the exception, its colour going into the value (5) while the colour stays 0. A
// wrap with a line makes up to three lines and three columns around the first cell, each coloured
// by the cell it starts from. In the top left corner the row above and the column to the left are
// off the board, so four records remain and kind 54 counts 2 + 4 = 6.
const PairCase PAIR_CASES[] = {
    {"bird_bird",
     "1B 2B",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::birdAndBird,
     {{T::BombBirdBird, at(0, 0), BB, 0, 0}},
     0,
     {{10016, 1}, {57, 2}}},
    {"bird_wrap",
     "1B 3W",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::birdAndWrap,
     {{T::BombSpecialColorSpreadWrap, at(0, 0), BW, 3, 56}},
     0,
     {{10015, 1}, {57, 1}, {56, 1}}},
    {"bird_column",
     "1B 4C",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::birdAndLine,
     {{T::BombSpecialColorSpreadLine, at(0, 0), BL, 4, 55}},
     0,
     {{10014, 1}, {57, 1}, {54, 1}}},
    {"bird_plain",
     "1B 5",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::birdAndColor,
     {{T::BombSpecialColor, at(0, 0), BA, 0, 5}},
     0,
     {}},
    {"bird_butterfly",
     "1B bfly/2",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::birdAndButterfly,
     {{T::BombSpecialColorSpreadButterfly, at(0, 0), BF, 2, 23}},
     0,
     {}},
    // The row line takes the row piece's colour, the column line the column piece's.
    {"line_red_column_blue",
     "1L 2C",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::lineAndLine,
     {{T::BombSpecialLine, at(0, 1), LL, 1, 0}, {T::BombSpecialColumn, at(0, 1), LL, 2, 0}},
     500,
     {{10011, 1}, {54, 2}}},
    {"column_red_line_blue",
     "1C 2L",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::lineAndLine,
     {{T::BombSpecialLine, at(0, 1), LL, 2, 0}, {T::BombSpecialColumn, at(0, 1), LL, 1, 0}},
     500,
     {{10011, 1}, {54, 2}}},
    {"same_colour_lines",
     "3L 3C",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::lineAndLine,
     {{T::BombSpecialLine, at(0, 1), LL, 3, 0}, {T::BombSpecialColumn, at(0, 1), LL, 3, 0}},
     500,
     {{10011, 1}, {54, 2}}},
    // Six lines, two of them counted directly and one per line made.
    {"wrap_line_centre",
     "1 2 3\n4 5W 6L\n1 2 3",
     {at(1, 1), at(1, 2)},
     &SpecialMatchLogic::wrapAndLine,
     {{T::BombSpecialLine, at(2, 1), WL, 2, 0},
      {T::BombSpecialLine, at(1, 1), WL, 5, 0},
      {T::BombSpecialLine, at(0, 1), WL, 2, 0},
      {T::BombSpecialColumn, at(1, 0), WL, 4, 0},
      {T::BombSpecialColumn, at(1, 1), WL, 5, 0},
      {T::BombSpecialColumn, at(1, 2), WL, 6, 0}},
     1000,
     {{10012, 1}, {54, 8}, {56, 2}}},
    {"wrap_line_top_row",
     "5W 6L 1\n4 2 3",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::wrapAndLine,
     {{T::BombSpecialLine, at(1, 0), WL, 4, 0},
      {T::BombSpecialLine, at(0, 0), WL, 5, 0},
      {T::BombSpecialColumn, at(0, 0), WL, 5, 0},
      {T::BombSpecialColumn, at(0, 1), WL, 6, 0}},
     1000,
     {{10012, 1}, {54, 6}, {56, 2}}},
    // The wrap-with-wrap effect uses a factor of its own.
    {"wraps",
     "2W 3W",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::wrapAndWrap,
     {{T::BombSpecialWrapWrap, at(0, 0), 0.0f, 2, 0}},
     1500,
     {{10013, 1}, {56, 2}}},
    {"butterfly_wrap",
     "bfly/2 3W",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::wrapAndButterfly,
     {{T::BombWrapButterfly, at(0, 0), 4.0f, 0, 56}},
     0,
     {}},
    {"butterflies",
     "bfly/2 bfly/3",
     {at(0, 0), at(0, 1)},
     &SpecialMatchLogic::butterflyAndButterfly,
     {{T::BombButterflyButterfly, at(0, 0), 1.0f, 0, 0}},
     0,
     {}},
};

// The function gets the board just as the notation wrote it; no exchange of the two pieces comes
// first, so at(0, 0) is still the left piece of the text.
TEST_P(SpecialPairTable, MakesItsRecordsScoresAndGoals) {
    const PairCase& c = GetParam();
    load(c.board);
    c.combine(board->get(), c.pair);
    EXPECT_EQ(made(), c.made);
    EXPECT_EQ(points(), c.points);
    EXPECT_EQ(goals(), c.goals);
}

// gtest accepts only letters, digits and underscores in these names and needs them to be unique,
// which is why the rows are named like identifiers.
INSTANTIATE_TEST_SUITE_P(Pairs, SpecialPairTable, ::testing::ValuesIn(PAIR_CASES),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// Borrows the loader and the readers for cases without a table row. Its tests use TEST_F, so
// GetParam() must not be called in them.
class SpecialPairs : public SpecialPairTable {};

TEST_F(SpecialPairs, LinesWithAnAlreadyBombedSecondMakeNoRecordButStillCount) {
    // Same board as the line_red_column_blue row, which makes two records at the second cell. With
    // that cell marked beforehand both records go missing, yet the 500 points and the goal counts
    // stay the same.
    load("1L 2C");
    board->cell(0, 1)->bombed = true;
    SpecialMatchLogic::lineAndLine(board->get(), {at(0, 0), at(0, 1)});
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(points(), 500);
    EXPECT_EQ(goals(), (std::map<TileConst, int>{{10011, 1}, {54, 2}}));
    EXPECT_TRUE(board->cell(0, 0)->bombed);
}

TEST_F(SpecialPairs, ButterflyGoldModeComesFromTheFirstCellOnly) {
    // The gold cell comes first in one pair and second in the other. Mode 3 against mode 0 shows
    // that gold on the second cell has no influence.
    load("bfly/2[gold] 3L 4C[gold]");
    SpecialMatchLogic::lineAndButterfly(board->get(), {at(0, 0), at(0, 1)}, Tile::Line);
    SpecialMatchLogic::lineAndButterfly(board->get(), {at(0, 1), at(0, 2)}, Tile::Column);
    const auto& list = board->logic->actions.list(GameBoardActionArray::Special);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front()->mode, 3);
    EXPECT_EQ(list.front()->value, Tile::Line);
    EXPECT_EQ(list.back()->mode, 0);
    EXPECT_EQ(list.back()->value, Tile::Column);
    EXPECT_TRUE(list.front()->isStatus("Pass"));
}

TEST_F(SpecialPairs, BirdWithAPlainPieceMarksTheBird) {
    load("1B 5");
    SpecialMatchLogic::birdAndColor(board->get(), {at(0, 0), at(0, 1)});
    // The mark is set within the call itself, as no frame has run yet.
    EXPECT_EQ(board->cell(0, 0)->status, ItemStatus::ColorMarked);
}

TEST_F(SpecialPairs, CollisionKeepsTheContinuationForItsRecord) {
    load("2W 3W");
    int runs = 0;
    SpecialMatchLogic::specialSwapBombWithCollide(board->get(), {at(0, 1), at(0, 0)}, [&runs]() { ++runs; });
    const auto& list = board->logic->actions.list(GameBoardActionArray::Special);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->type, T::BombSpecialCollide);
    EXPECT_EQ(list.front()->frames, GameBoardActionDataSet::NO_TIMEOUT);
    // Queuing the record must not run the continuation. It waits in the record until the callback
    // is invoked, which the test does by hand in place of the frame pass.
    EXPECT_EQ(runs, 0);
    list.front()->callback();
    EXPECT_EQ(runs, 1);
}

}  // namespace
