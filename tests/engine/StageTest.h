#pragma once

#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"

namespace m3test {

// A running scene for nodes under test, touches injected at world points, frames through the
// director; the director starts over after each test.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }
    void frames(int n) { eng::Director::getInstance()->runFrames(n); }

    eng::Scene* scene = nullptr;
    eng::InputInjector* input = nullptr;
};

}  // namespace m3test
