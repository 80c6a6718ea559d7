/*
 * Checks single operations of the built world map: which buttons the first page shows, when the
 * host form's side elements are hidden, how levels map to pages, and how gifts are shown and
 * hidden. Tests that need only the construction stop at buildMap, while the look-up test uses
 * openMap, which also jumps to the current level and puts the map into its host. The pages come
 * from the default PageSet: nine buttons on the first page, then three repeating pages of twenty.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/UIScrollView.h"
#include "player/GameData.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/UIBase.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

using m3test::MapStage;
using zub::ScrollMap;

class MapOperations : public MapStage {
protected:
    void SetUp() override {
        MapStage::SetUp();
        // The pages go into the folder that the base SetUp creates, so this call has to follow it.
        usePages();
    }
};

TEST_F(MapOperations, ANewPlayersFirstPageShowsOnlyItsFirstButtonAndCannotScroll) {
    // Level 1 is the top level, nothing is pending, the cover flag is set and the teaching isn't
    // complete.
    setProfile(1, false, true, false);
    ScrollMap* built = buildMap();
    ASSERT_NE(built, nullptr);
    const auto& buttons = built->getFirstMap()->getButtons();
    EXPECT_TRUE(buttons[0]->isVisible());
    for (size_t i = 1; i < buttons.size(); ++i) EXPECT_FALSE(buttons[i]->isVisible()) << i;
    // The inner container is exactly as large as the 720 by 1280 design size, which leaves nothing
    // to scroll.
    EXPECT_EQ(built->getScrollView()->getInnerContainerSize(), eng::Size(720, 1280));
    // While the teaching runs, the page a jump places keeps its buttons out of sight.
    built->jumpToLevelId(1);
    for (const zub::LevelButton* b : built->getJumpPage()->getButtons()) EXPECT_FALSE(b->isVisible());
}

TEST_F(MapOperations, TheMapFormsSideElementsAreHiddenOnlyWhenBothExist) {
    for (bool both : {true, false}) {
        SCOPED_TRACE(both);
        qz::UIBase* form = qz::UIBase::create("map", "map", qz::UISourceControlData());
        std::vector<qz::UIBase*> sides;
        for (const char* name : {"or12", "or14"}) {
            // In the second pass only or12 exists, and it must stay visible.
            if (!both && std::string(name) == "or14") continue;
            qz::UIBase* side = qz::UIBase::create("map", name, qz::UISourceControlData());
            form->addElement(side);
            form->addChild(side);
            sides.push_back(side);
        }
        scene->addChild(form);
        // With host already set, buildMap uses this form as the map form instead of creating a
        // plain node.
        host = form;
        setProfile(12, false, false, true);
        ASSERT_NE(buildMap(), nullptr);
        for (qz::UIBase* side : sides) EXPECT_EQ(side->isVisible(), !both);
        form->removeFromParent();
    }
}

TEST_F(MapOperations, TheOfferedLookUpsAndGiftsOfTheMap) {
    setProfile(12, false, false, true);
    ASSERT_NE(openMap(), nullptr);
    frames(1);
    EXPECT_EQ(map->getPageWithLevel(5), map->getFirstMap());
    EXPECT_EQ(map->getPageWithLevel(70), map->getPages()[0]);
    // Pages beyond the first are counted from 0 and share three slots by index modulo 3. Page k
    // has base level 9 + 20k, so around index 3 slot 2 holds page 2 (base 49), slot 0 page 3 (base
    // 69) and slot 1 page 4 (base 89), the last index.
    map->refreshAroundPageWithIndex(3);
    EXPECT_EQ(map->getPages()[2]->getBaseLevel(), 49);
    EXPECT_EQ(map->getPages()[1]->getBaseLevel(), 89);
    EXPECT_EQ(map->getLastPageIndex(), 4);
    // The distance of a height to the teaching animation's anchor.
    const float anchor = map->getFirstMap()->getAnimationPosInTileMap(zub::TileMap::ANCHORS, "teachingchapter").y;
    EXPECT_FLOAT_EQ(map->getFirstMap()->getDeltaYBetweenTeachAniAndLevelButton(anchor + 30), 30.0f);

    map->showMapGift(12);
    zub::LevelButton* button = map->getButtonWithLevel(12);
    ASSERT_NE(button->getGiftSpine(), nullptr);
    map->hideMapGift(12);
    frames(1);
    EXPECT_EQ(button->getGiftSpine(), nullptr);

    // Scrolled to its level first, then the gift shows and calls back.
    bool shown = false;
    map->showMapGift(70, [&shown] { shown = true; });
    EXPECT_EQ(map->getPages()[0]->getBaseLevel(), 69);
    // After 30 frames the callback must still be waiting for the scroll; it then has 60 more
    // frames to arrive.
    frames(30);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(runUntil([&shown] { return shown; }, 60));
    zub::LevelButton* far = map->getButtonWithLevel(70);
    ASSERT_NE(far, nullptr);
    EXPECT_NE(far->getGiftSpine(), nullptr);
    // The scroll brings the button to a height of 512, which is 0.4 of the 1280 design height.
    EXPECT_NEAR(far->convertToWorldSpace(eng::Vec2::ZERO).y, 512.0f, 1.0f);
}

}  // namespace
