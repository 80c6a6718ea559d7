/*
 * Plays swap records on a board view inside a running scene and checks where two tile sprites end
 * up. Each played frame updates the turn machine first and the engine second: the first starts the
 * moves and counts the record, the second advances the sprites. The two must step together, or a
 * record could end before its animation.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileSprite.h"
#include "tests/turn/TurnFixture.h"
#include "turn/SwapState.h"
#include "view/GameBoardView.h"

// The swap animations on a board view that is on stage, so its actions run.
class SwapStateViewTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        view = GameBoardView::create(logic, nullptr);
        scene->addChild(view);
        eng::Director::getInstance()->mainLoop();
        // The sprites lie on different layers, 18 and 25, so the hand-over test can see that each
        // keeps its layer.
        first = placeSprite(A, 18);
        second = placeSprite(B, 25);
        machine->changeState(machine->swapState);
    }

    TileSprite* placeSprite(const IntCoord& c, TileZOrder layer) {
        TileSprite* sprite = TileSprite::create(1, 1);
        view->setTileSprite(c, layer, sprite, eng::Vec2());
        return sprite;
    }

    // One turn-machine update and one engine frame, which steps the moves.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            frame();
            eng::Director::getInstance()->mainLoop();
        }
    }

    eng::Vec2 at(const IntCoord& c) const { return view->getGameItemPosInView(c); }

    static void expectAt(const TileSprite* sprite, const eng::Vec2& where) {
        // A small tolerance, because moved positions are floating-point results.
        EXPECT_NEAR(sprite->getPosition().x, where.x, 0.01f);
        EXPECT_NEAR(sprite->getPosition().y, where.y, 0.01f);
    }

    const IntCoord A{1, 1};
    const IntCoord B{1, 2};
    TileSprite* first = nullptr;
    TileSprite* second = nullptr;
};

TEST_F(SwapStateViewTest, InvalidSwapBumpsAQuarterWayThenMovesBack) {
    queue(GameBoardActionArray::Swap, GameItemActionType::SwapItemFun, 6, A, B);
    // After 8 updates the 6-frame record is at its last step, with the sprites a quarter of the
    // way across. Ten more finish the return record in update 18.
    play(8);
    expectAt(first, at(A) + (at(B) - at(A)) * 0.25f);
    expectAt(second, at(B) + (at(A) - at(B)) * 0.25f);
    play(10);
    expectAt(first, at(A));
    expectAt(second, at(B));
}

TEST_F(SwapStateViewTest, ValidSwapExchangesThePlaces) {
    queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6, A, B);
    play(8);
    expectAt(first, at(B));
    expectAt(second, at(A));
}

TEST_F(SwapStateViewTest, CellWithoutSpriteSkipsTheAnimationButNotTheRecord) {
    const IntCoord empty{0, 0};
    // Both cells need a sprite for the animation. The record still runs its full 1 + 6 + 2 = 9
    // updates, so the turn does not stall.
    queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6, A, empty);
    play(1);
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    ASSERT_EQ(swapList().size(), 1u);
    EXPECT_EQ(swapList().front()->state, GameBoardActionDataSet::Running);
    play(8);
    EXPECT_TRUE(swapList().empty());
    expectAt(first, at(A));
}

TEST_F(SwapStateViewTest, CompletedExchangeHandsTheSpritesOver) {
    GameBoardActionDataSet* record = queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6, A, B);
    // Called directly, without frames, so only the view's table of sprites is tested. The old
    // place of the first sprite must be emptied, or the view would list it twice.
    machine->swapState->runSwapItemActionComplete(record);
    EXPECT_EQ(view->getTileSprite(A, 25), second);
    EXPECT_EQ(view->getTileSprite(B, 18), first);
    EXPECT_EQ(view->getTileSprite(A, 18), nullptr);
}
