/*
 * Draws a bar timer over a 4 by 2 white sprite and compares the covered pixels with a text picture
 * for each row of a table, then checks the timer's limits without drawing. Each row sets midpoint,
 * change rate and percentage on a new timer under a plain root node. The director is shared, so
 * each test leaves it reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "Pictures.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace {

using eng::ProgressTimer;
using eng::Vec2;

struct BarCase {
    float percentage;
    Vec2 midpoint;
    Vec2 rate;
    const char* covered;  // a 4 x 2 picture, top row first
};

class ProgressTimerBar : public ::testing::TestWithParam<BarCase> {
protected:
    void TearDown() override { eng::Director::getInstance()->reset(); }
};

TEST_P(ProgressTimerBar, DrawsThePartThePercentageUncovers) {
    const BarCase& c = GetParam();
    auto* sprite = eng::Sprite::createWithTexture(m3test::solidTexture(4, 2, eng::Color4B(255, 255, 255, 255)));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percentage);
    // Puts the timer's lower left corner on the origin, so that its 4 by 2 area fills the frame
    // exactly.
    timer->setAnchorPoint(Vec2::ZERO);
    eng::Node* root = eng::Node::create();
    root->addChild(timer);
    EXPECT_EQ(m3test::coverage(*m3test::picture(root, 4, 2)), c.covered);
}

// The rate picks the axis that shrinks, the midpoint the place the bar grows from. At 50 with rate
// {1, 0}, 2 of 4 columns are left: 0 and 1 for midpoint x 0, 1 and 2 for 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressTimerBar,
    ::testing::Values(BarCase{50, {0, 0.5f}, {1, 0}, "##..\n##..\n"},     // fills from the left
                      BarCase{50, {1, 0.5f}, {1, 0}, "..##\n..##\n"},     // from the right
                      BarCase{25, {0, 0}, {1, 0}, "#...\n#...\n"},
                      BarCase{50, {0.5f, 0.5f}, {1, 0}, ".##.\n.##.\n"},  // from the middle out
                      BarCase{50, {0.5f, 0}, {0, 1}, "....\n####\n"},     // upwards
                      BarCase{50, {0.5f, 0}, {0, 0}, "####\n####\n"},     // no change: always whole
                      BarCase{0, {0, 0.5f}, {1, 0}, "....\n....\n"},
                      BarCase{100, {0, 0.5f}, {1, 0}, "####\n####\n"},
                      BarCase{150, {0, 0.5f}, {1, 0}, "####\n####\n"},    // clamped
                      BarCase{-10, {0, 0.5f}, {1, 0}, "....\n....\n"}));

TEST(ProgressTimer, KeepsItsPercentageInRangeAndNeedsASprite) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    auto* sprite = eng::Sprite::createWithTexture(m3test::solidTexture(4, 2, eng::Color4B(255, 255, 255, 255)));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    EXPECT_EQ(timer->getContentSize(), eng::Size(4, 2));
    timer->setPercentage(130);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-1);
    EXPECT_EQ(timer->getPercentage(), 0);
    // No fixture does the reset for this test.
    eng::Director::getInstance()->reset();
}

}  // namespace
