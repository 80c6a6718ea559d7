/*
 * Drives the lives form through its exits and its video offer. The tests set the profile, the
 * clock and the scripted ad first, open the form, then act by a tap, a refresh event or a removal,
 * and read the result from the profile, the open forms, the recorded Java calls and a count of
 * continuation runs. Ad and stored time have to be set before the form opens when its first
 * lay-out should see them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/worldmap/LivesStage.h"
#include "worldmap/UIFormLife.h"

namespace m3test {
namespace {

using zub::UIFormLife;

class LivesFormTest : public LivesStage {
protected:
    // The form open, its opener's continuation counted in `continued`.
    UIFormLife* openCounted() {
        // The continuation captures the fixture, so it must not run after the test object is gone.
        // A null form is reported here, and the callers stop on it with their own ASSERT.
        UIFormLife* form = open<UIFormLife>(LIFE_FORM);
        EXPECT_NE(form, nullptr);
        if (form) form->onLifeExit([this] { ++continued; });
        return form;
    }
    // Compares the whole call text, so an event sent with arguments other than the two defaults is
    // not counted.
    static std::vector<std::string> tracked(const std::string& event) {
        std::vector<std::string> out;
        for (const std::string& call : javaCalls("trackEvent"))
            if (call == "trackEvent(" + event + ",default,default)") out.push_back(call);
        return out;
    }

    // Not touched by fresh(), so the table loops set it back to 0 for their next row.
    int continued = 0;
};

// The opener's continuation runs only when the player leaves with lives gained: after a purchase
// (which always reaches five or more), or back from the shop while lives are unlimited.
TEST_F(LivesFormTest, FiveLivesSellFromTenAndOnlyAGainKeepsTheExitCallback) {
    enum Then { BUY, BUY_THEN_SHOP_CLOSES, REMOVE };
    // Ten of the currency buy five lives for nine: 10 - 9 = 1 and 2 + 5 = 7. With nine or less the
    // same button spends nothing and opens the shop.
    const struct {
        const char* name;
        int currency, lives;
        bool unlimited;
        Then then;
        int currencyAfter, livesAfter;
        bool shopOpen, closed;
    } cases[] = {
        {"10 buys five and leaves 1", 10, 2, false, BUY, 1, 7, false, true},
        {"10 with four lives", 10, 4, false, BUY, 1, 9, false, true},
        {"9 opens the shop instead", 9, 2, false, BUY, 9, 2, true, false},
        {"8 opens the shop", 8, 4, false, BUY, 8, 4, true, false},
        {"back from the shop counting lives", 9, 2, false, BUY_THEN_SHOP_CLOSES, 9, 2, false, false},
        {"back from the shop with unlimited lives", 9, 2, true, BUY_THEN_SHOP_CLOSES, 9, 2, false, true},
        {"removed another way", 10, 2, false, REMOVE, 10, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        continued = 0;
        holdLives(c.lives, 0);
        core()->primaryCurrency = c.currency;
        // The window is open before the form is, so the lives are already unlimited when the shop
        // closes later.
        if (c.unlimited) openUnlimited(600);
        UIFormLife* form = openCounted();
        ASSERT_NE(form, nullptr);
        if (c.then == REMOVE) {
            ui()->removePopUpFormByName(LIFE_FORM);
        } else {
            tap(form, "bt4");
        }
        if (c.then == BUY_THEN_SHOP_CLOSES) {
            // These rows hold 9, so the tap must have led to the shop; without it the removal
            // below would test nothing.
            ASSERT_TRUE(isOpen(UIFormLife::SHOP_FORM));
            ui()->removePopUpFormByName(UIFormLife::SHOP_FORM);
        }
        // Long enough for a closing form to go away, and for one that should stay to prove that it
        // does.
        frames(30);
        EXPECT_EQ(core()->primaryCurrency, c.currencyAfter);
        EXPECT_EQ(core()->energy, c.livesAfter);
        EXPECT_EQ(isOpen(UIFormLife::SHOP_FORM), c.shopOpen);
        EXPECT_EQ(!isOpen(LIFE_FORM), c.closed);
        // True for the two purchases and for the return with unlimited lives. The form removed by
        // name is closed as well, but without a gain.
        const bool gained = c.closed && c.then != REMOVE;
        EXPECT_EQ(continued, gained ? 1 : 0);
        // The remaining rows still have the form open. Removing it now shows that the continuation
        // was dropped and not just put off.
        if (c.closed) continue;
        ui()->removePopUpFormByName(LIFE_FORM);
        frames(2);
        EXPECT_EQ(continued, 0) << "any other removal drops the continuation unrun";
    }
}

TEST_F(LivesFormTest, AVideoRewardKeepsTheExitCallbackAndClosesOnlyAtFiveLives) {
    // Three lives leave the form open after the reward, five let it close by itself.
    for (int lives : {3, 5}) {
        SCOPED_TRACE(lives);
        fresh();
        continued = 0;
        holdLives(lives, 0);
        UIFormLife* form = openCounted();
        ASSERT_NE(form, nullptr);
        ui()->callUIRefreshFunctionsWithName(UIFormLife::VIDEO_REWARD_EVENT, true);
        frames(1);
        EXPECT_TRUE(form->keepsExitCallback());
        frames(30);
        EXPECT_EQ(isOpen(LIFE_FORM), lives < 5);
        // With three lives this removal is what runs the continuation, unlike a removal without a
        // reward. With five the form has already closed and the count is already 1.
        ui()->removePopUpFormByName(LIFE_FORM);
        frames(2);
        EXPECT_EQ(continued, 1) << "kept whatever the lives";
    }
}

// The SDK is asked for an ad only when the offer is laid out: at construction, when the 20001
// timer fires (once its stored time has come; at once without one) and after a video reward.
TEST_F(LivesFormTest, TheVideoIsOfferedOnlyWhenTheTimerHasFiredAndAnAdIsReady) {
    // The stored time becomes NOW when the timer fires, even if no ad is ready, while a time still
    // to come stays as it was. So `ready` tells that the timer has fired, and `offered` needs an
    // ad as well.
    const struct {
        const char* name;
        bool ad;
        int storedTime;
        bool ready, offered;
        int storedAfter;
    } cases[] = {
        {"no ad loaded", false, 0, true, false, NOW},
        {"no stored time: fires on the first frame", true, 0, true, true, NOW},
        {"a stored time still to come", true, NOW + 60, false, false, NOW + 60},
        {"a stored time that has come", true, NOW, true, true, NOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Scripted before the form is opened, since the form asks for an ad while it is being laid
        // out.
        if (c.ad) script(withRewardAd());
        // A row with 0 leaves the entry unset, which is the case that fires at once.
        if (c.storedTime) UserManager::getInstance()->setUserVideoTime(UIFormLife::VIDEO_ENTRY, c.storedTime);
        UIFormLife* form = open<UIFormLife>(LIFE_FORM);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->canShowVideo(), c.ready);
        EXPECT_EQ(form->isVideoOffered(), c.offered);
        EXPECT_EQ(UserManager::getInstance()->getUserVideoTime(UIFormLife::VIDEO_ENTRY), c.storedAfter);
        for (const char* name : {"or5", "bt2", "bt3"}) {
            EXPECT_EQ(shown(form, name), c.offered) << name;
            // Of the three names, the buttons start with 'b'; or5 is checked for visibility alone.
            if (name[0] == 'b') EXPECT_EQ(element(form, name)->getEnableUserTouch(), c.offered) << name;
        }
        // The plain layout is the exact opposite of the offer, so or6 and bt4 must never show
        // beside or5, bt2 and bt3.
        EXPECT_EQ(shown(form, "or6"), !c.offered);
        EXPECT_EQ(shown(form, "bt4"), !c.offered);
        EXPECT_EQ(element(form, "bt4")->getEnableUserTouch(), !c.offered);
        EXPECT_EQ(tracked(UIFormLife::OFFER_EVENT).size(), c.offered ? 1u : 0u);
    }
}

TEST_F(LivesFormTest, AnAdReadyLaterWaitsForTheNextLayOutAndTheOfferIsTrackedOncePerForm) {
    holdLives(2, 0);  // a reward does not close the form
    UIFormLife* form = open<UIFormLife>(LIFE_FORM);
    ASSERT_NE(form, nullptr);
    // The timer has already fired while the form was opening and found no ad, so nothing but a new
    // lay-out can bring the offer.
    ASSERT_TRUE(form->canShowVideo());
    script(withRewardAd());
    frames(10);
    EXPECT_FALSE(form->isVideoOffered()) << "not asked again until the next lay-out";
    // The reward lays the form out again, and the second pass shows that a repeated offer adds no
    // second tracking call.
    for (int reward = 0; reward < 2; ++reward) {
        ui()->callUIRefreshFunctionsWithName(UIFormLife::VIDEO_REWARD_EVENT, true);
        frames(1);
        frames(1);  // the timer fires again: the stored time is now
        EXPECT_TRUE(form->isVideoOffered());
    }
    EXPECT_EQ(tracked(UIFormLife::OFFER_EVENT).size(), 1u);
}

TEST_F(LivesFormTest, TheVideoButtonTracksItsClickAndAsksForTheFreeVideoOnAPostedStep) {
    script(withRewardAd());
    UIFormLife* form = open<UIFormLife>(LIFE_FORM);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVideoOffered());
    tap(form, "bt2");
    EXPECT_EQ(tracked(UIFormLife::OFFER_CLICK_EVENT).size(), 1u);
    EXPECT_TRUE(isOpen("loading_3"));
    // The loading form is up right after the tap, but the request to the SDK comes on a later
    // step, so a few frames must pass.
    frames(3);
    // Compares the complete list, so a second request would fail as well as a missing one.
    EXPECT_EQ(javaCalls("showRewardAd"), std::vector<std::string>{"showRewardAd(freevideo,0)"});
}

}  // namespace
}  // namespace m3test
