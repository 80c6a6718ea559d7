/*
 * Tests what GameBoardLogic does while it waits for the player: running queued calls, giving timed
 * booster suggestions, showing move hints and playing by itself, plus placing boosters on the
 * board. Waiting begins with startWaitingOperation() and ends with stopWaitingOperation(), and
 * timed parts advance only when LogicStage::frames() runs frames. Suggestions go from the logic to
 * the view's interaction controller, here a scripted one that records each question with its
 * frame. Booster placement and automatic moves are read from the logic's action lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GamePlayConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Director.h"
#include "engine/ui/MessageBox.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "tests/board/LevelJson.h"
#include "tests/board/LogicStage.h"
#include "tests/support/TeachFixture.h"
#include "turn/FallingMatchState.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

// Answers suggestions from a script and records what was asked.
class ScriptedController : public InteractionController {
public:
    using InteractionController::InteractionController;

    // One question as it arrived, with the frame number so that the timing between questions can
    // be checked.
    struct Ask {
        std::vector<InteractionSuggestType> types;
        std::vector<GamePropsType> props;
        uint64_t frame;
    };

    GamePropsType showSuggest(const std::vector<InteractionSuggestType>& types,
                              const std::vector<GamePropsType>& props) override {
        // The question is recorded before it is answered, so its index also selects the scripted
        // answer.
        asks.push_back(Ask{types, props, eng::Director::getInstance()->getTotalFrames()});
        size_t i = asks.size() - 1;
        // Past the end of the script the answer is 0, meaning nothing was shown, so with an empty
        // script the advice runs through all its steps.
        return i < answers.size() ? answers[i] : 0;
    }
    void hideSuggest() override { ++hides; }

    // Answers by order of asking; a test must fill this before the wait starts.
    std::vector<GamePropsType> answers;
    std::vector<Ask> asks;
    int hides = 0;
};

class AdviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.load(R"(
            1 2 3 4
            2 3 4 1
            3 4 lock 2
        )");
        // The controller is built on stage.view, so the board has to be loaded first.
        controller = std::make_shared<ScriptedController>(stage.view);
        stage.view->setInteractionController(controller);
        // As the board's opening leaves it: touch on.
        stage.view->setTouchEnabled(true);
    }
    GameBoardLogic* logic() { return stage.logic; }
    LogicStage stage;
    std::shared_ptr<ScriptedController> controller;
};

// 240 frames are 4 seconds at 60 frames a second, enough for the last step, which comes after
// about 30 + 90 + 90 = 210 frames.
constexpr int FOUR_SECONDS = 240;

}  // namespace

// The list has to be taken out before it is run: a call queued by a running call must wait for the
// next round and must neither run now nor be lost.
TEST_F(AdviceTest, WaitingRunsTheQueuedCallsOnceInOrder) {
    std::vector<int> order;
    logic()->propInUse = true;
    logic()->waitingTimers.push_back([&] { order.push_back(1); });
    logic()->waitingTimers.push_back([&] {
        order.push_back(2);
        logic()->waitingTimers.push_back([&] { order.push_back(3); });  // for the next wait
    });
    logic()->startWaitingOperation();
    EXPECT_TRUE(logic()->waiting);
    // Starting to wait also ends any use of a prop.
    EXPECT_FALSE(logic()->propInUse);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    logic()->stopWaitingOperation();
    logic()->startWaitingOperation();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Calls that have run are not kept, so 1 and 2 do not run again in the second wait.
    EXPECT_TRUE(logic()->waitingTimers.empty());
}

TEST_F(AdviceTest, AdviceAsksInThreeTimedSteps) {
    logic()->startWaitingOperation();
    uint64_t start = eng::Director::getInstance()->getTotalFrames();
    LogicStage::frames(FOUR_SECONDS);
    // Nothing is accepted, so all three steps ask: one question in the first and two in each of
    // the others.
    ASSERT_EQ(controller->asks.size(), 5u);
    using Types = std::vector<InteractionSuggestType>;
    using Props = std::vector<GamePropsType>;
    EXPECT_EQ(controller->asks[0].types, Types{4});
    EXPECT_EQ(controller->asks[0].props, (Props{10004, 10005, 10006, 10007}));
    EXPECT_EQ(controller->asks[1].types, Types{3});
    EXPECT_EQ(controller->asks[1].props, Props{10004});
    EXPECT_EQ(controller->asks[2].types, Types{2});
    EXPECT_EQ(controller->asks[2].props, Props{0});
    EXPECT_EQ(controller->asks[3].types, Types{1});
    EXPECT_EQ(controller->asks[4].types, Types{0});
    EXPECT_EQ(controller->asks[4].props, (Props{10004, 10009, 10002, 0}));
    // 0.5 s, then 1.5 s between the steps, at 60 frames a second.
    EXPECT_NEAR(static_cast<double>(controller->asks[0].frame - start), 30, 2);
    EXPECT_NEAR(static_cast<double>(controller->asks[1].frame - controller->asks[0].frame), 90, 2);
    // The second step asks twice in the same frame, moving on to the next question as soon as the
    // first gets 0.
    EXPECT_EQ(controller->asks[2].frame, controller->asks[1].frame);
    EXPECT_NEAR(static_cast<double>(controller->asks[3].frame - controller->asks[1].frame), 90, 2);
}

TEST_F(AdviceTest, AShownSuggestionEndsTheAdviceOfThisWait) {
    // A non-zero answer means that a suggestion is on screen, so the later steps must not ask
    // again.
    controller->answers = {10006};
    logic()->startWaitingOperation();
    LogicStage::frames(FOUR_SECONDS);
    EXPECT_EQ(controller->asks.size(), 1u);
    // The form is told which prop was shown, and only once.
    ASSERT_EQ(stage.form->count("onShowSuggest"), 1);
    EXPECT_EQ(stage.form->callsOf("onShowSuggest")[0].ints[0], 10006);
}

TEST_F(AdviceTest, StoppingTheWaitStopsTheAdviceAndHidesTheHint) {
    logic()->startWaitingOperation();
    // 40 frames lie after the first question at about 30 and well before the second at about 120,
    // so exactly one has been asked when the wait stops.
    LogicStage::frames(40);
    logic()->stopWaitingOperation();
    EXPECT_FALSE(logic()->waiting);
    // Stopping hides the suggestion even though the script showed none.
    EXPECT_EQ(controller->hides, 1);
    LogicStage::frames(FOUR_SECONDS);
    EXPECT_EQ(controller->asks.size(), 1u);
}

TEST_F(AdviceTest, NoAdviceDuringATutorial) {
    ASSERT_TRUE(m3test::startOneStepTutorial());
    logic()->startWaitingOperation();
    LogicStage::frames(FOUR_SECONDS);
    EXPECT_TRUE(controller->asks.empty());
    // During a tutorial showSuggest() returns true without asking the controller, so a true result
    // does not prove that something was shown.
    EXPECT_TRUE(logic()->showSuggest({0}, {0}));
    EXPECT_TRUE(controller->asks.empty());
}

TEST_F(AdviceTest, SuggestionsNeedAnOpenBoardAndAWait) {
    // The script would accept every question, so each false below comes from the logic's own
    // conditions and not from the controller.
    controller->answers = {10004, 10004, 10004, 10004};
    // The three conditions are broken one at a time: the board must be waiting, must not be
    // touched and must have touch enabled.
    logic()->waiting = false;
    EXPECT_FALSE(logic()->showSuggest({0}, {10004}));
    logic()->waiting = true;
    stage.view->setTouching(true);
    EXPECT_FALSE(logic()->showSuggest({0}, {10004}));
    stage.view->setTouching(false);
    stage.view->setTouchEnabled(false);
    EXPECT_FALSE(logic()->showSuggest({0}, {10004}));
    EXPECT_TRUE(controller->asks.empty());
    stage.view->setTouchEnabled(true);
    // With all three conditions restored the same call reaches the controller and succeeds.
    EXPECT_TRUE(logic()->showSuggest({0}, {10004}));
}

TEST(GameBoardLogicAdvice, BestBoosterFollowsTheStock) {
    struct Case {
        int item28, item29, item5, item6;
        GamePropsType best;
    };
    // Items 28 and 5 speak for 10004, items 29 and 6 for 10005. 10005 is chosen only when its item
    // is in stock and the matching one for 10004 is not: item 6 alone gives 10005, but 2 of item 5
    // against 3 of item 6 still gives 10004. An empty stock also gives 10004.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0, 10004},
                                           {0, 0, 0, 3, 10005},
                                           {0, 0, 2, 3, 10004},
                                           {0, 1, 0, 0, 10005},
                                           {1, 1, 0, 0, 10004},
                                           {0, 0, 4, 0, 10004}}) {
        // A new user for each case keeps the stock of one case out of the next.
        UserManager::resetInstance();
        UserManager* user = UserManager::getInstance();
        user->setUserPropNumber(28, c.item28);
        user->setUserPropNumber(29, c.item29);
        user->setUserPropNumber(5, c.item5);
        user->setUserPropNumber(6, c.item6);
        EXPECT_EQ(GameBoardLogic::bestPropsTypeForSuggest(), c.best)
            << c.item28 << c.item29 << c.item5 << c.item6;
    }
    UserManager::resetInstance();
    EXPECT_FALSE(GameBoardLogic::hasTeacher());
}

TEST_F(AdviceTest, MoveHintMovesTheLastCellForwardAndTheOthersBack) {
    // The sound calls are recorded globally, so they are cleared before the hint is shown and
    // again at the end.
    eng::AudioEngine::reset();
    // The order of the cells matters: the last one is the piece to be moved, the others are the
    // ones it would join.
    logic()->adviseCells = {IntCoord{0, 0, 0}, IntCoord{0, 1, 0}, IntCoord{0, 2, 0}};
    logic()->adviseDirection = IntCoord{1, 0, 0};
    logic()->showEliminateAdvise();
    ItemView* first = stage.view->getItemView(IntCoord{0, 0, 0});
    ItemView* last = stage.view->getItemView(IntCoord{0, 2, 0});
    EXPECT_TRUE(first->adviseShown);
    // The direction is negated for all cells but the last: (1, 0, 0) becomes (-1, 0, 0).
    EXPECT_EQ(first->adviseDirection, IntCoord({-1, 0, 0}));
    EXPECT_FALSE(first->adviseLast);
    EXPECT_EQ(last->adviseDirection, IntCoord({1, 0, 0}));
    EXPECT_TRUE(last->adviseLast);
    auto calls = eng::AudioEngine::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().path, "sounds/battle_hint.mp3");

    logic()->hideEliminateAdvise();
    EXPECT_FALSE(first->adviseShown);
    EXPECT_FALSE(last->adviseShown);
    // Hiding needs the cell list to find the views, and empties it only as part of the same call.
    EXPECT_TRUE(logic()->adviseCells.empty());
    EXPECT_EQ(logic()->adviseDirection, IntCoord::NPOS);
    eng::AudioEngine::reset();
}

TEST_F(AdviceTest, PlacingBoostersPicksDistinctPlainSwappablePieces) {
    // A count of 0 places nothing and reports false.
    EXPECT_FALSE(logic()->usePropsChangeAnimal(57, 0));
    ASSERT_TRUE(logic()->usePropsChangeAnimal(57, 3));
    // The list form places one booster per kind, in the order given, after the three already
    // placed.
    ASSERT_TRUE(logic()->usePropsChangeAnimal({54, 55}));
    const auto& placed = logic()->actions.list(GameBoardActionArray::Booster);
    ASSERT_EQ(placed.size(), 5u);
    std::set<IntCoord> cells;
    std::vector<TileConst> kinds;
    for (const GameBoardActionDataSet* record : placed) {
        EXPECT_EQ(record->type, GameItemActionType::PrevPropsChange);
        EXPECT_EQ(record->frames, 1);
        cells.insert(record->from);
        kinds.push_back(record->kind);
        // Each chosen cell is marked bombed at once, which is how the later picks avoid it and all
        // five cells come out distinct.
        EXPECT_TRUE(stage.cell(record->from.row, record->from.column)->bombed);
        EXPECT_NE(record->from, IntCoord({2, 2, 0})) << "the locker is no piece";
    }
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_EQ(kinds, (std::vector<TileConst>{57, 57, 57, 54, 55}));
}

TEST_F(AdviceTest, PlacingMoreBoostersThanPiecesPlacesWhatThereIs) {
    // The call succeeds if at least one booster is placed: 50 are wanted, but the 4 by 3 board has
    // 12 cells and one is the locker, so 11 are placed.
    EXPECT_TRUE(logic()->usePropsChangeAnimal(57, 50));
    EXPECT_EQ(logic()->actions.list(GameBoardActionArray::Booster).size(), 11u);
    EXPECT_FALSE(logic()->usePropsChangeAnimal(57, 1)) << "every piece is taken";
}

TEST_F(AdviceTest, PreLevelBoostersNeedAPieceToLandOn) {
    struct Case {
        GamePropsType prop;
        bool usable;
    };
    for (const Case& c :
         std::vector<Case>{{10020, true}, {10021, true}, {10023, true}, {10004, false}, {0, false}})
        EXPECT_EQ(logic()->canUsePrevProps(c.prop), c.usable) << c.prop;
    // Prop 0 asks about the boosters chosen before the level. 10004 has a count but is not usable
    // as such a booster, and 10022 is usable but has a count of 0, so neither qualifies.
    GameData::getInstance()->prevProps = {{10004, 2}, {10022, 0}};
    EXPECT_FALSE(logic()->canUsePrevProps(0)) << "a count of 0 is not chosen";
    GameData::getInstance()->prevProps[10022] = 1;
    EXPECT_TRUE(logic()->canUsePrevProps(0));
    // Turning every cell into an ingredient leaves no plain piece to change. 10022 needs one and
    // becomes unusable, while 10020 does not and stays usable.
    for (GameItemData* cell : logic()->book.items) cell->bombed = false, cell->kind = Tile::Ingredient;
    EXPECT_FALSE(logic()->canUsePrevProps(10022));
    EXPECT_TRUE(logic()->canUsePrevProps(10020));
}

TEST_F(AdviceTest, AutoPlayStopsOnAnUnsettledBoard) {
    GamePlayConfig::attack.enabled = true;
    // A single falling cell is enough to count as unsettled.
    stage.cell(1, 2)->status = ItemStatus::Falling;
    logic()->startWaitingOperation();
    // Automatic play switches itself off instead of moving, and the message box carries the cell's
    // coordinate as its title.
    EXPECT_FALSE(GamePlayConfig::attack.enabled);
    ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "unstable coord");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, std::string(IntCoord({1, 2, 0})));
}

TEST(GameBoardLogicAdvice, AutoPlayMovesAtOnceOrAfterItsDelay) {
    LogicStage stage;
    stage.load(R"(
        1 1 2 1
        2 3 4 2
        3 4 2 3
    )");
    stage.view->setTouchEnabled(true);
    // Without a turn machine the queued swaps stay on their list: one per move.
    auto attacks = [&] { return stage.logic->actions.list(GameBoardActionArray::Swap).size(); };
    GamePlayConfig::attack.enabled = true;
    // With no delay the move is queued inside startWaitingOperation(), so no frames need to run.
    GamePlayConfig::attack.delay = 0;
    stage.logic->startWaitingOperation();
    EXPECT_EQ(attacks(), 1u);
    // The delay is in seconds: 2 seconds are 120 frames, so nothing new is queued after 100 frames
    // and one more swap is there after 130.
    GamePlayConfig::attack.delay = 2;
    stage.logic->startWaitingOperation();
    LogicStage::frames(100);
    EXPECT_EQ(attacks(), 1u);
    LogicStage::frames(30);
    EXPECT_EQ(attacks(), 2u);
}

TEST(GameBoardLogicAdvice, PreLevelBoostersArePlayedFromTheSettledBoard) {
    LogicStage stage;
    // This board is built from a level description, which provides the turn machine that the text
    // boards above do without.
    ASSERT_TRUE(stage.build(leveljson::level(8)));
    stage.logic->usePrevProps([] {});
    StateMachine* machine = stage.logic->stateMachine;
    // The cast turns the falling state into its base type, so that both sides of the comparison
    // are GameState pointers.
    EXPECT_EQ(machine->currentState, static_cast<GameState*>(machine->fallingMatchState));
}
