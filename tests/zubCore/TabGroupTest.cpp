/*
 * Drives the tab group through whole forms: a numbered field list becomes form text, the UI
 * manager builds it, and the tests then inject touches, step frames and read the result back. A
 * change of tab is laid out on a following frame, which is why most checks come after at least one
 * frame. Pages live either in a scrolling list, where tab and item numbers differ once a tab has
 * no item, or directly under the group, where z order decides which is in front. A static switch
 * chooses between the two and is restored after each test. Icons have a fixture of their own,
 * built on the hero skeleton.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/FileUtils.h"
#include "engine/images/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/zubCore/FormFixtures.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/MultiLanguageManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/BaseAniPlayer.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/controls/CustomListView.h"
#include "zubCore/ui/controls/UIDynamicCheckBoxGroup.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace fwtest {
namespace {

using Group = qz::UIDynamicCheckBoxGroup;
using Fields = std::map<int, std::string>;

// The group's 34 fields: three tabs on the placeholder pictures, with these replaced.
std::string groupFields(const Fields& overrides) {
    // Values are raw JSON, so strings bring their own quotes. The map is sorted and its keys run
    // from 0 to 33 without a gap, which makes each key the position of its value in the array; a
    // missing key would shift all the later fields.
    Fields all = {
        {0, "-1"}, {1, "-1"}, {2, "3"}, {3, "\"UI/art/check_off.png\""}, {4, "\"UI/art/button.png\""},
        {5, "0"}, {6, "50"}, {7, "\"\""}, {8, "0.0"}, {9, "0.0"}, {10, "0.0"}, {11, "0.0"}, {12, "0.0"},
        {13, "-1"}, {14, "\"\""}, {15, "\"\""}, {16, "0.0"}, {17, "0.0"}, {18, "0"}, {19, "0.5"}, {20, "-1"},
        {21, "\"\""}, {22, "0"}, {23, "5"}, {24, "0"}, {25, "0"}, {26, "-1"}, {27, "\"UI/art/bar_back.png\""},
        {28, "\"\""}, {29, "0.0"}, {30, "0.0"}, {31, "\"UI/art/tab_marker.png\""}, {32, "-1"}, {33, "\"\""},
    };
    // An override such as {5, "1"} replaces the default; a key above 33 would lengthen the list.
    for (const auto& entry : overrides) all[entry.first] = entry.second;
    std::string out = "[";
    // Key 0 comes first and is the one entry without a comma before it.
    for (const auto& entry : all) out += (entry.first ? ", " : "") + entry.second;
    return out + "]";
}

// A form "tabs" holding a group "or1" along the bottom 128 units of the screen (world y 0 to 128,
// the strip at y 64), on flat placeholder pictures: normal tabs grey, the selected one orange,
// locked ones dark, the marker a purple bar taller than the tabs. Three tabs, half the width for
// the selected one: Ws 360, Wn 180. Pages "p0".."p2" are forms of one full-width picture above
// the strip: blue, green, red.
class TabGroupTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
        // Two titles for three tabs, so that the last tab has none to take.
        writeText(dir + "texts.json", R"({"texts": {"titles": "One|Two"}})");
        ASSERT_TRUE(qz::MultiLanguageManager::getInstance()->initWithFile(dir + "texts.json"));
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        ui()->initUISystem(scene);
    }
    // The switch is static and one test turns it off. Resetting it here also covers a test that
    // stops early on a failed assertion.
    void TearDown() override { Group::bTouchScroll = true; }

    // The picture takes the upper 1152 of the 1280 units, world y 128 to 1280, and leaves the
    // lower 128 to the tab strip.
    static std::string page(const std::string& picture) {
        return R"([{"name": "or1", "type": 22, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1152},
                    "fields": [-1, -1, "UI/art/)" + picture + R"("]}])";
    }

    // Builds the form into the main layer; the group, or null when it was not built.
    Group* build(const Fields& overrides) {
        // Blocks 10 and 12 are the top and the height measured downwards: 1280 - 1152 - 128 = 0
        // puts the group's lower edge at the bottom of the screen. "tb9" is built on request and
        // serves as the label that field 15 names for titles.
        const std::string elements = R"([{"name": "or1", "type": 23, "blocks": {"1": 10, "9": 0, "10": 1152, "11": 720, "12": 128},
             "fields": )" + groupFields(overrides) + R"(},
            {"name": "tb9", "type": 2, "onRequest": true, "fields": [-1, -1, "", "", 20, 16777215, 1]}])";
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer; callers have to check the result for null.
        EXPECT_TRUE(load({{"tabs", elements}, {"p0", page("background.png")}, {"p1", page("bar.png")},
                          {"p2", page("check_on.png")}}));
        form = ui()->runWithFormByName("tabs", 0);
        return form ? form->findChildByName<Group>("tabs", "or1") : nullptr;
    }

    static Fields withPages(Fields overrides) {
        // emplace leaves an existing key alone, so a page list the caller put in field 21 wins
        // over this one.
        overrides.emplace(21, "\"p0|p1|p2\"");
        return overrides;
    }

    eng::InputInjector* input() { return eng::Director::getInstance()->getEventDispatcher()->getInputInjector(); }
    // x is a world position, not a tab number, and which tab it hits depends on the selected one.
    // 64 is the middle of the strip's height.
    void tapTab(float x) { input()->tap(1, {x, 64}); }

    qz::UIBase* form = nullptr;
};

TEST(TabCentres, FollowTheSelectedTab) {
    // Tabs before the selected one are 180 wide and those after it are pushed on by its 360. With
    // tab 1 selected: 180 / 2 = 90, 180 + 360 / 2 = 360, and 180 + 360 + 180 / 2 = 630.
    const struct {
        int selected;
        float x[3];
    } cases[] = {{0, {180, 450, 630}}, {1, {90, 360, 630}}, {2, {90, 270, 540}}};
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(Group::tabCentre(i, c.selected, 360, 180), c.x[i]) << "selected " << c.selected << " tab " << i;
}

TEST_F(TabGroupTest, TabsArePlacedAndSizedForTheInitialTab) {
    Group* group = build({{5, "1"}});
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->getSelectedWidth(), 360);
    EXPECT_FLOAT_EQ(group->getNormalWidth(), 180);
    const float x[] = {90, 360, 630};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(group->getTab(i)->getPosition(), eng::Vec2(x[i], 0));
        const float w = i == 1 ? 360 : 180;
        // Tab y 0 is the middle of the strip, so the touch area runs from -64 to 64. For tab 1 it
        // starts at x 360 - 180 = 180 and is 360 wide.
        EXPECT_EQ(group->getTab(i)->touchRect, eng::Rect(x[i] - w / 2, -64, w, 128));
        // The placeholder picture is 8 wide, which gives a scale of 45 for the selected tab and
        // 22.5 for the others.
        EXPECT_FLOAT_EQ(group->getTab(i)->background->getScaleX(), w / 8);
    }
    EXPECT_EQ(group->getMarker()->getPosition(), eng::Vec2(360, 0));
    EXPECT_FLOAT_EQ(group->getMarker()->getScaleX(), 45);
}

TEST_F(TabGroupTest, ACountBelowOneBuildsNothingAndOneTabTakesTheSelectedWidth) {
    const struct {
        const char* count;
        bool built;
    } cases[] = {{"1", true}, {"0", false}, {"-2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Group* group = build({{2, c.count}});
        ASSERT_EQ(group != nullptr, c.built);
        // No group is the expected result for counts 0 and -2, and there is nothing more to read
        // from it.
        if (!group) continue;
        // A single tab has no neighbours to share the other half of the width, so the normal width
        // is 0, while the tab keeps its 360 and is centred at 180.
        EXPECT_FLOAT_EQ(group->getNormalWidth(), 0);
        EXPECT_FLOAT_EQ(group->getSelectedWidth(), 360);
        EXPECT_EQ(group->getTab(0)->getPosition(), eng::Vec2(180, 0));
    }
}

TEST_F(TabGroupTest, TitlesComeFromTheTextAndAShortListLeavesTheLastTabWithout) {
    // Field 14 is the key of the titles text, field 15 the form and element of the label to use,
    // and 18 set to 2 shows the title on the selected tab alone.
    Group* group = build({{14, "\"titles\""}, {15, "\"tabs|tb9\""}, {18, "2"}});
    ASSERT_NE(group, nullptr);
    auto* first = dynamic_cast<qz::UILabelTTF*>(group->getTab(0)->title);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "One");
    EXPECT_TRUE(first->isVisible());
    ASSERT_NE(group->getTab(1)->title, nullptr);
    EXPECT_FALSE(group->getTab(1)->title->isVisible()) << "selected tab only";
    EXPECT_EQ(group->getTab(2)->title, nullptr);

    Group* untitled = build({{14, "\"unknown\""}, {15, "\"tabs|tb9\""}});
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->getTab(0)->title, nullptr) << "an unknown key gives no titles";
}

TEST_F(TabGroupTest, TouchingTheSelectedTabChangesNothingAndALockedTabOnlyCallsItsCallback) {
    // Field 28 lists the locked tabs, here tab 2.
    Group* group = build({{28, "\"2\""}});
    ASSERT_NE(group, nullptr);
    std::vector<int> selected, locked;
    group->setSelectCallback([&](int tab) { selected.push_back(tab); });
    group->setLockedTouchCallback([&](int tab) { locked.push_back(tab); });
    // Tab 0 is selected at the start and spans 0 to 360, so 180 is its centre.
    tapTab(180);
    EXPECT_FALSE(group->isRelayoutPending());
    // 630 is the centre of the locked tab 2. Two frames give a wrongly started relayout time to
    // show up.
    tapTab(630);
    frames(2);
    EXPECT_EQ(group->getCurLayerIndex(), 0);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(locked, std::vector<int>{2});
    // Nothing moved, so touches must not have been switched off for an animation.
    EXPECT_TRUE(group->getEnableUserTouch());

    tapTab(450);
    frames(1);
    EXPECT_EQ(group->getCurLayerIndex(), 1);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(TabGroupTest, ASecondTouchWaitsForTabZerosAnimationUnlessTouchesStayOn) {
    const struct {
        const char* touchWhileMoving;
        int afterSecondTouch;
    } cases[] = {{"0", 1}, {"1", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touchWhileMoving);
        Group* group = build({{24, c.touchWhileMoving}});
        ASSERT_NE(group, nullptr);
        tapTab(450);
        // Five frames leave the half-second move of field 19, about 30 frames, well under way.
        frames(5);
        // Tab 2 spans 540 to 720 both before and after tab 1 is selected, so 630 hits it at any
        // point of the move.
        tapTab(630);
        frames(1);
        EXPECT_EQ(group->getCurLayerIndex(), c.afterSecondTouch);
        frames(40);
        EXPECT_TRUE(group->getEnableUserTouch());
        // The touch has to land on a tab that is not selected: 630 is tab 2 while tab 1 is
        // selected, and 90 is tab 0 once tab 2 is.
        tapTab(group->getCurLayerIndex() == 1 ? 630 : 90);
        frames(1);
        EXPECT_NE(group->getCurLayerIndex(), c.afterSecondTouch) << "touches are back once tab 0 has settled";
    }
}

TEST_F(TabGroupTest, AnEaseNumberOutsideTheTableMovesLinearly) {
    const struct {
        const char* ease;
        bool linear;
    } cases[] = {{"-1", true}, {"30", true}, {"45", true}, {"28", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ease);
        // Field 20 is the ease number, and 19 stretches the move to one second so that half way
        // falls on a whole frame.
        Group* group = build({{20, c.ease}, {19, "1.0"}});
        ASSERT_NE(group, nullptr);
        group->setCurLayerIndex(2);
        frames(31);  // the relayout frame, then half of the second
        // Going from tab 0 to tab 2 takes tab 1 from 450 to 270. That is 180 units in 60 frames,
        // or 3 a frame, so the tolerance of 4 below allows for being one frame off.
        const float x = group->getTab(1)->getPosition().x;
        // From 450 to 270: half way is 360.
        EXPECT_EQ(std::abs(x - 360) <= 4, c.linear) << x;
        // 31 + 40 frames go past the full second, and every ease must end at the same place.
        frames(40);
        EXPECT_FLOAT_EQ(group->getTab(1)->getPosition().x, 270);
    }
}

TEST_F(TabGroupTest, ALockedTabShowsItsPictureAndALaterLockOrUnlockRelaysOut) {
    Group* group = build({{28, "\"1\""}});
    ASSERT_NE(group, nullptr);
    // The cache hands out one texture per file, so comparing pointers tells which picture a tab
    // shows.
    eng::Texture2D* locked = eng::Director::getInstance()->getTextureCache()->addImage("UI/art/bar_back.png");
    eng::Texture2D* normal = eng::Director::getInstance()->getTextureCache()->addImage("UI/art/check_off.png");
    EXPECT_EQ(group->getTab(1)->background->getTexture(), locked);
    // Unlocking only marks the layout as due; the picture changes on the next frame.
    group->removeControlUnOpen(1);
    EXPECT_TRUE(group->isRelayoutPending());
    frames(1);
    EXPECT_EQ(group->getTab(1)->background->getTexture(), normal);
    group->setControlUnOpen(2);
    frames(1);
    EXPECT_EQ(group->getTab(2)->background->getTexture(), locked);
    // A tab locked after the build has to refuse touches just like one locked by field 28.
    tapTab(630);
    frames(1);
    EXPECT_EQ(group->getCurLayerIndex(), 0);
}

TEST_F(TabGroupTest, PlacingFromTheLayoutByBlockSeventeen) {
    // Layouts drawn at twice the game's size: a layout scale of one half.
    const struct {
        int mode;
        int block15;
        eng::Vec2 centre;
        float selectedWidth;
    } cases[] = {
        {1, 200, {180, 96}, 360},  // centre scaled, size kept
        {2, 100, {180, 96}, 180},  // scaled and laid out again
        {2, 200, {180, 96}, 360},  // 15 and 16 scaled to 100: no new layout
        {3, 100, {180, 96}, 360},
        {0, 100, {360, 64}, 360},  // the creator's place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // In the 1440 x 2560 layout the block's centre is (360, 2560 - 2304 - 64) = (360, 192),
        // and half of that is the (180, 96) in the table.
        const std::string blocks = R"({"1": 10, "9": 0, "10": 2304, "11": 720, "12": 128, "15": )" +
                                   std::to_string(c.block15) + R"(, "16": )" + std::to_string(c.block15) +
                                   R"(, "17": )" + std::to_string(c.mode) + "}";
        ASSERT_TRUE(load({{"tabs", R"([{"name": "or1", "type": 23, "blocks": )" + blocks + R"(, "fields": )" +
                                       groupFields({}) + "}]"}},
                         "[1440, 2560]"));
        qz::UIBase* built = ui()->createFormByName("tabs", false);
        ASSERT_NE(built, nullptr);
        Group* group = built->findChildByName<Group>("tabs", "or1");
        ASSERT_NE(group, nullptr);
        // The 2368 below is the block's top, 2304, plus half its height, 64, with no halving.
        if (c.mode == 0) {
            // Placed by the creator from the unscaled block, as if the layout were the game's size.
            EXPECT_EQ(group->getPosition(), eng::Vec2(360, 1280 - 2368));
            continue;
        }
        EXPECT_EQ(group->getPosition(), c.centre);
        EXPECT_FLOAT_EQ(group->getSelectedWidth(), c.selectedWidth);
        // When the width is scaled too, 720 becomes 360: the selected tab takes 180, the others 90
        // each, and tab 1 is centred at 180 + 90 / 2 = 225. With the width kept it is 360 + 180 /
        // 2 = 450.
        EXPECT_EQ(group->getTab(1)->getPosition().x, std::trunc(c.selectedWidth + group->getNormalWidth() / 2));
    }
}

// ---- pages ----

TEST_F(TabGroupTest, StartingOnTabTwoShowsItsPageWithoutScrolling) {
    Group* group = build(withPages({{5, "2"}}));
    ASSERT_NE(group, nullptr);
    qz::CustomListView* list = group->getListView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(group->getShownPage(), 2);
    // No frame has run since the build, so the list must already stand on the page rather than be
    // on its way there.
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_EQ(list->getCenterItemInCurrentView(), list->getItem(2));
    // The page form is a child of the list item, found by its tag; it is not the item itself.
    EXPECT_EQ(list->getItem(2)->getChildByTag(Group::PAGE_TAG), group->getPageForm(2));
    EXPECT_EQ(group->getPageForm(2)->getUIFormName(), "p2");
}

TEST_F(TabGroupTest, AHalfSwipePutsTheMarkerHalfWay) {
    Group* group = build(withPages({}));
    ASSERT_NE(group, nullptr);
    qz::CustomListView* list = group->getListView();
    // Middle of the view on middle of the item: a and b are the container positions that centre
    // pages 0 and 1.
    const eng::Vec2 m(0.5f, 0.5f);
    const eng::Vec2 a = list->getItemDestination(0, m, m);
    const eng::Vec2 b = list->getItemDestination(1, m, m);
    // The marker is read with no frame in between, so it has to follow the container's position
    // directly.
    list->setInnerContainerPosition((a + b) * 0.5f);
    EXPECT_FLOAT_EQ(group->getMarker()->getPosition().x, 270);  // between 180 and 360
    list->setInnerContainerPosition(a + (b - a) * 0.25f);
    // A quarter of the way from 180 to 360 is 180 + 45 = 225.
    EXPECT_FLOAT_EQ(group->getMarker()->getPosition().x, 225);
}

TEST_F(TabGroupTest, ADragEndingBetweenPagesSnapsToTheNearerAndSelectsItsTab) {
    const struct {
        float drag;
        int tab;
    } cases[] = {{500, 1}, {400, 0}, {-300, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        Group* group = build(withPages({}));
        ASSERT_NE(group, nullptr);
        qz::CustomListView* list = group->getListView();
        input()->touchBegan(2, {600, 640});
        for (int step = 1; step <= 10; ++step) {
            // A positive drag moves the finger left, towards the next page. The -300 case pulls
            // the other way from the first page, which has to come back.
            input()->touchMoved(2, {600 - c.drag * step / 10, 640});
            frames(1);
        }
        frames(10);  // still: no fling
        input()->touchEnded(2, {600 - c.drag, 640});
        // Time for the snap to finish, since the container's position is compared exactly below.
        frames(60);
        EXPECT_EQ(list->getCenterItemInCurrentView(), list->getItem(static_cast<size_t>(c.tab)));
        EXPECT_EQ(group->getCurLayerIndex(), c.tab);
        EXPECT_EQ(list->getInnerContainerPosition(),
                  list->getItemDestination(static_cast<size_t>(c.tab), {0.5f, 0.5f}, {0.5f, 0.5f}));
    }
}

TEST_F(TabGroupTest, AFlingMovesAtMostOnePage) {
    Group* group = build(withPages({}));
    ASSERT_NE(group, nullptr);
    input()->touchBegan(2, {700, 640});
    input()->touchMoved(2, {600, 640});
    frames(1);
    // The last 300 units and the release come with no frame between them, so the finger leaves at
    // speed. A drag of the same 400 units that is held still before release stays on tab 0 in the
    // test above; here it reaches the next page, but not the one after.
    input()->touchMoved(2, {300, 640});
    input()->touchEnded(2, {300, 640});
    frames(90);
    EXPECT_EQ(group->getCurLayerIndex(), 1);
}

TEST_F(TabGroupTest, ALockedTabKeepsItsFormOutOfTheListUntilUnlocked) {
    Group* group = build(withPages({{28, "\"1\""}}));
    ASSERT_NE(group, nullptr);
    qz::CustomListView* list = group->getListView();
    ASSERT_EQ(list->getItems().size(), 2u);
    ASSERT_NE(group->getPageForm(1), nullptr) << "built though locked";
    EXPECT_EQ(group->getItemOfTab(1), -1);
    // With tab 1 left out, tab 2 moves up to item 1, so a tab number must not be used as an item
    // number.
    EXPECT_EQ(group->getItemOfTab(2), 1);

    group->removeControlUnOpen(1);
    // The list is rebuilt within the call itself; no frame is needed, unlike for the tabs'
    // pictures.
    ASSERT_EQ(list->getItems().size(), 3u);
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(group->getItemOfTab(tab), tab);
        EXPECT_EQ(list->getItem(static_cast<size_t>(tab))->getChildByTag(Group::PAGE_TAG), group->getPageForm(tab));
    }
    group->setControlUnOpen(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(group->getItemOfTab(0), -1);
    EXPECT_EQ(group->getTabOfItem(0), 1);
    // The locked page is detached but still there, so the group has to keep it alive while it has
    // no parent.
    EXPECT_EQ(group->getPageForm(0)->getParent(), nullptr);
    group->removeControlUnOpen(0);
    EXPECT_EQ(group->getItemOfTab(0), 0) << "back at the front";
}

TEST_F(TabGroupTest, ShortPageListsLeaveTheLaterTabsWithoutPages) {
    Group* group = build(withPages({}));
    // An empty entry between two bars leaves tab 1 without a page, and tab 2 still gets "p2".
    Group* shortList = build({{21, "\"p0||p2\""}});
    ASSERT_NE(group, nullptr);
    ASSERT_NE(shortList, nullptr);
    EXPECT_EQ(shortList->getListView()->getItems().size(), 2u);
    EXPECT_EQ(shortList->getItemOfTab(1), -1);
    Group* two = build({{21, "\"p0\""}});
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getListView()->getItems().size(), 1u);
    // Tab 2 has no page here, so the page on show stays where it was.
    two->setCurLayerIndex(2);
    frames(2);
    EXPECT_EQ(two->getShownPage(), 0) << "a tab without a page changes nothing";
}

TEST_F(TabGroupTest, WithoutTheListPagesSwitchByZOrderAndTheSwitchingActions) {
    // Set before the build, because the group is then made without a list.
    Group::bTouchScroll = false;
    // Going lower: action 3 on the incoming page; going higher: action 0.
    const struct {
        const char* drop;
        int outgoingZ;
    } cases[] = {{"1", 5 - 1000}, {"0", 5 + 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        // Field 22 decides whether the outgoing page drops below the new one, at 5 - 1000 = -995,
        // or is lifted above it, at 1005. The 5 is field 23, the z order of the page on show.
        Group* group = build(withPages({{22, c.drop}, {33, "\"3|-1|0|-1\""}}));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getListView(), nullptr);
        qz::UIBase* first = group->getPageForm(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getParent(), group);
        EXPECT_EQ(first->getNumberOfRunningActions(), 0u) << "no switching action at the start";
        EXPECT_EQ(group->getPageForm(1), nullptr) << "built on first use";

        group->setCurLayerIndex(1);
        frames(1);
        qz::UIBase* second = group->getPageForm(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getLocalZOrder(), 5);
        EXPECT_EQ(first->getLocalZOrder(), c.outgoingZ);
        EXPECT_GT(second->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(ui()->isSkipEnterActionElement("p0", "p0"));
        EXPECT_FALSE(ui()->isSkipEnterActionElement("p1", "p1"));
        // Taking the form out of the scene takes the group with it, and that must also clear its
        // skip entries in the UI manager, which outlives it.
        form->removeFromParent();
        EXPECT_FALSE(ui()->isSkipEnterActionElement("p0", "p0")) << "forgotten when the group leaves";
        // The manager's entry for "tabs" has to go as well, so that the next round starts without
        // the removed form.
        ui()->removeExistFormFromMapByName("tabs", 0);
    }
}

// ---- drawn ----

TEST_F(TabGroupTest, TouchingTabTwoWidensItMovesTheMarkerAndShowsItsPage) {
    Group* group = build(withPages({}));
    ASSERT_NE(group, nullptr);
    // Queued touches are delivered as the frames run, not at the call as with tapTab.
    input()->queueTouchBegan(1, {630, 64});
    input()->queueTouchEnded(1, {630, 64});
    // Covers the half-second tab move and the scroll to the page two places on.
    frames(60);
    EXPECT_EQ(group->getCurLayerIndex(), 2);
    EXPECT_EQ(group->getMarker()->getPosition(), eng::Vec2(540, 0));

    auto frame = drawScene(scene, 720, 1280, "tab-group.png");
    ASSERT_NE(frame, nullptr);
    // World rows: the strip's centre is row 64, the marker reaches 8 rows past the tabs.
    EXPECT_TRUE(probe(*frame, 400, 64, 240, 160, 30)) << "tab 2, selected, spans 360 to 720";
    EXPECT_TRUE(probe(*frame, 710, 64, 240, 160, 30));
    EXPECT_TRUE(probe(*frame, 300, 64, 200, 200, 200)) << "tab 1, normal, 180 to 360";
    EXPECT_TRUE(probe(*frame, 20, 64, 200, 200, 200)) << "tab 0";
    // The marker is 24 high and the tabs 8, both centred on row 64, so row 73 is past the tabs'
    // edge at 68 and inside the marker's at 76.
    EXPECT_TRUE(probe(*frame, 540, 73, 90, 60, 200)) << "the marker under tab 2";
    EXPECT_FALSE(probe(*frame, 90, 73, 90, 60, 200)) << "and not under tab 0";
    EXPECT_TRUE(probe(*frame, 360, 600, 200, 40, 40)) << "tab 2's page";
    // Near the upper left corner, which shows that the page fills the screen and has come fully to
    // rest.
    EXPECT_TRUE(probe(*frame, 5, 1275, 200, 40, 40));
}

// Icons from the hero skeleton (UI animation 5): its actions 0 "swing" and 1 "idle".
class TabIconTest : public SpineFormAssets {
protected:
    void SetUp() override {
        SpineFormAssets::SetUp();
    }
    Group* build(const Fields& overrides) {
        writeText(dir + "UI/forms.json",
                  R"({"designSize": [720, 1280], "animations": {"5": "hero"}, "forms": ["tabs"]})");
        // Block 2 holds 5, the key under which forms.json lists "hero", and so picks the skeleton
        // for the icons.
        writeText(dir + "UI/forms/tabs.json", R"({"name": "tabs", "elements": [{"name": "or1", "type": 23,
            "blocks": {"2": 5, "9": 0, "10": 1152, "11": 720, "12": 128}, "fields": )" +
                                                  groupFields(overrides) + "}]}");
        EXPECT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
        qz::UIBase* form = qz::UIManager::getInstance()->createFormByName("tabs", false);
        if (form == nullptr) return nullptr;
        scene->addChild(form);
        return form->findChildByName<Group>("tabs", "or1");
    }
    // Only for a tab that has an icon; the pointer is not checked.
    static int action(Group* group, int tab) { return group->getTab(tab)->icon->getPlayer()->getActionID(); }
};

TEST_F(TabIconTest, IconsPlayTheirStatesAnimationAndAShortListLeavesIconsOut) {
    // Normal 0, selected 1, locked 1; the list stops inside tab 2's entries.
    Group* group = build({{7, "\"0|1|1|0|1|1|\""}, {10, "0.0"}, {11, "20.0"}, {12, "0.5"}});
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->getTab(0)->icon, nullptr);
    ASSERT_NE(group->getTab(1)->icon, nullptr);
    EXPECT_EQ(group->getTab(2)->icon, nullptr) << "no entry for it";
    EXPECT_EQ(action(group, 0), 1);
    EXPECT_EQ(action(group, 1), 0);
    EXPECT_EQ(group->getTab(0)->icon->getPosition(), eng::Vec2(0, 20));

    group->setCurLayerIndex(1);
    // One frame is enough for the actions to change over; the positions need the 40 frames below,
    // as the move takes about 30.
    eng::Director::getInstance()->runFrames(1);
    EXPECT_EQ(action(group, 0), 0);
    EXPECT_EQ(action(group, 1), 1);
    eng::Director::getInstance()->runFrames(40);
    EXPECT_EQ(group->getTab(0)->icon->getPosition(), eng::Vec2(0, 0)) << "moved over field 12";
    EXPECT_EQ(group->getTab(1)->icon->getPosition(), eng::Vec2(0, 20));
}

}  // namespace
}  // namespace fwtest
