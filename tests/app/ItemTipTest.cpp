/*
 * Opens the item tip over a staged scene and checks, frame by frame, what it shows, which icons
 * fly, where they land, and when its callbacks, sounds and closing come. openTip pops the form up
 * and leaves it in the member tip; a test then fills it with one item or a list of rewards, and
 * taps bt2 or calls a flight directly. Times are measured from a frame number noted just before
 * the action. Once the form has closed, tests go by isOpen and the recorded values instead of
 * reading tip again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIFormItemTip.h"
#include "engine/nodes/Director.h"
#include "player/GameData.h"
#include "player/RD7sign.h"
#include "player/RDItemData.h"
#include "tests/worldmap/RewardStage.h"
#include "worldmap/GoldButtonGroup.h"
#include "worldmap/MapBtGroup.h"
#include "zubCore/component/animation/AniPlayer.h"

namespace m3test {
namespace {

using zub::Item;
using zub::SignReward;
using zub::UIFormItemTip;

constexpr const char* BAG_SOUND = "sounds/get_in_bag.mp3";

class ItemTipTest : public RewardStage {
protected:
    void openTip(bool withIcons = true) {
        stage("", withIcons);
        startHidden(UIFormItemTip::FORM, {"or4", "or13"});
        // The form must be registered before it is popped up by name, so that the lookup below
        // finds an object of this class.
        UIFormItemTip::registerForm();
        ui()->popUpFormByName(UIFormItemTip::FORM, false);
        tip = ui()->getPopUpForm<UIFormItemTip>(UIFormItemTip::FORM);
        ASSERT_NE(tip, nullptr);
        frames(40);
    }
    static const Item* item(int id) {
        const Item* found = zub::RunDataManager::getInstance()->find<zub::RDItemData>()->getItemById(id);
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // The icons flying over the tip.
    size_t flying() const {
        size_t count = 0;
        for (eng::Node* child : tip->getChildren())
            if (child->getLocalZOrder() >= UIFormItemTip::ICON_Z) ++count;
        return count;
    }
    // Takes a point from the named element's space through world space into the tip's own, the
    // space of the icons' positions and of flyTarget's results.
    eng::Vec2 inTip(const std::string& name, const eng::Vec2& point) {
        return tip->convertToNodeSpace(element(tip, name)->convertToWorldSpace(point));
    }

    UIFormItemTip* tip = nullptr;
};

// From the collect tap: how many icons fly, when the collected callback comes and when the tip
// closes.
TEST_F(ItemTipTest, CollectingFliesTheIconsAndClosesAtTheFlyTime) {
    // The closing times follow the largest reward: a booster closes at 1.0 s, while currency
    // closes at 1.8 s plus a tenth for each icon of that reward. So 4 coins give 2.2 s, 3 diamonds
    // with 2 coins give 2.1 s, and 25 diamonds, which fly as 10 icons, give 2.8 s. The callback
    // comes half a second before the close.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> rewards;  // item id, count; one item alone uses initWithItem
        bool single;
        size_t icons;
        float callbackAt;  // -1 none
        float closeAt;
        std::vector<const char*> hiddenLabels;
    } cases[] = {
        {"25 diamonds", {{0, 25}}, true, 10, 2.3f, 2.8f, {"tb3"}},
        {"one booster", {{5, 1}}, true, 1, 0.5f, 1.0f, {"tb3"}},
        {"3 diamonds and 2 coins", {{0, 3}, {1, 2}}, false, 5, -1.0f, 2.1f, {"tb9", "tb11"}},
        {"one reward of 4 coins", {{1, 4}}, false, 4, -1.0f, 2.2f, {"tb3"}},
        {"0 coins", {{1, 0}}, true, 0, 1.3f, 1.8f, {"tb3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        openTip();
        int collected = -1;
        if (c.single) {
            tip->initWithItem(item(c.rewards[0].first), c.rewards[0].second, [&] { collected = frameNow(); });
            EXPECT_TRUE(shown(tip, "or4"));
            EXPECT_EQ(textOf(tip, "tb3"), "x" + std::to_string(c.rewards[0].second));
        } else {
            std::vector<SignReward> rewards;
            for (const auto& r : c.rewards) rewards.push_back({item(r.first), r.second});
            tip->initWithItemEx(rewards, 0);
            EXPECT_TRUE(shown(tip, rewards.size() == 1 ? "or4" : "or13"));
        }
        const int from = frameNow();
        tap(tip, "bt2");
        EXPECT_FALSE(shown(tip, "bt2"));
        for (const char* label : c.hiddenLabels) EXPECT_FALSE(shown(tip, label)) << label;
        size_t mostFlying = 0;
        int closed = -1;
        // The icons are counted before each frame because flying reads the tip, which that frame
        // may close; the loop then stops at once. At 60 frames a second 240 frames are 4 s, well
        // past the longest close of 2.8 s, and a tip that never closes leaves closed at -1.
        for (int f = 0; f < 240 && closed < 0; ++f) {
            mostFlying = std::max(mostFlying, flying());
            frames(1);
            if (!isOpen(UIFormItemTip::FORM)) closed = frameNow();
        }
        EXPECT_EQ(mostFlying, c.icons);
        EXPECT_TRUE(atSeconds(closed, from, c.closeAt));
        if (c.callbackAt < 0)
            EXPECT_EQ(collected, -1);
        else
            EXPECT_TRUE(atSeconds(collected, from, c.callbackAt));
    }
}

TEST_F(ItemTipTest, CurrencyIconsStartATenthApartAndLandOnTheCounters) {
    openTip();
    tip->initWithItemEx({{item(0), 2}, {item(1), 3}}, 2);
    EXPECT_EQ(tip->flyTarget(*item(0)), inTip("or23", eng::Vec2(0, 0)));
    EXPECT_EQ(tip->flyTarget(*item(1)), inTip("or23", eng::Vec2(30, -80))) << "coins aim off the origin";
    EXPECT_EQ(tip->flyTarget(*item(5)), inTip("or11", eng::Vec2(0, 0)));

    tap(tip, "bt2");
    std::vector<size_t> started;
    // Each entry is taken before its frame runs, so started[8] is the count after 8 frames. A
    // tenth of a second is 6 frames: 2 icons start at once, 2 more after about 6 frames, and the
    // third coin, which has no diamond beside it, after about 12.
    for (int f = 0; f < 30; ++f) {
        started.push_back(flying());
        frames(1);
    }
    EXPECT_EQ(started[1], 2u) << "the first of each reward at once";
    EXPECT_EQ(started[8], 4u) << "the second a tenth later";
    EXPECT_EQ(started[15], 5u);
    std::vector<eng::Node*> coins;
    for (eng::Node* child : tip->getChildren())
        if (child->getLocalZOrder() >= UIFormItemTip::ICON_Z) {
            EXPECT_EQ(groupsUnder(child), std::vector<std::string>{TRAIL});
            // Held until their positions have been read, since an icon may leave the tip when it
            // lands. The last one collected is a coin, because only that reward has a third icon.
            child->retain();
            coins.push_back(child);
        }
    // With the 30 frames above this makes 124, about 2.07 s. That is past the last start at 0.2 s
    // plus 1.8 s, yet before the close at 2.1 s, so the tip is still there for inTip to measure.
    frames(94);  // 1.8 s after the last start
    const eng::Vec2 coinTarget = inTip("or23", eng::Vec2(30, -80));
    const eng::Vec2 last = coins.back()->getPosition();
    EXPECT_NEAR(last.x, coinTarget.x, 1.0f);
    EXPECT_NEAR(last.y, coinTarget.y, 1.0f);
    for (eng::Node* icon : coins) icon->release();
    // The first icon of each reward has landed; the tip closes at 2.1 s, before the later ones do.
    EXPECT_EQ(soundsOf(BAG_SOUND), 2u);
    EXPECT_EQ(groupsUnder(tip), (std::vector<std::string>{COIN_ARRIVAL, COIN_ARRIVAL}));
}

TEST_F(ItemTipTest, ThreeRewardsSetUpNothing) {
    openTip();
    tip->initWithItemEx({{item(0), 1}, {item(1), 1}, {item(5), 1}}, 0);
    EXPECT_FALSE(shown(tip, "or4"));
    EXPECT_FALSE(shown(tip, "or13"));
    tap(tip, "bt2");
    // About 3.3 s, longer than any closing time in the table of the collecting test, so a tip
    // still open here was not merely slow.
    frames(200);
    EXPECT_TRUE(shown(tip, "bt2"));
    EXPECT_EQ(flying(), 0u);
    EXPECT_TRUE(isOpen(UIFormItemTip::FORM));
}

TEST_F(ItemTipTest, TheCountersFollowTheTipsCurrencyEvents) {
    // Set before the tip opens, because the counters must show the balance from the start. The
    // later changes go through UserManager, whose additions the labels have to follow: 4 + 6 gives
    // 10.
    core()->primaryCurrency = 4;
    openTip();
    zub::GoldButtonGroup* counters = tip->getCounterGroup();
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(counters->getParent(), element(tip, "or23"));
    EXPECT_EQ(textOf(counters->getControl(), "tb3"), "4");
    UserManager::getInstance()->addPrimaryCurrency(6);
    UserManager::getInstance()->addSecondaryCurrency(5);
    frames(2);
    EXPECT_EQ(textOf(counters->getControl(), "tb3"), "10");
    EXPECT_EQ(textOf(counters->getControl(), "tb4"), "1005");
}

// fly has no caller; it closes the tip when its one icon lands, and at that time without the icon.
TEST_F(ItemTipTest, FlyClosesTheTipWhenItsIconLands) {
    const struct {
        const char* name;
        int id;
        size_t sounds;
    } cases[] = {{"with its icon", 5, 1}, {"an icon that does not load", 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        openTip();
        tip->initWithItem(item(c.id), 1, nullptr);
        int exited = 0;
        tip->setTipOnExit([&] { ++exited; });
        const int from = frameNow();
        tip->fly();
        int closed = -1;
        for (int f = 0; f < 120 && closed < 0; ++f) {
            frames(1);
            if (!isOpen(UIFormItemTip::FORM)) closed = frameNow();
        }
        EXPECT_TRUE(atSeconds(closed, from, 1.0f));
        frames(2);
        EXPECT_EQ(exited, 1);
        EXPECT_EQ(soundsOf(BAG_SOUND), c.sounds);
    }
}

TEST_F(ItemTipTest, ASaleIconFliesOutToItsPlaceOnTheMap) {
    openTip();
    qz::UIBase* map = ui()->runWithFormByName("map", 0);
    // The flight needs the map form to find its landing place, or30, so the map is running and
    // stored here before flyMapIcon is called.
    GameData::getInstance()->mapForm = map;
    tip->initWithItem(item(5), 1, nullptr);
    int saleEvents = 0;
    ui()->registerUIRefreshFunctionWithName(UIFormItemTip::SALE_PRODUCTS_EVENT, map, [&] { ++saleEvents; });
    const size_t before = scene->getChildrenCount();
    const int from = frameNow();
    tip->flyMapIcon(zub::MAP_SALE_TREAT, "or30");
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    eng::Node* icon = scene->getChildren().back();
    ASSERT_NE(dynamic_cast<zub::MapBtGroup*>(icon), nullptr);
    // The icon is a child of the scene, not of the tip, and is taken off it at the end; the extra
    // reference keeps it readable after that.
    icon->retain();
    EXPECT_EQ(icon->getLocalZOrder(), UIFormItemTip::MAP_ICON_Z);
    EXPECT_EQ(icon->getPosition(), element(tip, "tb2")->convertToWorldSpace(eng::Vec2(0, 0)));
    EXPECT_FALSE(shown(tip, "bt2"));
    EXPECT_FALSE(element(tip, "bt2")->getEnableUserTouch());

    // The glow is looked for at about 1 s and again at about 3 s, when it must be gone. The close
    // at 4.4 s is near frame 264, inside the 120 frames that the loop below adds to these 182.
    frames(62);
    EXPECT_EQ(groupsUnder(icon), std::vector<std::string>{"holm_cxgguang"});
    frames(120);
    EXPECT_TRUE(groupsUnder(icon).empty());
    int closed = -1;
    for (int f = 0; f < 120 && closed < 0; ++f) {
        frames(1);
        if (!isOpen(UIFormItemTip::FORM)) closed = frameNow();
    }
    EXPECT_TRUE(atSeconds(closed, from, 4.4f, 2.0f));
    EXPECT_EQ(icon->getPosition(), element(map, "or30")->convertToWorldSpace(eng::Vec2(0, 0)));
    frames(2);
    EXPECT_EQ(saleEvents, 1);
    EXPECT_EQ(icon->getParent(), nullptr);
    icon->release();
}

TEST_F(ItemTipTest, WithoutTheMapFormNoSaleIconFlies) {
    openTip();
    GameData::getInstance()->mapForm = nullptr;
    // Cleared so that the single line counted below can only come from this call.
    eng::Log::clear();
    const size_t before = scene->getChildrenCount();
    tip->flyMapIcon(zub::MAP_SALE_BANK, "or30");
    EXPECT_EQ(scene->getChildrenCount(), before);
    EXPECT_TRUE(shown(tip, "bt2"));
    EXPECT_EQ(logLinesWith("sale icon"), 1u);
}

}  // namespace
}  // namespace m3test
