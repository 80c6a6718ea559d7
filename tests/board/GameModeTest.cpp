/*
 * Runs a level's game mode over small literal boards and checks its effect on moves, score, goals,
 * play status and ingredients. The fixture loads a board and keeps pointers to its logic and mode,
 * while the recording form turns interface effects into call names and integers that tests can
 * compare. A derived fixture also parses a level record and runs the mode's special setup for
 * ingredients. The last tests cover the opening, where play begins in a callback handed to the
 * form, or at once when there is no form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemActionType.h"
#include "board/GameMode.h"
#include "board/GamePlayConfig.h"
#include "board/GameTarget.h"
#include "board/OrderMode.h"
#include "board/RandomObject.h"
#include "engine/base/Log.h"
#include "player/RDTeachData.h"
#include "player/UserManager.h"
#include "tests/board/LevelJson.h"
#include "tests/board/LogicStage.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"

namespace {

// Each row is the one above shifted by one, so no two neighbours are equal. It has no producers,
// which the ingredient tests rely on.
const char* BOARD =
    "1 2 3 4\n"
    "2 3 4 1\n"
    "3 4 1 2\n";

// A goal is met once count reaches total: 10 of 10 is met, 9 of 10 is open.
GameTarget goal(TileConst kind, int total, int count) {
    GameTarget target;
    target.kind = kind;
    target.total = total;
    target.count = count;
    return target;
}

}  // namespace

// A logic over a literal board with the recording form, its game mode and turn machine.
class GameModeTest : public ::testing::Test {
protected:
    // The options are set in the constructor because SetUp already loads a board with them.
    GameModeTest() {
        stage.options.mode = "Order";
        stage.options.turnMachine = true;
    }

    void SetUp() override { useBoard(BOARD); }

    // Teach records are held by the class, not by the stage, so they would otherwise reach the
    // next test.
    void TearDown() override { zub::RDTeachData::clearTeachData(); }

    // Use this instead of stage.load when changing boards in a test, or logic and mode would still
    // point to what the earlier load gave.
    void useBoard(const std::string& notation) {
        stage.load(notation);
        logic = stage.logic;
        mode = logic->mode;
    }

    LogicStage stage;
    // Both pointers are borrowed and go stale when a test deletes the object behind them.
    GameBoardLogic* logic = nullptr;
    GameMode* mode = nullptr;
};

TEST_F(GameModeTest, EveryModeNameGivesAnOrderMode) {
    for (const char* name : {"Order", "Dropdown", "seaOrder", "Classic", ""}) {
        // The caller owns the created mode. It is separate from logic->mode, so it is deleted here
        // without touching the fixture's own.
        GameMode* made = GameMode::create(logic, name);
        EXPECT_NE(dynamic_cast<OrderMode*>(made), nullptr) << name;
        EXPECT_EQ(made->name, name);
        EXPECT_EQ(made->logic, logic);
        EXPECT_FALSE(made->endReached);
        delete made;
    }
}

TEST_F(GameModeTest, BaseModeIsNeutral) {
    GameMode neutral(logic);
    // A count other than zero makes any change by useMove or addSteps visible.
    logic->movesLeft = 3;
    neutral.useMove();
    neutral.addSteps(4);
    EXPECT_EQ(logic->movesLeft, 3);
    EXPECT_FALSE(neutral.reachEndCondition());
    EXPECT_FALSE(neutral.afterStable(IntCoord{0, 0}));
    EXPECT_TRUE(neutral.canChangeMoveToStripe());
    EXPECT_TRUE(stage.form->calls.empty());
}

TEST_F(GameModeTest, BaseModeFailureEndsTheLevelWithoutCallingItselfForever) {
    // The fixture's mode pointer is dead from here on, so the rest of the test goes through
    // logic->mode.
    delete logic->mode;
    logic->mode = new GameMode(logic);
    logic->playStatus = GamePlayStatusPlaying;
    logic->mode->afterFail();
    EXPECT_EQ(logic->playStatus, GamePlayStatusFailed);
    // Set back to playing so that the second way in, through the status change, also has to reach
    // the failed state by itself. Either call would never return if the two kept calling each
    // other.
    logic->playStatus = GamePlayStatusPlaying;
    logic->setGamePlayStatus(GamePlayStatusFailed);
    EXPECT_EQ(logic->playStatus, GamePlayStatusFailed);
}

TEST_F(GameModeTest, SpendingAMoveShowsTheCountAndWarnsAtFiveLeft) {
    struct Case {
        int before;
        int after;
        bool warned;
    };
    // The warning belongs to the step that arrives at five: 6 to 5 warns, 5 to 4 does not.
    for (const Case& c : {Case{6, 5, true}, Case{5, 4, false}, Case{7, 6, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.before);
        // Recorded calls pile up, so each case starts from an empty record.
        stage.form->clear();
        logic->movesLeft = c.before;
        mode->useMove();
        EXPECT_EQ(logic->movesLeft, c.after);
        ASSERT_EQ(stage.form->count("setMoveOrTimeCountCallback"), 1);
        EXPECT_EQ(stage.form->callsOf("setMoveOrTimeCountCallback")[0].ints, std::vector<int>{c.after});
        EXPECT_EQ(stage.form->count("playRemainFiveMoveEffect"), c.warned ? 1 : 0);
    }
}

TEST_F(GameModeTest, GrantingMovesNeverWarns) {
    // Granting one move also arrives at five, the count that warns when a move is spent.
    logic->movesLeft = 4;
    mode->addSteps(1);
    EXPECT_EQ(logic->movesLeft, 5);
    EXPECT_EQ(stage.form->callsOf("setMoveOrTimeCountCallback")[0].ints, std::vector<int>{5});
    EXPECT_EQ(stage.form->count("playRemainFiveMoveEffect"), 0);
}

TEST_F(GameModeTest, AutoPlayRefillsTheLastMove) {
    GamePlayConfig::attack.enabled = true;
    GamePlayConfig::attack.refillMoves = 12;
    // Spending the last move would leave 0, so the count jumps to 12. With 3 moves the refill
    // stays out and the count drops to 2.
    logic->movesLeft = 1;
    mode->useMove();
    EXPECT_EQ(logic->movesLeft, 12);
    logic->movesLeft = 3;
    mode->useMove();
    EXPECT_EQ(logic->movesLeft, 2);
}

TEST_F(GameModeTest, MovesWorkWithoutAForm) {
    // Only the logic loses its form; stage.form still exists, so its empty record at the end shows
    // that nothing reached it. The count goes from 6 to 5 and then to 7.
    logic->form = nullptr;
    logic->movesLeft = 6;
    mode->useMove();
    mode->addSteps(2);
    mode->afterFail();
    EXPECT_EQ(logic->movesLeft, 7);
    EXPECT_TRUE(stage.form->calls.empty());
}

TEST_F(GameModeTest, LossOffersMoreMovesOnlyWhenTheMovesAreSpent) {
    logic->movesLeft = 0;
    mode->afterFail();
    // Comparing the whole list of names also proves that no second popup opens.
    EXPECT_EQ(stage.form->names(), std::vector<std::string>{"popupFormRevive"});
    stage.form->clear();
    logic->movesLeft = 2;
    mode->afterFail();
    EXPECT_EQ(stage.form->names(), std::vector<std::string>{"popupFormFail"});
}

TEST_F(GameModeTest, EndConditionDecisionTable) {
    const int LEVEL = 12;
    struct Case {
        const char* name;
        bool goalsMet;
        int scoreGoal;  // 0: none
        int score;
        int topLevel;
        bool tutorial;
        int moves;
        bool ended;
    };
    // Every row without moves ends the level. With moves left, open goals or a missed score keep
    // it going, and met goals without a score goal end it. Once the score is reached too, it ends
    // only on the top level outside a tutorial; a replayed or tutorial level plays on until the
    // moves are spent.
    const std::vector<Case> table = {
        {"open goals, moves left", false, 0, 0, LEVEL, false, 3, false},
        {"open goals, no moves", false, 0, 0, LEVEL, false, 0, true},
        {"goals met, no score goal", true, 0, 0, LEVEL, false, 3, true},
        {"score goal not reached", true, 500, 499, LEVEL, false, 3, false},
        {"score goal not reached, no moves", true, 500, 499, LEVEL, false, 0, true},
        {"score reached on a replayed level", true, 500, 500, LEVEL + 1, false, 3, false},
        {"score reached on a replayed level, no moves", true, 500, 900, LEVEL + 1, false, 0, true},
        {"score reached on the top level", true, 500, 500, LEVEL, false, 3, true},
        {"score reached on a tutorial level", true, 500, 800, LEVEL, true, 3, false},
        {"score reached on a tutorial level, no moves", true, 500, 800, LEVEL, true, 0, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        logic->levelNumber = LEVEL;
        logic->targets.targets = {goal(1, 10, c.goalsMet ? 10 : 9)};
        // The score goal's own count is already full, so the rows with 499 of 500 pass only if the
        // decision reads logic->score.
        if (c.scoreGoal != 0) logic->targets.targets.push_back(goal(10000, c.scoreGoal, c.scoreGoal));
        logic->score = c.score;
        logic->movesLeft = c.moves;
        UserManager::getInstance()->getUserRef()->setTopLevelId(c.topLevel);
        // Removes the record of an earlier row before this row decides whether it is a tutorial.
        zub::RDTeachData::clearTeachData();
        if (c.tutorial) {
            // A teach record whose id equals the level number is what makes the level a tutorial.
            zub::RDTeachData record;
            record.id = LEVEL;
            zub::RDTeachData::addTeachData(record);
        }
        EXPECT_EQ(mode->reachEndCondition(), c.ended);
    }
}

TEST_F(GameModeTest, CollectsAnIngredientOnlyOnAVisibleRabbitHat) {
    struct Case {
        const char* board;
        IntCoord at;
        bool collected;
    };
    // Each refused row breaks one condition: no ingredient, no hat, a row outside the board, or a
    // third coordinate of 1.
    const std::vector<Case> table = {
        {"ing[hat] 1\n2 3\n", IntCoord{0, 0}, true},     {"3[hat] 1\n2 3\n", IntCoord{0, 0}, false},
        {"ing 1\n2 3\n", IntCoord{0, 0}, false},         {"ing[hat] 1\n2 3\n", IntCoord{5, 0}, false},
        {"ing[hat] 1\n2 3\n", IntCoord{0, 0, 1}, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::string(c.board) + " at " + std::string(c.at));
        useBoard(c.board);
        // Starts above zero so that the reset on collecting can be seen, and so can its absence in
        // the refused rows.
        logic->ingredientStep = 4;
        const int score = logic->score;
        EXPECT_EQ(mode->afterStable(c.at), c.collected);
        EXPECT_EQ(logic->ingredientsCollected, c.collected ? 1 : 0);
        EXPECT_EQ(logic->ingredientDue, c.collected);
        EXPECT_EQ(logic->ingredientStep, c.collected ? 0 : 4);
        EXPECT_EQ(logic->score, score + (c.collected ? 1000 : 0));
        const auto& destroyed = logic->actions.list(GameBoardActionArray::Destroy);
        // Must be fatal, since front() is called on this list below.
        ASSERT_EQ(destroyed.size(), c.collected ? 1u : 0u);
        // Refused rows have no actions to inspect.
        if (!c.collected) continue;
        EXPECT_EQ(destroyed.front()->type, GameItemActionType::CollectIngredient);
        EXPECT_EQ(destroyed.front()->from, c.at);
        EXPECT_EQ(destroyed.front()->frames, GameBoardActionDataSet::NO_TIMEOUT);
        EXPECT_EQ(stage.cell(0, 0)->status, 8) << "the ingredient is hit";
        // Collecting queues two actions in different lists: the ingredient's removal under Destroy
        // and its 1000 points under Main.
        const auto& main = logic->actions.list(GameBoardActionArray::Main);
        ASSERT_EQ(main.size(), 1u);
        EXPECT_EQ(main.front()->type, GameItemActionType::Score);
        EXPECT_EQ(main.front()->value, 1000);
    }
}

TEST_F(GameModeTest, SwapCollectsAnIngredientToo) {
    useBoard("ing[hat] 1\n2 3\n");
    mode->afterSwap(IntCoord{0, 0});
    EXPECT_EQ(logic->ingredientsCollected, 1);
}

// Adds a parsed level record to the fixture and counts the ingredients that special setup puts on
// the board.
class IngredientPlacementTest : public GameModeTest {
protected:
    // Only the counts and the goals of the level record are read here.
    void start(int onScreen, int total, const std::string& board) {
        // The order matters: loading the board sets the logic, the seed goes into that logic's
        // generator, and only then does initModeSpecial draw cells from it.
        useBoard(board);
        logic->random->randSeed(3);
        level = std::make_unique<Level>(
            leveljson::level(5, "\"gameModeName\":\"Dropdown\",\"ingredients\":" + std::to_string(total) +
                                    ",\"numIngredientsOnScreen\":" + std::to_string(onScreen)));
        mode->initModeSpecial(level.get());
    }

    int ingredients() const {
        int n = 0;
        for (GameItemData* cell : logic->book.items) {
            // Kind 8 is the ingredient; empty slots in the book are skipped.
            if (cell && cell->kind == 8) ++n;
        }
        return n;
    }

    std::unique_ptr<Level> level;
};

TEST_F(IngredientPlacementTest, PlacesUpToTheTargetOnPlainProducerAnimals) {
    start(2, 4, "3[ping] 4[ping] 5[pmix] 1\n2 3 4 5\n");
    EXPECT_EQ(ingredients(), 2);
    EXPECT_EQ(logic->ingredientsTotal, 4);
    EXPECT_EQ(logic->ingredientsOnScreenMax, 2);
    EXPECT_FALSE(logic->ingredientDue);
    for (GameItemData* cell : logic->book.items) {
        if (cell->kind != 8) continue;
        EXPECT_TRUE(cell->producer);
        // The animal that stood here had a colour, which must be cleared when it turns into an
        // ingredient.
        EXPECT_EQ(cell->property.color, 0);
        ASSERT_EQ(cell->property.values.size(), 1u);
        EXPECT_TRUE(cell->property.values[0] == 0 || cell->property.values[0] == 1);
    }
    const GameTargetBook& goals = *level->getTargets();
    // The level's goals must arrive in the logic in the same order, and each goal's type must have
    // an entry in elementCounts.
    ASSERT_EQ(logic->targets.size(), goals.size());
    for (size_t i = 0; i < goals.size(); ++i) {
        EXPECT_EQ(logic->targets.targets[i].key, goals.targets[i].key);
        EXPECT_EQ(logic->elementCounts.count(goals.targets[i].getType()), 1u) << "registered for counting";
    }
}

TEST_F(IngredientPlacementTest, SameSeedPlacesTheSameWay) {
    auto kinds = [this]() {
        std::vector<TileConst> found;
        for (GameItemData* cell : logic->book.items) found.push_back(cell->kind);
        return found;
    };
    start(1, 4, "3[ping] 4[ping] 5[pmix] 1\n2 3 4 5\n");
    std::vector<TileConst> first = kinds();
    // start loads the board again and repeats the seed, so the second run begins from the same
    // state as the first.
    start(1, 4, "3[ping] 4[ping] 5[pmix] 1\n2 3 4 5\n");
    EXPECT_EQ(kinds(), first) << "the cells come from the level's generator";
}

TEST_F(IngredientPlacementTest, StopsAfterItsAttemptsWhenTooFewCellsQualify) {
    // Five are wanted but one cell qualifies: 4L is a line piece, [pani] is another producer, and
    // the remaining cells have none. The search has to give up, and the single ingredient placed
    // is enough to leave none due.
    start(5, 9, "3[ping] 4L[ping] 1[pani] 1\n2 3 4 5\n");
    EXPECT_EQ(ingredients(), 1) << "only the plain animal on an ingredient producer";
    EXPECT_EQ(stage.cell(0, 1)->kind, 1);
    EXPECT_FALSE(logic->ingredientDue);
}

TEST_F(IngredientPlacementTest, NoneOnScreenMarksOneDue) {
    // Three are to be collected but none may start on screen, so the first one is owed at once.
    start(0, 3, "3[ping] 4[ping]\n2 3\n");
    EXPECT_EQ(ingredients(), 0);
    EXPECT_TRUE(logic->ingredientDue);
}

TEST_F(IngredientPlacementTest, WithoutProducersNoneIsPlaced) {
    // Two are wanted, but nothing can take them, which ends in the same state as asking for none
    // on screen.
    start(2, 3, BOARD);
    EXPECT_EQ(ingredients(), 0);
    EXPECT_TRUE(logic->ingredientDue);
}

TEST_F(IngredientPlacementTest, LevelWithoutIngredientsMarksNothing) {
    // With a total of 0 nothing is owed, even though the board has suitable producers.
    start(0, 0, "3[ping] 4[ping]\n2 3\n");
    EXPECT_EQ(ingredients(), 0);
    EXPECT_FALSE(logic->ingredientDue);
}

TEST_F(GameModeTest, OpeningStartsPlayWhenTheGoalPanelHasShown) {
    logic->playStatus = GamePlayStatusNone;
    logic->onGameInit();
    EXPECT_EQ(stage.form->count("playLevelTargetPanelAnim"), 1);
    EXPECT_EQ(logic->playStatus, GamePlayStatusNone);
    EXPECT_EQ(logic->stateMachine->currentState, nullptr);
    // The callback must exist before it is called; calling an empty std::function throws.
    ASSERT_TRUE(stage.form->panelDone);

    // Copied out so that clearing the form's record cannot affect the call.
    std::function<void(eng::Node*)> shown = stage.form->panelDone;
    stage.form->clear();
    // Plays the part of the finished panel animation, which is what sets the status to playing and
    // starts the turn machine.
    shown(nullptr);
    EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying);
    EXPECT_NE(logic->stateMachine->currentState, nullptr);
    EXPECT_TRUE(eng::Log::contains("form \"goal\" has no layout"));
    const auto touch = stage.form->callsOf("setAllTouchEnable");
    // Touch is switched off while the goal form should open and on again when it cannot, or the
    // player would be locked out.
    ASSERT_EQ(touch.size(), 2u);
    EXPECT_EQ(touch[0].ints, std::vector<int>{0});
    EXPECT_EQ(touch[1].ints, std::vector<int>{1}) << "no goal form opened to give touch back";
}

TEST_F(GameModeTest, LateGoalPanelOfADeletedLevelDoesNothing) {
    logic->onGameInit();
    std::function<void(eng::Node*)> late = stage.form->panelDone;
    delete stage.logic;
    // Cleared so that nothing reaches the deleted logic through the stage. The fixture's own logic
    // and mode pointers are stale too and are not used again.
    stage.logic = nullptr;
    stage.form->clear();
    // The callback outlives its level, so it has to notice that the logic is gone before using it.
    late(nullptr);
    EXPECT_TRUE(stage.form->calls.empty());
}

TEST_F(GameModeTest, OpeningWithoutAFormStartsAtOnce) {
    logic->form = nullptr;
    // Without a form no callback will come, so the status and the turn machine must be set before
    // this call returns.
    logic->onGameInit();
    EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying);
    EXPECT_NE(logic->stateMachine->currentState, nullptr);
}
