/*
 * Tests the player marker on the world map, from its place above a level button to its fade-in and
 * its walk to the next level, and also the staged reveal of the first page's last buttons and the
 * tools form. Durations are checked by counting frames at 60 to the second, so a quarter of a
 * second is 15 frames. Most marker tests open the map with nothing pending and then call runIcon
 * or refreshIconPositionWithLevel themselves; two leave an unlock pending and let the map's own
 * show do the work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/UIFormTools.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using m3test::MapStage;
using zub::ScrollMap;

class Marker : public MapStage {
protected:
    void SetUp() override {
        MapStage::SetUp();
        usePages();
    }
    // A taught player at the top level, nothing pending: the marker stands shown over it.
    void openAt(int top) {
        setProfile(top, false, false, true);
        ASSERT_NE(openMap(), nullptr);
        frames(1);
    }
    // Frames until the walk from a to b calls back with b; -1 when it never does.
    int walk(int from, int to) {
        // Starts at -1, so only a callback with the target level ends the walk; the result is the
        // number of frames run until then.
        int arrived = -1;
        map->runIcon([&arrived](int level) { arrived = level; }, from, to);
        for (int frame = 1; frame <= 200; ++frame) {
            frames(1);
            if (arrived == to) return frame;
        }
        return -1;
    }
};

TEST_F(Marker, StandsEightyAboveItsButtonOnEveryPage) {
    openAt(12);
    for (int level : {3, 12, 70, 10000}) {
        SCOPED_TRACE(level);
        // The jump comes first so that the page holding the level is in place before its button's
        // position is asked for.
        map->jumpToLevelId(level);
        map->refreshIconPositionWithLevel(level, nullptr);
        eng::Node* marker = map->findMarker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker, map->getPlayerIcon());
        EXPECT_EQ(marker->getPosition(), map->getButtonPositionAtMapWithLevel(level) + eng::Vec2(0, 80));
        EXPECT_EQ(marker->getLocalZOrder(), ScrollMap::MARKER_Z);
        EXPECT_FLOAT_EQ(marker->getScale(), 0.8f);
    }
}

TEST_F(Marker, IsHiddenUntilItsFadeIn) {
    openAt(20);
    // With the last argument true the marker is created invisible, and waiting alone doesn't
    // reveal it. Only the refresh below fades it in, within 14 frames.
    map->addIconSpine("player_stand_03", 19, true);
    eng::Node* marker = map->findMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(marker->getOpacity(), 0);
    bool faded = false;
    map->refreshIconPositionWithLevel(19, [&faded] { faded = true; });
    EXPECT_TRUE(runUntil([&faded] { return faded; }, 14));
    EXPECT_EQ(marker->getOpacity(), 255);
}

TEST_F(Marker, OffTheTeachingLevelsItTakesItsOtherPoseAndSteps) {
    openAt(6);
    map->addIconSpine("player_stand_03", 5, false);
    // Its pose of a quarter of a second, then a step of a tenth.
    const int frameCount = walk(5, 6);
    // A quarter of a second is 15 frames and a tenth is 6, together 21; the tolerance accepts 18
    // to 24.
    EXPECT_NEAR(frameCount, 15 + 6, 3);
    EXPECT_EQ(map->getPlayerIcon()->getCurrentAnimationName(), "player_stand2");
    EXPECT_EQ(map->findMarker()->getPosition(), map->getIconPositionWithLevel(6));
}

TEST_F(Marker, AnyOtherAdvanceGlidesForEightTenthsEasedAtBothEnds) {
    openAt(20);
    map->addIconSpine("player_stand_03", 19, false);
    const eng::Vec2 from = map->getIconPositionWithLevel(19), to = map->getIconPositionWithLevel(20);
    int arrived = -1;
    map->runIcon([&arrived](int level) { arrived = level; }, 19, 20);
    // The part of the straight way already covered, 0 at the start and 1 on arrival.
    auto share = [&] { return (map->findMarker()->getPosition() - from).length() / (to - from).length(); };
    // The glide lasts 0.8 * 60 = 48 frames, so these 12 are a quarter of it. A fifth power ease at
    // both ends has then covered 0.5 * 0.5^5, about 0.016, and by symmetry about 0.984 at three
    // quarters.
    frames(12);
    // A quarter of the time: a fifth power ease has hardly left.
    EXPECT_LT(share(), 0.05f);
    frames(24);
    // Three quarters: it has nearly landed (a steady glide would be at 0.75).
    EXPECT_GT(share(), 0.95f);
    EXPECT_LT(share(), 1.0f);
    // Two of these 14 frames are to spare, as 36 of the 48 have already run.
    EXPECT_TRUE(runUntil([&arrived] { return arrived == 20; }, 14));
    EXPECT_EQ(map->getPlayerIcon()->getCurrentAnimationName(), "player_stand_03");
    EXPECT_EQ(map->findMarker()->getPosition(), to);
}

TEST_F(Marker, AnAdvanceWithoutAMarkerStillGivesTheMapBack) {
    // Has to happen before the map opens, so that the marker's skeleton already fails when the map
    // asks for it.
    dropSkeleton("player");
    setProfile(20, true, false, true);
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(map->getPlayerIcon(), nullptr);
    EXPECT_TRUE(runUntil([this] { return !callbacks.empty(); }, 600));
    // Exactly one report is expected; without a marker the unlock show must still end, and end
    // only once.
    EXPECT_EQ(callbacks, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_TRUE(map->getScrollView() != nullptr);
    EXPECT_TRUE(GameData::getInstance()->nextLevelPending);
}

TEST_F(Marker, TheGraduationShowsTheLastFourFirstPageButtonsAFifthOfASecondApart) {
    setProfile(6, true, false, false);
    ASSERT_NE(openMap(), nullptr);
    // Holds the first frame on which each level from 6 up was seen visible; levels already
    // recorded are skipped, so later frames don't overwrite it.
    std::map<int, int> shownAt;
    for (int frame = 0; frame < 2000 && shownAt.size() < 4; ++frame) {
        frames(1);
        for (const zub::LevelButton* b : map->getFirstMap()->getButtons())
            if (b->getLevel() >= 6 && b->isVisible() && !shownAt.count(b->getLevel())) shownAt[b->getLevel()] = frame;
    }
    ASSERT_EQ(shownAt.size(), 4u);
    // A fifth of a second is 12 frames, and each of the three gaps between levels 6, 7, 8 and 9
    // may be off by one.
    for (int level = 7; level <= 9; ++level) EXPECT_NEAR(shownAt[level] - shownAt[level - 1], 12, 1) << level;
}

// Writes no pages, because this test opens a form and never builds a map.
class ToolsForm : public MapStage {};

TEST_F(ToolsForm, ShowsItsHolderAndItsOutActionTakesItOffTheScene) {
    zub::UIFormTools* tools = zub::UIFormTools::popUp();
    ASSERT_NE(tools, nullptr);
    qz::UIBase* holder = tools->findChildByName(zub::UIFormTools::FORM_NAME, "or3");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isVisible());
    bool left = false;
    // Set before the out action starts, so the exit can't be missed. The form then has 60 frames,
    // one second, to leave the scene.
    tools->setOnExitCallback([&left] { left = true; });
    tools->runOutAction();
    EXPECT_TRUE(runUntil([&left] { return left; }, 60));
    EXPECT_FALSE(isOpen(zub::UIFormTools::FORM_NAME));
}

}  // namespace
