/*
 * Opens the revive gift and, for its goal row, the fail form on a test stage, then checks what the
 * player sees and what is left in the game's singletons. A case starts over with fresh(), puts its
 * data into those singletons, opens the form and hands it a goal panel, and then acts through a
 * tap, a refresh event or a removal. Data has to be in place before the form opens, because the
 * form reads it while it is being set up. Results are read after some frames have run, which gives
 * closing and callbacks time to finish.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screens/OrderTarget.h"
#include "screens/TargetBase.h"
#include "tests/screens/LostLevelStage.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace m3test {
namespace {

using zub::UIFormFail;
using zub::UIFormReGift;

class ReviveGiftTest : public LostLevelStage {
protected:
    UIFormReGift* openGift(int goals = 1) {
        UIFormReGift* form = open<UIFormReGift>(REGIFT);
        EXPECT_NE(form, nullptr);
        if (form) form->initWithPanel(goalPanel(goals), nullptr);
        return form;
    }
    // Keeps the holder's direct children that are goal displays, in child order, and skips other
    // nodes. The row test relies on that order when it pairs copy i with icon i of the panel.
    static std::vector<TargetBase*> row(qz::UIBase* holder) {
        std::vector<TargetBase*> out;
        for (eng::Node* child : holder->getChildren())
            if (auto* goal = dynamic_cast<TargetBase*>(child)) out.push_back(goal);
        return out;
    }
    // Reads the look from the visibility of one element in the copy's body: shown on copies made
    // by the revive gift, hidden on those of the fail form.
    static bool failLook(TargetBase* goal) {
        return goal->getBody()->findChildByName("itemlist", "or2")->isVisible();
    }
};

// Each form copies the open goals into its holder, spaced by the first display's own width; only
// the revive gift gives the copies their lost-level look.
TEST_F(ReviveGiftTest, TheGoalsStillOpenStandInOneCentredRow) {
    const struct {
        const char* form;
        int goals;
        // Expected x of the copies from left to right. With n goals of width 100, copy i stands at
        // (i - (n - 1) / 2) * 100, so three goals give -100, 0 and 100, and a single goal stands
        // at 0.
        std::vector<float> xs;
    } cases[] = {
        {REGIFT, 1, {0}},
        {REGIFT, 3, {-100, 0, 100}},
        {FAIL, 1, {0}},
        {FAIL, 3, {-100, 0, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " with " + std::to_string(c.goals));
        fresh();
        LevelTargetPanel* panel = goalPanel(c.goals);
        // The positions in the table are worked out for a display 100 wide, so another width must
        // stop the test here.
        ASSERT_EQ(panel->getActiveIcons().front()->getTargetSize().width, 100);
        const bool gift = std::string(c.form) == REGIFT;
        qz::UIBase* holder = nullptr;
        if (gift) {
            UIFormReGift* form = open<UIFormReGift>(c.form);
            ASSERT_NE(form, nullptr);
            form->initWithPanel(panel, nullptr);
            holder = element(form, "tb4");
        } else {
            UIFormFail* form = open<UIFormFail>(c.form);
            ASSERT_NE(form, nullptr);
            form->initWithPanel(panel);
            holder = element(form, "tb2");
        }
        const std::vector<TargetBase*> copies = row(holder);
        // Has to stop the test on a mismatch, since the loop below indexes the expected positions
        // and the panel's icons by the copy's number.
        ASSERT_EQ(copies.size(), c.xs.size());
        for (size_t i = 0; i < copies.size(); ++i) {
            EXPECT_FLOAT_EQ(copies[i]->getPositionX(), c.xs[i]) << i;
            EXPECT_FLOAT_EQ(copies[i]->getPositionY(), 0);
            EXPECT_TRUE(copies[i]->isCascadeOpacityEnabled());
            EXPECT_EQ(copies[i]->getGoal().key, panel->getActiveIcons()[i]->getGoal().key);
            EXPECT_EQ(failLook(copies[i]), gift);
        }
    }
}

TEST_F(ReviveGiftTest, ThePurchaseAddsBoostersCountsTheReviveAndClosesWithoutTheOpenersPath) {
    const struct {
        unsigned seed;
        // Expected totals after the purchase, including the two of 10021 held before it. Both rows
        // gain one 10020 and one 10022; the draw decides the third booster. A draw of 0 adds a
        // 10023 and leaves 10021 at 2, a draw of 1 raises 10021 to 3.
        std::map<int, int> boosters;
    } cases[] = {
        {1, {{10020, 1}, {10021, 2}, {10022, 1}, {10023, 1}}},  // the draw gives 0
        {3, {{10020, 1}, {10021, 3}, {10022, 1}}},              // the draw gives 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        fresh();
        // Seeded after fresh() and before the purchase, so that the draw comes out as the table
        // says.
        sys::Seam::seedAll(c.seed);
        // The cast comes before the multiplication so that the product is computed in 64 bits.
        sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
        GameData::getInstance()->prevProps = {{10021, 2}};
        UIFormReGift* form = openGift();
        ASSERT_NE(form, nullptr);
        int noPurchase = 0;
        form->setOnReGiftExit([&noPurchase] { ++noPurchase; });
        ui()->callUIRefreshFunctionsWithName(UIFormReGift::PURCHASE_EVENT, true);
        frames(30);
        EXPECT_EQ(GameData::getInstance()->prevProps, c.boosters);
        EXPECT_EQ(DcUtil::levelInfo.revivalByPurchase, 1);
        EXPECT_EQ(UserManager::getInstance()->getUserExtendRef()->reviveCount, 1);
        EXPECT_FALSE(isOpen(REGIFT));
        // Buying closes the form too, so this shows that the exit callback is tied to leaving
        // without a purchase and not to closing as such.
        EXPECT_EQ(noPurchase, 0);
    }
}

TEST_F(ReviveGiftTest, ClosingWithoutAPurchaseRunsTheOpenersPath) {
    UIFormReGift* form = openGift();
    ASSERT_NE(form, nullptr);
    int noPurchase = 0;
    form->setOnReGiftExit([&noPurchase] { ++noPurchase; });
    ui()->removePopUpFormByName(REGIFT);
    frames(2);
    EXPECT_EQ(noPurchase, 1);
    EXPECT_TRUE(GameData::getInstance()->prevProps.empty());
}

// The flag in the user's record picks which of two buttons is offered, and each button pays for
// its own product.
TEST_F(ReviveGiftTest, AGiftBoughtOnceOffersTheSecondProduct) {
    const struct {
        bool bought;
        const char *shown, *hidden, *pay;
    } cases[] = {{false, "bt2", "bt3", "pay(104)"}, {true, "bt3", "bt2", "pay(105)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        fresh();
        UserManager::getInstance()->getUserExtendRef()->revivalGiftValueHasBuy = c.bought;
        UIFormReGift* form = openGift();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(element(form, c.shown)->isVisible());
        EXPECT_FALSE(element(form, c.hidden)->isVisible());
        EXPECT_FALSE(element(form, c.hidden)->getEnableUserTouch());
        // The hidden button is tapped first. Had it started a payment, the list compared below
        // would hold two calls instead of one.
        tap(form, c.hidden);
        tap(form, c.shown);
        frames(1);
        EXPECT_EQ(javaCalls("pay"), std::vector<std::string>{c.pay});
    }
}

// Runs from both starting values, so that a box with a fixed state would fail one of them. Two
// taps flip the flag and bring it back.
TEST_F(ReviveGiftTest, TheCheckBoxMirrorsTheGameDataFlag) {
    for (bool atStart : {false, true}) {
        SCOPED_TRACE(atStart);
        fresh();
        GameData::getInstance()->revivalGiftFormType = atStart;
        UIFormReGift* form = openGift();
        ASSERT_NE(form, nullptr);
        auto* box = dynamic_cast<qz::UICheckBox*>(element(form, "bt4"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), atStart);
        EXPECT_EQ(GameData::getInstance()->revivalGiftFormType, atStart) << "setting it writes nothing back";
        tap(form, "bt4");
        EXPECT_EQ(GameData::getInstance()->revivalGiftFormType, !atStart);
        tap(form, "bt4");
        EXPECT_EQ(GameData::getInstance()->revivalGiftFormType, atStart);
    }
}

}  // namespace
}  // namespace m3test
