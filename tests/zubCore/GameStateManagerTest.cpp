/*
 * Drives scene changes through numbered states: a creator is registered under a number,
 * setGameState calls it, and the scene it makes reaches the director at the next mainLoop or at
 * once, depending on the flag. The first fixture starts every test with startFreshScene, because
 * the state manager and the director are reached through getInstance and so are shared by the
 * tests. The last test works on the UI manager instead and checks that a new base scene leaves no
 * form of the earlier one behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"
#include "zubCore/BaseScene.h"
#include "zubCore/GameStateManager.h"
#include "zubCore/UIManager.h"
#include "tests/zubCore/FormFixtures.h"

namespace {

using qz::GameStateManager;

class GameStates : public ::testing::Test {
protected:
    void SetUp() override { m3test::startFreshScene(); }
    static GameStateManager* states() { return GameStateManager::getInstance(); }
    static eng::Director* director() { return eng::Director::getInstance(); }
};

TEST_F(GameStates, AStateWithoutASceneIsRefusedAndTheSceneStays) {
    eng::Scene* running = director()->getRunningScene();
    // State 2 has no creator at this point and state 3 gets one that returns null; both calls must
    // be refused. The mainLoop that follows gives a wrongly queued scene its chance to appear
    // before the pointers are compared.
    EXPECT_FALSE(states()->setGameState(2, false));
    states()->regiterGameState(3, [] { return static_cast<eng::Scene*>(nullptr); });
    EXPECT_FALSE(states()->setGameState(3, false));
    director()->mainLoop();
    EXPECT_EQ(director()->getRunningScene(), running);
    EXPECT_EQ(states()->getCurrentState(), -1);
}

TEST_F(GameStates, ABuiltSceneReplacesTheRunningOneAtTheNextSwapOrRunsFirst) {
    eng::Scene* built = nullptr;
    // The creator also stores its scene in built, so the checks compare against whichever scene
    // was made last.
    states()->regiterGameState(2, [&built] { return built = eng::Scene::create(); });
    eng::Scene* running = director()->getRunningScene();
    ASSERT_TRUE(states()->setGameState(2, false));
    EXPECT_EQ(director()->getRunningScene(), running);
    director()->mainLoop();
    EXPECT_EQ(director()->getRunningScene(), built);
    EXPECT_EQ(states()->getCurrentState(), 2);

    director()->reset();
    ASSERT_TRUE(states()->setGameState(2, true));
    EXPECT_EQ(director()->getRunningScene(), built) << "run first: at once";
}

TEST_F(GameStates, ATransformWrapsTheNewScene) {
    eng::Scene* wrapper = nullptr;
    states()->regiterGameState(4, [] { return eng::Scene::create(); });
    // The director must end up with what the transform returns, not with the scene passed into it.
    ASSERT_TRUE(states()->setGameState(4, false, [&wrapper](eng::Scene* scene) {
        wrapper = eng::Scene::create();
        EXPECT_NE(scene, nullptr);
        return wrapper;
    }));
    director()->mainLoop();
    EXPECT_EQ(director()->getRunningScene(), wrapper);
}

TEST_F(GameStates, AStateRegisteredAgainKeepsItsPlaceAndTakesTheNewCreator) {
    int second = 0;
    states()->regiterGameState(5, [] { return eng::Scene::create(); });
    states()->regiterGameState(2, [] { return eng::Scene::create(); });
    // The order stays {5, 2}, so the repeat neither moves 5 to the end nor adds it twice. The
    // counter proves that the later creator is the one called.
    states()->regiterGameState(5, [&second] {
        ++second;
        return eng::Scene::create();
    });
    EXPECT_EQ(states()->getRegisteredStates(), (std::vector<int>{5, 2}));
    ASSERT_TRUE(states()->setGameState(5, false));
    EXPECT_EQ(second, 1);
}

class BaseScenes : public fwtest::FormTest {};

TEST_F(BaseScenes, AFreshSceneLetsGoOfTheFormsOfTheSceneBefore) {
    ASSERT_TRUE(load({{"main", R"([{"name": "or1", "type": 22}])"}, {"tip", R"([{"name": "or1", "type": 22}])"}}));
    ui()->initUISystem(scene);
    ASSERT_NE(ui()->runWithFormByName("main", 0), nullptr);
    ASSERT_NE(ui()->popUpFormByName("tip", false), nullptr);
    // This scene is not handed to the director: constructing and initialising it is enough to drop
    // the main form, the popup and the layer node.
    auto* next = new qz::BaseScene();
    ASSERT_TRUE(next->init());
    next->autorelease();
    EXPECT_EQ(ui()->getMainForm(0), nullptr);
    EXPECT_FALSE(ui()->isPopUpFormExit());
    EXPECT_EQ(ui()->getLayerNode(0), nullptr);
}

}  // namespace
