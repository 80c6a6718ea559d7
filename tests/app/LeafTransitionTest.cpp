#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"

namespace {

uint64_t frame() { return eng::Director::getInstance()->getTotalFrames(); }

// Asked for outside a frame or from inside one, the callback runs in the frame after the call,
// once, and never inside the call itself.
TEST(LeafTransition, TheCallbackRunsOnTheNextFrameNotInsideTheCall) {
    eng::Scene* scene = m3test::startFreshScene();
    eng::Director::getInstance()->runFrames(1);
    std::vector<uint64_t> ran;
    const uint64_t outside = frame();
    zub::RuntimeConfigManager::addLeafByOpenOrClose(false, [&ran] { ran.push_back(frame()); });
    EXPECT_TRUE(ran.empty());
    eng::Director::getInstance()->runFrames(3);
    EXPECT_EQ(ran, std::vector<uint64_t>{outside});

    // From a timer of frame F: in frame F + 1.
    ran.clear();
    uint64_t asked = 0;
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    node->scheduleOnce(
        [&](float) {
            asked = frame();
            zub::RuntimeConfigManager::addLeafByOpenOrClose(true, [&ran] { ran.push_back(frame()); });
            EXPECT_TRUE(ran.empty());
        },
        0.0f, "ask");
    eng::Director::getInstance()->runFrames(4);
    ASSERT_NE(asked, 0u);
    EXPECT_EQ(ran, std::vector<uint64_t>{asked + 1});

    zub::RuntimeConfigManager::addLeafByOpenOrClose(true, nullptr);
    eng::Director::getInstance()->runFrames(2);
}

}  // namespace
