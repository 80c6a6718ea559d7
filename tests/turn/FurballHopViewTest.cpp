#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/TileZOrder.h"
#include "os/Seam.h"
#include "sprites/TileSprite.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"
#include "tests/turn/TurnFixture.h"
#include "turn/FallingMatchState.h"
#include "turn/FurballTransferState.h"
#include "turn/StableStateMachine.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

FurballTransferState* furballState(GameBoardLogic* logic) {
    return findState<FurballTransferState>(logic->stateMachine->fallingMatchState->stableMachine->turnStates);
}

// The furball sprite handed to the hop record ends in the target cell's view.
TEST(FurballHopView, SpriteMovesToTheTargetCell) {
    sys::Seam::seedAll(5);
    m3test::FrameDriver driver;
    std::vector<leveljson::Cell> cells{{3, 3, {1, Tile::Furball}}};
    ASSERT_TRUE(driver.load(leveljson::level(8, "\"tileMap\":" + leveljson::tileMapWith(cells))));
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(600));
    GameBoardLogic* logic = driver.logic;
    IntCoord from{3, 3};
    ASSERT_TRUE(logic->book.view.get(from)->hasFurball());
    // The board keeps the furball's sprite in the cell's furball layer.
    TileSprite* sprite = TileSprite::create(Tile::Furball, 0);
    ASSERT_NE(sprite, nullptr);
    driver.view->addChild(sprite);
    driver.view->getItemView(from)->setItemSprite(sprite, TileLayer::Furball, eng::Vec2());

    ASSERT_EQ(furballState(logic)->play(), 1);
    GameBoardActionDataSet* record = logic->actions.list(GameBoardActionArray::Main).front();
    EXPECT_EQ(record->sprite, sprite);
    EXPECT_EQ(driver.view->getItemView(from)->getItemSprite(TileLayer::Furball), nullptr);
    IntCoord to = record->to;
    // Waiting for a move, the logic leaves the record to the view alone.
    ASSERT_TRUE(driver.runUntil([record]() { return record->isStatus("over"); }, 60, "the hop is over"));
    EXPECT_EQ(driver.view->getItemView(to)->getItemSprite(TileLayer::Furball),
              static_cast<eng::Node*>(sprite));
    EXPECT_TRUE(logic->book.view.get(to)->hasFurball());
}

}  // namespace
