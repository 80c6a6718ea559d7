/*
 * Flies a node with KyBezierTo actions and checks how far the path bows to either side and that it
 * ends on its target, along with the distance formula for the control points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "view/KyBezierTo.h"

namespace {

TEST(KyBezierTo, ControlPointsLieWhereTheHeightPutsThem) {
    // In both lines the height is 0.4 of the length and the result 0.09 of it: 9.0 for 100, 6.3
    // for 70. A zero length must give 0, not the NaN of a division by zero.
    EXPECT_NEAR(9.0f, KyBezierTo::controlDistance(100.0f, 40), 0.05f);
    EXPECT_NEAR(6.3f, KyBezierTo::controlDistance(70.0f, 28), 0.05f);
    EXPECT_FLOAT_EQ(0.0f, KyBezierTo::controlDistance(0.0f, 0));
}

class KyBezierFlight : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene* scene = m3test::startFreshScene();
        node = eng::Node::create();
        scene->addChild(node);
        node->setPosition(100, 100);
    }

    // The node's offset from the straight line half-way through a flight along x.
    float bulgeAtHalfway(bool side, int height) {
        node->runAction(KyBezierTo::create(1.0f, eng::Vec2(200, 100), side, height));
        m3test::BoardStage::frames(31);
        return node->getPositionY() - 100.0f;
    }

    eng::Node* node = nullptr;
};

TEST_F(KyBezierFlight, TheSideChoosesWhereTheArcBulges) {
    EXPECT_GT(bulgeAtHalfway(true, 40), 20.0f);
    // The first flight is only about half done and would keep moving the node during the second.
    // The bulge is measured from y 100, so the node also has to start there again.
    node->stopAllActions();
    node->setPosition(100, 100);
    EXPECT_LT(bulgeAtHalfway(false, 40), -20.0f);
}

TEST_F(KyBezierFlight, HeightZeroFliesStraight) {
    EXPECT_NEAR(0.0f, bulgeAtHalfway(true, 0), 1e-3f);
}

TEST_F(KyBezierFlight, TheNodeEndsOnThePoint) {
    node->runAction(KyBezierTo::create(0.5f, eng::Vec2(137.3f, 51.9f), true, 17));
    m3test::BoardStage::frames(40);
    EXPECT_FLOAT_EQ(137.3f, node->getPositionX());
    EXPECT_FLOAT_EQ(51.9f, node->getPositionY());
}

}  // namespace
