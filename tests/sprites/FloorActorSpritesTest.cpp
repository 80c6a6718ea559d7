#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemActionType.h"
#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "sprites/TileLift.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/BoardStage.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using m3test::BoardStage;
using spritetest::currentAnimation;

BoardStage::Options drawn() {
    BoardStage::Options options = BoardStage::onStage(false);
    options.drawing = true;
    return options;
}

class FloorActorSprites : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    TileSprite::Animation counted(std::vector<int>* values) {
        return TileSprite::Animation().setCallback([values](int, int value) { values->push_back(value); });
    }
};

// ---- dye floor ----

TEST_F(FloorActorSprites, ADyeFloorWithoutSkeletonReportsTheNewColourOnce) {
    BoardStage stage("1[dye3] 2\n", drawn());
    TileSprite* floor = stage.view->getTileSprite(IntCoord{0, 0, 0}, 7);
    ASSERT_NE(nullptr, floor);
    EXPECT_EQ(3, floor->getColor());
    std::vector<int> values;
    floor->active(counted(&values).setCoord(IntCoord{0, 0, 0}).setLogic(stage.logic));
    EXPECT_EQ(std::vector<int>{1}, values);
    BoardStage::frames(14);
    EXPECT_EQ((std::vector<int>{1, 0}), values);
}

TEST_F(FloorActorSprites, ADyeFloorSkeletonHoldsThePieceWhileItDyes) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("floor_dyed", spritetest::plain({"stand", "show1", "show2"}))));
    BoardStage stage("1[dye2] 2\n", drawn());
    const IntCoord at{0, 0, 0};
    TileSprite* floor = stage.view->getTileSprite(at, 7);
    ASSERT_NE(nullptr, floor);
    ASSERT_NE(nullptr, floor->getSpine());
    TileSprite* piece = stage.view->getTileSprite(at, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    std::vector<int> values;
    floor->active(counted(&values).setCoord(at).setLogic(stage.logic));
    EXPECT_EQ("show1", currentAnimation(floor));
    // In the floor's slot, not the cell's.
    EXPECT_EQ(nullptr, stage.view->getTileSprite(at, TileLayer::Main));
    EXPECT_TRUE(values.empty());
    BoardStage::frames(20);
    EXPECT_EQ(std::vector<int>{1}, values);
    EXPECT_EQ("show2", currentAnimation(floor));
    BoardStage::frames(20);
    EXPECT_EQ((std::vector<int>{1, 0}), values);
    EXPECT_EQ(piece, stage.view->getTileSprite(at, TileLayer::Main));
    EXPECT_EQ("stand", currentAnimation(floor));
}

// ---- lift ----

TEST_F(FloorActorSprites, ALiftCarriesItsListedLayersAlongThePathAndLandsThemAtItsEnd) {
    BoardStage stage("1[lift,ice1,gold] 1 1\n1 1 1\n1 1 1\n", drawn());
    const IntCoord from{0, 0, 0}, to{2, 1, 0};
    GameBoardView* view = stage.view;
    auto* lift = dynamic_cast<TileLift*>(view->getTileSprite(from, TileLayer::Floor));
    ASSERT_NE(nullptr, lift);
    TileSprite* piece = view->getTileSprite(from, TileLayer::Main);
    TileSprite* ice = view->getTileSprite(from, TileLayer::Ice);
    TileSprite* gold = view->getTileSprite(from, TileLayer::GoldFloor);
    ASSERT_TRUE(piece && ice && gold);
    const eng::Vec2 start = lift->getPosition();

    std::unique_ptr<GameBoardActionDataSet> record(
        GameBoardActionDataSet::create(GameItemActionType::Lift, GameBoardActionDataSet::NO_TIMEOUT, std::vector<IntCoord>{from, to}));
    record->cells = {{1, 0, 0}, {2, 0, 0}, to};
    std::vector<int> values;
    lift->active(counted(&values).setAction(record.get()).setLogic(stage.logic));
    // The lift is carried last, after the listed layers it found.
    EXPECT_EQ((std::vector<TileSprite*>{piece, ice, lift}), lift->getTargets());

    // Down a row each 0.2 s: 70 lower on the screen (the moves start on the frame after).
    BoardStage::frames(13);
    EXPECT_NEAR(start.y - 70.0f, lift->getPosition().y, 0.5f);
    EXPECT_NEAR(start.x, piece->getPosition().x, 0.5f);
    BoardStage::frames(12);
    EXPECT_NEAR(start.y - 140.0f, ice->getPosition().y, 0.5f);
    EXPECT_TRUE(values.empty());
    BoardStage::frames(13);
    EXPECT_NEAR(start.x + 70.0f, lift->getPosition().x, 0.5f);
    ASSERT_EQ(std::vector<int>{0}, values);
    EXPECT_EQ(lift, view->getTileSprite(to, TileLayer::Floor));
    EXPECT_EQ(3, lift->getLocalZOrder());
    EXPECT_EQ(piece, view->getTileSprite(to, TileLayer::Main));
    EXPECT_EQ(ice, view->getTileSprite(to, TileLayer::Ice));
    // Gold floors do not ride.
    EXPECT_EQ(gold, view->getTileSprite(from, TileLayer::GoldFloor));
    EXPECT_EQ(nullptr, view->getTileSprite(from, TileLayer::Main));
    EXPECT_TRUE(lift->getTargets().empty());
}

}  // namespace
