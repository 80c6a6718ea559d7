#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "app/Tools.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "os/Random.h"
#include "tests/support/ProcessState.h"

namespace {

// A node on a running scene, away from the origin and scaled, so that a restore shows.
class Shake : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        m3test::resetProcessState();
        eng::Scene* scene = m3test::startFreshScene();
        node = eng::Node::create();
        node->setPosition(40.0f, -25.0f);
        node->setScale(1.5f);
        scene->addChild(node);
    }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    bool atRest() const { return node->getPosition() == eng::Vec2(40.0f, -25.0f) && node->getScale() == 1.5f; }

    eng::Node* node = nullptr;
};

// The draws of one step: one discarded, x from the second, y from the third, the fourth's oddness
// turns x negative, and only then a fifth turns y negative by its own.
TEST_F(Shake, EachStepDrawsInItsOrder) {
    const struct {
        std::vector<unsigned> draws;
        eng::Vec2 at;
        size_t used;
    } cases[] = {
        {{7, 4, 6, 2, 1}, {2, 3}, 4},
        {{7, 4, 6, 3, 1}, {-2, -3}, 5},
        {{7, 4, 6, 3, 2}, {-2, 3}, 5},
        {{0, 0, 0, 0}, {1, 1}, 4},
        {{0, 2, 3, 0}, {3, 4}, 4},
        {{0, 5, 7, 1, 0}, {-3, 4}, 5},
    };
    for (const auto& c : cases) {
        SetUp();
        std::deque<unsigned> left(c.draws.begin(), c.draws.end());
        size_t used = 0;
        Tools::shakeNode(node, 1.0f, 0.0f, 0.0f, [&] {
            ++used;
            const unsigned value = left.empty() ? 0 : left.front();
            if (!left.empty()) left.pop_front();
            return value;
        });
        frames(1);
        EXPECT_EQ(node->getPosition(), c.at) << c.draws[3];
        EXPECT_EQ(used, c.used) << c.draws[3];
    }
}

TEST_F(Shake, StaysNearTheOriginNeverOnAnAxisAndComesBackAtTheEnd) {
    sys::srand(11);
    Tools::shakeNode(node, 0.3f, 0.0f, 0.02f);
    EXPECT_TRUE(node->isScheduled(Tools::SHAKE_KEY));
    int shaken = 0;
    for (int frame = 0; frame < 30 && node->isScheduled(Tools::SHAKE_KEY); ++frame) {
        frames(1);
        const eng::Vec2 at = node->getPosition();
        if (at == eng::Vec2(40.0f, -25.0f) || !node->isScheduled(Tools::SHAKE_KEY)) continue;
        ++shaken;
        EXPECT_TRUE(std::fabs(at.x) >= 1 && std::fabs(at.x) <= 3) << at.x;
        EXPECT_TRUE(std::fabs(at.y) >= 1 && std::fabs(at.y) <= 4) << at.y;
    }
    // A step every other frame, from the second frame to the 0.3 s mark.
    EXPECT_GE(shaken, 16);
    EXPECT_LE(shaken, 18);
    EXPECT_FALSE(node->isScheduled(Tools::SHAKE_KEY));
    EXPECT_TRUE(atRest());
}

// Without a generator of its own it draws from the C library's, as the rules do.
TEST_F(Shake, DrawsFromTheCLibraryGenerator) {
    sys::srand(5);
    sys::rand();
    int x = sys::rand() % 3 + 1;
    int y = sys::rand() % 4 + 1;
    if (sys::rand() % 2 == 1) {
        x = -x;
        if (sys::rand() % 2 == 1) y = -y;
    }
    sys::srand(5);
    Tools::shakeNode(node, 1.0f, 0.0f, 0.0f);
    frames(1);
    EXPECT_EQ(node->getPosition(), eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

TEST_F(Shake, WaitsForTheDelayAndEndsAfterDurationAndDelay) {
    sys::srand(3);
    Tools::shakeNode(node, 0.26f, 0.5f, 0.0f);
    frames(29);
    EXPECT_TRUE(atRest()) << "still in the delay";
    frames(1);
    EXPECT_FALSE(atRest());
    // The first step carried the delay: 0.26 s more and it is over.
    frames(15);
    EXPECT_FALSE(atRest());
    frames(1);
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(node->isScheduled(Tools::SHAKE_KEY));
}

// A second shake while one runs would take the shaken position as the one to restore.
TEST_F(Shake, ASecondShakeWhileOneRunsStillEndsWhereTheNodeWas) {
    sys::srand(9);
    Tools::shakeNode(node, 0.2f, 0.0f, 0.0f);
    frames(3);
    ASSERT_FALSE(atRest());
    Tools::shakeNode(node, 0.5f, 0.0f, 0.0f);
    frames(60);
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(node->isScheduled(Tools::SHAKE_KEY));
}

TEST_F(Shake, ANodeCleanedUpMidShakeDropsItWhereItWas) {
    sys::srand(9);
    node->retain();
    Tools::shakeNode(node, 0.5f, 0.0f, 0.0f);
    frames(3);
    const eng::Vec2 shaken = node->getPosition();
    node->removeFromParentAndCleanup(true);
    EXPECT_FALSE(node->isScheduled(Tools::SHAKE_KEY));
    frames(60);
    EXPECT_EQ(node->getPosition(), shaken);
    node->release();
    // A node destroyed mid-shake leaves nothing that runs on.
    eng::Node* other = eng::Node::create();
    eng::Director::getInstance()->getRunningScene()->addChild(other);
    Tools::shakeNode(other, 0.5f, 0.0f, 0.0f);
    frames(2);
    other->removeFromParent();
    frames(60);
}

TEST_F(Shake, ANullNodeOrGeneratorShakesNothing) {
    Tools::shakeNode(nullptr, 0.3f, 0.0f, 0.0f);
    Tools::shakeNode(node, 0.3f, 0.0f, 0.0f, nullptr);
    EXPECT_FALSE(node->isScheduled(Tools::SHAKE_KEY));
    frames(5);
    EXPECT_TRUE(atRest());
}

}  // namespace
