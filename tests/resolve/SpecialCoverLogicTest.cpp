/*
 * Checks what a special piece's effect does to the cells it reaches: blockers, ice, honey, moss,
 * fences, rafflesia and gold floor. Each test loads a board from notation, applies one kind of
 * hit, and then looks at the board, the score and the action records left in the lists. A
 * recurring rule is that the caller's callback runs exactly once, either carried by a record or
 * called at once when no record takes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionDataSet.h"
#include "resolve/SpecialCoverLogic.h"
#include "tests/resolve/CaseName.h"
#include "tests/resolve/MatchBoard.h"

namespace {

using Type = GameItemActionType;
using Actions = GameBoardActionArray;
// Stands in the frames column for records that have no time limit of their own.
constexpr int WAIT = GameBoardActionDataSet::NO_TIMEOUT;

// Every record of the board but the score records, list by list.
std::vector<const GameBoardActionDataSet*> madeRecords(const MatchBoard& board) {
    // Ordered by list number and then by place within the list, so tests may compare the sequence.
    // Score records are left out because the score is checked as a sum. The pointers refer to the
    // board's own records and are good only while those stand.
    std::vector<const GameBoardActionDataSet*> found;
    for (int id = 0; id < Actions::LIST_COUNT; ++id) {
        for (const GameBoardActionDataSet* r : board.logic->actions.list(id))
            if (r->type != Type::Score) found.push_back(r);
    }
    return found;
}

// The notation also carries counters, statuses and flags, so one text comparison catches an
// unwanted change to any of these on the board.
std::string printed(const MatchBoard& board) {
    return BoardNotation::print(board.logic->book);
}

// One hit on a board of a single cell: the notation before and after it, the score it adds and the
// record it makes. With quiet set, the locker, chest and snow still go down but add no score. With
// record None, the list and frames are not looked at and stand as 0.
struct BlockerCase {
    const char* name;
    const char* before;
    bool quiet;
    const char* after;
    int score;
    Type record;  // None: the hit makes no record
    int list;
    int frames;
};

// The locker break record recomputes the block; the hit leaves it.
const BlockerCase BLOCKER_CASES[] = {
    {"locker", "3[lock]", false, "3\ncell r0c0 blocked=1", 100, Type::LockDec, Actions::Destroy, WAIT},
    {"quiet locker", "3[lock]", true, "3\ncell r0c0 blocked=1", 0, Type::None, 0, 0},
    {"dandelion", "3[dand]", false, "3[dand@2]", 400, Type::DandelionLevelup, Actions::Destroy, 1},
    {"dandelion at its top", "3[dand@5]", false, "3[dand@5]", 0, Type::None, 0, 0},
    {"crystal bottle", "3[cbot@3]", false, "3[cbot@4]", 400, Type::CrystalBottleLevelup, Actions::Destroy, 1},
    {"chest", "3[chest2]", false, "3[chest1]", 10, Type::ChestBreak, Actions::Destroy, WAIT},
    {"quiet chest", "3[chestb2]", true, "3[chestb1]", 0, Type::ChestBreak, Actions::Destroy, WAIT},
    {"black furball", "3[fur2]", false, "3[fur2]\ncell r0c0 furballHit=1", 100, Type::FurballHitBySpecial,
     Actions::Main, 1},
    {"black furball already hit", "3[fur2]\ncell r0c0 furballHit=1", false, "3[fur2]\ncell r0c0 furballHit=1",
     0, Type::None, 0, 0},
    {"grey furball", "3[fur1]", false, "3", 100, Type::GreyFurballDestroy, Actions::Destroy, WAIT},
    {"butterfly", "bfly/2", false, "bfly/2\ncell r0c0 status=8", 100, Type::Break, Actions::Destroy, WAIT},
    {"falling butterfly", "bfly/2\ncell r0c0 status=4", false, "bfly/2\ncell r0c0 status=4", 0, Type::None, 0,
     0},
    {"magic lamp", "lamp1/3", false, "lamp1/3@2", 0, Type::Break, Actions::Destroy, WAIT},
    {"snow", "snow2", false, "snow1", 100, Type::Break, Actions::Destroy, 1},
    {"last snow", "snow1", false, "snow0\ncell r0c0 status=8", 100, Type::Break, Actions::Destroy, 1},
    {"quiet snow", "snow2", true, "snow1", 0, Type::Break, Actions::Destroy, 1},
    {"poison", "pois", false, "pois\ncell r0c0 status=8", 100, Type::Break, Actions::Destroy, 2},
    {"falling poison", "pois\ncell r0c0 status=4", false, "pois\ncell r0c0 status=4", 0, Type::None, 0, 0},
    {"gun", "gun", false, "gun@2", 0, Type::Break, Actions::Destroy, WAIT},
    {"coin", "coin2", false, "coin1", 0, Type::Break, Actions::Destroy, 12},
    {"last coin", "coin1", false, "coin0\ncell r0c0 status=8", 100, Type::Break, Actions::Destroy, 12},
    {"spider", "spid", false, "spid@1\ncell r0c0 status=2", 5, Type::Break, Actions::Destroy, WAIT},
    {"last spider", "spid@1", false, "spid@0\ncell r0c0 status=8", 5, Type::Break, Actions::Destroy, WAIT},
    {"honey jar", "jar", false, "jar0\ncell r0c0 status=8", 100, Type::Break, Actions::Destroy, WAIT},
    {"poison bottle", "pbot", false, "pbot", 0, Type::None, 0, 0},
    {"chameleon", "cham", false, "cham\ncell r0c0 status=8", 0, Type::Break, Actions::Destroy, WAIT},
    {"battery", "bat(3)", false, "bat(2)", 0, Type::Break, Actions::Destroy, WAIT},
    {"animal", "3", false, "3\ncell r0c0 status=2", 0, Type::None, 0, 0},
    {"banger", "bang2", false, "bang1\ncell r0c0 status=2", 0, Type::Break, Actions::Destroy, WAIT},
    {"last banger", "bang1", false, "bang0\ncell r0c0 status=8", 0, Type::Break, Actions::Destroy, WAIT},
    {"vacant cell", ".", false, ".", 0, Type::None, 0, 0},
};

class BlockerChain : public ::testing::TestWithParam<BlockerCase> {};

TEST_P(BlockerChain, HitsTheFirstRuleThatApplies) {
    // Two rows show how a blocker with grades works: snow2 becomes snow1 and can be hit again,
    // while snow1 becomes snow0 and gets status 8, the mark of a piece hit for good. Pieces with
    // status 4 are still falling and are passed over without score or record.
    const BlockerCase& c = GetParam();
    MatchBoard board(c.before);
    int calls = 0;
    // The two flags are quiet and gold floor; gold floor stays off here and has its own test
    // below.
    SpecialCoverLogic::effectBlockerAt(board.logic, IntCoord{0, 0, 0}, 1.0f, c.quiet, false,
                                       [&calls] { ++calls; });
    // The expected text is normalized first, so its spelling need not match the printed form
    // exactly.
    EXPECT_EQ(printed(board), BoardNotation::normalize(c.after));
    EXPECT_EQ(board.logic->score, c.score);
    std::vector<const GameBoardActionDataSet*> records = madeRecords(board);
    // A callback runs exactly once: with the record that will run it, or at once.
    const bool carried = c.record != Type::None && c.record != Type::FurballHitBySpecial;
    // The black furball's record is the exception: it carries no callback, so the call happens at
    // once although a record was made.
    EXPECT_EQ(calls, carried ? 0 : 1);
    if (c.record == Type::None) {
        EXPECT_TRUE(records.empty());
        return;
    }
    // Asserted rather than expected, since the lines below read the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->type, c.record);
    EXPECT_EQ(board.logic->actions.listOf(records[0]), c.list);
    EXPECT_EQ(records[0]->frames, c.frames);
    EXPECT_EQ(records[0]->from, (IntCoord{0, 0, 0}));
    // Together with the call count this shows that the callback is neither lost nor run twice.
    EXPECT_EQ(static_cast<bool>(records[0]->callback), carried);
}

// GoogleTest accepts only letters, digits and underscores in these names, so row names with spaces
// need a function to supply the test name.
INSTANTIATE_TEST_SUITE_P(Rules, BlockerChain, ::testing::ValuesIn(BLOCKER_CASES), caseName<BlockerCase>);

// The floor spreads under a plain piece and under a butterfly that was hit. It does not spread
// where a locker was just opened, where snow remains, or where gold already lies.
TEST(SpecialCover, GoldFloorFollowsAHitThatLeavesTheCellOpen) {
    struct Case {
        const char* before;
        bool spreads;
    } cases[] = {{"3", true}, {"bfly/2", true}, {"3[lock]", false}, {"snow2", false}, {"3[gold]", false}};
    for (const Case& c : cases) {
        MatchBoard board(c.before);
        int calls = 0;
        SpecialCoverLogic::effectBlockerAt(board.logic, IntCoord{0, 0, 0}, 1.0f, false, true,
                                           [&calls] { ++calls; });
        const auto& main = board.logic->actions.list(Actions::Main);
        // The empty test must come first, because back() on an empty list is undefined. The gold
        // record is looked for at the end of the list, as it is made after the hit's own record.
        bool gold = !main.empty() && main.back()->type == Type::GoldFloorProduct;
        EXPECT_EQ(gold, c.spreads) << c.before;
        // Says nothing about the cells without a spread, since the last case has a gold floor from
        // the start.
        EXPECT_TRUE(board.at(0, 0)->has(Tile::GoldFloor) || !c.spreads) << c.before;
        if (gold) {
            EXPECT_EQ(main.back()->frames, 10000);
            EXPECT_TRUE(static_cast<bool>(main.back()->callback)) << "the last record carries it";
        }
        // Counts the callbacks held by records and adds the calls already made. The butterfly
        // makes both a break record and a gold record, so a sum of 1 proves that just the gold one
        // holds the callback.
        int carriedByRecords = 0;
        for (const GameBoardActionDataSet* r : madeRecords(board)) carriedByRecords += r->callback ? 1 : 0;
        EXPECT_EQ(calls + carriedByRecords, 1) << c.before;
    }
}

TEST(SpecialCover, ScaledScoresAreTruncated) {
    MatchBoard board("3[lock]");
    SpecialCoverLogic::effectBlockerAt(board.logic, IntCoord{0, 0, 0}, 1.5f, false, false, {});
    // 100 points times 1.5 gives 150; below, 100 times 0.333 gives 33.3, which is cut to 33.
    EXPECT_EQ(board.logic->score, 150);
    MatchBoard snow("snow2");
    SpecialCoverLogic::effectBlockerAt(snow.logic, IntCoord{0, 0, 0}, 0.333f, false, false, {});
    EXPECT_EQ(snow.logic->score, 33);
}

TEST(SpecialCover, RepeatedHitsInOneStep) {
    MatchBoard board("3[dand@4] 3[fur2] spid");
    // Hits go round by round, so every cell has taken its first hit before any takes its second,
    // and nothing resets the board in between.
    for (int hit = 0; hit < 2; ++hit) {
        for (int column = 0; column < 3; ++column)
            SpecialCoverLogic::effectBlockerAt(board.logic, IntCoord{0, column, 0}, 1.0f, false, false, {});
    }
    // The counter goes from 4 to 5 on the first hit and stays there on the second.
    EXPECT_EQ(board.at(0, 0)->layer(Tile::Dandelion)->counter, 5) << "grows by one, stops at the top";
    int furballRecords = 0;
    for (const GameBoardActionDataSet* r : madeRecords(board))
        furballRecords += r->type == Type::FurballHitBySpecial;
    EXPECT_EQ(furballRecords, 1) << "a black furball is counted once";
    // The first hit leaves the spider at grade 1 with status Blasted, and that status does not
    // shield it from the second.
    EXPECT_EQ(board.at(0, 2)->status, ItemStatus::Hit) << "the second hit takes the spider's last grade";
}

// One call lowers every cover of a cell: the first cell goes from ice2 to ice1 and loses its honey
// and its moss. Ice under a coin is left alone unless the last argument forces it.
TEST(SpecialCover, LightUpLowersIceHoneyAndMoss) {
    MatchBoard board("3[ice2,honey,moss] 3[ice1] coin[ice2]");
    for (int column = 0; column < 3; ++column)
        SpecialCoverLogic::specialCoverLightUpAtPos(board.logic, IntCoord{0, column, 0}, 1.0f, false);
    EXPECT_EQ(printed(board), BoardNotation::normalize("3[ice1] 3 coin[ice2]"));
    // Four covers went down, giving 310 points; the coin's cell adds nothing.
    EXPECT_EQ(board.logic->score, 100 + 100 + 10 + 100);
    EXPECT_TRUE(board.logic->mossHitInStep);
    std::vector<Type> types;
    bool lastIceBroken = false;
    for (const GameBoardActionDataSet* r : madeRecords(board)) {
        types.push_back(r->type);
        // Two ice records exist, so the cell tells them apart. The one at column 1 had a single
        // layer, which makes it the breaking one.
        if (r->from == IntCoord{0, 1, 0}) lastIceBroken = r->broken;
    }
    EXPECT_EQ(types, (std::vector<Type>{Type::IceDec, Type::HoneyPuddleDec, Type::MossBreak, Type::IceDec}));
    EXPECT_TRUE(lastIceBroken);
    SpecialCoverLogic::specialCoverLightUpAtPos(board.logic, IntCoord{0, 2, 0}, 1.0f, true);
    EXPECT_EQ(board.at(0, 2)->layer(Tile::Ice)->tile, Tile::Ice) << "forced through the coin";
}

// The centre is a plain piece with a different blocker on each of its four sides, so the cells
// that change show which directions the reach covers.
TEST(SpecialCover, HitBesideReachesBlockersAndRunsThePlainCellsCallback) {
    MatchBoard board("_ pois _\n2[dand] 3 bfly/2\n_ spid _");
    int calls = 0;
    bool hit = SpecialCoverLogic::specialCoverAtPos(board.logic, IntCoord{1, 1, 0},
                                                    SpecialCoverLogic::REACH_VERTICAL, 1.0f, false, false,
                                                    [&calls] { ++calls; });
    // The return value tells about the centre cell alone; the neighbours above and below are hit
    // although it is false.
    EXPECT_FALSE(hit);
    EXPECT_EQ(calls, 1) << "nothing on the cell carries it";
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::Hit);
    // The spider has a grade left and is only Blasted, while the poison goes in one hit.
    EXPECT_EQ(board.at(2, 1)->status, ItemStatus::Blasted);
    // A dandelion starts at counter 1, so 1 means it was not touched.
    EXPECT_EQ(board.at(1, 0)->layer(Tile::Dandelion)->counter, 1) << "left and right are not reached";
    EXPECT_EQ(board.at(1, 2)->status, ItemStatus::None);
}

TEST(SpecialCover, HitOnABlockerReturnsTrue) {
    MatchBoard board("3[lock]");
    int calls = 0;
    // A reach of 0 leaves the neighbours out, and quiet is on.
    EXPECT_TRUE(SpecialCoverLogic::specialCoverAtPos(board.logic, IntCoord{0, 0, 0}, 0, 1.0f, true, false,
                                                     [&calls] { ++calls; }));
    EXPECT_EQ(calls, 1) << "a quiet locker makes no record to run it";
}

// Two cells form one rafflesia, with r0c0 as the anchor that holds the level. An effect covering
// both must pass the same record to each call, or the plant would lose a level for every cell
// covered.
TEST(SpecialCover, RafflesiaSharedRecordLowersItOnce) {
    MatchBoard board("raff3 raff3\nlink r0c1 main: r0c0");
    SpecialCoverLogic::RafflesiaRecord record;
    EXPECT_TRUE(SpecialCoverLogic::doEffectRafflesia(board.logic, IntCoord{0, 0, 0}, record, {}));
    // The record already knows this plant, so the call returns false and neither level nor score
    // moves: the level stays at 2 and the score at 500.
    EXPECT_FALSE(SpecialCoverLogic::doEffectRafflesia(board.logic, IntCoord{0, 1, 0}, record, {}));
    EXPECT_EQ(board.at(0, 0)->level(Tile::Rafflesia), 2);
    EXPECT_EQ(board.logic->score, 500);
    SpecialCoverLogic::RafflesiaRecord another;
    // Hitting the linked cell lowers the anchor's level, from 2 to 1.
    EXPECT_TRUE(SpecialCoverLogic::doEffectRafflesia(board.logic, IntCoord{0, 1, 0}, another, {}));
    EXPECT_EQ(board.at(0, 0)->level(Tile::Rafflesia), 1) << "a new effect hits the anchor again";
}

TEST(SpecialCover, FenceSideWithAPendingEffectBreaks) {
    MatchBoard board("3 |1 3");
    // The fence lies between two cells, and the pending effect is counted on both: as the left
    // side of one and the right side of the other.
    board.at(0, 1)->sideEffects[TileSideLeft] = 1;
    board.at(0, 0)->sideEffects[TileSideRight] = 1;
    SpecialCoverLogic::specialCoverFenceAtPos(board.logic, IntCoord{0, 1, 0}, 1.0f);
    EXPECT_EQ(board.logic->score, 100);
    std::vector<const GameBoardActionDataSet*> records = madeRecords(board);
    // One fence gives one record and 100 points, although two cells hold a counter for it.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->type, Type::FenceDec);
    // The record's value names the side as seen from the cell that was passed in.
    EXPECT_EQ(records[0]->value, TileSideLeft);
    EXPECT_EQ(board.at(0, 1)->sideEffects[TileSideLeft], 0);
    EXPECT_EQ(board.at(0, 0)->sideEffects[TileSideRight], 0) << "the facing counter goes down too";
}

}  // namespace
