/*
 * Checks when Tools::doDelayAction makes its two calls and when it drops them. The callbacks write
 * their name and the current frame into a shared list, so one comparison covers order and timing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Tools.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"

namespace {

// A node on a running scene that notes the frame of each delayed call.
class DelayAction : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene* scene = m3test::startFreshScene();
        node = eng::Node::create();
        scene->addChild(node);
    }
    std::function<void()> note(const std::string& name) {
        // The frame is read when the callback runs, not when it is made.
        return [this, name] { calls.push_back(name + "@" + std::to_string(frame())); };
    }
    static uint64_t frame() { return eng::Director::getInstance()->getTotalFrames(); }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }

    eng::Node* node = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DelayAction, CallsTheSecondOnlyForADelayAndAFunction) {
    // At sixty frames a second 0.5 is frame 30, and the second delay counts from the first call:
    // 30 + 15 = 45.
    const struct {
        const char* name;
        float second;
        bool withSecond;
        std::vector<std::string> calls;
    } cases[] = {
        {"both", 0.25f, true, {"first@30", "second@45"}},
        {"a second delay of 0", 0.0f, true, {"first@30"}},
        {"no second function", 0.25f, false, {"first@30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene restarts the frame count, which the expected numbers rely on.
        SetUp();
        calls.clear();
        Tools::doDelayAction(node, 0.5f, note("first"), c.second, c.withSecond ? note("second") : nullptr);
        frames(120);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(DelayAction, RemovingTheNodeDropsTheCallsNotYetMade) {
    // Keeps the node alive after it leaves its parent. The second call was due at frame 36, after
    // the removal at 10.
    node->retain();
    Tools::doDelayAction(node, 0.1f, note("first"), 0.5f, note("second"));
    frames(10);
    node->removeFromParent();
    frames(60);
    EXPECT_EQ(calls, std::vector<std::string>{"first@6"});
    node->release();

    Tools::doDelayAction(nullptr, 0.0f, note("never"));
    frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
