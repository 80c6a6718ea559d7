/*
 * Checks the shipped content against the names and sizes that the map code expects: skeleton
 * animations, layout elements and their clips, particle groups, and the pages of the scroll map.
 * The tests load the real files, so a renamed or dropped asset fails here by name. SetUp brings up
 * the scene, the control creators and the bundled forms; particles and levels are loaded by the
 * tests that need them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LevelManager.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/support/ProcessState.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UIAniBox.h"

namespace {

// The bundled content the map relies on, as a new install ships it.
class MapContent : public ::testing::Test {
protected:
    // The control creators are registered before any test asks the UI manager to build a control
    // from the bundled forms.
    void SetUp() override {
        m3test::startFreshScene();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::registerUIDefaultCreater();
        ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
    }
};

TEST_F(MapContent, EverySkeletonHasEveryAnimationTheMapPlays) {
    // The names are looked up exactly as written, spelling included ("breck"), so a change here
    // must go with a change in the content.
    const std::vector<std::pair<std::string, std::vector<std::string>>> skeletons = {
        {"player", {"player_stand_03", "player_stand1-2", "player_stand2"}},
        {"cloudwall", {"stand", "dead"}},
        {"loading_cloud", {"show"}},
        {"chapter", {"getkit_show", "getkit_stand", "getkit_dead", "gift_show", "gift_stand"}},
        {"chapter_2", {"breck"}},
        {"mapgift", {"tmap_stand", "tmap_show", "tmap_get"}},
        {"puppybox", {"stand_box", "xshow_box"}},
        {"teachingchapter",
         {"teaching_00_to_01", "teaching_01", "teaching_02", "teaching_03", "teaching_04", "teaching_05", "teaching_06",
          "teaching_07", "teaching_01_to_02", "teaching_02_to_03", "teaching_03_to_04", "teaching_04_to_05",
          "teaching_05_to_06"}},
    };
    for (const auto& [name, animations] : skeletons) {
        qz::Spine* spine = qz::Spine::create(name);
        // A missing skeleton ends the test, since its animations cannot be asked for; a missing
        // animation is reported and the loop goes on.
        ASSERT_NE(spine, nullptr) << name;
        for (const std::string& animation : animations) {
            EXPECT_NE(spine->findAnimation(animation), nullptr) << name << " " << animation;
            // Short, so the show goes on briskly.
            EXPECT_LE(spine->getAnimationDuration(animation), 1.0f) << name << " " << animation;
        }
    }
    // The map form dresses the marker on this slot.
    EXPECT_NE(qz::Spine::create("player")->findSlot("fbhead"), nullptr);
}

TEST_F(MapContent, TheButtonsLayoutHoldsEveryElementWithItsClips) {
    // The lookups below search inside this body, so it must come with its children.
    qz::UIBase* body = qz::UIManager::getInstance()->createUIControlByName("maplist", "or1", true);
    ASSERT_NE(body, nullptr);
    for (const char* name : {"or2", "or3", "or8", "or9", "or10", "or4", "or5", "or6", "bt1", "bt2", "tb1", "or18", "tb4",
                             "or22", "tb5"})
        EXPECT_NE(body->findChildByName("maplist", name), nullptr) << name;
    struct Clip {
        const char* element;
        std::vector<int> actions;
    };
    // The three boxes share one numbering: or4 starts at 3, or5 at 4, or6 at 5, and they go on in
    // steps of three, so no action number belongs to two of them.
    for (const Clip& clip : {Clip{"bt1", {0, 1, 2, 3, 4, 5, 6}}, Clip{"or4", {3, 6, 9}}, Clip{"or5", {4, 7, 10}},
                             Clip{"or6", {5, 8, 11}}}) {
        auto* box = body->findChildByName<qz::UIAniBox>("maplist", clip.element);
        ASSERT_NE(box, nullptr) << clip.element;
        // A box without a player stops the test here, before the loop calls through it.
        ASSERT_NE(box->getAniPlayer(), nullptr) << clip.element;
        for (int action : clip.actions)
            EXPECT_TRUE(box->getAniPlayer()->getPlayer()->hasAction(action)) << clip.element << " " << action;
    }
    // Single elements that are created by themselves, without the body of their form.
    for (const auto& [form, element] : std::vector<std::pair<const char*, const char*>>{
             {"tools", "or3"}, {"get_tips", "bt1"}, {"get_tips", "or3"}, {"tip_clear", "bt1"}})
        EXPECT_NE(qz::UIManager::getInstance()->createUIControlByName(form, element, false), nullptr) << form << element;
    auto* tips = qz::UIManager::getInstance()->createUIControlByName<qz::UIAniBox>("get_tips", "or3", false);
    ASSERT_NE(tips->getAniPlayer(), nullptr);
    for (int action : {0, 2}) EXPECT_TRUE(tips->getAniPlayer()->getPlayer()->hasAction(action)) << action;
}

TEST_F(MapContent, TheShowsParticleGroupsAreInTheLibrary) {
    // SetUp does not load the particle library, and no group can be made by name before this.
    ASSERT_TRUE(qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
    for (const char* name : {"holm_tuiche", "holm_tuiche2", "holm_star2"})
        EXPECT_NE(qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name), nullptr) << name;
}

TEST_F(MapContent, ThePagesMakeAFirstPageOfNineAndThreePagesOfTwentyEachAViewHigh) {
    // Loaded before the map is created; if it fails, the button counts below would mean nothing.
    ASSERT_TRUE(LevelManager::getInstance()->initialize());
    zub::ScrollMap* map = zub::ScrollMap::create();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getFirstMap()->getButtons().size(), 9u);
    EXPECT_EQ(zub::ScrollMap::_forTeachingLevelCount, 5u);
    for (const std::string& anchor : zub::TileMap::firstPageAnchors()) {
        eng::Vec2 at;
        // Just the success of the search matters; the position written to `at` is not compared.
        EXPECT_TRUE(map->getFirstMap()->findAnimationPos(zub::TileMap::ANCHORS, anchor, at)) << anchor;
    }
    // These pages do not include the first one, whose nine buttons would fail the count of twenty.
    for (const zub::TileMap* page : map->getPages()) {
        EXPECT_EQ(page->getButtons().size(), 20u) << page->getFileName();
        // 1280 is the design height given in SetUp, so a page at least fills the view from top to
        // bottom.
        EXPECT_GE(page->getContentSize().height, 1280.0f) << page->getFileName();
    }
    EXPECT_GT(map->getBottomMapHeight(), 0);
}

}  // namespace
