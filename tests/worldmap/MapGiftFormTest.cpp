/*
 * Drives the map gift form through real taps and engine frames and checks what the player sees and
 * receives. The fixture stages the offers, opens the form and fills its reward panel for a level.
 * From there the flow is fixed: a tap on bt2 starts the opening, its end shows the rewards in tb3
 * and enables bt1, and a tap on bt1 sends the rewards flying and closes the form. Grants are read
 * back from the user's currencies and item counts, so a test looping over cases calls fresh()
 * first to start each from a clean profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/OfferStage.h"
#include "worldmap/PluginTitle.h"
#include "worldmap/RewardItem.h"
#include "worldmap/UIFormMapGift.h"

namespace m3test {
namespace {

using zub::UIFormMapGift;

class MapGiftFormTest : public OfferStage {
protected:
    // Returns null when the form can't be opened, so callers assert on the result before using it.
    // The form must be registered before it is opened, and the reward panel is filled last because
    // it needs the form.
    UIFormMapGift* openGift(int level, bool withArt = true) {
        stageOffers(withArt);
        buildHidden(UIFormMapGift::FORM, {"or24"});
        UIFormMapGift::registerForm();
        UIFormMapGift* form = openAs<UIFormMapGift>(UIFormMapGift::FORM);
        if (form) form->initRewardPanel(level);
        return form;
    }
    // Opens the gift and waits for the opening to end.
    void openUp(UIFormMapGift* form) {
        tap(form, "bt2");
        frames(30);
    }
    static int owned(int id) { return UserManager::getInstance()->getUserPropNumber(id); }
};

TEST_F(MapGiftFormTest, TheRewardsStandInACentredRow) {
    // The positions are compared exactly and in icon order. At level 20 the two icons stand 140
    // apart, at -60 and 80; level 50 has a gift without rewards and level 99 has no gift, so both
    // give an empty row.
    const struct {
        int level;
        std::vector<float> xs;
    } cases[] = {{10, {0.0f}}, {20, {-60.0f, 80.0f}}, {50, {}}, {99, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        fresh();
        UIFormMapGift* form = openGift(c.level);
        ASSERT_NE(form, nullptr);
        std::vector<float> xs;
        for (zub::RewardItem* icon : form->getIcons()) {
            xs.push_back(icon->getPosition().x);
            EXPECT_EQ(icon->getParent(), element(form, "tb3"));
        }
        EXPECT_EQ(xs, c.xs);
        if (c.level != 99) {
            EXPECT_FALSE(shown(form, "tb3")) << "hidden until the gift is open";
        }
        EXPECT_EQ(form->getTitle()->getParent(), form);
    }
}

// Only the open button works while the gift is closed; the opening plays its effects, and when it
// ends the rewards show and the collect button works.
TEST_F(MapGiftFormTest, OpeningTheGiftShowsTheRewardsAndThenTheCollectButton) {
    for (bool withArt : {true, false}) {
        SCOPED_TRACE(withArt ? "with art" : "without art");
        fresh();
        UIFormMapGift* form = openGift(20, withArt);
        ASSERT_NE(form, nullptr);
        // A tap on the collect button of a closed gift must neither close the form nor pay
        // anything.
        tap(form, "bt1");
        frames(5);
        EXPECT_TRUE(isOpen(UIFormMapGift::FORM));
        EXPECT_EQ(core()->primaryCurrency, 0);
        tap(form, "bt2");
        EXPECT_FALSE(shown(form, "or7"));
        EXPECT_TRUE(shown(form, "or24"));
        EXPECT_FALSE(element(form, "bt2")->getEnableUserTouch());
        EXPECT_EQ(groupsUnder(element(form, "or5")), std::vector<std::string>{"test_payment_left"});
        EXPECT_EQ(groupsUnder(element(form, "or6")), std::vector<std::string>{"test_payment_right"});
        // Only the run with art checks this moment, in which the opening is still playing and a
        // tap on bt1 must be ignored.
        if (withArt) {
            EXPECT_FALSE(element(form, "bt1")->getEnableUserTouch()) << "not before the opening ends";
            tap(form, "bt1");
            EXPECT_TRUE(shown(form, "bt1"));
        }
        frames(30);
        EXPECT_TRUE(shown(form, "tb3"));
        EXPECT_TRUE(shown(form, "bt1"));
        EXPECT_TRUE(element(form, "bt1")->getEnableUserTouch());
        EXPECT_EQ(core()->primaryCurrency, 0);
    }
}

// Each reward is granted once, by its own icon's arrival; every reward counts at its first report
// (a flight of nothing counts at once), so the form closes whatever its rewards hold.
TEST_F(MapGiftFormTest, CollectingGrantsEachRewardOnceAndClosesTheForm) {
    const struct {
        const char* name;
        int level;
        int diamonds;
        int coins;
        int boosters;  // of item 2
    } cases[] = {
        {"diamonds and a booster", 20, 5, 0, 3},
        {"a count of 0 and an unknown kind", 40, 0, 0, 0},
        {"a negative count beside coins", 60, 0, 200, 0},
        {"no rewards", 50, 0, 0, 0},
        {"no gift at the level", 99, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        UIFormMapGift* form = openGift(c.level);
        ASSERT_NE(form, nullptr);
        // Coins are compared as a difference from this starting amount, while diamonds and
        // boosters are expected to start from 0 after fresh().
        const int coins = core()->secondaryCurrency;
        openUp(form);
        tap(form, "bt1");
        EXPECT_FALSE(shown(form, "bt1"));
        EXPECT_EQ(core()->primaryCurrency, 0) << "nothing before an icon arrives";
        int closed = -1;
        // Stops at the first frame on which the form is gone; -1 remains if it is still open after
        // 400 frames.
        for (int f = 0; f < 400 && closed < 0; ++f) {
            frames(1);
            if (!isOpen(UIFormMapGift::FORM)) closed = f;
        }
        EXPECT_GE(closed, 0) << "the form closes";
        // Running on after the close lets a late or repeated grant show up in the totals below.
        frames(120);
        EXPECT_EQ(core()->primaryCurrency, c.diamonds);
        EXPECT_EQ(core()->secondaryCurrency, coins + c.coins);
        EXPECT_EQ(owned(2), c.boosters);
    }
}

TEST_F(MapGiftFormTest, FlyCallsItsEndOnceWhenEveryRewardHasReported) {
    UIFormMapGift* form = openGift(20);
    ASSERT_NE(form, nullptr);
    openUp(form);
    int ends = 0;
    int endedAt = -1;
    const int from = frameNow();
    // Calling fly directly leaves out the collect button, so the test sees the end callback
    // without the closing that a tap brings.
    form->fly([&] {
        ++ends;
        endedAt = frameNow();
    });
    // Running on well beyond the expected end gives a second call of the callback time to be
    // counted.
    frames(300);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(core()->primaryCurrency, 5);
    // The later reward's first icon lands 1.15 s after the start; its report is the last one.
    EXPECT_TRUE(atSeconds(endedAt, from, 1.15f, 2.0f));
    EXPECT_TRUE(isOpen(UIFormMapGift::FORM)) << "fly alone does not close";
}

}  // namespace
}  // namespace m3test
