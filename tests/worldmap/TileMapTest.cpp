/*
 * Checks single tile map pages, and then whole maps, against page files that the tests write
 * themselves. The first group makes one page, numbers its buttons from a base level and compares
 * positions, looks and animation names with values worked out from the page's own objects. Timed
 * behaviour is followed by running frames, so delays are checked as frame counts. The last test
 * damages one thing in a page set at a time and expects map creation to return null and to log the
 * file and the cause. Each test sets the player's profile before it makes a page or map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "player/UserManager.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "worldmap/TileMap.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/ui/UIBase.h"

namespace {

using m3test::MapStage;
using m3test::PageSet;
using Object = m3test::TmxWriter::Object;
using zub::TileMap;

// The animation property is added only for a non-empty name, so leaving the argument out gives an
// object that has no such property at all.
Object rect(const std::string& name, float x, float y, float w, float h, const std::string& animation = "") {
    Object o;
    o.name = name;
    o.x = x;
    o.y = y;
    o.width = w;
    o.height = h;
    if (!animation.empty()) o.properties.push_back({"animation", "", animation});
    return o;
}

class MapPage : public MapStage {
protected:
    // A page 8 tiles wide (640 on a 720 screen) of five buttons, an adornment skeleton and a
    // particle group.
    TileMap* page(int buttons = 5) {
        std::vector<Object> objects;
        for (int i = 0; i < buttons; ++i) objects.push_back(PageSet::button(i, buttons, 10));
        // Tiles are 80 points wide and high here: 8 columns give the width of 640 and 10 rows the
        // height of 800 that the first test expects.
        writeAsset("pages/narrow.tmx",
                   PageSet::pageText(10, {{"object", objects},
                                          {"adornment", {rect("chapter", 100, 200, 40, 60, "gift_stand")}},
                                          {"adornment2", {rect("holm_star2", 300, 400, 20, 20)}}},
                                     8));
        // A page that could not be made is passed on as null, so callers assert on the result
        // before they use it.
        TileMap* made = TileMap::create("pages/narrow.tmx");
        if (made) scene->addChild(made);
        return made;
    }
};

TEST_F(MapPage, ButtonsStandOnTheirObjectsRaisedWithTagsAndFallingZOrders) {
    setProfile(1, false, false, false);
    TileMap* made = page();
    ASSERT_NE(made, nullptr);
    // The narrow page is centred on the screen: (720 - 640) / 2 = 40.
    EXPECT_FLOAT_EQ(made->getTiledMap()->getPositionX(), 40.0f);
    EXPECT_EQ(made->getContentSize().width, 640.0f);
    EXPECT_EQ(made->getContentSize().height, 800.0f);
    const auto& buttons = made->getButtons();
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Object o = PageSet::button(static_cast<int>(i), 5, 10);
        EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(i) + 1);
        // The first button has the highest order, so five buttons run from 99 down to 95.
        EXPECT_EQ(buttons[i]->getLocalZOrder(), 99 - static_cast<int>(i));
        EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), o.x);
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), o.y + 80);
        EXPECT_EQ(buttons[i]->getParent(), made->getTiledMap());
    }
    // In the page's space, the map's offset counts.
    made->refreshAllButton(40);
    // With base 40 the first button is level 41. Its own position is relative to the tiled map, so
    // the map's 40 points are added to reach the page's space.
    EXPECT_EQ(made->getButtonPositionWithLevel(41), buttons[0]->getPosition() + eng::Vec2(40, 0));
    // The adornment and the particle group stand at their rectangles' centres.
    bool skeleton = false, particle = false;
    // The checks inside this loop run only for children that are found; the two flags make a
    // missing skeleton or particle group fail as well.
    for (eng::Node* child : made->getTiledMap()->getChildren()) {
        if (auto* spine = dynamic_cast<qz::Spine*>(child)) {
            skeleton = true;
            // The rectangle starts at (100, 200) and measures 40 by 60, so its centre is (100 +
            // 20, 200 + 30).
            EXPECT_EQ(spine->getPosition(), eng::Vec2(120, 230));
            EXPECT_EQ(spine->getLocalZOrder(), 120);
            EXPECT_EQ(spine->getCurrentAnimationName(), "gift_stand");
        }
        if (auto* group = dynamic_cast<qz::ParticleGroup*>(child)) {
            particle = true;
            // Likewise (300 + 10, 400 + 10) for the 20 by 20 rectangle.
            EXPECT_EQ(group->getPosition(), eng::Vec2(310, 410));
            EXPECT_EQ(group->getLocalZOrder(), 130);
        }
    }
    EXPECT_TRUE(skeleton);
    EXPECT_TRUE(particle);
}

TEST_F(MapPage, NumberingFromABaseLevelLooksUpOnlyItsOwnLevels) {
    setProfile(43, false, false, true);
    TileMap* made = page();
    ASSERT_NE(made, nullptr);
    made->refreshAllButton(40);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(made->getButtons()[static_cast<size_t>(i)]->getLevel(), 41 + i);
    // Base 40 with five buttons covers levels 41 to 45, so 40 and 46 are the nearest levels
    // outside on either side.
    EXPECT_EQ(made->getButtonWithLevel(40), nullptr);
    EXPECT_EQ(made->getButtonWithLevel(46), nullptr);
    EXPECT_EQ(made->getButtonWithLevel(41), made->getButtons()[0]);
    // A level the page does not hold gives the zero vector, which a caller cannot tell from a real
    // position at the origin.
    EXPECT_EQ(made->getButtonPositionWithLevel(46), eng::Vec2::ZERO);
    // The same base again touches no button: a look set since stays.
    zub::LevelButton* passed = made->getButtons()[0];
    // Level 41 is already behind a player at 43, so a real refresh would unlock this button again.
    // The locked look therefore shows whether the next call touched it.
    passed->switchState(zub::LevelButton::LOCKED);
    made->refreshAllButton(40);
    EXPECT_FALSE(passed->part("bt1")->getEnableUserTouch());
    // A new base renumbers the page. The first button becomes level 42, still below 43, and takes
    // touches again.
    made->refreshAllButton(41);
    EXPECT_EQ(passed->getLevel(), 42);
    EXPECT_TRUE(passed->part("bt1")->getEnableUserTouch());
}

TEST_F(MapPage, TheFirstVisitsTeachingClearsTheCoverFlagAndThenStandsLooped) {
    usePages();
    setProfile(1, false, true, false);
    TileMap* first = TileMap::create("background/background1.tmx");
    ASSERT_NE(first, nullptr);
    scene->addChild(first);
    first->addTeachingAnimationInFirstMap();
    // This pointer is used to the end of the test, so the later calls have to go on animating the
    // same skeleton.
    qz::Spine* teaching = first->getTeachingSpine();
    ASSERT_NE(teaching, nullptr);
    EXPECT_EQ(teaching->getCurrentAnimationName(), "teaching_07");
    int called = 0;
    first->addTeachingAnimationInFirstMap(3, [&called] { ++called; });
    // The flag is cleared by the call itself, before a single frame has run. Level 3 was asked
    // for, yet the cover step plays first and ends at level 1.
    EXPECT_FALSE(UserManager::getInstance()->getUserRef()->isFirstTimeEnterMapCover);
    // After half a second the cover step plays, and its end stands at level 1.
    ASSERT_TRUE(runUntil([&] { return teaching->getCurrentAnimationName() == "teaching_00_to_01"; }, 40));
    ASSERT_TRUE(runUntil([&] { return called == 1; }, 60));
    EXPECT_EQ(teaching->getCurrentAnimationName(), "teaching_01");
    frames(60);
    EXPECT_EQ(soundsOf("sounds/ui_chehuo.mp3"), 1);
    // The flag is clear now: the level's stand loops, its first round calls back.
    first->addTeachingAnimationInFirstMap(3, [&called] { ++called; });
    EXPECT_EQ(teaching->getCurrentAnimationName(), "teaching_03");
    ASSERT_TRUE(runUntil([&] { return called == 2; }, 40));
    // The first round ended within 40 frames, so 60 more hold at least one further round, and the
    // count must still be 2.
    frames(60);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(teaching->getCurrentAnimationName(), "teaching_03");
}

TEST_F(MapPage, TheStepOffTheTeachingLevelsTowsWithParticlesOnTime) {
    usePages();
    struct Case {
        int from, to;
        bool tow2;  // holm_tuiche2 at 1 s and holm_star2 at 1.5 s
        bool tow;   // holm_tuiche at 1.5 s
    };
    for (const Case& c : {Case{5, 6, true, false}, Case{3, 4, false, true}}) {
        SCOPED_TRACE(c.from);
        setProfile(c.to, false, false, false);
        TileMap* first = TileMap::create("background/background1.tmx");
        ASSERT_NE(first, nullptr);
        scene->addChild(first);
        first->addTeachingAnimationInFirstMap();
        bool done = false;
        first->playTeachingAnimationInFirstMap(c.from, c.to, [&done] { done = true; });
        EXPECT_EQ(first->getTeachingSpine()->getCurrentAnimationName(),
                  "teaching_0" + std::to_string(c.from) + "_to_0" + std::to_string(c.to));
        // The frame each particle group first stands on the page.
        std::map<std::string, int> seenAt;
        // The sound count carries over from one case to the next, so each case compares with the
        // count at its start.
        const int chelun = soundsOf("sounds/ui_chelun.mp3");
        for (int frame = 1; frame <= 200; ++frame) {
            frames(1);
            for (eng::Node* child : first->getTiledMap()->getChildren())
                if (dynamic_cast<qz::ParticleGroup*>(child) && !seenAt.count(child->getName())) seenAt[child->getName()] = frame;
        }
        std::map<std::string, int> expected;
        // At 60 frames a second, 1 s is frame 60 and 1.5 s is frame 90.
        if (c.tow2) expected = {{"holm_tuiche2", 60}, {"holm_star2", 90}};
        if (c.tow) expected["holm_tuiche"] = 90;
        // This catches a group that was not expected. A missing one would read as frame 0 below,
        // far outside the tolerance.
        ASSERT_EQ(seenAt.size(), expected.size());
        // A chained delay starts on the frame after the one before it ends.
        for (const auto& [name, frame] : expected) EXPECT_NEAR(seenAt[name], frame, 2) << name;
        EXPECT_EQ(soundsOf("sounds/ui_chelun.mp3") - chelun, c.tow2 ? 1 : 0);
        EXPECT_TRUE(done);
        EXPECT_EQ(first->getTeachingSpine()->getCurrentAnimationName(), "teaching_0" + std::to_string(c.to));
        first->removeFromParent();
    }
}

}  // namespace

namespace {

class BrokenContent : public MapStage {};

TEST_F(BrokenContent, EachFaultRefusesTheMapWithTheFileAndTheCause) {
    struct Case {
        const char* what;
        // Alters the page set before it is written; null where the case damages a finished file
        // instead.
        std::function<void(PageSet&)> change;
        // A page file written over the good one, text and all ("" none).
        const char* damaged;
        const char* damagedText;
        const char* file;
        const char* cause;
    };
    const Object bare = rect("chapter", 10, 10, 20, 20);
    // The repeating pages start at background2, so index 1 of counts is background3 and index 2 of
    // rows is background4.
    const Case cases[] = {
        {"a page that does not load", nullptr, "background/background3.tmx", "<map", "background/background3.tmx",
         "does not load"},
        {"an empty bottom page", nullptr, "background/background0.tmx", "", "background/background0.tmx",
         "does not load"},
        {"a repeating page without a button", [](PageSet& p) { p.counts[1] = 0; }, "", "", "background/background3.tmx",
         "no button"},
        {"a repeating page without a height", [](PageSet& p) { p.rows[2] = 0; }, "", "", "background/background4.tmx",
         ""},
        {"a first page of four buttons", [](PageSet& p) { p.firstButtons = 4; }, "", "", "background/background1.tmx",
         "fewer than 5"},
        {"a first page without its gift's anchor",
         [](PageSet& p) { p.anchors.erase(std::find(p.anchors.begin(), p.anchors.end(), "mapgift")); }, "", "",
         "background/background1.tmx", "\"mapgift\""},
        {"an adornment without its animation", [bare](PageSet& p) { p.extraGroups = {{"adornment", {bare}}}; }, "", "",
         "background/background2.tmx", "no \"animation\""},
        {"no more levels than the first page", [](PageSet& p) { p.firstButtons = 14; }, "", "",
         "background/background1.tmx", "holds 14 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageSet pages;
        if (c.change) c.change(pages);
        usePages(pages);
        // This has to follow usePages, which would otherwise put the good page back over the
        // damaged one.
        if (*c.damaged) writeAsset(c.damaged, c.damagedText);
        setProfile(12, false, false, true);
        // Several cases name the same file, so a message left from an earlier case could satisfy
        // the checks below.
        eng::Log::clear();
        EXPECT_EQ(zub::ScrollMap::create(), nullptr);
        EXPECT_TRUE(hasLog(c.file)) << c.file;
        EXPECT_TRUE(hasLog(c.cause)) << c.cause;
        // A refused map leaves the counts the level screens read as they were.
        EXPECT_EQ(zub::ScrollMap::_forTeachingLevelCount, 5u);
    }
}

}  // namespace
