/*
 * Tests the bank form and the form that fills the bank. The first is opened with a given amount of
 * gold and checked for its fill state, its buttons, its timer and what follows a purchase. The
 * second gets stars and gold and is watched frame by frame until it closes. Both share the
 * BankManager singleton, so the amount is set before a form opens, and fresh() is called before a
 * test opens another one. Skeleton animations are read by name from the Spine node inside an
 * element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIFormBank.h"
#include "app/UIFormBankGet.h"
#include "player/BankManager.h"
#include "tests/app/OfferStage.h"
#include "zubCore/component/animation/Spine.h"

namespace m3test {
namespace {

using zub::UIFormBank;
using zub::UIFormBankGet;

class BankFormsTest : public OfferStage {
protected:
    static BankManager* bank() { return BankManager::getInstance(); }
    // Returns the first Spine child, or null when the element is missing or holds none, as happens
    // when the stage is set up without art.
    static qz::Spine* skeletonIn(qz::UIBase* holder) {
        if (!holder) return nullptr;
        for (eng::Node* child : holder->getChildren())
            if (auto* spine = dynamic_cast<qz::Spine*>(child)) return spine;
        return nullptr;
    }
    // Without a skeleton this gives a fixed text, which a test can expect like any animation name.
    static std::string playing(qz::UIBase* form, const std::string& holder) {
        qz::Spine* spine = skeletonIn(element(form, holder));
        return spine ? spine->getCurrentAnimationName() : "(no skeleton)";
    }
    // The gold is set before opening because the form's layout is checked right after it. The
    // eight names passed to buildHidden are the ones the layout test compares for visibility.
    UIFormBank* openBank(int gold, bool withArt = true) {
        stageOffers(withArt);
        buildHidden(UIFormBank::FORM, {"tb3", "tb5", "bt3", "tb4", "tb9", "or9", "tb6", "bt4"});
        UIFormBank::registerForm();
        bank()->setPigGlodNum(gold);
        return openAs<UIFormBank>(UIFormBank::FORM);
    }
};

TEST_F(BankFormsTest, TheBankLaysItselfOutByItsFillState) {
    // The amounts sit on both sides of each limit: 0 is empty, 1 to 35 is state 1, 36 to 59 is
    // state 2 and 60 is full. The step at 36 is 60 percent of the 60 the bank holds. The count
    // moves from "tb5" to "tb6" at the same step.
    const struct {
        int gold;
        int state;
        const char* animation;
        std::vector<const char*> shown;
        const char* label;
        const char* text;
    } cases[] = {
        {0, 0, "stand_01", {"tb3", "tb5", "bt3"}, "tb5", "0/60"},
        {1, 1, "stand_02", {"tb3", "tb5", "bt3"}, "tb5", "1/60"},
        {35, 1, "stand_02", {"tb3", "tb5", "bt3"}, "tb5", "35/60"},
        {36, 2, "stand_03", {"tb4", "or9", "tb6", "bt4"}, "tb6", "36/60"},
        {59, 2, "stand_03", {"tb4", "or9", "tb6", "bt4"}, "tb6", "59/60"},
        {60, 3, "stand_04", {"tb9", "or9", "tb6", "bt4"}, "tb6", "60/60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        fresh();
        UIFormBank* form = openBank(c.gold);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getFillState(), c.state);
        EXPECT_EQ(playing(form, "or5"), c.animation);
        EXPECT_EQ(element(form, "or5")->getChildByTag(UIFormBank::SKELETON_TAG), skeletonIn(element(form, "or5")));
        // Goes through all eight elements, not just the expected ones, so an element left over
        // from another state is noticed as well.
        for (const char* name : {"tb3", "tb5", "bt3", "tb4", "tb9", "or9", "tb6", "bt4"}) {
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) {
                                      return std::string(s) == name;
                                  }) != c.shown.end();
            EXPECT_EQ(shown(form, name), expected) << name;
        }
        EXPECT_EQ(textOf(form, c.label), c.text);
        // States 0 and 1 offer play through "bt3", states 2 and 3 offer buying through "bt4".
        const char* usable = c.state <= 1 ? "bt3" : "bt4";
        EXPECT_TRUE(element(form, usable)->getEnableUserTouch());
    }
}

TEST_F(BankFormsTest, PlayLeadsToStandbyOnceTheBankHasLeftAndBuyPostsPayEight) {
    UIFormBank* form = openBank(20);
    ASSERT_NE(form, nullptr);
    tap(form, "bt3");
    // Standby must not open on top of the bank: the tap only starts the bank's leaving, and
    // standby follows when it is gone.
    EXPECT_FALSE(isOpen("standby"));
    frames(30);
    EXPECT_FALSE(isOpen(UIFormBank::FORM));
    EXPECT_TRUE(isOpen("standby"));

    fresh();
    // 40 gold is state 2, the lower of the two states that show the buy button.
    form = openBank(40);
    ASSERT_NE(form, nullptr);
    tap(form, "bt4");
    frames(2);
    EXPECT_EQ(javaCalls("pay"), std::vector<std::string>{"pay(8)"});
    EXPECT_TRUE(isOpen(UIFormBank::FORM)) << "the purchase's answer decides";
}

TEST_F(BankFormsTest, TheTimerEventShowsTheRemainingTime) {
    UIFormBank* form = openBank(20);
    ASSERT_NE(form, nullptr);
    // The bank counts as running only for this test: it is unlocked, opened and limited to 7200
    // seconds, or two hours, from the stage's NOW. The form is already open, so its label has to
    // be filled by the scheduler's events.
    bank()->setBankIsUnlock(true);
    bank()->setBankIsOpen(true);
    bank()->setLimitTimmer(NOW + 7200);
    bank()->createScheduler();
    frames(10);
    EXPECT_FALSE(textOf(form, "tb1").empty());
    EXPECT_EQ(textOf(form, "tb1"), bank()->getReduTimmer());
}

// After a purchase the bank breaks, leaves and hands over to the payment tip; without its
// skeleton only the breaking is not seen.
TEST_F(BankFormsTest, APurchaseBreaksTheBankThenItLeavesAndThePaymentTipOpens) {
    // A full bank breaks with another animation than one that is merely far enough filled: 60 gold
    // plays "dead_02", 40 plays "dead_01". The last case has no skeleton to wait for and must
    // still reach the payment tip.
    const struct {
        int gold;
        bool withArt;
        const char* breaking;
    } cases[] = {{40, true, "dead_01"}, {60, true, "dead_02"}, {60, false, "(no skeleton)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + (c.withArt ? "" : " without art"));
        fresh();
        UIFormBank* form = openBank(c.gold, c.withArt);
        ASSERT_NE(form, nullptr);
        // Stands in for the answer to a purchase, so no payment is needed. From the next frame on
        // the form takes no touches while it breaks and leaves.
        ui()->callUIRefreshFunctionsWithName(UIFormBank::BOUGHT_EVENT, true);
        frames(1);
        EXPECT_FALSE(form->isTouchEnable());
        EXPECT_EQ(playing(form, "or5"), c.breaking);
        // With art, ten frames fall within the breaking, so the tip must still be closed. Without
        // art that check makes no sense and no frames are spent on it.
        frames(c.withArt ? 10 : 0);
        if (c.withArt) {
            EXPECT_FALSE(isOpen("tips_pay")) << "not before the breaking has played";
        }
        frames(40);
        EXPECT_FALSE(isOpen(UIFormBank::FORM));
        EXPECT_TRUE(isOpen("tips_pay"));
    }
}

class BankFillTest : public BankFormsTest {
protected:
    // Takes the layouts as an argument so that a case can leave out an element such as "or3".
    UIFormBankGet* openFill(const std::vector<Form>& layouts, bool withArt) {
        stageOffersWith(layouts, withArt);
        buildHidden(UIFormBankGet::FORM, {"tb2"});
        UIFormBankGet::registerForm();
        return openAs<UIFormBankGet>(UIFormBankGet::FORM);
    }
};

// The gold is written at once and capped at 60; the fill's animation index is the stars, 3 more
// when the bank was full; the form leaves 1 s after the fill has played, or after the fill when
// it has nothing to play.
TEST_F(BankFillTest, TheFillWritesTheGoldAtOnceAndPlaysByTheStars) {
    // Worked through: 50 + 15 = 65 is stored as 60 and two stars play index 2. With 60 already in
    // the bank, one star plays 1 + 3 = 4. A replay stores 20 + 10 = 30 but plays "show_00"
    // whatever the stars, keeps the count hidden and closes one second sooner than the other cases
    // with art.
    const struct {
        const char* name;
        int gold, add, stars;
        bool replay;
        const char* without;  // an element the layout lacks, or ""
        bool withArt;
        int stored;
        std::vector<std::string> animations;
        const char* labelBefore;  // with nothing to play the new count shows at once
        const char* labelAfter;
        bool countShown;
        float closesAt;
    } cases[] = {
        {"50 and 15, 2 stars", 50, 15, 2, false, "", true, 60, {"show_02", "stand_02"}, "50", "60", true, 1.45f},
        {"60 and 5, 1 star", 60, 5, 1, false, "", true, 60, {"show_04", "stand_04"}, "60", "60", true, 1.45f},
        {"replay only", 20, 10, 1, true, "", true, 30, {"show_00"}, "-", "-", false, 0.45f},
        {"no or3", 50, 15, 2, false, "or3", true, 60, {}, "60", "60", true, 1.2f},
        {"no bank_get skeleton", 50, 15, 2, false, "", false, 60, {}, "60", "60", true, 1.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        bank()->setPigGlodNum(c.gold);
        UIFormBankGet* form = openFill(*c.without ? offerFormsWithout("bank_get", c.without) : offerForms(), c.withArt);
        ASSERT_NE(form, nullptr);
        bool closedCalled = false;
        form->setClosedCallback([&closedCalled] { closedCalled = true; });
        // The frame is noted before initStarNum, since that call starts the fill and closesAt is
        // measured from there.
        const int from = frameNow();
        form->initStarNum(c.stars, c.add, c.replay);
        EXPECT_EQ(bank()->getPigGlodNum(), c.stored) << "written before anything plays";
        EXPECT_EQ(textOf(form, "tb1"), c.labelBefore);
        EXPECT_EQ(shown(form, "tb2"), c.countShown);
        std::vector<std::string> seen;
        int closed = -1;
        // Looks once per frame and notes an animation only when it changes, so a long one is
        // listed once. The loop ends as soon as the form is closed, and the form pointer is not
        // used after that. The 200 frames are a limit for a form that does not close.
        for (int f = 0; f < 200 && closed < 0; ++f) {
            const std::string now = *c.without ? "" : playing(form, "or3");
            if (!now.empty() && now != "(no skeleton)" && (seen.empty() || seen.back() != now)) seen.push_back(now);
            frames(1);
            if (!isOpen(UIFormBankGet::FORM)) closed = frameNow();
            // Late enough for the count to have reached its final value; a form that has closed
            // before is skipped.
            if (closed < 0 && f == 60) {
                EXPECT_EQ(textOf(form, "tb1"), c.labelAfter);
            }
        }
        EXPECT_EQ(seen, c.animations);
        EXPECT_TRUE(atSeconds(closed, from, c.closesAt, 3.0f));
        EXPECT_TRUE(closedCalled);
    }
}

}  // namespace
}  // namespace m3test
