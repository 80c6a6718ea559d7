/*
 * Runs the venom state on small text boards and compares two outcomes: a spread queues one record
 * and holds the turn until that record ends, while a turn with nothing to spread hands on at once.
 * The tests set flags on the shared logic, call onEnter, and read getNextState, which stays null
 * as long as the state is waiting.
 */
#include <gtest/gtest.h>

#include "tests/turn/GrowthFixture.h"
#include "turn/InactiveBlockerState.h"

namespace {

class InactiveBlockerStateTest : public GrowthFixture {
protected:
    InactiveBlockerState* venom() { return state<InactiveBlockerState>(); }
};

TEST_F(InactiveBlockerStateTest, SpreadWaitsForRecordThenAsksForFallCheck) {
    load("pois 2\n3 1\n");
    InactiveBlockerState* s = venom();
    // Cleared first so that the true seen after finishAll must come from the record ending, not
    // from loading.
    logic->needCheckFalling = false;
    s->onEnter();
    EXPECT_TRUE(s->venomSpread);
    ASSERT_EQ(records(GameItemActionType::VenomSpread).size(), 1u);
    EXPECT_EQ(s->getNextState(), nullptr);
    EXPECT_FALSE(logic->needCheckFalling);
    finishAll();
    EXPECT_NE(s->getNextState(), nullptr);
    EXPECT_TRUE(logic->needCheckFalling) << "the new venom gets a fall and match check";
    int venomCells = 0;
    for (GameItemData* c : logic->book.view.items) venomCells += c->kind == Tile::Poison ? 1 : 0;
    EXPECT_EQ(venomCells, 2);
}

TEST_F(InactiveBlockerStateTest, HandsOnAtOnceWithoutFallCheck) {
    struct Case {
        const char* name;
        const char* board;
        bool destroyed;
    };
    const Case cases[] = {
        {"venom destroyed during the move", "pois 2\n3 1\n", true},
        {"no cell to spread to", "pois #\n# #\n", false},
        {"no venom", "1 2\n3 1\n", false},
    };
    for (const Case& c : cases) {
        load(c.board);
        // The first case uses the same board as the spreading test, so this flag alone is what
        // holds the venom back.
        logic->venomDestroyedInStep = c.destroyed;
        logic->needCheckFalling = false;
        InactiveBlockerState* s = venom();
        s->onEnter();
        EXPECT_TRUE(mainList().empty()) << c.name;
        EXPECT_FALSE(s->venomSpread) << c.name;
        EXPECT_NE(s->getNextState(), nullptr) << c.name;
        EXPECT_FALSE(logic->needCheckFalling) << c.name;
    }
}

TEST_F(InactiveBlockerStateTest, OneSpreadPerTurnFromManySources) {
    load("pois 2 pois\n3 pbot 1\n");
    venom()->onEnter();
    EXPECT_EQ(mainList().size(), 1u);
}

TEST_F(InactiveBlockerStateTest, ExitClearsDoneBits) {
    load("pois 2\n");
    InactiveBlockerState* s = venom();
    s->onEnter();
    finishAll();
    // Without this reset a state entered again would still report last turn's spread as done and
    // hand on early.
    s->onExit();
    EXPECT_EQ(s->frameCount, 0);
    EXPECT_FALSE(s->venomSpread);
    EXPECT_EQ(s->getNextState(), nullptr);
}

}  // namespace
