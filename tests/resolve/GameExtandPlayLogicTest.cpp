/*
 * Calls GameExtandPlayLogic directly on small boards written in notation, without running a match,
 * and reads the outcome from the action lists, the score and the cells. The venom tests go through
 * spreadTarget, which reduces one spread to the coordinate it picked, or NPOS when nothing spread.
 * The dig jewel and snow tests call one function several times on the same board, so their later
 * expectations build on the earlier calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/RandomObject.h"
#include "resolve/GameExtandPlayLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

// Null stands for an empty list as well as for one with several records, so a caller has to test
// the result before reading it.
const GameBoardActionDataSet* onlyRecord(const MatchBoard& board, int list) {
    const auto& records = board.logic->actions.list(list);
    return records.size() == 1 ? records.front() : nullptr;
}

// The spread is a two-stage affair: the target is blocked and recorded at once, but the caller's
// function runs only when the record's own callback is run.
IntCoord spreadTarget(const char* notation, int seed) {
    MatchBoard board(notation);
    board.logic->random->randSeed(seed);
    bool called = false;
    if (!GameExtandPlayLogic::checkVenomSpread(board.logic, [&called] { called = true; }))
        return IntCoord::NPOS;
    const GameBoardActionDataSet* record = onlyRecord(board, GameBoardActionArray::Main);
    EXPECT_NE(record, nullptr);
    if (!record) return IntCoord::NPOS;
    EXPECT_EQ(record->type, GameItemActionType::VenomSpread);
    EXPECT_EQ(record->frames, GameBoardActionDataSet::NO_TIMEOUT);
    EXPECT_TRUE(board.logic->book.get(record->to)->blocked);
    EXPECT_FALSE(called);
    record->callback();
    EXPECT_TRUE(called);
    return record->to;
}

TEST(GameExtandPlayLogic, VenomPrefersPlainAnimals) {
    // Several seeds are tried because with a single one the plain animal could have been picked
    // over the line piece by chance.
    for (int seed = 1; seed <= 8; ++seed) {
        EXPECT_EQ(spreadTarget("pois 1\n2L #", seed), (IntCoord{0, 1, 0})) << seed;
    }
    EXPECT_EQ(spreadTarget("pois #\n2L #", 1), (IntCoord{1, 0, 0}))
        << "a special piece only when nothing else";
}

TEST(GameExtandPlayLogic, VenomChoiceFollowsTheLevelSeed) {
    const char* board = "1 2 3\n4 pois 5\n6 1 2";
    for (int seed : {3, 17, 99}) EXPECT_EQ(spreadTarget(board, seed), spreadTarget(board, seed)) << seed;
}

TEST(GameExtandPlayLogic, FencesStopTheSpread) {
    // A fence on either cell's side blocks; nothing else is within reach.
    EXPECT_EQ(spreadTarget("pois W| 1\n# #", 1), IntCoord::NPOS);
    EXPECT_EQ(spreadTarget("pois |W 1\n# #", 1), IntCoord::NPOS);
    EXPECT_EQ(spreadTarget("pois 1\n# #", 1), (IntCoord{0, 1, 0}));
    EXPECT_EQ(spreadTarget("1 2\n3 dand", 1), IntCoord::NPOS) << "no venom on the board";
    // Walled in on all four sides.
    EXPECT_EQ(spreadTarget("1 2 3\n- -W -\n4 |W pois W| 5\n- W- -\n6 1 2", 1), IntCoord::NPOS);
    EXPECT_EQ(spreadTarget("1 2 3\n- -W -\n4 |W pois 5\n- W- -\n6 1 2", 1), (IntCoord{1, 2, 0}));
}

TEST(GameExtandPlayLogic, DigJewelScoresByFactorUnlessQuiet) {
    MatchBoard board("dig2 dig2 dig1");
    // Factor 2 adds 3000; further down a factor of 0 still adds 1500, bringing 3000 to 4500,
    // rather than nothing.
    GameExtandPlayLogic::decreaseDigJewel(board.logic, {0, 0, 0}, 2.0f, false, false);
    EXPECT_EQ(board.logic->score, 3000);
    GameExtandPlayLogic::decreaseDigJewel(board.logic, {0, 1, 0}, 1.0f, true, false);
    EXPECT_EQ(board.logic->score, 3000) << "a quiet hit scores nothing";
    EXPECT_EQ(board.at(0, 1)->level(Tile::DigJewel), 1) << "but still loses a grade";
    GameExtandPlayLogic::decreaseDigJewel(board.logic, {0, 2, 0}, 0.0f, false, false);
    EXPECT_EQ(board.logic->score, 4500);
    const auto& records = board.logic->actions.list(GameBoardActionArray::Destroy);
    // The quiet hit leaves a record too, hence three. The last one hit a jewel of grade 1 and
    // broke it, the first only took grade 2 down.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.back()->type, GameItemActionType::DigJewelDec);
    EXPECT_EQ(records.back()->frames, 18);
    EXPECT_TRUE(records.back()->broken);
    EXPECT_FALSE(records.front()->broken);
}

TEST(GameExtandPlayLogic, SnowLosesAGradeWhenHit) {
    MatchBoard board("snow2 1");
    GameExtandPlayLogic::itemDestroyHandler(board.logic, {0, 0, 0});
    GameExtandPlayLogic::itemDestroyHandler(board.logic, {0, 1, 0});
    // Row 4 is off this board of one row, and the cell hit before it holds a plain animal; neither
    // may add a record.
    GameExtandPlayLogic::itemDestroyHandler(board.logic, {4, 4, 0});
    EXPECT_EQ(board.at(0, 0)->level(Tile::Snow), 1);
    const GameBoardActionDataSet* record = onlyRecord(board, GameBoardActionArray::Destroy);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, GameItemActionType::Break);
    EXPECT_FALSE(record->broken);
    EXPECT_EQ(record->kind, Tile::Snow);
}

}  // namespace
