/*
 * Checks the trail a motion streak leaves: when points are added and dropped, how an action moves
 * its head, and what is drawn. The tests set a position and then run frames, since points are
 * added and aged as frames pass.
 */
#include <gtest/gtest.h>

#include "Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/MotionStreak.h"
#include "tests/engine/StageTest.h"

namespace {

using eng::MotionStreak;
using eng::Vec2;

class MotionStreakTest : public m3test::StageTest {
protected:
    void TearDown() override {
        StageTest::TearDown();
        eng::Log::clear();
    }
    // Minimum segment 3 and stroke 4. The picture does not exist, so the streak draws without a
    // texture.
    MotionStreak* streak(float fade) {
        MotionStreak* s = MotionStreak::create(fade, 3.0f, 4.0f, eng::Color3B(255, 255, 255), "img/no_such_streak.png");
        scene->addChild(s);
        return s;
    }
};

TEST_F(MotionStreakTest, AddsAPointPerMinimumSegmentAndDropsItAfterTheFade) {
    MotionStreak* s = streak(0.5f);
    EXPECT_EQ(s->getTexture(), nullptr);
    s->setPosition(Vec2(10, 10));
    frames(1);
    s->setPosition(Vec2(12, 10));  // under the minimum segment
    frames(1);
    ASSERT_EQ(s->getPoints().size(), 1u);
    // This is only 2 away from the last position but 4 from the last point kept, and that distance
    // is the one that counts.
    s->setPosition(Vec2(14, 10));
    frames(1);
    ASSERT_EQ(s->getPoints().size(), 2u);
    EXPECT_EQ(s->getPoints().back().position, Vec2(14, 10));
    EXPECT_EQ(s->getPosition(), Vec2(14, 10));
    // At 60 frames a second half a second is 30 frames: the first point is now 30 frames old, the
    // second 28.
    frames(28);
    EXPECT_EQ(s->getPoints().size(), 1u);  // the first point is older than half a second
    frames(3);
    EXPECT_TRUE(s->getPoints().empty());
}

TEST_F(MotionStreakTest, AMoveActionMovesTheHeadFromWhereItStands) {
    MotionStreak* s = streak(1.0f);
    s->setPosition(Vec2(100, 50));
    s->runAction(eng::MoveTo::create(0.5f, Vec2(200, 50)));
    // The first frame of an action is its time zero, so nothing has moved yet.
    frames(1);
    EXPECT_EQ(s->getPosition(), Vec2(100, 50)) << "the move starts at the head";
    frames(15);
    // Half of the 30 frames gives 150; the tolerance covers about one frame of travel, 100 / 30.
    EXPECT_NEAR(s->getPosition().x, 150, 4);
    frames(20);
    EXPECT_EQ(s->getPosition(), Vec2(200, 50));
    EXPECT_EQ(s->getPoints().front().position, Vec2(100, 50));
}

TEST_F(MotionStreakTest, DrawsAStripBrighterNearTheHeadWithoutATexture) {
    MotionStreak* s = streak(1.0f);
    // Steps of 4 exceed the minimum segment, so each frame adds a point and those at the left are
    // older and fainter.
    for (int x = 2; x <= 38; x += 4) {
        s->setPosition(Vec2(static_cast<float>(x), 10));
        frames(1);
    }
    auto frame = m3test::picture(scene, 40, 20);
    const int nearHead = frame->getPixel(36, 10).a;
    const int nearTail = frame->getPixel(4, 10).a;
    EXPECT_GT(nearTail, 0);
    EXPECT_GT(nearHead, nearTail);
    EXPECT_EQ(frame->getPixel(20, 10 + 3).a, 0);  // outside the stroke of 4
    EXPECT_GT(frame->getPixel(20, 10 + 1).a, 0);
}

TEST_F(MotionStreakTest, OnePointDrawsNothing) {
    MotionStreak* s = streak(1.0f);
    s->setPosition(Vec2(10, 10));
    frames(1);
    EXPECT_EQ(m3test::coverage(*m3test::picture(scene, 4, 4)), "....\n....\n....\n....\n");
}

}  // namespace
