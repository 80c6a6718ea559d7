/*
 * Checks the listeners for developer events, first on a bare node and then in the title scene. The
 * tests register callbacks for a node, dispatch custom events by name with a pointer to a number,
 * and compare the lines the callbacks wrote into one shared list. That list shows which callback
 * ran, with which value and in which order. The title tests depend on the kind of build: one of
 * them expects no listener, the other expects a jump to be carried out a frame later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/CinderpodBible.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "player/GameData.h"
#include "tests/app/AppStage.h"
#include "tests/support/ProcessState.h"

namespace {

using zub::RuntimeConfigManager;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// The event carries a pointer to a 32-bit number, and null means "no value". The callbacks run
// before this returns, so the address of a local variable is enough.
void send(const char* name, int32_t* value) { dispatcher()->dispatchCustomEvent(name, value); }

// A node on the running scene and what its listeners heard.
class DeveloperEvents : public ::testing::Test {
protected:
    // The node is put on the running scene because a listener tied to a node is heard only while
    // that node is on stage. The scene keeps the node alive; the fixture has just a plain pointer.
    void SetUp() override {
        eng::Scene* scene = m3test::startFreshScene();
        node = eng::Node::create();
        scene->addChild(node);
    }
    // The callbacks write into the fixture's list through this, so what they note stays in the
    // order of dispatch, even across both kinds.
    CinderpodBible::JumpCallback noteJump() {
        return [this](int level) { heard.push_back("jump " + std::to_string(level)); };
    }
    CinderpodBible::EventCallback noteEvent() {
        return [this](const std::string& name, int value) { heard.push_back(name + " " + std::to_string(value)); };
    }

    eng::Node* node = nullptr;
    std::vector<std::string> heard;
};

TEST_F(DeveloperEvents, AJumpCallsBackWithItsLevelAndNothingWithoutOne) {
    CinderpodBible::registJumpLevel(node, noteJump());
    int32_t level = 42;
    send(CinderpodBible::EVENT_JUMP_LEVEL, &level);
    // A jump without a level is dropped, while the other events treat a missing value as 0.
    send(CinderpodBible::EVENT_JUMP_LEVEL, nullptr);
    // The other names are sent as well to show that the jump listener is bound to its own event
    // alone.
    for (const char* other : CinderpodBible::customEvents()) send(other, &level);
    EXPECT_EQ(heard, std::vector<std::string>{"jump 42"});
}

TEST_F(DeveloperEvents, EachOtherEventCallsBackWithItsNameAndValueOrZero) {
    CinderpodBible::registCustomEvent(node, noteEvent());
    // A negative number shows that the value is passed on without being clamped.
    int32_t value = -3;
    std::vector<std::string> expected;
    for (const char* name : CinderpodBible::customEvents()) {
        // Exactly one listener per name: a second one would double the calls.
        EXPECT_EQ(dispatcher()->getListenerCount(name), 1u) << name;
        send(name, &value);
        send(name, nullptr);
        expected.push_back(std::string(name) + " -3");
        expected.push_back(std::string(name) + " 0");
    }
    send(CinderpodBible::EVENT_JUMP_LEVEL, &value);
    EXPECT_EQ(heard, expected);
    // The list built above comes from customEvents() itself and would follow any change to it. The
    // names and their order are therefore also compared with a written-out list.
    const std::vector<std::string> order(CinderpodBible::customEvents().begin(), CinderpodBible::customEvents().end());
    EXPECT_EQ(order,
              (std::vector<std::string>{"EVENT_NEXT_LEVEL", "EVENT_LAST_LEVEL", "EVENT_ADD_STEP", "EVENT_SUB_TARGET",
                                        "EVENT_LEVEL_ONE_TARGET", "EVENT_LEVEL_ONE_STEP", "EVENT_RETREAT",
                                        "EVENT_AUTO_ATTACK", "EVENT_AUTO_ATTACK_ONCE", "EVENT_REPLAY"}));
}

TEST_F(DeveloperEvents, AListenerHearsOnlyWhileItsNodeIsOnStageAndGoesWithIt) {
    // Keeps the node alive after it leaves the scene; release() below balances this.
    node->retain();
    CinderpodBible::registJumpLevel(node, noteJump());
    CinderpodBible::registCustomEvent(node, noteEvent());
    int32_t level = 5;
    // Removed without cleanup, the node keeps its listeners but they are silent. Added again, it
    // hears the next jump without a new registration.
    node->removeFromParentAndCleanup(false);
    send(CinderpodBible::EVENT_JUMP_LEVEL, &level);
    send(CinderpodBible::EVENT_ADD_STEP, &level);
    EXPECT_TRUE(heard.empty());
    eng::Director::getInstance()->getRunningScene()->addChild(node);
    send(CinderpodBible::EVENT_JUMP_LEVEL, &level);
    EXPECT_EQ(heard, std::vector<std::string>{"jump 5"});
    // This removal does clean up, and the release gives back the last hold of the test. One frame
    // is run before the listener counts are read, and both must be 0.
    node->removeFromParent();
    node->release();
    eng::Director::getInstance()->runFrames(1);
    EXPECT_EQ(dispatcher()->getListenerCount(CinderpodBible::EVENT_JUMP_LEVEL), 0u);
    EXPECT_EQ(dispatcher()->getListenerCount(CinderpodBible::EVENT_ADD_STEP), 0u);
    send(CinderpodBible::EVENT_JUMP_LEVEL, &level);
    EXPECT_EQ(heard.size(), 1u);
}

// Registrations are not merged: each call adds a listener of its own, even for the same node. Code
// that registers twice gets each event twice.
TEST_F(DeveloperEvents, TwoRegistrationsCallBackTwice) {
    CinderpodBible::registJumpLevel(node, noteJump());
    CinderpodBible::registJumpLevel(node, noteJump());
    CinderpodBible::registCustomEvent(node, noteEvent());
    CinderpodBible::registCustomEvent(node, noteEvent());
    int32_t value = 8;
    send(CinderpodBible::EVENT_JUMP_LEVEL, &value);
    send(CinderpodBible::EVENT_RETREAT, &value);
    EXPECT_EQ(heard, (std::vector<std::string>{"jump 8", "jump 8", "EVENT_RETREAT 8", "EVENT_RETREAT 8"}));
}

// A missing node or an empty callback is ignored without a crash, and no listener is left behind
// for any of the names.
TEST_F(DeveloperEvents, NoNodeOrNoCallbackRegistersNothing) {
    CinderpodBible::registJumpLevel(nullptr, noteJump());
    CinderpodBible::registCustomEvent(nullptr, noteEvent());
    CinderpodBible::registJumpLevel(node, nullptr);
    CinderpodBible::registCustomEvent(node, nullptr);
    EXPECT_FALSE(dispatcher()->hasEventListener(CinderpodBible::EVENT_JUMP_LEVEL));
    for (const char* name : CinderpodBible::customEvents()) EXPECT_FALSE(dispatcher()->hasEventListener(name)) << name;
}

// The title scene as a launch opens it.
class TitleJump : public m3test::AppStage {
protected:
    // The level is set to 1 so that a jump to 7 can be told from no jump. Entering the title
    // leaves requests behind; they are cleared so that the tests count only what a jump adds.
    void SetUp() override {
        AppStage::SetUp();
        ASSERT_TRUE(load(10));
        GameData::getInstance()->levelId = 1;
        enter(RuntimeConfigManager::TITLE);
        RuntimeConfigManager::clearRequests();
    }
};

TEST_F(TitleJump, ADefaultBuildAttachesNoListener) {
    // Whether it is a developer build is fixed when compiling, so of this test and the next one
    // exactly one runs and the other is skipped.
    if (CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "a developer build attaches the title's jump listener";
    EXPECT_FALSE(dispatcher()->hasEventListener(CinderpodBible::EVENT_JUMP_LEVEL));
    int32_t level = 7;
    send(CinderpodBible::EVENT_JUMP_LEVEL, &level);
    // A jump would be carried out on a later pass, so frames must go by before its absence means
    // anything.
    frames(2);
    EXPECT_TRUE(RuntimeConfigManager::requests().empty());
    EXPECT_EQ(GameData::getInstance()->levelId, 1);
}

TEST_F(TitleJump, ADeveloperBuildGoesToTheLevelOnALaterPass) {
    if (!CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "only a developer build (M3_DEVELOPER_PANEL) attaches it";
    EXPECT_EQ(dispatcher()->getListenerCount(CinderpodBible::EVENT_JUMP_LEVEL), 1u);
    int32_t level = 7;
    send(CinderpodBible::EVENT_JUMP_LEVEL, &level);
    EXPECT_TRUE(RuntimeConfigManager::requests().empty()) << "posted";
    // The listener only posts the jump; the next frame sets the level and asks for the level
    // scene, once and with the loading screen.
    frames(1);
    EXPECT_EQ(GameData::getInstance()->levelId, 7);
    ASSERT_EQ(RuntimeConfigManager::requests().size(), 1u);
    EXPECT_EQ(RuntimeConfigManager::requests()[0].state, RuntimeConfigManager::LEVEL);
    EXPECT_TRUE(RuntimeConfigManager::requests()[0].withLoading);
}

}  // namespace
