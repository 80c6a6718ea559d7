/*
 * Checks the effects a cell's ItemView plays on the sprite in its main layer: destruction, the
 * move hint, touch feedback, growing in and bouncing. The fixture draws a one-row board and looks
 * at its first cell. A test starts an effect, steps frames through seconds(), and samples
 * position, scale or parent on the way and at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/TileZOrder.h"
#include "engine/sprites/Sprite.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

const IntCoord CELL{0, 0, 0};

class CellEffects : public ::testing::Test {
protected:
    CellEffects() : stage("3 1 2\n", drawn()) {}

    // Static because it runs in the initializer of stage, before that member exists.
    static m3test::BoardStage::Options drawn() {
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        return options;
    }

    ItemView* item() { return stage.view->getItemView(CELL); }
    // Looked up afresh on each call, so it turns null once the slot is emptied. A test that needs
    // the sprite after that must hold its own pointer.
    eng::Node* piece() { return item()->getItemSprite(TileLayer::Main); }
    // Puts a sprite of that kind into the main layer, on the board.
    TileSprite* place(TileConst kind) {
        TileSprite* sprite = TileSprite::create(kind, 2);
        stage.view->setTileSprite(CELL, TileLayer::Main, sprite, eng::Vec2());
        return sprite;
    }
    // Adding 0.5 rounds to the nearest frame: 0.13 s is 7.8 and gives 8 frames, 0.07 s is 4.2 and
    // gives 4.
    static void seconds(float s) { m3test::BoardStage::frames(static_cast<int>(s * 60.0f + 0.5f)); }

    m3test::BoardStage stage;
};

TEST_F(CellEffects, DestroyByKind) {
    struct Case {
        TileConst kind;
        bool immediately;
        bool slotEmptied;
        bool goneAtOnce;
    };
    // Kind 1 leaves the board at once only with the flag set. Kind 57 plays its end even then, and
    // kind 54 keeps its slot.
    const std::vector<Case> cases = {
        {1, true, true, true},   {1, false, true, false}, {34, false, true, false},
        {57, true, true, false}, {54, false, false, false},
    };
    for (const Case& c : cases) {
        TileSprite* sprite = place(c.kind);
        // Keeps the sprite readable after the board has dropped it; released at the end of the
        // round.
        sprite->retain();
        item()->playAnimalDestroyEffect(stage.view, 0, c.immediately);
        EXPECT_EQ(c.slotEmptied, piece() == nullptr) << c.kind;
        EXPECT_EQ(c.goneAtOnce, sprite->getParent() == nullptr) << c.kind;
        if (c.slotEmptied) {
            // What plays its end removes itself afterwards.
            seconds(0.5f);
            EXPECT_EQ(nullptr, sprite->getParent()) << c.kind;
        }
        sprite->release();
    }
}

TEST_F(CellEffects, DestroyFindsAPieceStillInTheFallingInClip) {
    // With the slot emptied first, the piece in the clip is the one left for the destroy call to
    // find.
    item()->removeItemSprite(TileLayer::Main, true);
    item()->fallingDataIntoClipping(stage.cell(0, 0));
    item()->playAnimalDestroyEffect(stage.view, 0, true);
    EXPECT_FALSE(item()->isFallingIn());
    EXPECT_EQ(nullptr, piece());
}

TEST_F(CellEffects, TheHintWigglesThePieceAndComesBackToItsCell) {
    const eng::Vec2 home = item()->getPosition();
    item()->showAdviseEffect(stage.view, IntCoord{0, 1, 0}, false);
    // It first draws back from the move, then jumps toward it.
    seconds(0.13f);
    EXPECT_LT(piece()->getPosition().x, home.x - 1.0f);
    EXPECT_FLOAT_EQ(home.y, piece()->getPosition().y);
    // Five rounds of 0.49 s end where they began.
    seconds(2.4f);
    // 0.13 s and 2.4 s make 2.53 s, just past the 2.45 s of the five rounds.
    EXPECT_NEAR(home.x, piece()->getPosition().x, 0.01f);

    // Row -1 is off the board, so the target can serve only as a direction.
    item()->showAdviseEffect(stage.view, IntCoord{-1, 0, 0}, true);
    seconds(0.13f);
    EXPECT_LT(piece()->getPosition().y, home.y - 1.0f) << "a row above lies upward on the screen";
    EXPECT_FLOAT_EQ(home.x, piece()->getPosition().x);
    // Stopping in mid-swing must restore the exact place at once; the later check shows that no
    // movement is left running.
    item()->stopAdviseEffect();
    EXPECT_EQ(home, piece()->getPosition());
    seconds(0.2f);
    EXPECT_EQ(home, piece()->getPosition());
}

TEST_F(CellEffects, TouchFeedbackScalesAndLifts) {
    item()->playAnimalTouchEffect(1.2f, false);
    EXPECT_EQ(TileLayer::Flying, piece()->getLocalZOrder());
    seconds(0.2f);
    EXPECT_FLOAT_EQ(1.2f, piece()->getScale());
    item()->playAnimalTouchEffect(1.0f, false);
    EXPECT_EQ(TileLayer::Main, piece()->getLocalZOrder());

    // A plain image is measured against the cell's 70 points.
    eng::Sprite* image = eng::Sprite::create();
    image->setContentSize(eng::Size(140.0f, 140.0f));
    stage.view->addChild(image);
    item()->setItemSprite(image, TileLayer::Main, eng::Vec2());
    item()->playAnimalTouchEffect(1.0f, true);
    // 70 / 140 = 0.5, already set before a frame has passed.
    EXPECT_FLOAT_EQ(0.5f, image->getScale());
    EXPECT_EQ(TileLayer::Main, image->getLocalZOrder());
}

TEST_F(CellEffects, GrowInAndBounceEndAsTheyBegan) {
    const eng::Vec2 home = piece()->getPosition();
    item()->playAnimalScaleEffect();
    EXPECT_FLOAT_EQ(0.0f, piece()->getScale());
    seconds(0.1f);
    EXPECT_GT(piece()->getScale(), 0.2f);
    EXPECT_LT(piece()->getScale(), 0.8f);
    // Makes 0.25 s in all, by which time the piece has its full size.
    seconds(0.15f);
    EXPECT_FLOAT_EQ(1.0f, piece()->getScale());

    item()->playElasticEffect();
    seconds(0.07f);
    EXPECT_LT(piece()->getPosition().y, home.y) << "the piece sinks first";
    seconds(0.15f);
    EXPECT_NEAR(home.y, piece()->getPosition().y, 0.001f);
    EXPECT_NE(nullptr, ItemView::createElasticEffect(nullptr)) << "answered without a node too";
}

}  // namespace
