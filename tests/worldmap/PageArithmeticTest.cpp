#include <gtest/gtest.h>

#include "engine/ui/UIScrollView.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

using m3test::MapStage;
using m3test::PageSet;
using zub::ScrollMap;

class PageArithmetic : public MapStage {
protected:
    // A first page of 9 buttons, 1280 high; three pages of 20 buttons, 1600, 2000 and 2400 high.
    static constexpr int H1 = 1280;
    static constexpr int CYCLE = 6000;

    void SetUp() override {
        MapStage::SetUp();
        usePages();
        setProfile(12, false, false, true);
        map = buildMap();
        ASSERT_NE(map, nullptr);
    }
};

TEST_F(PageArithmetic, LevelsFindTheirPageIndexObjectAndBaseLevel) {
    struct Case {
        int level;
        int index;
        int object;
        int base;
    };
    const Case cases[] = {
        {70, 3, 0, 69},  // relative 61: one whole cycle, then the first page of the next
        {29, 0, 0, 9},   // relative 20: the last button of page 0
        {30, 1, 1, 29},  // relative 21: the first of page 1
        {3, 0, 0, 9},    // a first-page level counts from itself
        {10, 0, 0, 9},
        {69, 2, 2, 49},
        {10000, 499, 1, 9989},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const int index = map->pageIndexOfLevel(c.level);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(map->pageObjectOf(index), map->getPages()[static_cast<size_t>(c.object)]);
        EXPECT_EQ(map->getStartLevelWithPageIndex(index), c.base);
    }
    EXPECT_EQ(map->getPageIndexWithLevel(61), 3);
}

TEST_F(PageArithmetic, AnIndexStandsAtItsHeightAndAHeightFindsItsIndex) {
    struct Case {
        int index;
        int y;
    };
    const Case tops[] = {{0, H1}, {1, H1 + 1600}, {2, H1 + 3600}, {3, H1 + CYCLE}, {4, H1 + CYCLE + 1600},
                         {300, H1 + 100 * CYCLE}};
    for (const Case& c : tops) EXPECT_EQ(map->getPagePositionYWithIndex(c.index), c.y) << c.index;
    // A page owns the heights above its lower edge up to and with its upper edge.
    const Case under[] = {{0, 0},          {0, H1},          {0, H1 + 1},        {0, H1 + 1600},
                          {1, H1 + 1601},  {1, H1 + 3600},   {2, H1 + 3601},     {2, H1 + CYCLE},
                          {3, H1 + CYCLE + 1}, {300, H1 + 100 * CYCLE + 1}, {302, H1 + 100 * CYCLE + 3601}};
    for (const Case& c : under) EXPECT_EQ(map->getPageIndexWithPositionY(static_cast<float>(c.y)), c.index) << c.y;
}

TEST_F(PageArithmetic, ThePercentPutsAHeightAtFortyPercentOfTheViewAndIsClamped) {
    const float height = 10000;
    // 0 is the top: a height at 0.4 of the view from the bottom of the content is the bottom.
    EXPECT_FLOAT_EQ(map->getScrollorPercentWhenPosInCenter(0.4f * 1280, height), 100.0f);
    EXPECT_FLOAT_EQ(map->getScrollorPercentWhenPosInCenter(0.4f * 1280 + (height - 1280) / 2, height), 50.0f);
    EXPECT_FLOAT_EQ(map->getScrollorPercentWhenPosInCenter(0, height), 100.0f);
    EXPECT_FLOAT_EQ(map->getScrollorPercentWhenPosInCenter(height * 2, height), 0.0f);
    // Content no higher than the view has nowhere to go.
    EXPECT_FLOAT_EQ(map->getScrollorPercentWhenPosInCenter(300, 1280), 100.0f);
}

TEST_F(PageArithmetic, PlacedPagesStandOnTheirIndexWithZOrdersDownFromTheLastLevelsPage) {
    // Fourteen levels: the last one's page is index 0, so page i stands at -i.
    EXPECT_EQ(map->getMaxPageIndex(), 0);
    EXPECT_EQ(map->getFirstMap()->getLocalZOrder(), 1);
    map->jumpToLevelId(70);
    const auto& pages = map->getPages();
    EXPECT_EQ(pages[0]->getLocalZOrder(), -3);
    EXPECT_FLOAT_EQ(pages[0]->getPositionY(), static_cast<float>(H1 + CYCLE));
    EXPECT_EQ(pages[0]->getBaseLevel(), 69);
    // Its neighbours were added by refreshPageWithIndex: the scroll view's own z until placed again.
    EXPECT_EQ(pages[2]->getLocalZOrder(), qz::UIScrollView::DEFAULT_CHILD_Z);
    EXPECT_EQ(pages[1]->getLocalZOrder(), qz::UIScrollView::DEFAULT_CHILD_Z);
    map->refreshPageWithIndex(4);
    EXPECT_EQ(pages[1]->getLocalZOrder(), -4);
    EXPECT_EQ(map->getLastPageIndex(), 4);
    map->refreshPageWithIndex(-1);
    EXPECT_EQ(map->getLastPageIndex(), 4);
}

TEST_F(PageArithmetic, JumpingToALevelPutsItsButtonAtFortyPercentOfTheView) {
    map->setPosition(eng::Vec2(360, 640));
    host->addChild(map);
    frames(1);
    for (int level : {12, 70, 3}) {
        SCOPED_TRACE(level);
        map->jumpToLevelId(level);
        const zub::LevelButton* button = map->getButtonWithLevel(level);
        ASSERT_NE(button, nullptr);
        // Level 3 stands too low for that: the map rests on its bottom.
        const float expected = level == 3 ? map->getButtonPositionAtMapWithLevel(3).y : 512.0f;
        EXPECT_NEAR(button->convertToWorldSpace(eng::Vec2::ZERO).y, expected, 0.5f);
    }
    // Below level 1, or where the pages could not number their buttons, nothing moves.
    const eng::Vec2 before = map->getScrollView()->getInnerContainerPosition();
    const zub::TileMap* jumped = map->getJumpPage();
    const long base = jumped->getBaseLevel();
    for (int level : {0, -5, 2147483647 - 100}) {
        map->jumpToLevelId(level);
        EXPECT_EQ(map->getScrollView()->getInnerContainerPosition(), before) << level;
        EXPECT_EQ(map->getJumpPage(), jumped) << level;
        EXPECT_EQ(jumped->getBaseLevel(), base) << level;
    }
    // The highest level that can be numbered still jumps.
    map->jumpToLevelId(2147483647 - 120);
    EXPECT_GT(map->getJumpPage()->getBaseLevel(), 2147483647L - 200);
}

class TeachingCount : public MapStage {};

TEST_F(TeachingCount, IsFiveBeforeAnyMapAndTheFirstPageLessFourAfter) {
    EXPECT_EQ(ScrollMap::_forTeachingLevelCount, 5u);
    EXPECT_EQ(ScrollMap::_firstMapLevelCount, 0u);
    PageSet pages;
    pages.firstButtons = 12;
    usePages(pages);
    setProfile(1, false, false, false);
    ASSERT_NE(buildMap(), nullptr);
    EXPECT_EQ(ScrollMap::_forTeachingLevelCount, 8u);
    EXPECT_EQ(ScrollMap::_firstMapLevelCount, 12u);
    // The level screens compare against it without wrapping a negative level round.
    EXPECT_TRUE(ScrollMap::withinTeachingLevels(-1));
    EXPECT_TRUE(ScrollMap::withinTeachingLevels(8));
    EXPECT_FALSE(ScrollMap::withinTeachingLevels(9));
}

}  // namespace
