/*
 * Tests the seven-day sign-in form: what its calendar shows for a level, when the pointing hand
 * comes, and what a claim does. A claim plays the day's slot, opens the reward tip, writes the
 * rewards and the next sign-in date to the profile, moves the level on and closes the form. The
 * level has to be set before the form opens, since the calendar follows it. Days without an item
 * record and levels outside the week are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/UIFormItemTip.h"
#include "app/UIFormSign.h"
#include "player/DayNumber.h"
#include "tests/app/OfferStage.h"
#include "zubCore/component/animation/Spine.h"

namespace m3test {
namespace {

using zub::UIFormSign;

class SignFormTest : public OfferStage {
protected:
    // Opens the form at a sign-in level; withArt false stages it without the slot's animation.
    UIFormSign* openSign(int level, bool withArt = true) {
        stageOffers(withArt);
        std::vector<std::string> hidden;
        // Each day d has four parts: or(17+d), or(2d+1), or(2d+2) and bt(d), so day 3 has or20,
        // or7, or8 and bt3. They start hidden, so that whatever a test finds visible was shown by
        // the form.
        for (int d = 1; d <= 7; ++d)
            for (const std::string& name : {"or" + std::to_string(17 + d), "or" + std::to_string(2 * d + 1),
                                            "or" + std::to_string(2 * d + 2), "bt" + std::to_string(d)})
                hidden.push_back(name);
        buildHidden(UIFormSign::FORM, hidden);
        UIFormSign::registerForm();
        zub::UIFormItemTip::registerForm();
        UserManager::getInstance()->setDailySignInLv(level);
        return openAs<UIFormSign>(UIFormSign::FORM, 1);
    }
    // Keeps the order of the names given and passes over those the form lacks, so the result
    // compares directly with an expected list.
    static std::vector<std::string> shownOf(qz::UIBase* form, const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& name : names)
            if (element(form, name) && element(form, name)->isVisible()) out.push_back(name);
        return out;
    }
    static std::vector<std::string> named(const char* prefix, std::vector<int> numbers) {
        std::vector<std::string> out;
        for (int n : numbers) out.push_back(prefix + std::to_string(n));
        return out;
    }
    static UserExtendRef* extras() { return UserManager::getInstance()->getUserExtendRef(); }
    static int owned(int id) { return UserManager::getInstance()->getUserPropNumber(id); }
};

TEST_F(SignFormTest, TheCalendarFollowsTheSignInLevel) {
    const std::vector<std::string> highlights = named("or", {18, 19, 20, 21, 22, 23, 24});
    const std::vector<std::string> marks = named("or", {4, 6, 8, 10, 12, 14, 16});
    const std::vector<std::string> buttons = named("bt", {1, 2, 3, 4, 5, 6, 7});
    // At level 3 the highlight is or20, days 1 and 2 carry their marks or4 and or6, bt3 can be
    // tapped and the hand goes to tb4. Level 8 is past the week: each day is highlighted, with no
    // marks, buttons or hand.
    const struct {
        int level;
        std::vector<std::string> highlights, marks, buttons;
        const char* anchor;  // "" no hand
    } cases[] = {
        {1, {"or18"}, {}, {"bt1"}, "tb2"},
        {3, {"or20"}, {"or4", "or6"}, {"bt3"}, "tb4"},
        {7, {"or24"}, {"or4", "or6", "or8", "or10", "or12", "or14"}, {"bt7"}, "tb8"},
        {8, highlights, {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        fresh();
        UIFormSign* form = openSign(c.level);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(shownOf(form, highlights), c.highlights);
        EXPECT_EQ(shownOf(form, marks), c.marks);
        EXPECT_EQ(shownOf(form, buttons), c.buttons);
        for (const std::string& armed : c.buttons) EXPECT_TRUE(element(form, armed)->getEnableUserTouch());
        // 110 frames are 1.83 s and the 15 after them make 2.08 s, one check on each side of the
        // hand's 2 s.
        frames(110);
        EXPECT_EQ(form->getHand(), nullptr) << "not before 2 s";
        frames(15);
        if (!*c.anchor) {
            EXPECT_EQ(form->getHand(), nullptr);
            continue;
        }
        ASSERT_NE(form->getHand(), nullptr);
        EXPECT_EQ(form->getHand()->getLocalZOrder(), UIFormSign::HAND_Z);
        EXPECT_EQ(form->getHand()->getCurrentAnimationName(), "click");
        // The hand stands 30 left of and 30 above the anchor's own origin. The point goes through
        // world space because anchor and hand have different parents.
        const eng::Vec2 at = form->convertToNodeSpace(element(form, c.anchor)->convertToWorldSpace(eng::Vec2(-30, 30)));
        EXPECT_EQ(form->getHand()->getPosition(), at);
    }
}

// The claim comes shortly before the hand is due, and the form is still on stage when it is.
TEST_F(SignFormTest, AClaimWithinTwoSecondsMakesNoHand) {
    UIFormSign* form = openSign(3);
    ASSERT_NE(form, nullptr);
    form->retain();  // the claim closes the form, which is read after it has gone
    // The tap falls at 1.75 s and the check 20 frames later at 2.08 s, so the hand comes due in
    // between, with the day already claimed.
    frames(105);
    tap(form, "bt3");
    frames(20);
    EXPECT_NE(form->getParent(), nullptr) << "the form is still on stage past 2 s";
    EXPECT_EQ(form->getHand(), nullptr);
    frames(60);
    EXPECT_EQ(form->getHand(), nullptr);
    // Gives back the hold taken above, now that the form has been read for the last time.
    form->release();
}

// The claim: the slot opens with its effect, then the day's rewards show in the tip in listed
// order and reach the profile, the cycle moves a day on, the next claim is tomorrow and the form
// closes. Without the slot's animation only the look is skipped.
TEST_F(SignFormTest, AClaimPlaysTheSlotThenGrantsTheDayAndDatesTheNextClaimTomorrow) {
    for (bool withArt : {true, false}) {
        SCOPED_TRACE(withArt ? "with art" : "without art");
        fresh();
        UIFormSign* form = openSign(3, withArt);
        ASSERT_NE(form, nullptr);
        tap(form, "bt3");
        EXPECT_TRUE(form->isClaimed());
        EXPECT_FALSE(element(form, "bt3")->getEnableUserTouch());
        EXPECT_FALSE(shown(form, "or20"));
        EXPECT_TRUE(shown(form, "or7"));
        // The effect is placed in the slot with or without art; the tap has already swapped it for
        // the highlight.
        EXPECT_EQ(groupsUnder(element(form, "or7")), std::vector<std::string>{"signin_item_show_delay"});
        // Without the animation there is nothing to wait for, so the pause before the tip is
        // checked with art alone.
        if (withArt) {
            EXPECT_FALSE(isOpen("tips_1")) << "the slot plays first";
            frames(5);
            EXPECT_EQ(owned(2), 0);
        }
        frames(30);
        EXPECT_TRUE(isOpen("tips_1"));
        auto* tip = ui()->getPopUpForm<zub::UIFormItemTip>("tips_1");
        ASSERT_NE(tip, nullptr);
        // Day 3 gives 3 of item 2 and then 2 of item 5, and the tip keeps that order in tb9 and
        // tb11.
        EXPECT_EQ(textOf(tip, "tb9"), "x3");
        EXPECT_EQ(textOf(tip, "tb11"), "x2");
        EXPECT_EQ(owned(2), 3);
        EXPECT_EQ(owned(5), 2);
        EXPECT_EQ(extras()->signLv, 4);
        EXPECT_FALSE(extras()->isCanGetDailySignInGift);
        // The date is kept as a day number with a suffix: claimed on day 100, it would read
        // 101D_DailySignIn.
        EXPECT_EQ(extras()->nextSignInDate, std::to_string(DayNumber::today() + 1) + "D_DailySignIn");
        EXPECT_FALSE(isOpen(UIFormSign::FORM));
    }
}

TEST_F(SignFormTest, ARewardWithoutAnItemRecordGrantsNothingAndIsLogged) {
    // The staged reward of day 4 names an item that has no record.
    UIFormSign* form = openSign(4);
    ASSERT_NE(form, nullptr);
    tap(form, "bt4");
    frames(40);
    EXPECT_TRUE(UserManager::getInstance()->getUserProps().empty());
    // Logged once and passed over; the claim still runs to its end, moving the level from 4 to 5
    // and closing the form.
    EXPECT_EQ(logLinesWith("without an item record"), 1u);
    EXPECT_EQ(extras()->signLv, 5) << "the day is still claimed";
    EXPECT_FALSE(isOpen(UIFormSign::FORM));
}

TEST_F(SignFormTest, ALevelOutsideTheWeekGrantsNothing) {
    // One level past the last day and one before the first.
    for (int level : {8, 0}) {
        SCOPED_TRACE(level);
        fresh();
        UIFormSign* form = openSign(level);
        ASSERT_NE(form, nullptr);
        const int coins = core()->secondaryCurrency;
        // Called directly, as level 8 shows no button to tap. The level, the gift flag and the
        // date must all stay as they were, so that no claim is used up.
        form->saveData();
        frames(2);
        EXPECT_EQ(extras()->signLv, level);
        EXPECT_TRUE(extras()->isCanGetDailySignInGift);
        EXPECT_EQ(extras()->nextSignInDate, "");
        EXPECT_EQ(core()->secondaryCurrency, coins);
        EXPECT_FALSE(isOpen("tips_1"));
    }
}

// On a running scene: the claim, its slot animation, the tip's collect and its flights, and the
// profile at the end with both forms gone.
TEST_F(SignFormTest, AClaimEndToEndLeavesTheRewardsInTheProfileAndNoPopUp) {
    UIFormSign* form = openSign(6);
    ASSERT_NE(form, nullptr);
    // Day 6 pays into the two currencies, which need not start at zero, so the gains of 15 and 5
    // are measured from here.
    const int diamonds = core()->primaryCurrency;
    const int coins = core()->secondaryCurrency;
    tap(form, "bt6");
    // Time for the slot to play and the tip to open. The next wait lets the tip settle before its
    // button is tapped, and the last covers the flights and the closing.
    frames(40);
    auto* tip = ui()->getPopUpForm<zub::UIFormItemTip>("tips_1");
    ASSERT_NE(tip, nullptr);
    frames(40);
    tap(tip, "bt2");
    frames(200);
    EXPECT_TRUE(ui()->getPopUpStack().empty());
    EXPECT_EQ(core()->secondaryCurrency, coins + 15);
    EXPECT_EQ(core()->primaryCurrency, diamonds + 5);
    EXPECT_EQ(extras()->signLv, 7);
}

}  // namespace
}  // namespace m3test
