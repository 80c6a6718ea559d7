/*
 * Taps the screen through the input injector and looks at what the touch layer then holds. The
 * first test builds a bare scene with a listener under the layer and checks that the effect
 * appears without keeping the touch from that listener. The fixture tests enter the game's real
 * scenes to see which of them carry the layer, and that a title button still answers. The layer is
 * found by its z order, the groups on it by their type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/Tools.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/app/AppStage.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"

namespace {

using zub::RuntimeConfigManager;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

eng::Node* touchLayerOf(eng::Node* scene) {
    // Takes the first child at that z order, so no other direct child of the scene may share it.
    for (eng::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == Tools::TOUCH_PARTICLE_Z) return child;
    return nullptr;
}

// The names of the groups the touch layer shows.
std::vector<std::string> groupsOn(eng::Node* layer) {
    std::vector<std::string> names;
    for (eng::Node* child : layer->getChildren())
        if (auto* group = dynamic_cast<qz::ParticleGroup*>(child)) names.push_back(group->getEditorData()->name);
    return names;
}

// A swallowing listener under the layer, as a button or the board holds one.
TEST(TouchEffect, ShowsAtTheFingerAndLeavesTheTouchToWhatLiesBeneath) {
    for (bool library : {true, false}) {
        SCOPED_TRACE(library ? "with the group" : "without a library");
        // Both rounds need a clean process: a particle library left from the first would make the
        // second one meaningless.
        m3test::resetProcessState();
        eng::Scene* scene = m3test::startFreshScene();
        if (library) {
            ASSERT_TRUE(qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
        }
        eng::Node* below = eng::Node::create();
        scene->addChild(below, 10);
        std::vector<std::string> heard;
        auto* button = eng::EventListenerTouchOneByOne::create();
        button->setSwallowTouches(true);
        // Records the call and returns true through the comma operator. A listener that does not
        // claim the touch at its start gets no end event.
        button->onTouchBegan = [&](eng::Touch*, eng::Event*) { return heard.push_back("began"), true; };
        button->onTouchEnded = [&](eng::Touch*, eng::Event*) { heard.push_back("ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(button, below);

        Tools::addScreenTouchParticle(scene, dispatcher());
        eng::Node* layer = touchLayerOf(scene);
        ASSERT_NE(layer, nullptr);
        // With the layer at the origin, a group's position on it equals the touch point compared
        // below.
        EXPECT_EQ(layer->getPosition(), eng::Vec2::ZERO);
        dispatcher()->getInputInjector()->tap(1, eng::Vec2(120, 300));
        EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
        if (library) {
            ASSERT_EQ(groupsOn(layer), std::vector<std::string>{Tools::TOUCH_PARTICLE});
            EXPECT_EQ(layer->getChildren().front()->getPosition(), eng::Vec2(120, 300));
        } else {
            // Without the library the layer still exists but stays empty, and the button has heard
            // the whole tap all the same.
            EXPECT_TRUE(layer->getChildren().empty());
        }
    }
    // A null scene or dispatcher must simply be survived, so there is nothing to compare
    // afterwards.
    Tools::addScreenTouchParticle(nullptr, dispatcher());
    Tools::addScreenTouchParticle(eng::Director::getInstance()->getRunningScene(), nullptr);
}

class TouchEffectScenes : public m3test::AppStage {
protected:
    void SetUp() override {
        AppStage::SetUp();
        // Scenes are entered only after this load, and a failure here stops the test before its
        // body runs.
        ASSERT_TRUE(load(10));
    }
};

TEST_F(TouchEffectScenes, EverySceneButTheLoadingSceneHasIt) {
    const struct {
        int state;
        bool effect;
    } cases[] = {{RuntimeConfigManager::TITLE, true},
                 {RuntimeConfigManager::WORLD_MAP, true},
                 {RuntimeConfigManager::LEVEL, true},
                 {RuntimeConfigManager::LOADING, false}};
    for (const auto& c : cases) {
        enter(c.state);
        EXPECT_EQ(touchLayerOf(scene()) != nullptr, c.effect) << c.state;
    }
}

TEST_F(TouchEffectScenes, ATapOnTheTitlesPlayButtonShowsTheEffectAndStillPlays) {
    enter(RuntimeConfigManager::TITLE);
    // The play buttons are bound 2.5 s after the title's lists have loaded.
    for (int n = 0; n < 100 * 60 && !GameApplication::EveryManagerIsInited; ++n) frames(1);
    // Tells a load that never ended within 6000 frames from a button that does not answer.
    ASSERT_TRUE(GameApplication::EveryManagerIsInited);
    // Three seconds at 60 frames each, which is past the 2.5 s delay.
    frames(3 * 60);
    // Drops the requests made on the way here, so that the single one counted below comes from the
    // tap.
    RuntimeConfigManager::clearRequests();
    tap(ui()->getFormByName("cover", 0), "bt4");
    EXPECT_EQ(RuntimeConfigManager::requests().size(), 1u);
    eng::Node* layer = touchLayerOf(scene());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(groupsOn(layer), std::vector<std::string>{Tools::TOUCH_PARTICLE});
}

}  // namespace
