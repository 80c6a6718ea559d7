/*
 * Checks the sale icons beside the map, each built by MapBtGroup for one product from the state of
 * that product's manager. A test stages a profile, sets the manager, creates the icon and then
 * reads texts, progress, animations or touch flags from its control. The manager has to be set
 * before the icon is created, since several checks read the icon without running a frame. The two
 * countdown texts work differently: they keep the layout's text until the manager's scheduler has
 * started and some frames have run.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/BankManager.h"
#include "player/ExtraManager.h"
#include "player/FirstValueGiftManager.h"
#include "player/TreatManager.h"
#include "tests/worldmap/RewardStage.h"
#include "worldmap/MapBtGroup.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace m3test {
namespace {

using zub::MapBtGroup;

// The server's offers, each with its last sale day (today is 2023/11/14).
std::string offers(const std::vector<std::string>& lastDays) {
    // Builds one JSON object per offer, keyed o0, o1 and so on, with cgid counting up from 300.
    // All offers start on 2023/11/1 and differ only in their last day.
    std::string data;
    for (size_t i = 0; i < lastDays.size(); ++i)
        data += (i ? ", " : "") + std::string("\"o") + std::to_string(i) + R"(": {"cgid": ")" +
                std::to_string(300 + i) + R"(", "imgurl": "", "saedate": "2023/11/1-)" + lastDays[i] +
                R"(", "atitle": "Sale", "goods": [{"goods_id": "0", "goods_num": "5"}]})";
    return R"({"status": 1, "data": {)" + data + "}}";
}

class MapSaleIconTest : public RewardStage {
protected:
    // The icon joins the scene so that its actions and countdown events run with the frames. A
    // refused creation is recorded as a failure, and null is returned.
    MapBtGroup* icon(zub::MapSaleProductType product, bool playEnter = true, bool locked = false) {
        MapBtGroup* node = MapBtGroup::create(product, playEnter, locked);
        EXPECT_NE(node, nullptr);
        if (node) scene->addChild(node);
        return node;
    }
};

TEST_F(MapSaleIconTest, TheExtraOfferShowsTheDaysLeftOfTheFirstBuyableOne) {
    // The last day itself counts as a day left: an offer ending on the 20th, seen on the 14th,
    // gives 20 - 14 + 1 = 7. An ended offer is passed over for the next one, and both 0 and 1 take
    // the singular "Day".
    const struct {
        const char* name;
        std::vector<std::string> lastDays;
        const char* text;
    } cases[] = {
        {"the last day today", {"2023/11/14"}, "1 Day"},
        {"the last day tomorrow", {"2023/11/15"}, "2 Days"},
        {"an ended offer before a running one", {"2023/11/13", "2023/11/20"}, "7 Days"},
        {"no buyable offer", {"2023/11/13"}, "0 Day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        stage();
        ExtraManager::getInstance()->prasePayInfo(offers(c.lastDays));
        MapBtGroup* node = icon(zub::MAP_SALE_EXTRA);
        EXPECT_EQ(textOf(node->getControl(), "tb1"), c.text);
    }
}

// The fault: a target level equal to the start level divided by zero.
TEST_F(MapSaleIconTest, TheTreatOfferShowsTheProgressFromTheStartLevel) {
    // The percentage is (top - start) / (target - start), so 35 between 30 and 40 gives 5 / 10 =
    // 50. When the target isn't above the start there is no span to divide by, and the bar is full
    // once the top level reaches the target and empty before that.
    const struct {
        const char* name;
        int start, target, top;
        float percent;
        const char* text;
    } cases[] = {
        {"halfway", 30, 40, 35, 50.0f, "Level:35/40"},
        {"not started", 30, 40, 30, 0.0f, "Level:30/40"},
        {"the target is the start, reached", 40, 40, 40, 100.0f, "Level:40/40"},
        {"the target is the start, not reached", 40, 40, 39, 0.0f, "Level:39/40"},
        {"the target below the start", 40, 35, 45, 100.0f, "Level:45/35"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        stage();
        TreatManager::getInstance()->setStartLevel(c.start);
        TreatManager::getInstance()->setNowTreatLevel(c.target);
        core()->setTopLevelId(c.top);
        MapBtGroup* node = icon(zub::MAP_SALE_TREAT);
        // The cast yields null if or4 isn't a progress bar, which the assertion reports before the
        // bar is used.
        auto* bar = dynamic_cast<qz::UIProgressBar*>(element(node->getControl(), "or4"));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
        EXPECT_EQ(textOf(node->getControl(), "tb2"), c.text);
    }
}

TEST_F(MapSaleIconTest, TheBankShowsItsLookItsCoinsAndItsCountdownOnItsEvent) {
    stage();
    useArt();
    BankManager* bank = BankManager::getInstance();
    bank->setBankIsUnlock(true);
    bank->setBankIsOpen(true);
    // 90 seconds ahead of the staged clock, shown as 01:30 once the scheduler has run.
    bank->setLimitTimmer(NOW + 90);
    MapBtGroup* node = icon(zub::MAP_SALE_BANK);
    qz::UIBase* button = element(node->getControl(), "bt3");
    // The look must be the button's only child, because the next line takes the first child as the
    // look.
    ASSERT_EQ(button->getChildrenCount(), 1u);
    auto* look = dynamic_cast<qz::Spine*>(button->getChildren().front());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->getCurrentAnimationName(), "stand_01") << "state 0";
    EXPECT_EQ(textOf(node->getControl(), "tb3"), "0");
    EXPECT_EQ(textOf(node->getControl(), "tb4"), "tb4") << "the layout's text until the event";
    bank->createScheduler();
    frames(8);
    EXPECT_EQ(textOf(node->getControl(), "tb4"), "01:30");

    // A second icon is built for the fuller bank, so this part checks the look and count chosen at
    // creation; the first icon isn't read again.
    bank->setPigGlodNum(40);
    MapBtGroup* fuller = icon(zub::MAP_SALE_BANK);
    auto* fullerLook = dynamic_cast<qz::Spine*>(element(fuller->getControl(), "bt3")->getChildren().front());
    ASSERT_NE(fullerLook, nullptr);
    EXPECT_EQ(fullerLook->getCurrentAnimationName(), "stand_03");
    EXPECT_EQ(textOf(fuller->getControl(), "tb3"), "40");
}

TEST_F(MapSaleIconTest, TheFirstValueGiftFollowsItsCountdownEvent) {
    stage();
    FirstValueGiftManager* gift = FirstValueGiftManager::getInstance();
    gift->setIsUnLock(true);
    gift->setIsOpen(true);
    // 3700 seconds are 1 hour, 1 minute and 40 seconds, so this text needs an hours part that the
    // bank's shorter countdown doesn't show.
    gift->setLimitTimmer(NOW + 3700);
    MapBtGroup* node = icon(zub::MAP_SALE_FIRST_VALUE);
    EXPECT_EQ(textOf(node->getControl(), "tb5"), "tb5");
    gift->createScheduler();
    frames(8);
    EXPECT_EQ(textOf(node->getControl(), "tb5"), "01:01:40");
}

TEST_F(MapSaleIconTest, TheFlagsDecideTheEnterAnimationAndTheButtonsTouch) {
    // The two flags act separately: playEnter decides only whether the group has a running action,
    // locked only whether the button takes touches. Group and button are visible in all three
    // cases.
    const struct {
        const char* name;
        bool playEnter, locked;
    } cases[] = {{"as the map shows it", true, false}, {"touch locked", true, true}, {"no enter flag", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        stage();
        MapBtGroup* node = icon(zub::MAP_SALE_TREAT, c.playEnter, c.locked);
        qz::UIBase* group = element(node->getControl(), "or3");
        qz::UIBase* button = element(node->getControl(), "bt2");
        EXPECT_TRUE(group->isVisible());
        // Read straight after creation, before any frame could let the fade-in finish.
        EXPECT_EQ(group->getNumberOfRunningActions() > 0, c.playEnter) << "the group's fade-in";
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getEnableUserTouch(), !c.locked);
        // With cascading opacity a fade of the icon node reaches its children too.
        EXPECT_TRUE(node->isCascadeOpacityEnabled());
    }
}

}  // namespace
}  // namespace m3test
