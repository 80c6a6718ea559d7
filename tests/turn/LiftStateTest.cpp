/*
 * Moves lifts along routes written in board notation and checks where they land, which way they go
 * and when the turn may continue. Calling play or onEnter takes the item off its cell and queues a
 * Lift record that carries it; ending the record puts the item down at the destination. The
 * direction is stored in the lift layer as 0 for forwards and 1 for backwards, and the two ends of
 * a route override it. A lift that can't move queues nothing and doesn't hold the turn.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "os/Random.h"
#include "os/Seam.h"
#include "tests/turn/GrowthFixture.h"
#include "turn/LiftState.h"

namespace {

// A row of three cells joined by lift route 1, walked two cells a move.
const char* const ROUTE =
    "route r0c0 1 type=4 step=2 next=r0c1\n"
    "route r0c1 1 type=4 step=2 next=r0c2 prev=r0c0\n"
    "route r0c2 1 type=4 step=2 prev=r0c1\n";

class LiftStateTest : public GrowthFixture {
protected:
    LiftState* lift() { return state<LiftState>(); }
    std::string token(int row, int column) { return BoardNotation::cellToken(*at(row, column)); }
    // Gives null both for no record and for several, so a non-null check in a test also proves
    // that exactly one lift moved.
    GameBoardActionDataSet* only() {
        std::vector<GameBoardActionDataSet*> found = records(GameItemActionType::Lift);
        return found.size() == 1 ? found.front() : nullptr;
    }
};

TEST_F(LiftStateTest, CarriesItemAlongRouteAndArrivesWhenRecordEnds) {
    load(std::string("4[lift] 2 3\n") + ROUTE);
    EXPECT_EQ(lift()->play(), 1);
    GameBoardActionDataSet* r = only();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->from, (IntCoord{0, 0}));
    EXPECT_EQ(r->to, (IntCoord{0, 2}));
    // The path leaves out the start cell: two steps from column 0 list columns 1 and 2, and the
    // last entry equals the destination.
    EXPECT_EQ(r->cells, (std::vector<IntCoord>{IntCoord{0, 1}, IntCoord{0, 2}}));
    // During the ride the record holds the item, so losing the record before it ends would lose
    // the item with it.
    ASSERT_NE(r->item, nullptr);
    EXPECT_FALSE(at(0, 0)->has(Tile::Lift)) << "the start cell is empty during the ride";
    EXPECT_NE(at(0, 0)->kind, Tile::Animal);
    finishAll();
    EXPECT_EQ(token(0, 2), "4[lift(0)]");
    EXPECT_EQ(token(0, 1), "2") << "cells passed on the way are not changed";
}

TEST_F(LiftStateTest, EndsOfRouteDecideDirectionWhateverWasStored) {
    struct Case {
        const char* name;
        IntCoord start;
        int stored;
        IntCoord destination;
    };
    // The middle cell has step=2. Forwards it goes from column 1 to column 3; backwards only one
    // cell lies behind it, so the walk stops at column 0. The end cells are given the opposite
    // stored direction to show that it is ignored there.
    const std::vector<Case> cases = {
        {"first cell walks forwards", IntCoord{0, 0}, 1, IntCoord{0, 1}},
        {"last cell walks backwards", IntCoord{0, 3}, 0, IntCoord{0, 2}},
        {"middle keeps stored forwards", IntCoord{0, 1}, 0, IntCoord{0, 3}},
        {"middle keeps stored backwards", IntCoord{0, 1}, 1, IntCoord{0, 0}},
    };
    for (const Case& c : cases) {
        load(
            "1 2 3 4\n"
            "route r0c0 1 type=4 step=1 next=r0c1\n"
            "route r0c1 1 type=4 step=2 next=r0c2 prev=r0c0\n"
            "route r0c2 1 type=4 step=1 next=r0c3 prev=r0c1\n"
            "route r0c3 1 type=4 step=1 prev=r0c2\n");
        GameItemData* cell = logic->book.get(c.start);
        // The direction is written straight into the layer, so play finds a stored value and has
        // no need to draw one.
        cell->insert(Tile::Lift).values = {c.stored};
        lift()->play();
        ASSERT_NE(only(), nullptr) << c.name;
        EXPECT_EQ(only()->to, c.destination) << c.name;
    }
}

TEST_F(LiftStateTest, FirstDirectionInMiddleComesFromCRand) {
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        sys::Seam::seedAll(seed);
        int expected = sys::rand() % 2;
        load(std::string("1 4[lift] 3\n") + ROUTE);
        // Seeding again rewinds the generator, so play draws the same number as `expected`,
        // whatever loading the board used up in between.
        sys::Seam::seedAll(seed);
        at(0, 1)->routes[1].step = 1;
        lift()->play();
        ASSERT_NE(only(), nullptr);
        // With 0 the lift goes from column 1 to column 2, with 1 to column 0.
        IntCoord destination = expected == 0 ? IntCoord{0, 2} : IntCoord{0, 0};
        EXPECT_EQ(only()->to, destination) << "seed " << seed;
        // The drawn direction is kept on the carried item, so a later move from a middle cell can
        // go on the same way.
        EXPECT_EQ(only()->item->layer(Tile::Lift)->values, std::vector<int>{expected});
        seen.insert(expected);
    }
    EXPECT_EQ(seen.size(), 2u) << "both directions occur";
}

TEST_F(LiftStateTest, RouteEndingBeforeStepCountStopsAtItsLastCell) {
    load(
        "4[lift] 2 3\n"
        "route r0c0 1 type=4 step=5 next=r0c1\n"
        "route r0c1 1 type=4 step=5 next=r0c2 prev=r0c0\n"
        "route r0c2 1 type=4 step=5 prev=r0c1\n");
    // Five steps are asked for but only two cells lie ahead; the short ride still counts as one
    // moved lift.
    EXPECT_EQ(lift()->play(), 1);
    ASSERT_NE(only(), nullptr);
    EXPECT_EQ(only()->to, (IntCoord{0, 2}));
    finishAll();
    EXPECT_EQ(token(0, 2), "4[lift(0)]");
}

TEST_F(LiftStateTest, LiftWithoutUsableRouteStays) {
    // Each board lacks one thing a ride needs: a route, the type 4, a next cell, a next cell on
    // the board, or a step count above zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no route", "4[lift] 2\n"},
        {"other route type", "4[lift] 2\nroute r0c0 1 type=3 step=1 next=r0c1\n"},
        {"route leading nowhere", "4[lift] 2\nroute r0c0 1 type=4 step=1\n"},
        {"next cell off the board", "4[lift] 2\nroute r0c0 1 type=4 step=1 next=r5c5\n"},
        {"step count 0", "4[lift] 2\nroute r0c0 1 type=4 next=r0c1\n"},
    };
    for (const auto& [name, board] : cases) {
        load(board);
        LiftState* s = lift();
        s->onEnter();
        EXPECT_TRUE(mainList().empty()) << name;
        // The item must still be in place, because no record exists that could bring it back.
        EXPECT_EQ(at(0, 0)->kind, Tile::Animal) << name;
        EXPECT_TRUE(at(0, 0)->has(Tile::Lift)) << name;
        EXPECT_NE(s->getNextState(), nullptr) << name << ": hands on at once";
    }
}

TEST_F(LiftStateTest, EveryLiftMovesAndTurnWaitsForAll) {
    load(
        "4[lift] 2\n"
        "5[lift] 3\n"
        "route r0c0 1 type=4 step=1 next=r0c1\n"
        "route r0c1 1 type=4 step=1 prev=r0c0\n"
        "route r1c0 2 type=4 step=1 next=r1c1\n"
        "route r1c1 2 type=4 step=1 prev=r1c0\n");
    LiftState* s = lift();
    s->onEnter();
    ASSERT_EQ(records(GameItemActionType::Lift).size(), 2u);
    GameBoardActionDataSet* first = records(GameItemActionType::Lift).front();
    // Ends this one record by hand; finishAll would end both and hide the waiting in between.
    first->status = "over";
    GameBoardActionRunner::runningGameItemAction(logic, first);
    EXPECT_EQ(s->getNextState(), nullptr) << "one lift still rides";
    finishAll();
    EXPECT_NE(s->getNextState(), nullptr);
    EXPECT_EQ(token(0, 1), "4[lift(0)]");
    EXPECT_EQ(token(1, 1), "5[lift(0)]");
}

}  // namespace

namespace {

// A route printed without its step count would read back as one whose lift stays put, so both
// parsing and printing must keep the number.
TEST(LiftRouteNotation, StepCountSurvivesPrintAndRead) {
    const std::string text = "1 2\nroute r0c0 1 type=4 step=3 next=r0c1\n";
    BoardNotation::ParseResult parsed = BoardNotation::parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.book->get(IntCoord{0, 0})->routes.at(1).step, 3);
    EXPECT_NE(BoardNotation::normalize(text).find("step=3"), std::string::npos);
}

}  // namespace
