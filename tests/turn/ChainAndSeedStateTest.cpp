/*
 * Loads boards written as text and drives the states that run after a match: one follows a lit
 * fuse to the bangers it reaches, the others choose the cells a grown source copies its piece to.
 * In each of them isMatched does the finding and leaves the result in chain or sources, and
 * onEnter then turns that result into records. The tests keep this order, and finish the records
 * where they check that falling is requested again. Cells chosen as aims carry a mark that keeps
 * two sources apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "os/Seam.h"
#include "tests/turn/GrowthFixture.h"
#include "turn/BangerState.h"
#include "turn/CrystalBottleState.h"
#include "turn/DandelionState.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Chain = std::vector<std::pair<IntCoord, int>>;

class ChainAndSeedStateTest : public GrowthFixture {
protected:
    template <class State>
    State* onMatch() {
        return findState<State>(stable()->onMatchStates);
    }

    // Keeps the order of the links, so comparing the result checks the order in which the bangers
    // burn as well as their depths.
    Chain chainOf(const BangerState* bangers) const {
        Chain chain;
        for (const BangerState::Link& link : bangers->chain) chain.emplace_back(link.first->coord, link.second);
        return chain;
    }
};

// ---- bangers ----

struct ChainCase {
    const char* name;
    std::string board;
    // Each banger with its distance from the lit cell, counted from 0, in walking order; empty
    // means no match. Lit in the middle of five cells, the next side comes first, (0,3) at 0 and
    // (0,4) at 1, and then the prev side starts again at 0 with (0,1). In the loop row, (1,0) at
    // depth 2 points back to (0,1), which is already in the chain, so the walk ends.
    Chain chain;
};

// Bangers strung on route 5; a plain piece on the fuse is where it burns.
const ChainCase CHAINS[] = {
    {"depth_grows_along_the_fuse",
     "1 bang bang bang 2\n"
     "route r0c0 5 type=3 next=r0c1\n"
     "route r0c1 5 type=3 next=r0c2 prev=r0c0\n"
     "route r0c2 5 type=3 next=r0c3 prev=r0c1\n"
     "route r0c3 5 type=3 prev=r0c2\n",
     {{{0, 1}, 0}, {{0, 2}, 1}, {{0, 3}, 2}}},
    {"lit_in_the_middle_burns_both_ways",
     "bang bang 1 bang bang\n"
     "route r0c0 5 type=3 next=r0c1\n"
     "route r0c1 5 type=3 next=r0c2 prev=r0c0\n"
     "route r0c2 5 type=3 next=r0c3 prev=r0c1\n"
     "route r0c3 5 type=3 next=r0c4 prev=r0c2\n"
     "route r0c4 5 type=3 prev=r0c3\n",
     {{{0, 3}, 0}, {{0, 4}, 1}, {{0, 1}, 0}, {{0, 0}, 1}}},
    {"next_links_only_burn_forward",
     "bang bang 1 bang bang\n"
     "route r0c0 5 type=3 next=r0c1\n"
     "route r0c1 5 type=3 next=r0c2\n"
     "route r0c2 5 type=3 next=r0c3\n"
     "route r0c3 5 type=3 next=r0c4\n"
     "route r0c4 5 type=3\n",
     {{{0, 3}, 0}, {{0, 4}, 1}}},
    {"spent_banger_stops_the_walk",
     "1 bang0 bang 2\n"
     "route r0c0 5 type=3 next=r0c1\n"
     "route r0c1 5 type=3 next=r0c2 prev=r0c0\n"
     "route r0c2 5 type=3 prev=r0c1\n",
     {}},
    {"a_loop_adds_nobody_twice",
     "1 bang\nbang bang\n"
     "route r0c0 5 type=3 next=r0c1\n"
     "route r0c1 5 type=3 next=r1c1\n"
     "route r1c1 5 type=3 next=r1c0\n"
     "route r1c0 5 type=3 next=r0c1\n",
     {{{0, 1}, 0}, {{1, 1}, 1}, {{1, 0}, 2}}},
    {"two_lit_fuses_make_one_chain",
     "1 bang 3\n2 bang 4\n"
     "route r0c0 5 type=3 next=r0c1\n"
     "route r0c1 5 type=3 prev=r0c0\n"
     "route r1c0 6 type=3 next=r1c1\n"
     "route r1c1 6 type=3 prev=r1c0\n",
     {{{0, 1}, 0}, {{1, 1}, 0}}},
    {"another_route_type_is_no_fuse",
     "1 bang 2\n"
     "route r0c0 5 type=4 next=r0c1\n"
     "route r0c1 5 type=4 prev=r0c0\n",
     {}},
};

class ChainRow : public ChainAndSeedStateTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainRow, FindsTheBangersTheFuseReaches) {
    const ChainCase& row = GetParam();
    load(row.board);
    BangerState* bangers = onMatch<BangerState>();
    // This call has to come before the chain is read, since it is what lights the fuse and
    // collects the links.
    EXPECT_EQ(bangers->isMatched(), !row.chain.empty());
    EXPECT_EQ(chainOf(bangers), row.chain);
}

INSTANTIATE_TEST_SUITE_P(Fuses, ChainRow, ::testing::ValuesIn(CHAINS),
                         [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(ChainAndSeedStateTest, LitFuseBurnsOnceAndEachBangerGetsARecordWithItsDepth) {
    load(CHAINS[0].board);
    BangerState* bangers = onMatch<BangerState>();
    ASSERT_TRUE(bangers->isMatched());
    // The fuse is used up by isMatched itself, before onEnter runs. That is why a second isMatched
    // further down finds nothing, though the bangers still have routes of their own.
    EXPECT_TRUE(at(0, 0)->routes.empty()) << "the lit cell loses its fuse";
    EXPECT_EQ(at(0, 1)->routes.size(), 1u);
    bangers->onEnter();
    std::vector<Record*> bangs = records(T::Banger);
    ASSERT_EQ(bangs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bangs[static_cast<size_t>(i)]->from, (IntCoord{0, i + 1}));
        EXPECT_EQ(bangs[static_cast<size_t>(i)]->value, i);
        EXPECT_EQ(at(0, i + 1)->status, ItemStatus::Blasted);
    }
    EXPECT_EQ(bangers->pendingCount, 3);
    EXPECT_FALSE(bangers->isMatched()) << "nothing is lit any more";
    // Cleared by hand so that the true value checked below can only come from finishing the
    // records.
    logic->needCheckFalling = false;
    finishAll();
    EXPECT_TRUE(logic->needCheckFalling);
}

// ---- seeds ----

// A grown dandelion on a red piece; red pieces at (0,1) and (1,0), a marked one at (1,4).
const char* const SEED_BOARD = R"(
    1[dand@5] 1 2 3 4
    1         5 6 2 3[dmark]
)";

struct AimCase {
    const char* name;
    int special;
    int red;  // how many red aims, -1 for any number
};

// Three aims are chosen per source. The board has two other red pieces, so a source that takes its
// own colour first gets both and one of another colour, and a plain source gets none.
const AimCase AIMS[] = {
    {"plain_source_never_takes_its_own_colour", SpecialType::None, 0},
    {"striped_source_takes_its_own_colour_first", SpecialType::Line, 2},
    {"wrap_source_takes_its_own_colour_first", SpecialType::Wrap, 2},
    {"bird_source_takes_any_colour", SpecialType::Bird, -1},
};

class AimRow : public ChainAndSeedStateTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimRow, ChoosesByTheSourcesColourAndSpecialType) {
    const AimCase& row = GetParam();
    load(SEED_BOARD);
    DandelionState* seeds = onMatch<DandelionState>();
    for (int64_t clock = 1; clock <= 20; ++clock) {
        sys::Seam::freezeClock(clock * 7919);
        // getAims leaves its mark on the cells it picks. Without this reset the marks of the last
        // round would carry over into the next choice and into the check for exactly 1.
        logic->forEachItems([](GameItemData* cell) { cell->aimed = 0; }, true);
        std::vector<GameItemData*> aims;
        seeds->getAims(1, 1, row.special, aims);
        // Stops the test on a wrong count, as front() below needs at least one aim.
        ASSERT_EQ(aims.size(), 3u);
        int red = 0;
        for (GameItemData* aim : aims) {
            red += aim->property.color == 1;
            EXPECT_EQ(aim->aimed, 1);
            EXPECT_NE(aim->coord, (IntCoord{0, 0})) << "the source itself is no aim";
        }
        if (row.red >= 0) {
            EXPECT_EQ(red, row.red);
        }
        // The marked piece goes first where it is an aim at all.
        EXPECT_TRUE(row.special != SpecialType::None || aims.front()->coord == (IntCoord{1, 4}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, AimRow, ::testing::ValuesIn(AIMS),
                         [](const ::testing::TestParamInfo<AimCase>& info) { return info.param.name; });

TEST_F(ChainAndSeedStateTest, AimLimitComesFromTheLevelAndZeroMeansThree) {
    load(SEED_BOARD);
    DandelionState* seeds = onMatch<DandelionState>();
    // Pairs of level limit and expected count. The board has ten cells and one of them is the
    // source, so a limit of 12 ends at the nine that are left.
    const std::pair<int, size_t> limits[] = {{0, 3}, {2, 2}, {5, 5}, {12, 9}};
    for (const auto& limit : limits) {
        logic->roosts = limit.first;
        logic->forEachItems([](GameItemData* cell) { cell->aimed = 0; }, true);
        std::vector<GameItemData*> aims;
        seeds->getAims(1, 1, SpecialType::Bird, aims);
        EXPECT_EQ(aims.size(), limit.second) << "roosts " << limit.first;
    }
}

TEST_F(ChainAndSeedStateTest, TwoSourcesNeverShareAnAimAndTheUpperOneGoesFirst) {
    load(R"(
        2 3 4 5 6 2
        3 4 5 6 2 3
        1W[dand@5] 2 3 4 5 6
        4 5 6 2 3 4
        2[dand@5] 3 4 5 6 2
    )");
    DandelionState* seeds = onMatch<DandelionState>();
    ASSERT_TRUE(seeds->isMatched());
    ASSERT_EQ(seeds->sources.size(), 2u);
    std::vector<GameItemData*> all;
    for (const auto& source : seeds->sources) all.insert(all.end(), source.second.begin(), source.second.end());
    // Sorting by pointer puts equal entries next to each other, which std::unique needs; it
    // returns end() when no cell was chosen twice.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    // Two sources with three aims each.
    EXPECT_EQ(all.size(), 6u);
    seeds->onEnter();
    std::vector<Record*> spreads = records(T::DandelionReplace);
    ASSERT_EQ(spreads.size(), 2u);
    EXPECT_EQ(spreads[0]->from, (IntCoord{2, 0}));
    EXPECT_EQ(spreads[1]->from, (IntCoord{4, 0}));
}

TEST_F(ChainAndSeedStateTest, GrownSourceCopiesItsPieceAndStartsGrowingAgain) {
    load(SEED_BOARD);
    logic->roosts = 2;
    DandelionState* seeds = onMatch<DandelionState>();
    // Set before isMatched, so that the source is already special when its aims are chosen and
    // when its piece is copied.
    at(0, 0)->specialType = SpecialType::Column;
    ASSERT_TRUE(seeds->isMatched());
    seeds->onEnter();
    std::vector<Record*> spreads = records(T::DandelionReplace);
    ASSERT_EQ(spreads.size(), 1u);
    ASSERT_EQ(spreads.front()->targets.size(), 2u);
    for (const IntCoord& c : spreads.front()->targets) {
        GameItemData* aim = logic->book.get(c);
        // The copies are on the board as soon as onEnter returns, while the mark stays until the
        // record ends.
        EXPECT_EQ(aim->property.color, 1);
        EXPECT_EQ(aim->specialType, SpecialType::Column);
        EXPECT_EQ(aim->aimed, 1);
    }
    // Spreading puts the counter back to 1, so the source stays on the board but does not match
    // again until it has grown.
    EXPECT_EQ(at(0, 0)->layer(Tile::Dandelion)->counter, 1);
    EXPECT_FALSE(seeds->isMatched()) << "grows again first";
    logic->needCheckFalling = false;
    finishAll();
    EXPECT_TRUE(logic->needCheckFalling);
    for (const IntCoord& c : {IntCoord{0, 1}, IntCoord{1, 0}}) EXPECT_EQ(logic->book.get(c)->aimed, 0);
}

TEST_F(ChainAndSeedStateTest, CrystalBottleSpreadsWithItsOwnKinds) {
    load("1[cbot@4] 2 3\n3 1 2[cmark]\n");
    CrystalBottleState* bottle = onMatch<CrystalBottleState>();
    // The two states look for different sources: a grown bottle means nothing to the dandelion
    // state.
    EXPECT_FALSE(onMatch<DandelionState>()->isMatched());
    ASSERT_TRUE(bottle->isMatched());
    ASSERT_FALSE(bottle->sources.front().second.empty());
    EXPECT_EQ(bottle->sources.front().second.front()->coord, (IntCoord{1, 2})) << "the marked piece first";
    bottle->onEnter();
    EXPECT_EQ(records(T::CrystalBottleReplace).size(), 1u);
}

TEST_F(ChainAndSeedStateTest, SourceWithoutCandidatesIsNoSource) {
    // The source is plain and red, so the red pieces beside and below it are no aims, and the
    // remaining one is locked. With nothing to aim at, a grown source does not make the state
    // match.
    load("1[dand@5] 1\n1 1[lock]\n");
    EXPECT_FALSE(onMatch<DandelionState>()->isMatched());
}

}  // namespace
