/*
 * Checks the developer event that moves the map to a level's page. The two tests exclude each
 * other: in a given build one runs and the other is skipped, depending on isDeveloperBuild. Both
 * send the event through the shared dispatcher and read the effect from getJumpPage.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/CinderpodBible.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Director.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"

namespace {

using m3test::MapStage;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// A running map at the player's level 12, pages of 9 and 3 x 20 buttons.
class DeveloperJump : public MapStage {
protected:
    void SetUp() override {
        MapStage::SetUp();
        usePages();
        setProfile(12, false, false, true);
        map = buildMap();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the map
        // unchecked.
        ASSERT_NE(map, nullptr);
        map->setPosition(eng::Vec2(360, 640));
        host->addChild(map);
        frames(1);
    }
    // The event carries the parameter's address, so a listener has to read the level before the
    // dispatch returns.
    static void sendJump(int32_t level) { dispatcher()->dispatchCustomEvent(CinderpodBible::EVENT_JUMP_LEVEL, &level); }
};

TEST_F(DeveloperJump, ADefaultBuildAttachesNoListenerToTheMap) {
    if (CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "a developer build attaches the map's jump listener";
    EXPECT_FALSE(dispatcher()->hasEventListener(CinderpodBible::EVENT_JUMP_LEVEL));
    const zub::TileMap* before = map->getJumpPage();
    sendJump(70);
    EXPECT_EQ(map->getJumpPage(), before);
}

TEST_F(DeveloperJump, ADeveloperBuildJumpsTheMapToTheLevelsPage) {
    if (!CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "only a developer build (M3_DEVELOPER_PANEL) attaches it";
    EXPECT_EQ(dispatcher()->getListenerCount(CinderpodBible::EVENT_JUMP_LEVEL), 1u);
    sendJump(70);
    ASSERT_NE(map->getJumpPage(), nullptr);
    EXPECT_EQ(map->getJumpPage()->getBaseLevel(), 69);
    const zub::LevelButton* button = map->getButtonWithLevel(70);
    // The height expected of the button below is 0.4 of 1280, that is 512.
    ASSERT_NE(button, nullptr);
    // At 40 % of the view's height, as every jump puts its level.
    EXPECT_NEAR(button->convertToWorldSpace(eng::Vec2::ZERO).y, 512.0f, 0.5f);
    // The listener goes with the map.
    map->removeFromParent();
    // Removal may destroy the map, so the fixture's pointer is cleared.
    map = nullptr;
    EXPECT_FALSE(dispatcher()->hasEventListener(CinderpodBible::EVENT_JUMP_LEVEL));
}

}  // namespace
