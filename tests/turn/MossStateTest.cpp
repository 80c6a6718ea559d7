/*
 * Checks how moss picks a neighbour to grow onto, and when it may not. Calling isMatched gathers
 * pairs of moss cell and target in invadePairs; onEnter queues a record for one of them, and the
 * target gets its moss once that record ends. Boards without a usable target, or a turn flagged by
 * mossHitInStep, queue nothing and hand on at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/turn/GrowthFixture.h"
#include "turn/MossState.h"

namespace {

class MossStateTest : public GrowthFixture {
protected:
    MossState* moss() { return state<MossState>(); }

    int mossCells() {
        int n = 0;
        // The item list may hold null entries, so each is tested before its layers are read.
        for (GameItemData* c : logic->book.view.items) n += c && c->has(Tile::Moss) ? 1 : 0;
        return n;
    }
};

TEST_F(MossStateTest, SpreadsOntoOneNeighbourAndHandsOnWhenDone) {
    load("1 2 3\n2 3[moss] 1\n3 1 2\n");
    MossState* s = moss();
    s->onEnter();
    // The centre of a 3x3 board has four free neighbours, hence four candidates, of which a single
    // one is played.
    EXPECT_EQ(s->invadePairs.size(), 4u);
    ASSERT_EQ(records(GameItemActionType::MossInvade).size(), 1u);
    EXPECT_EQ(s->getNextState(), nullptr) << "waits for its record";
    GameBoardActionDataSet* r = records(GameItemActionType::MossInvade).front();
    EXPECT_EQ(r->from, (IntCoord{1, 1}));
    IntCoord target = r->to;
    EXPECT_TRUE(target.isnearby(r->from));
    finishAll();
    EXPECT_EQ(mossCells(), 2);
    ASSERT_NE(logic->book.get(target), nullptr);
    EXPECT_TRUE(logic->book.get(target)->has(Tile::Moss));
    EXPECT_NE(s->getNextState(), nullptr);
}

TEST_F(MossStateTest, CandidatesFollowCellOrderThenOffsets) {
    load("1[moss] 2\n3 4[moss]\n");
    moss()->isMatched();
    // Pairs are grouped by moss cell. For (0,0) the cell below comes before the one on the right;
    // for (1,1) the one above comes before the one on the left.
    std::vector<std::pair<IntCoord, IntCoord>> expected = {
        {IntCoord{0, 0}, IntCoord{1, 0}},
        {IntCoord{0, 0}, IntCoord{0, 1}},
        {IntCoord{1, 1}, IntCoord{0, 1}},
        {IntCoord{1, 1}, IntCoord{1, 0}},
    };
    EXPECT_EQ(moss()->invadePairs, expected);
}

TEST_F(MossStateTest, SameSeedChoosesSamePair) {
    auto chosen = [this](int seed) {
        // Loading afresh with the seed restores both the board and the random sequence, so the
        // second run starts from the same point as the first.
        load("1[moss] 2 3\n2 3 1\n3 1 2[moss]\n", seed);
        moss()->onEnter();
        return records(GameItemActionType::MossInvade).front()->to;
    };
    IntCoord first = chosen(77);
    EXPECT_EQ(chosen(77), first);
}

// Each board has one moss cell whose only neighbour is the cell under test.
TEST_F(MossStateTest, NeverGrowsOntoForbiddenCells) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"off the board", "1[moss]\n"},
        {"unused cell", "1[moss] #\n"},
        {"closed flip floor", "1[moss] 2[flip1]\n"},
        {"dandelion", "1[moss] dand\n"},
        {"venom bottle", "1[moss] pbot\n"},
        {"battery", "1[moss] bat(3)\n"},
        {"gun", "1[moss] gun\n"},
        {"moss already", "1[moss] 2[moss]\n"},
        {"gold floor", "1[moss] 2[gold]\n"},
    };
    for (const auto& [name, board] : cases) {
        load(board);
        moss()->onEnter();
        EXPECT_TRUE(mainList().empty()) << name;
        EXPECT_NE(moss()->getNextState(), nullptr) << name << ": hands on at once";
    }
}

TEST_F(MossStateTest, RemovalBlocksExactlyOneSpread) {
    load("1[moss] 2\n");
    // The flag costs the moss one spread and is used up by doing so: onEnter clears it, and the
    // next entry grows onto the free cell as usual.
    logic->mossHitInStep = true;
    moss()->onEnter();
    EXPECT_TRUE(mainList().empty());
    EXPECT_FALSE(logic->mossHitInStep);
    EXPECT_NE(moss()->getNextState(), nullptr);
    moss()->onExit();
    moss()->onEnter();
    EXPECT_EQ(records(GameItemActionType::MossInvade).size(), 1u);
}

TEST_F(MossStateTest, AtMostOneSpreadPerTurnHoweverManyMossCells) {
    load("1[moss] 2 3[moss]\n2 3[moss] 1\n3[moss] 1 2[moss]\n");
    moss()->onEnter();
    EXPECT_EQ(mainList().size(), 1u);
}

}  // namespace
