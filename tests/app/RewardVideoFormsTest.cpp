/*
 * Drives three pop-up forms that pay out after a reward video, one doubling a sign-in reward, one
 * doubling coins and one giving diamonds, on a staged UI with no real ad service. A test opens a
 * form, gives it its data, and then either fires the form's refresh event as a finished video
 * would, or taps its video button and reads what was asked of the Java side. The grant hangs on
 * the event alone, so the button and the payout are tested apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/UIFormAdDouble.h"
#include "app/UIFormCoinDouble.h"
#include "app/UIFormFreeGem.h"
#include "app/UIFormItemTip.h"
#include "os/Random.h"
#include "player/RDItemData.h"
#include "tests/app/OfferStage.h"

namespace m3test {
namespace {

using zub::UIFormAdDouble;
using zub::UIFormCoinDouble;
using zub::UIFormFreeGem;
using zub::UIFormItemTip;

class RewardVideoFormsTest : public OfferStage {
protected:
    // With withTip false the tip form stays unregistered, so popping it up yields nothing and the
    // grant has to manage without it. Call this before openAs, which needs the forms registered.
    void stageVideos(bool withTip, const std::vector<Form>& layouts = offerForms()) {
        stageOffersWith(layouts, false);
        if (withTip) UIFormItemTip::registerForm();
        UIFormAdDouble::registerForm();
        UIFormCoinDouble::registerForm();
        UIFormFreeGem::registerForm();
    }
    static const zub::Item* item(int id) {
        return zub::RunDataManager::getInstance()->find<zub::RDItemData>()->getItemById(id);
    }
    // Stands in for the end of a video: the refresh event is called by name, then 30 frames, half
    // a second, give the form time to grant and close.
    void watched(const char* event) {
        ui()->callUIRefreshFunctionsWithName(event, true);
        frames(30);
    }
    static int owned(int id) { return UserManager::getInstance()->getUserPropNumber(id); }
};

// The grant comes with the form's event: shown in the tip when there is one, granted and the form
// closed in any case.
TEST_F(RewardVideoFormsTest, TheSignInDoubleGrantsTheRewardsAgainWithOrWithoutATip) {
    for (bool withTip : {true, false}) {
        SCOPED_TRACE(withTip ? "with a tip" : "without a tip");
        // Both passes count from zero; on a kept profile the second would start with 3 of item 2
        // and fail before its video.
        fresh();
        stageVideos(withTip);
        UIFormAdDouble* form = openAs<UIFormAdDouble>(UIFormAdDouble::FORM);
        ASSERT_NE(form, nullptr);
        form->setSignReward({{item(2), 3}, {item(5), 2}});
        frames(60);
        EXPECT_EQ(owned(2), 0) << "nothing before the video is watched";
        watched(UIFormAdDouble::REWARD_EVENT);
        EXPECT_FALSE(isOpen(UIFormAdDouble::FORM));
        EXPECT_EQ(owned(2), 3);
        EXPECT_EQ(owned(5), 2);
        auto* tip = ui()->getPopUpForm<UIFormItemTip>(UIFormItemTip::FORM);
        EXPECT_EQ(tip != nullptr, withTip);
        if (tip) {
            EXPECT_EQ(textOf(tip, "tb9"), "x3");
        }
    }
}

TEST_F(RewardVideoFormsTest, TheCoinDoubleShowsTheDoubleAndClosesOnlyOnItsEvent) {
    stageVideos(true);
    // The passes share one stage without fresh(), so the form has to be closed at the end of the
    // first for the second to start from a newly opened one.
    for (int coins : {150, 300}) {
        SCOPED_TRACE(coins);
        UIFormCoinDouble* form = openAs<UIFormCoinDouble>(UIFormCoinDouble::FORM);
        ASSERT_NE(form, nullptr);
        form->initWithCoin(coins);
        EXPECT_EQ(textOf(form, "tb3"), std::to_string(coins));
        EXPECT_EQ(textOf(form, "tb4"), std::to_string(2 * coins));
        // Counts calls of the exit delegate. The lambda holds a reference to this local, which is
        // good for one pass, and the form is closed before the pass ends.
        int delegated = 0;
        form->exitDelegate += [&delegated](qz::UIBase*) { ++delegated; };
        tap(form, "bt1");
        frames(30);
        EXPECT_TRUE(isOpen(UIFormCoinDouble::FORM)) << "declining does not close it";
        EXPECT_FALSE(element(form, "bt1")->getEnableUserTouch()) << "bt1 works once";
        watched(UIFormCoinDouble::REWARD_EVENT);
        EXPECT_FALSE(isOpen(UIFormCoinDouble::FORM));
        EXPECT_EQ(delegated, 0) << "declining emptied the exit delegate";
    }
}

// Two diamonds on the second video, else one or two by rand; granted, counted and closed with or
// without a tip.
TEST_F(RewardVideoFormsTest, FreeGemsGiveOneOrTwoDiamondsAndCountTheVideo) {
    const struct {
        // The number of videos already watched, handed to initEx. The count in the profile must
        // end one higher, so 2 gives a shopCount of 3.
        int times;
        bool withTip;
        unsigned seed;
    } cases[] = {{0, true, 1}, {0, true, 2}, {1, true, 1}, {2, true, 7}, {2, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.times) + " seed " + std::to_string(c.seed) + (c.withTip ? "" : " no tip"));
        fresh();
        stageVideos(c.withTip);
        UIFormFreeGem* form = openAs<UIFormFreeGem>(UIFormFreeGem::FORM);
        ASSERT_NE(form, nullptr);
        form->initEx(c.times);
        // Foretells the form's draw: the same seed gives the same first number, and an odd one
        // makes 2 diamonds, an even one 1. With times at 1 the answer is 2 whatever the seed.
        sys::srand(c.seed);
        const int expected = c.times == 1 ? 2 : 1 + sys::rand() % 2;
        // Seeding again rewinds the generator, so the form draws the number just read. Nothing
        // else may draw between here and the grant.
        sys::srand(c.seed);
        const int diamonds = core()->primaryCurrency;
        watched(UIFormFreeGem::REWARD_EVENT);
        EXPECT_EQ(core()->primaryCurrency, diamonds + expected);
        EXPECT_TRUE(expected == 1 || expected == 2);
        EXPECT_EQ(UserManager::getInstance()->getUserExtendRef()->shopCount, c.times + 1);
        EXPECT_FALSE(isOpen(UIFormFreeGem::FORM));
        auto* tip = ui()->getPopUpForm<UIFormItemTip>(UIFormItemTip::FORM);
        ASSERT_EQ(tip != nullptr, c.withTip);
        if (tip) {
            // A single reward has its amount in tb3, while the first of the two sign-in rewards
            // above stands in tb9.
            EXPECT_EQ(textOf(tip, "tb3"), "x" + std::to_string(expected));
        }
    }
}

// Each video button posts a request through the ad service's waiting form with the form's
// placement; without that form nothing further is asked of the Java side.
TEST_F(RewardVideoFormsTest, TheVideoButtonAsksForAVideoThroughTheWaitingForm) {
    const struct {
        const char* form;
        int placement;
        // Brings the form to a state in which its button can be tapped; of the three, the coin
        // form alone is given an amount first.
        std::function<void(qz::UIBase*)> setUp;
    } forms[] = {
        {UIFormAdDouble::FORM, 1, [](qz::UIBase*) {}},
        {UIFormCoinDouble::FORM, 4, [](qz::UIBase* f) { static_cast<UIFormCoinDouble*>(f)->initWithCoin(10); }},
        {UIFormFreeGem::FORM, 2, [](qz::UIBase*) {}},
    };
    for (const auto& f : forms) {
        for (bool waiting : {true, false}) {
            SCOPED_TRACE(std::string(f.form) + (waiting ? "" : " without loading_3"));
            fresh();
            stageVideos(true, waiting ? offerForms() : offerFormsBut("loading_3"));
            ui()->popUpFormByName(f.form, false);
            // The form's type changes with the case, so it is taken as the first element of the
            // top pop-up instead of through the typed getter.
            qz::UIBase* form = ui()->getTopPopUpForm()->getElements().front();
            f.setUp(form);
            frames(40);
            tap(form, "bt2");
            frames(120);
            // The whole list is compared, so a second request would fail too. The coin form, for
            // one, must give exactly showRewardAd(freevideo,4).
            EXPECT_EQ(javaCalls("showRewardAd"),
                      waiting ? std::vector<std::string>{"showRewardAd(freevideo," + std::to_string(f.placement) + ")"}
                              : std::vector<std::string>{});
            EXPECT_TRUE(isOpen(f.form)) << "the grant waits for the event";
        }
    }
}

}  // namespace
}  // namespace m3test
