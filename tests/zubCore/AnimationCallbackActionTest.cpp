/*
 * Checks that a game action which attaches a Spine animation adds one player to its target, lets
 * it play once and then takes it away. The fixture packs a single record as action 0, and the test
 * steps frames by hand to look during and after the swing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/GameActionFixtures.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/component/animation/AniPlayer.h"

namespace fwtest {
namespace {

// The skeleton hero's "swing" (1 s) attached by a game action to a node on a running scene.
class AnimationCallbackActionTest : public SpineAssets {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        SpineAssets::SetUp();
        qz::QuarvActionCreater::init();
        std::vector<std::vector<int>> kinds(64);
        kinds[60] = {7, 1};
        const std::string actions = R"([{"action": {"type": 60, "params": ["hero", 0]}}])";
        ASSERT_TRUE(packGameActions(dir, typeTableOf(kinds), actions));
    }
    eng::Scene* scene = nullptr;
};

TEST_F(AnimationCallbackActionTest, TheAttachedPlayerPlaysOnceAndLeavesItsParentAfterwards) {
    eng::Node* target = eng::Node::create();
    scene->addChild(target);
    target->runAction(qz::QuarvActionDataManager::getInstance()->getGameActionBy(0));
    // Thirty frames at 60 a second is 0.5 s, halfway through the swing; the next sixty reach 1.5
    // s, past its end.
    eng::Director::getInstance()->runFrames(30);
    ASSERT_EQ(target->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<qz::AniPlayer*>(target->getChildren().front()), nullptr);
    eng::Director::getInstance()->runFrames(60);
    EXPECT_EQ(target->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace fwtest
