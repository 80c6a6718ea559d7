#include <gtest/gtest.h>

#include <string>

#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "sprites/TileConveyorFloor.h"
#include "sprites/TileConveyorPortal.h"
#include "sprites/TilePortal.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"

namespace {

m3test::BoardStage::Options drawn() {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    return options;
}

TEST(ConveyorPortalTurns, ByBeltPieceAndEnd) {
    struct Case {
        TileConst portal, floor;
        int degrees;
    };
    const Case cases[] = {
        {52, 130, 0},   {53, 130, 180}, {52, 132, -90}, {53, 133, -90}, {52, 134, -90},
        {53, 134, 180}, {52, 141, 180}, {53, 141, -90}, {52, 129, 0},   {53, 142, 0},
    };
    for (const Case& c : cases) {
        TileSprite* sprite = TileSprite::create(c.portal);
        auto* portal = dynamic_cast<TileConveyorPortal*>(sprite);
        ASSERT_NE(nullptr, portal) << c.portal;
        EXPECT_EQ(c.degrees, portal->getRotationWithConveyorFloor(c.floor)) << c.portal << " on " << c.floor;
    }
}

TileConveyorPortal* portalAt(m3test::BoardStage& stage, int row, int column, TileZOrder layer) {
    return dynamic_cast<TileConveyorPortal*>(stage.view->getTileSprite(IntCoord{row, column, 0}, layer));
}

TEST(ConveyorPortalPairs, BothEndsShareANumberAndPairsCountOnFromOne) {
    TileConveyorPortal::ANIMATION_INDEX = 0;
    m3test::BoardStage stage(R"(
        1[conv1,cin] 2 3[conv1,cout]
        2[conv1,cin] 3 1[conv1,cout]
        3[conv1,cin] 1 2[conv1,cout]
        portal r0c0 -> r0c2
        portal r1c0 -> r1c2
        portal r2c0 -> r2c2
    )",
                             drawn());
    const int rows[] = {0, 1, 2};
    for (int row : rows) {
        TileConveyorPortal* in = portalAt(stage, row, 0, 35);
        TileConveyorPortal* out = portalAt(stage, row, 2, 36);
        ASSERT_TRUE(in && out) << row;
        EXPECT_EQ(in->getAnimationIndex(), out->getAnimationIndex()) << row;
    }
    // Without a skeleton the counter wraps at two: pairs 1, 2, then 1 again.
    EXPECT_EQ(1, portalAt(stage, 0, 0, 35)->getAnimationIndex());
    EXPECT_EQ(2, portalAt(stage, 1, 0, 35)->getAnimationIndex());
    EXPECT_EQ(1, portalAt(stage, 2, 0, 35)->getAnimationIndex());
}

TEST(PassageSprites, WithoutASkeletonActiveAndShowRequestsComplete) {
    m3test::BoardStage stage("1 2\n", drawn());
    struct Case {
        TileConst kind;
        int state;
        int frames;  // until the callback, at most
    };
    const Case cases[] = {{52, TileSprite::Animation::State::active, 4},
                          {11, TileSprite::Animation::State::active, 1},
                          {131, TileSprite::Animation::State::show, 1},
                          {12, TileSprite::Animation::State::bomb, 1}};
    for (const Case& c : cases) {
        TileSprite* sprite = TileSprite::create(c.kind);
        ASSERT_NE(nullptr, sprite) << c.kind;
        stage.view->addChild(sprite);
        int done = 0;
        sprite->addAnimation(c.state, TileSprite::Animation().setCallback([&done](int, int) { ++done; }));
        m3test::BoardStage::frames(c.frames);
        EXPECT_EQ(1, done) << c.kind;
        EXPECT_TRUE(sprite->getAnimations().empty()) << c.kind;
    }
    auto* belt = dynamic_cast<TileConveyorFloor*>(TileSprite::create(130));
    ASSERT_NE(nullptr, belt);
    EXPECT_TRUE(belt->isStandEnabled());
}

}  // namespace
