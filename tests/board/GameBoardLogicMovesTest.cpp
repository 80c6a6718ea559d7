/*
 * Exercises the move bookkeeping of GameBoardLogic: undo entries, spending and granting moves,
 * score records, the settling loop, and how a logic is created and deleted. The fixture tests
 * start from a freshly built level 8, poke fields of the logic directly, call one operation and
 * then read the fields back. What the logic tells its surroundings is checked through the calls
 * that stage.form records by name. The lifetime tests at the end build their own stage, because
 * they need other levels, or settings made before the build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameMode.h"
#include "board/GamePlayConfig.h"
#include "engine/ui/MessageBox.h"
#include "tests/board/LevelJson.h"
#include "tests/board/LogicStage.h"
#include "turn/FallingMatchState.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"

namespace {

// googletest makes a new fixture object for each test, so changes to the logic do not carry over
// through the stage. A failed ASSERT in SetUp keeps the test body from running on a level that was
// not built.
class MovesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.build(leveljson::level(8))); }
    GameBoardLogic* logic() { return stage.logic; }
    LogicStage stage;
};

// The fields an undo entry carries, read off the logic.
struct Saved {
    // One colour per cell, in the order of book.items, so two records compare cell by cell.
    std::vector<int> colors;
    int targetCount, score, movesLeft, movesUsed, productCounter, ingredientsCollected;
    bool ingredientDue;
    GameBoardLogic::ProducerList producerList;
    int elementCount, keepCount, ruleSteps;

    // Needs at least one target, since at(0) throws on an empty list. Reading elementCounts with
    // operator[] inserts a zero for an absent key, so an absent entry and a zero entry compare as
    // equal.
    static Saved of(GameBoardLogic* logic) {
        Saved s;
        for (GameItemData* cell : logic->book.items) s.colors.push_back(cell->property.color);
        s.targetCount = logic->targets.targets.at(0).count;
        s.score = logic->score;
        s.movesLeft = logic->movesLeft;
        s.movesUsed = logic->movesUsed;
        s.productCounter = logic->productCounter;
        s.ingredientsCollected = logic->ingredientsCollected;
        s.ingredientDue = logic->ingredientDue;
        s.producerList = logic->producerLists[1];
        s.elementCount = logic->elementCounts[{1, 8}];
        s.keepCount = logic->keepGenerated[{1, 4}];
        // The -1 keeps an empty rule list apart from a list whose first rule has taken 0 steps.
        s.ruleSteps = logic->blockRules.empty() ? -1 : logic->blockRules[0].steps;
        return s;
    }

    // Compares each member of the struct. A member added above must be added here too, or a
    // failure to restore it would go unnoticed.
    bool operator==(const Saved& o) const {
        return colors == o.colors && targetCount == o.targetCount && score == o.score &&
               movesLeft == o.movesLeft && movesUsed == o.movesUsed && productCounter == o.productCounter &&
               ingredientsCollected == o.ingredientsCollected && ingredientDue == o.ingredientDue &&
               producerList == o.producerList && elementCount == o.elementCount && keepCount == o.keepCount &&
               ruleSteps == o.ruleSteps;
    }
};

// Moves each field that Saved reads away from its present value, mostly by a relative step so that
// the result differs whatever the start was. The lines after the rules touch fields that an undo
// must leave alone.
void changeEverything(GameBoardLogic* logic) {
    for (GameItemData* cell : logic->book.items) cell->property.color = 6;
    logic->targets.targets.at(0).count += 3;
    logic->score += 500;
    logic->movesLeft -= 1;
    logic->movesUsed += 1;
    logic->productCounter += 7;
    logic->ingredientsCollected += 1;
    // Flipped rather than set, so it differs from the saved value whether that was true or false.
    logic->ingredientDue = !logic->ingredientDue;
    logic->producerLists[1].push_back({1, 2});
    logic->elementCounts[{1, 8}] += 4;
    logic->keepGenerated[{1, 4}] += 1;
    // Pushed first so that index 0 exists on the next line even when the caller has emptied the
    // list.
    logic->blockRules.push_back(BlockRule());
    logic->blockRules[0].steps += 2;
    // Not part of an undo entry.
    logic->comboCount = 9;
    // These values are checked again after the undo: the bonus stays 4, the ingredient step 5, and
    // the colour list one entry longer.
    logic->bonusMoves = 4;
    logic->ingredientStep = 5;
    logic->levelColors.push_back(6);
}

}  // namespace

// Takes an entry, alters the logic, undoes, and compares against a record read before the entry
// was taken. It also pins the side effects: one rebuild of the item views and one refresh of the
// top UI.
TEST_F(MovesTest, UndoRestoresExactlyTheSavedFields) {
    // Gives the entry a rule to hold, so that undo has to bring back a list with content.
    logic()->blockRules.push_back(BlockRule());
    Saved before = Saved::of(logic());
    // A copy of the cell pointers. Comparing it after the undo shows whether the same objects are
    // still in the book, which matters to code that keeps pointers to cells.
    std::vector<GameItemData*> cells = logic()->book.items;
    size_t colors = logic()->levelColors.size();
    int builds = stage.view->getItemViewBuilds();
    logic()->takeSnapshot();
    // Empties the list so that the saved rule itself is gone; changeEverything then puts a
    // different one in its place.
    logic()->blockRules.clear();
    changeEverything(logic());
    // Without this check the comparison after the undo could pass merely because nothing had
    // changed.
    ASSERT_FALSE(Saved::of(logic()) == before);

    EXPECT_TRUE(logic()->useSnapshot());
    EXPECT_TRUE(Saved::of(logic()) == before);
    EXPECT_EQ(logic()->book.items, cells) << "cells are refilled, not replaced";
    EXPECT_EQ(logic()->comboCount, 9);
    EXPECT_EQ(logic()->bonusMoves, 4);
    EXPECT_EQ(logic()->ingredientStep, 5);
    EXPECT_EQ(logic()->levelColors.size(), colors + 1);
    // Using an entry also removes it, so one snapshot serves one undo.
    EXPECT_TRUE(logic()->snapshots.empty());
    EXPECT_EQ(stage.view->getItemViewBuilds(), builds + 1);
    EXPECT_EQ(stage.form->count("refreshTopUI"), 1);
    // No propType was set on this entry, so there is no booster to hand back.
    EXPECT_EQ(stage.form->count("rollbackProps"), 0);
}

// With no entry stored, useSnapshot answers false, keeps the score at 77 and does not refresh the
// UI.
TEST_F(MovesTest, UndoWithoutEntryChangesNothingAndSaysSo) {
    logic()->score = 77;
    EXPECT_FALSE(logic()->useSnapshot());
    EXPECT_EQ(logic()->score, 77);
    EXPECT_EQ(stage.form->count("refreshTopUI"), 0);
}

TEST_F(MovesTest, UndoOfABoosterGivesItBackOnlyWhenThereIsAForm) {
    // takeSnapshot gives access to the stored entry, so a booster marks it by writing its id after
    // the snapshot is taken.
    logic()->takeSnapshot().propType = 10009;
    EXPECT_TRUE(logic()->useSnapshot());
    ASSERT_EQ(stage.form->count("rollbackProps"), 1);
    EXPECT_EQ(stage.form->callsOf("rollbackProps")[0].ints[0], 10009);

    logic()->takeSnapshot().propType = 10004;
    // Only the logic loses its form; stage.form can still be read. The undo succeeds, and the
    // count stays at the 1 left by the first undo.
    logic()->form = nullptr;
    EXPECT_TRUE(logic()->useSnapshot());
    EXPECT_EQ(stage.form->count("rollbackProps"), 1);
}

// The entry holds blocked as false although the cell has a locker. The undo must work blocking out
// again instead of trusting the saved value, and report the change through blockersChanged.
TEST_F(MovesTest, UndoRecheckingBlockingMarksTheFallingMapDirty) {
    GameItemData* cell = stage.cell(3, 3);
    cell->insert(Tile::Locker);
    cell->blocked = false;  // saved before its blocking was worked out
    logic()->takeSnapshot();
    // Lowered by hand so that a true found afterwards can only come from the undo.
    logic()->blockersChanged = false;
    EXPECT_TRUE(logic()->useSnapshot());
    EXPECT_TRUE(cell->blocked);
    EXPECT_TRUE(logic()->blockersChanged);
}

// addMoves has to raise the stored entries as well as the live count. Here 10 is saved, 3 are
// granted (13), one is spent (12), and the undo returns to 13, not to the 10 that was saved.
TEST_F(MovesTest, GrantedMovesSurviveAnUndo) {
    logic()->movesLeft = 10;
    logic()->takeSnapshot();
    logic()->addMoves(3);
    EXPECT_EQ(logic()->movesLeft, 13);
    EXPECT_EQ(stage.form->callsOf("setMoveOrTimeCountCallback").back().ints[0], 13);
    logic()->useMoves();
    EXPECT_EQ(logic()->movesLeft, 12);
    logic()->useSnapshot();
    EXPECT_EQ(logic()->movesLeft, 13);
}

TEST_F(MovesTest, SpendingAMoveCountsItEverywhere) {
    // Starting at 6 makes this spend land on 5, the count at which the form is also asked for the
    // remaining-moves effect.
    logic()->movesLeft = 6;
    logic()->blockRules.push_back(BlockRule());
    logic()->venomDestroyedInStep = true;
    logic()->useMoves();
    EXPECT_EQ(logic()->movesUsed, 1);
    EXPECT_EQ(logic()->movesLeft, 5);
    EXPECT_EQ(logic()->ingredientStep, 1);
    EXPECT_EQ(logic()->blockRules[0].steps, 1);
    EXPECT_TRUE(logic()->moveRulesPending);
    EXPECT_FALSE(logic()->venomDestroyedInStep);
    // Compares the whole call list, so an extra call or a different order fails as well.
    EXPECT_EQ(stage.form->names(),
              (std::vector<std::string>{"setMoveOrTimeCountCallback", "playRemainFiveMoveEffect"}));
}

TEST_F(MovesTest, AutoPlayNamesEveryTwoHundredthMove) {
    GamePlayConfig::attack.enabled = true;
    // The first spend reaches 199 and shows nothing; the second reaches 200 and shows one box.
    logic()->movesUsed = 198;
    logic()->useMoves();
    EXPECT_TRUE(eng::MessageBox::shown().empty());
    logic()->useMoves();
    ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "200 step !");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, "200 step !");
}

// The undo entry must be taken before the move is spent: it holds 9 while the live count is
// already 8. Taken afterwards, an undo would lose the player a move.
TEST_F(MovesTest, ASwapIsRecordedUndoableAndSpendsAMove) {
    logic()->movesLeft = 9;
    logic()->swapedItemAndMatch({IntCoord{2, 2, 0}, IntCoord{2, 3, 0}});
    EXPECT_EQ(logic()->lastActionCells, (std::vector<IntCoord>{IntCoord{2, 2, 0}, IntCoord{2, 3, 0}}));
    ASSERT_EQ(logic()->snapshots.size(), 1u);
    EXPECT_EQ(logic()->snapshots[0].movesLeft, 9);
    EXPECT_EQ(logic()->snapshots[0].propType, 0);
    EXPECT_EQ(logic()->movesLeft, 8);
}

// resetStepRecords sets the same two step flags as useMoves, but leaves the move count at 4.
TEST_F(MovesTest, StepRecordsStartWithoutSpendingAMove) {
    logic()->movesLeft = 4;
    logic()->venomDestroyedInStep = true;
    logic()->resetStepRecords();
    EXPECT_TRUE(logic()->moveRulesPending);
    EXPECT_FALSE(logic()->venomDestroyedInStep);
    EXPECT_EQ(logic()->movesLeft, 4);
}

TEST_F(MovesTest, ScoreActionsAddPointsAndTellTheView) {
    GameItemData* cell = stage.cell(1, 2);
    cell->property.color = 4;
    // Zero points leave no trace: neither the score nor the Main action list changes.
    logic()->addScoreAction(cell, 0, 30.0f);
    EXPECT_EQ(logic()->score, 0);
    EXPECT_TRUE(logic()->actions.list(GameBoardActionArray::Main).empty());
    logic()->addScoreAction(cell, 60, 30.0f);
    EXPECT_EQ(logic()->score, 60);
    // Fatal on purpose, because front() on an empty list is undefined.
    ASSERT_EQ(logic()->actions.list(GameBoardActionArray::Main).size(), 1u);
    const GameBoardActionDataSet* record = logic()->actions.list(GameBoardActionArray::Main).front();
    EXPECT_EQ(record->type, GameItemActionType::Score);
    EXPECT_EQ(record->frames, 30);
    EXPECT_EQ(record->from, IntCoord({1, 2, 0}));
    EXPECT_EQ(record->kind, Tile::Animal);
    EXPECT_EQ(record->color, 4);
    EXPECT_EQ(record->value, 60);
}

TEST_F(MovesTest, SetupRecountsGoalElementsAndRestartsProduction) {
    logic()->productCounter = 5;
    int threes = 0;
    for (GameItemData* cell : logic()->book.view.items) threes += cell->property.color == 3;
    // A deliberately wrong count, so the match below proves that setup counted the board again.
    // Colour 3 is written as its bit, 1 shifted left by 3, which is 8.
    logic()->elementCounts[{1, 8}] = 99;
    logic()->setup();
    EXPECT_EQ(logic()->productCounter, 0);
    EXPECT_EQ(logic()->countsOnBoard({1, 8}), threes);
}

// A newly built board already asks for a falling check. One update with nothing to move clears the
// request and raises both stable and stableBegan.
TEST_F(MovesTest, TheBoardSettlesOnceAndAgainAfterEachChange) {
    ASSERT_TRUE(logic()->needCheckFalling);
    logic()->fallingMatchUpdate(1.0f / 60);
    EXPECT_TRUE(logic()->stable);
    EXPECT_FALSE(logic()->needCheckFalling);
    EXPECT_TRUE(logic()->stableBegan);
    logic()->stableBegan = false;  // only a new change may start the handling again
    logic()->stable = true;
    logic()->setNeedCheckFalling(false);
    logic()->fallingMatchUpdate(1.0f / 60);
    EXPECT_TRUE(logic()->stableBegan);
}

TEST_F(MovesTest, PlayStartsSettlesAndWaitsForTheFirstMove) {
    stage.form->runCallbacksAtOnce = true;
    logic()->onGameInit();
    EXPECT_EQ(logic()->playStatus, GamePlayStatusPlaying);
    StateMachine* machine = logic()->stateMachine;
    ASSERT_EQ(machine->currentState, static_cast<GameState*>(machine->fallingMatchState));
    // Stops as soon as the logic waits. The limit of five updates turns a board that does not
    // settle into a failed check instead of an endless loop.
    for (int i = 0; i < 5 && !logic()->waiting; ++i) logic()->updateGame(1.0f / 60);
    EXPECT_EQ(machine->currentState, static_cast<GameState*>(machine->waitingState));
    EXPECT_TRUE(logic()->waiting);
    // A change of the board from the waiting state goes straight back to resolving.
    logic()->setNeedCheckFalling(true);
    // No update runs in between, so the state change must happen inside setNeedCheckFalling
    // itself.
    EXPECT_EQ(machine->currentState, static_cast<GameState*>(machine->fallingMatchState));
    EXPECT_FALSE(logic()->waiting);
}

// Creating a logic makes it the current one. Deleting one clears the current pointer even if
// another logic held it, so getCurrentLogic can be null while second is still alive.
TEST(GameBoardLogicLife, TheNewestLogicIsCurrentUntilAnyLogicIsDeleted) {
    LogicStage stage;
    ASSERT_TRUE(stage.build(leveljson::level(8)));
    EXPECT_EQ(GameBoardLogic::getCurrentLogic(), stage.logic);
    Level other(leveljson::level(9));
    GameBoardLogic* second = GameBoardLogic::create(&other, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GameBoardLogic::getCurrentLogic(), second);
    delete stage.logic;  // not the current one
    // Keeps the stage from holding a pointer to the deleted logic.
    stage.logic = nullptr;
    EXPECT_EQ(GameBoardLogic::getCurrentLogic(), nullptr);
    delete second;
}

// create answers null both for a null level and for one whose JSON holds nothing but totalLevel,
// and neither attempt leaves a current logic behind.
TEST(GameBoardLogicLife, RefusedOrMissingLevelsBuildNoLogic) {
    LogicStage stage;
    EXPECT_EQ(GameBoardLogic::create(nullptr, 0), nullptr);
    Level refused("{\"totalLevel\":4}");
    EXPECT_EQ(GameBoardLogic::create(&refused, 0), nullptr);
    EXPECT_EQ(GameBoardLogic::getCurrentLogic(), nullptr);
}

TEST(GameBoardLogicLife, CreationCopiesTheLevelRecord) {
    LogicStage stage;
    ASSERT_TRUE(stage.build(leveljson::level(
        31, "\"moveLimit\":17,\"roosts\":2,\"chargeBombEnergy\":6,\"gunRotationFlag\":2,\"randomSeed\":5")));
    GameBoardLogic* logic = stage.logic;
    EXPECT_EQ(logic->levelNumber, 31);
    EXPECT_EQ(logic->movesLeft, 17);
    EXPECT_EQ(logic->moveLimit, 17);
    EXPECT_EQ(logic->roosts, 2);
    EXPECT_EQ(logic->chargeBombEnergy, 6);
    EXPECT_EQ(logic->gunRotationFlag, 2);
    // Star scores and the goal of 20 are not among the settings passed above; they come from what
    // leveljson::level fills in.
    EXPECT_EQ(logic->starScores, (std::vector<int>{1000, 2000, 3000}));
    ASSERT_EQ(logic->targets.size(), 1u);
    EXPECT_EQ(logic->targets.targets[0].total, 20);
    EXPECT_EQ(logic->playStatus, GamePlayStatusNone);
    ASSERT_NE(logic->mode, nullptr);
    ASSERT_NE(logic->stateMachine, nullptr);
    // The machine exists after creation but has no state yet, in line with playStatus still being
    // None.
    EXPECT_EQ(logic->stateMachine->currentState, nullptr);
    EXPECT_EQ(logic->view, stage.view);
}

TEST(GameBoardLogicLife, TestSettingsShortenTheLevel) {
    LogicStage stage;
    // Set before the build, because the results show up in the values the new logic starts with.
    // Only movesLeft drops to 1; moveLimit keeps the level's 20.
    GamePlayConfig::level[1] = true;
    GamePlayConfig::level[2] = true;
    ASSERT_TRUE(stage.build(leveljson::level(8)));
    EXPECT_EQ(stage.logic->movesLeft, 1);
    EXPECT_EQ(stage.logic->moveLimit, 20);
    EXPECT_EQ(stage.logic->targets.targets[0].total, 1);
}
