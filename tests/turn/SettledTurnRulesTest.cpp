/*
 * Enters the states of the settled-board machine singly on small literal boards and checks what
 * each one queues and where it leads. use() builds a board and a new machine over it;
 * enter<State>() calls onEnter and returns the records on the main list. No frames play these
 * records, so the tests run their callbacks by hand to act as finished animations. A state with
 * open records answers null from getNextState. The last group drives needRefreshState, which hands
 * play back, shuffles a dead board, or ends the level when no shuffle can help.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameTarget.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/support/RecordingForm.h"
#include "tests/turn/TurnFixture.h"
#include "turn/BoardBoostState.h"
#include "turn/ConveyorFloorState.h"
#include "turn/DyeFloorState.h"
#include "turn/FlipFloorState.h"
#include "turn/GunRotateState.h"
#include "turn/NeedRefreshState.h"
#include "turn/StableStateMachine.h"
#include "turn/WormHoleState.h"

namespace {

// The settled-board machine over a literal board, its states entered one by one.
class SettledTurnRulesTest : public TurnFixture {
protected:
    // The machine was created over logic, so it is deleted before the base fixture takes its own
    // things down.
    void TearDown() override {
        delete stable;
        stable = nullptr;
        TurnFixture::TearDown();
    }

    // Tests call this repeatedly in loops, so the previous machine is deleted before its board is
    // replaced. A new machine also starts with no remembered floor counts.
    void use(const std::string& board) {
        delete stable;
        build(board);
        logic->playStatus = GamePlayStatusPlaying;
        stable = StableStateMachine::create(logic);
    }

    template <class State>
    State* state() {
        // Picks the state by its type from the turn list. needRefreshState is reached through its
        // own member instead.
        return findState<State>(stable->turnStates);
    }

    // Enters the state alone and answers the records it queued on the main list.
    template <class State>
    std::vector<GameBoardActionDataSet*> enter() {
        State* s = state<State>();
        s->onEnter();
        // Copies whatever is on the main list, which is not cleared first. Entering two recording
        // states on one board would return the records of both.
        std::vector<GameBoardActionDataSet*> made(mainList().begin(), mainList().end());
        return made;
    }

    GameBoardActionArray::List& mainList() { return logic->actions.list(GameBoardActionArray::Main); }

    GameItemData* cell(int row, int column) { return logic->book.get(IntCoord{row, column}); }

    StableStateMachine* stable = nullptr;
};

TEST_F(SettledTurnRulesTest, PlainBoardPassesTheFloorRulesWithoutRecords) {
    use("1 2 3\n2 3 1\n3 1 2\n");
    EXPECT_TRUE(enter<DyeFloorState>().empty());
    // With nothing queued the state leads on at once, without waiting for a callback.
    EXPECT_EQ(state<DyeFloorState>()->getNextState(), state<ConveyorFloorState>());
    EXPECT_TRUE(enter<ConveyorFloorState>().empty());
    EXPECT_TRUE(enter<GunRotateState>().empty());
    EXPECT_TRUE(enter<FlipFloorState>().empty());
    EXPECT_TRUE(enter<WormHoleState>().empty());
    EXPECT_TRUE(enter<BoardBoostState>().empty());
    EXPECT_NE(state<BoardBoostState>()->getNextState(), nullptr);
}

struct DyeCase {
    const char* token;
    bool dyed;
};

TEST_F(SettledTurnRulesTest, DyeFloorDyesOnlyUncoveredAnimalsAndNotBirds) {
    // All dyed cases carry dye3 and so expect colour 3. The lock and the flip layer cover the
    // piece, the bird is left out although uncovered, and the last case has no dye floor at all.
    const DyeCase cases[] = {
        {"1[dye3]", true},       {"1L[dye3]", true},       {"bfly/2[dye3]", true}, {"0B[dye3]", false},
        {"1[dye3,lock]", false}, {"1[flip1,dye3]", false}, {"1", false},
    };
    for (const DyeCase& c : cases) {
        use(std::string(c.token) + " 2\n");
        std::vector<GameBoardActionDataSet*> made = enter<DyeFloorState>();
        ASSERT_EQ(made.size(), c.dyed ? 1u : 0u) << c.token;
        if (!c.dyed) continue;
        EXPECT_EQ(made[0]->type, GameItemActionType::DyeFloor);
        EXPECT_EQ(made[0]->color, 3) << c.token;
        EXPECT_EQ(made[0]->from, (IntCoord{0, 0}));
        // The record has no time limit, so the state depends on its callback to go on; one that
        // never came would hold up the turn.
        EXPECT_EQ(made[0]->frames, GameBoardActionDataSet::NO_TIMEOUT);
        EXPECT_EQ(state<DyeFloorState>()->getNextState(), nullptr) << "waits for its record";
    }
}

TEST_F(SettledTurnRulesTest, LastRecordDoneHandsOnAndAsksForAFallCheck) {
    use("1[dye3] 2[dye4]\n");
    std::vector<GameBoardActionDataSet*> made = enter<DyeFloorState>();
    ASSERT_EQ(made.size(), 2u);
    // Reset so that the true expected at the end can only come from the last callback.
    logic->needCheckFalling = false;
    // One of two records is done: the state still waits and asks for no fall check. The second
    // callback does both.
    made[0]->callback();
    EXPECT_EQ(state<DyeFloorState>()->getNextState(), nullptr);
    EXPECT_FALSE(logic->needCheckFalling);
    made[1]->callback();
    EXPECT_EQ(state<DyeFloorState>()->getNextState(), state<ConveyorFloorState>());
    EXPECT_TRUE(logic->needCheckFalling);
}

struct BeltCase {
    const char* token;
    IntCoord to;
};

TEST_F(SettledTurnRulesTest, ConveyorRecordPointsAlongTheBeltAndCarriesACopy) {
    // The belt cell is the centre of a 3x3 board.
    const BeltCase cases[] = {
        {"conv1", {0, 1}},    {"conv2", {2, 1}},    {"conv3", {1, 0}},    {"conv4", {1, 2}},
        {"k130=137", {0, 1}}, {"k130=141", {2, 1}}, {"k130=138", {1, 0}}, {"k130=140", {1, 2}},
    };
    for (const BeltCase& c : cases) {
        use(std::string("1 2 3\n2 4[") + c.token + "] 1\n3 1 2\n");
        std::vector<GameBoardActionDataSet*> made = enter<ConveyorFloorState>();
        ASSERT_EQ(made.size(), 1u) << c.token;
        EXPECT_EQ(made[0]->from, (IntCoord{1, 1}));
        EXPECT_EQ(made[0]->to, c.to) << c.token;
        ASSERT_NE(made[0]->item, nullptr);
        // A different object from the one in the cell, so the record keeps its item when the cell
        // is overwritten.
        EXPECT_NE(made[0]->item, cell(1, 1));
        EXPECT_EQ(made[0]->item->property.color, 4);
        EXPECT_EQ(made[0]->frames, GameBoardActionDataSet::NO_TIMEOUT);
    }
}

TEST_F(SettledTurnRulesTest, FacingBeltsCopyBothItemsBeforeEitherMoves) {
    // The left belt points right and the right belt points left, so the pieces trade places.
    // Copying at the time of the move would let the first arrival overwrite the second piece.
    use("1[conv4] 2[conv3]\n");
    std::vector<GameBoardActionDataSet*> made = enter<ConveyorFloorState>();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->item->property.color, 1);
    EXPECT_EQ(made[1]->item->property.color, 2);
}

TEST_F(SettledTurnRulesTest, GunsTurnOncePerTurn) {
    use("gun 1 _\n2 gun 3\n");
    std::vector<GameBoardActionDataSet*> made = enter<GunRotateState>();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->type, GameItemActionType::GunRotate);
    EXPECT_EQ(made[0]->from, (IntCoord{0, 0}));
    EXPECT_EQ(made[1]->from, (IntCoord{1, 1}));
}

TEST_F(SettledTurnRulesTest, FlipFloorsAreHitEachTurn) {
    use("1[flip2] 2\n3 4[flip2]\n");
    // Read before the state is entered, because onEnter itself changes the counter; no callback is
    // run before it is compared.
    int before = cell(0, 0)->layer(150)->counter;
    std::vector<GameBoardActionDataSet*> made = enter<FlipFloorState>();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->type, GameItemActionType::FlipFloor);
    EXPECT_EQ(state<FlipFloorState>()->boardCount, 2);
    EXPECT_NE(cell(0, 0)->layer(150)->counter, before);
}

// The first entry finds no such floors and the state remembers that, so cells added afterwards are
// ignored even though they are valid. A board that gains these floors during play would not be
// noticed by the same machine.
TEST_F(SettledTurnRulesTest, FloorCountIsTakenOncePerLevel) {
    use("1 2\n3 4\n");
    EXPECT_TRUE(enter<FlipFloorState>().empty());
    EXPECT_TRUE(enter<WormHoleState>().empty());
    cell(0, 0)->insert(150);
    // Gives the entrance a partner at (1,1), so a missing link is not the reason that no record
    // appears.
    cell(0, 1)->insert(86).coords.push_back(IntCoord{1, 1});
    EXPECT_TRUE(enter<FlipFloorState>().empty());
    EXPECT_TRUE(enter<WormHoleState>().empty());
}

TEST_F(SettledTurnRulesTest, WormHoleEntranceExchangesWithItsPartner) {
    // The link line names (0,2) as the partner of the entrance at (0,0). The pair makes one
    // record, from the entrance, and not one for each end.
    use("1[whin] 2 3[whout]\nlink r0c0 whin: r0c2\n");
    std::vector<GameBoardActionDataSet*> made = enter<WormHoleState>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->type, GameItemActionType::WormHoleSwap);
    EXPECT_EQ(made[0]->from, (IntCoord{0, 0}));
    EXPECT_EQ(made[0]->to, (IntCoord{0, 2}));
}

TEST_F(SettledTurnRulesTest, UnlinkedWormHoleMakesNoRecord) {
    use("1[whin] 2\n");
    EXPECT_TRUE(enter<WormHoleState>().empty());
}

TEST_F(SettledTurnRulesTest, TallBoardScrollsAtMostThreeRows) {
    struct Case {
        int pageRows;
        int firstRow;
        int rows;
    };
    // The board has six rows, and the scroll covers what lies below the page, at most 3. A page of
    // 2 from row 0 leaves 6 - 2 - 0 = 4, cut to 3; a page of 4 leaves 2; a page of 2 from row 3
    // leaves 1; the last two cases leave 0 and make no record.
    const Case cases[] = {{2, 0, 3}, {4, 0, 2}, {2, 3, 1}, {2, 4, 0}, {6, 0, 0}};
    for (const Case& c : cases) {
        use("1 2\n2 1\n1 2\n2 1\n1 2\n2 1\n");
        // The page height is set before make_view is called with the first row.
        logic->book.view.size = IntSize{2, c.pageRows};
        logic->book.make_view(IntCoord{c.firstRow, 0});
        std::vector<GameBoardActionDataSet*> made = enter<BoardBoostState>();
        ASSERT_EQ(made.size(), c.rows > 0 ? 1u : 0u) << c.pageRows << " " << c.firstRow;
        if (c.rows == 0) continue;
        EXPECT_EQ(made[0]->type, GameItemActionType::BoardBoost);
        EXPECT_EQ(made[0]->value, c.rows);
        EXPECT_EQ(made[0]->frames, GameBoardActionDataSet::NO_TIMEOUT);
    }
}

// --- the dead-board state ---

class DeadBoardTest : public SettledTurnRulesTest {
protected:
    // moveRulesPending is raised first because its fall to false is how the tests see that play
    // was handed back.
    void enterDeadBoardState() {
        logic->moveRulesPending = true;
        stable->needRefreshState->onEnter();
    }
};

TEST_F(DeadBoardTest, BoardWithAMoveHandsPlayBackWithoutAShuffle) {
    // Swapping (0,2) with (1,2) completes 1 1 1 in the top row, so the board is not dead.
    use("1 1 2\n2 3 1\n3 2 3\n");
    enterDeadBoardState();
    EXPECT_FALSE(logic->moveRulesPending);
    EXPECT_TRUE(mainList().empty());
    EXPECT_EQ(stable->needRefreshState->getNextState(), nullptr);
}

TEST_F(DeadBoardTest, ShuffledBoardWithoutAFormHandsPlayBackOnceAtTheFirstFlight) {
    // Each row is the one above moved along by one, so no swap lines up three. Each colour occurs
    // four times, which gives a shuffle enough pieces to create a move.
    use("1 2 3 4\n2 3 4 1\n3 4 1 2\n4 1 2 3\n");
    enterDeadBoardState();
    std::vector<GameBoardActionDataSet*> flights(mainList().begin(), mainList().end());
    // At least two are needed, since the test compares the first callback with the later ones.
    ASSERT_GE(flights.size(), 2u);
    EXPECT_TRUE(logic->moveRulesPending) << "play waits for the flights";
    for (GameBoardActionDataSet* f : flights) EXPECT_EQ(f->type, GameItemActionType::PassRefreshItemFlying);
    flights[0]->callback();
    EXPECT_FALSE(logic->moveRulesPending);
    // Raised again by hand, so that a later callback ending the phase a second time would show.
    logic->moveRulesPending = true;
    for (size_t i = 1; i < flights.size(); ++i) flights[i]->callback();
    EXPECT_TRUE(logic->moveRulesPending) << "later flights must not end the phase again";
}

TEST_F(DeadBoardTest, UnshufflableBoardLosesTheLevel) {
    // Four different pieces on a 2x2 board can never form a line of three, however they are
    // shuffled. The goal of 5 is unmet, so the level is lost.
    use("1 2\n3 4\n");
    logic->targets.targets.push_back(GameTarget("animal1", 5));
    enterDeadBoardState();
    EXPECT_EQ(logic->playStatus, GamePlayStatusFailed);
    EXPECT_FALSE(logic->mode->endReached);
}

TEST_F(DeadBoardTest, UnshufflableBoardWithEveryGoalMetEndsAsReached) {
    use("1 2\n3 4\n");
    GameTarget met("animal1", 5);
    // The count equals the goal of 5, so the same hopeless board now ends as reached instead of
    // failed.
    met.count = 5;
    logic->targets.targets.push_back(met);
    enterDeadBoardState();
    EXPECT_TRUE(logic->mode->endReached);
    EXPECT_FALSE(logic->moveRulesPending);
    EXPECT_NE(logic->playStatus, GamePlayStatusFailed);
}

TEST_F(DeadBoardTest, ShuffledBoardWithAFormShowsTheEffectAndFliesASecondLater) {
    use("1 2 3 4\n2 3 4 1\n3 4 1 2\n4 1 2 3\n");
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    m3test::RecordingForm* form = m3test::RecordingForm::create();
    scene->addChild(form);
    // One loop lets the director take up the scene before the state starts its effect on the form.
    director->mainLoop();
    logic->form = form;

    enterDeadBoardState();
    EXPECT_EQ(form->count("playRefreshEffect"), 1);
    EXPECT_TRUE(mainList().empty()) << "the pieces wait for the effect";
    for (int i = 0; i < 30; ++i) director->mainLoop();
    EXPECT_TRUE(mainList().empty()) << "half a second is not enough";
    // Forty more loops make 70 in all, past the 60 that a second takes, so the flights must be
    // queued by now.
    for (int i = 0; i < 40; ++i) director->mainLoop();
    std::vector<GameBoardActionDataSet*> flights(mainList().begin(), mainList().end());
    ASSERT_GE(flights.size(), 2u);
    EXPECT_TRUE(logic->moveRulesPending);
    flights[0]->callback();
    EXPECT_FALSE(logic->moveRulesPending);
    // The form is a node of the scene, so logic gives up its pointer before the teardown.
    logic->form = nullptr;
}

}  // namespace
