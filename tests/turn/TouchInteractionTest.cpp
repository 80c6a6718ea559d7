/*
 * Sends touches into the board view of a settled level and checks what they put on the swap list,
 * what they cost in moves and which interaction is current afterwards. SetUp plays the opening out
 * and then picks a swap that makes a match, so the tests share one seeded starting board, with
 * `pair` holding the two cells. Cells become world points before they are handed to the view,
 * since its touch handlers take those. The last tests add a node of their own as the touched
 * piece, so that its scale and drawing order can be followed through a touch.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "engine/nodes/Node.h"
#include "os/Seam.h"
#include "resolve/SwapItemLogic.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MatchingSwap.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

// A limit in frames for the opening. SetUp asserts the outcome, so a board that has not come to
// rest by then fails there and not in the middle of a test.
constexpr int OPENING = 600;
constexpr int FRAME_BUDGET = 900;

using m3test::findMatchingSwap;

class TouchInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed goes in before the level is loaded, so that whatever the load and the opening
        // draw at random repeats from run to run.
        sys::Seam::seedAll(11);
        ASSERT_TRUE(driver.load(leveljson::refillingLevel()));
        driver.start();
        ASSERT_TRUE(driver.runUntilSettled(OPENING));
        logic = driver.logic;
        // The search has to wait for the settled board, because pieces that still fall or match
        // would make the pair it finds out of date.
        ASSERT_TRUE(findMatchingSwap(logic, pair));
    }
    // The seed is set through static calls and outlives the fixture, so it is put back for the
    // tests that follow.
    void TearDown() override { sys::Seam::reset(); }

    eng::Vec2 world(const IntCoord& c) const {
        return driver.view->convertToWorld(driver.view->getGameItemPosInView(c));
    }
    // The tests read this as the progress of a swap: 0 before the drag, 1 while its record is
    // queued, and 0 again once it has played out.
    size_t swapRecords() const { return logic->actions.list(GameBoardActionArray::Swap).size(); }

    m3test::FrameDriver driver;
    GameBoardLogic* logic = nullptr;
    std::array<IntCoord, 2> pair;
};

TEST_F(TouchInteractionTest, BoardViewOwnsAController) {
    ASSERT_NE(driver.view->getInteractionController(), nullptr);
    InteractionController* controller = driver.view->getInteractionController();
    EXPECT_NE(controller->getInteraction(0), nullptr);
    ASSERT_NE(controller->getInteraction(10004), nullptr);
    EXPECT_FALSE(controller->getInteraction(10004)->suggestEnabled)
        << "nothing sets up a booster without a form";
    // Interaction 0, the plain swap, is current until a booster is begun; onUsePropsBegan then
    // makes the booster's own interaction the current one.
    EXPECT_EQ(controller->getCurrentInteraction(), controller->getInteraction(0));
    EXPECT_TRUE(controller->onUsePropsBegan(10004)) << "the hammer is aimed on the board";
    EXPECT_EQ(controller->getCurrentInteraction(), controller->getInteraction(10004));
}

TEST_F(TouchInteractionTest, TheBoosterBarStartsABoosterThroughTheBoardView) {
    InteractionController* controller = driver.view->getInteractionController();
    EXPECT_FALSE(driver.view->showUseProp(10010)) << "a booster the board does not know";
    // A refused booster must leave the plain swap current, or the next drag would go to the wrong
    // interaction.
    EXPECT_EQ(controller->getCurrentInteraction(), controller->getInteraction(0));
    EXPECT_TRUE(driver.view->showUseProp(10004));
    EXPECT_EQ(controller->getCurrentInteraction(), controller->getInteraction(10004));
}

TEST_F(TouchInteractionTest, TapAloneQueuesNothing) {
    EXPECT_TRUE(driver.view->handleTouchBegin(world(pair[0])));
    driver.view->handleTouchEnd(world(pair[0]));
    EXPECT_EQ(swapRecords(), 0u);
    EXPECT_TRUE(logic->waiting);
}

TEST_F(TouchInteractionTest, DragToNonNeighbourQueuesNothing) {
    // Three steps from the first cell, in the direction of the second. With the pair at (2,3) and
    // (2,4) the step is (0,1), and the drag goes to (2,6).
    IntCoord far = pair[0] + (pair[1] - pair[0]) + (pair[1] - pair[0]) + (pair[1] - pair[0]);
    ASSERT_TRUE(driver.view->handleTouchBegin(world(pair[0])));
    driver.view->handleTouchMove(world(far));
    EXPECT_EQ(swapRecords(), 0u);
    EXPECT_TRUE(logic->waiting);
}

TEST_F(TouchInteractionTest, DragToNeighbourPlaysTheMoveAndClosesTheBoard) {
    // Kept from before the drag, as the checks below compare the count with it.
    const int movesLeft = logic->movesLeft;
    ASSERT_TRUE(driver.view->handleTouchBegin(world(pair[0])));
    driver.view->handleTouchMove(world(pair[1]));
    ASSERT_EQ(swapRecords(), 1u);
    GameBoardActionDataSet* record = logic->actions.list(GameBoardActionArray::Swap).front();
    EXPECT_EQ(record->type, GameItemActionType::SwapItem);
    EXPECT_EQ(record->from, pair[0]);
    EXPECT_EQ(record->to, pair[1]);
    EXPECT_FALSE(driver.view->handleTouchBegin(world(pair[1]))) << "a busy board takes no touch";
    // This run ends at the first sign of progress, a changed move count or an emptied swap list.
    // The exact cost is checked after the board has settled, when nothing is left to play.
    ASSERT_TRUE(
        driver.runUntil([this, movesLeft]() { return logic->movesLeft != movesLeft || swapRecords() == 0; },
                        FRAME_BUDGET, "the swap plays"));
    ASSERT_TRUE(driver.runUntilSettled(FRAME_BUDGET)) << driver.openRecords();
    EXPECT_EQ(logic->movesLeft, movesLeft - 1);
}

TEST_F(TouchInteractionTest, HintNamesAWorkingSwap) {
    InteractionController* controller = driver.view->getInteractionController();
    // An earlier hint is taken away first, because exactly one suggestion is expected after the
    // new one.
    controller->hideSuggest();
    EXPECT_EQ(controller->showSuggest({0}, {}), 0) << "the plain swap answers with id 0";
    BaseInteraction* swap = controller->getInteraction(0);
    ASSERT_EQ(swap->suggestions.size(), 1u);
    const std::vector<IntCoord>& coords = swap->suggestions.front().coords;
    ASSERT_EQ(coords.size(), 2u);
    // A result of 1 or more counts as a working swap here; the fence test below gets -1 for a
    // blocked one.
    EXPECT_GE(SwapItemLogic::trySwap(logic, {coords[0], coords[1]}, false), 1);
    EXPECT_FALSE(logic->adviseCells.empty());
}

}  // namespace

namespace {

TEST_F(TouchInteractionTest, DragAcrossAFenceBumpsBackWithoutSpendingAMove) {
    const int movesLeft = logic->movesLeft;
    GameItemData* first = logic->book.get(pair[0]);
    // The fence goes on the side of the first cell that faces the second: (2,3) with (3,3) takes
    // the bottom, (2,3) with (2,4) the right. This relies on the second cell lying below or to the
    // right, and the trySwap check that follows confirms that the way is blocked.
    first->fence.setSide(pair[1].row != pair[0].row ? TileSideBottom : TileSideRight, 181);
    ASSERT_EQ(SwapItemLogic::trySwap(logic, {pair[0], pair[1]}, false), -1);
    ASSERT_TRUE(driver.view->handleTouchBegin(world(pair[0])));
    driver.view->handleTouchMove(world(pair[1]));
    // A blocked swap is still queued, but under another type, so the pieces can play their bump
    // without a real exchange.
    ASSERT_EQ(swapRecords(), 1u);
    EXPECT_EQ(logic->actions.list(GameBoardActionArray::Swap).front()->type, GameItemActionType::SwapItemFun);
    // Both conditions are needed: the record must be gone and the board must be waiting for the
    // player again before the unchanged move count means anything.
    ASSERT_TRUE(driver.runUntil([this]() { return swapRecords() == 0 && logic->waiting; }, FRAME_BUDGET,
                                "the swap back"));
    EXPECT_EQ(logic->movesLeft, movesLeft);
}

TEST_F(TouchInteractionTest, HintAppearsAfterAPauseWhileTheBoardWaits) {
    // With the old advice and suggestion cleared, a filled adviseCells can only come from a hint
    // given during the run below.
    logic->hideEliminateAdvise();
    driver.view->getInteractionController()->hideSuggest();
    const int start = driver.framesRun();
    // The wait may take up to 60 * 30 = 1800 frames; the check after it sets the lower bound, more
    // than one frame.
    ASSERT_TRUE(driver.runUntil([this]() { return !logic->adviseCells.empty(); }, 60 * 30, "the hint"));
    EXPECT_GT(driver.framesRun() - start, 1) << "not at once";
    const std::vector<IntCoord>& coords =
        driver.view->getInteractionController()->getInteraction(0)->suggestions.front().coords;
    ASSERT_EQ(coords.size(), 2u);
    EXPECT_GE(SwapItemLogic::trySwap(logic, {coords[0], coords[1]}, false), 1);
}

// The touched piece grows and is lifted above its neighbours until the
// touch ends; a drag that makes a swap sets it back at once.
class TouchEffectTest : public TouchInteractionTest {
protected:
    // The base SetUp has to come first, as it fills the view and the pair used here. The new node
    // is both a child of the view and the stored main sprite of the first cell, which makes it the
    // piece the touch effect acts on.
    void SetUp() override {
        TouchInteractionTest::SetUp();
        piece = eng::Node::create();
        driver.view->addChild(piece, TileLayer::Main);
        driver.view->getItemView(pair[0])->storeItemSprite(TileLayer::Main, piece);
    }
    // The node is taken out of whichever cell holds it before it leaves its parent, so that
    // neither item view of the pair goes on pointing to it.
    void TearDown() override {
        // A played swap carries the piece over to the other cell.
        for (const IntCoord& c : pair) {
            ItemView* view = driver.view->getItemView(c);
            if (view->getItemSprite(TileLayer::Main) == piece)
                view->storeItemSprite(TileLayer::Main, nullptr);
        }
        piece->removeFromParent();
        TouchInteractionTest::TearDown();
    }

    eng::Node* piece = nullptr;
};

TEST_F(TouchEffectTest, TouchLiftsThePieceAndTheEndLetsItDown) {
    ASSERT_TRUE(driver.view->handleTouchBegin(world(pair[0])));
    driver.frames(20);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.2f);
    EXPECT_EQ(piece->getLocalZOrder(), TileLayer::Flying);
    driver.view->handleTouchEnd(world(pair[0]));
    // The drawing order is checked before another frame runs and the scale 20 frames later: the
    // piece drops back into its layer at once, but shrinks over time.
    EXPECT_EQ(piece->getLocalZOrder(), TileLayer::Main);
    driver.frames(20);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
}

TEST_F(TouchEffectTest, SwapSetsThePieceBackAtOnce) {
    ASSERT_TRUE(driver.view->handleTouchBegin(world(pair[0])));
    // The drag comes after 3 frames, not the 20 the test above gives the grow. A grow still
    // running would therefore change the scale again during the 20 frames at the end.
    driver.frames(3);
    driver.view->handleTouchMove(world(pair[1]));
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    EXPECT_EQ(piece->getLocalZOrder(), TileLayer::Main);
    driver.frames(20);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f) << "the grow was stopped, not left to run on";
}

}  // namespace
