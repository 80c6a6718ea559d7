/*
 * Tests the currency shop and the booster purchase form on a staged UI. The shop's part follows
 * the product rows as they enter one after another, fold away and return, and reads the pay calls
 * that reach the Java side. The booster's part buys with the profile's diamonds, is sent on to the
 * currency shop when they fall short, and follows a purchase through the reward tip until both
 * forms are gone. Timings are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIFormItemShop.h"
#include "app/UIFormItemTip.h"
#include "app/UIFormShop.h"
#include "player/Prop.h"
#include "tests/worldmap/RewardStage.h"
#include "worldmap/GoldButtonGroup.h"
#include "engine/ui/Layout.h"
#include "zubCore/ui/controls/UIListView.h"

namespace m3test {
namespace {

using zub::UIFormItemShop;
using zub::UIFormItemTip;
using zub::UIFormShop;

// Opens the shop and reads its list. The list's inner container holds the header, the product rows
// and the footer side by side, so rows() picks the rows out by their element name.
class ShopTest : public RewardStage {
protected:
    // The shop open; with failingRow, that copy of the row (counted from 1) cannot be built.
    void openShop(int failingRow = 0) {
        stage();
        if (failingRow > 0) {
            // The create function lives on in the UI after openShop has returned, so the counter
            // is shared with it and not a local taken by reference.
            auto made = std::make_shared<int>(0);
            ui()->registerCustomControlCreateFunc(
                UIFormShop::ROW_FORM, UIFormShop::ROW,
                [made, failingRow](const qz::CustomControlCreateFuncParameters& p) -> qz::UIBase* {
                    // Counted up before the comparison, so failingRow 3 fails the third copy; the
                    // others are built as plain custom controls.
                    if (++*made == failingRow) return nullptr;
                    return qz::CreateT<qz::UICustomBase>::create(p);
                });
        }
        UIFormShop::registerForm();
        ui()->popUpFormByName(UIFormShop::FORM, false);
        shop = ui()->getPopUpForm<UIFormShop>(UIFormShop::FORM);
        ASSERT_NE(shop, nullptr);
    }
    std::vector<eng::Node*> items() const {
        std::vector<eng::Node*> nodes;
        for (eng::Node* child : shop->getList()->getInnerContainer()->getChildren()) nodes.push_back(child);
        return nodes;
    }
    std::vector<qz::UIBase*> rows() const {
        std::vector<qz::UIBase*> found;
        for (eng::Node* node : items())
            if (auto* row = dynamic_cast<qz::UIBase*>(node))
                if (row->getUIElementName() == UIFormShop::ROW) found.push_back(row);
        return found;
    }
    // Frame by frame, when each row shows (seconds after now), and its scale once entered.
    void watchEntries(std::vector<float>& shownAt, std::vector<float>& scales) {
        // The rows are taken once, so the list must not be folded or rebuilt while this runs.
        const std::vector<qz::UIBase*> all = rows();
        std::vector<int> at(all.size(), -1);
        const int from = frameNow();
        for (int f = 0; f < 60; ++f) {
            // Visibility is read before the frame is run, so a row that shows from the start gets
            // time 0, and one seen after six frames gets 0.1 s.
            for (size_t i = 0; i < all.size(); ++i)
                if (at[i] < 0 && all[i]->isVisible()) at[i] = frameNow() - from;
            frames(1);
        }
        shownAt.clear();
        scales.clear();
        for (size_t i = 0; i < all.size(); ++i) {
            shownAt.push_back(at[i] / 60.0f);
            scales.push_back(all[i]->getScale());
        }
    }
    static void expectTimes(const std::vector<float>& times, size_t count) {
        ASSERT_EQ(times.size(), count);
        // Row 5 is due at 0.5 s. The margin of a frame and a half, 0.025 s, takes up rounding to
        // whole frames and the frame a caller may run first.
        for (size_t i = 0; i < count; ++i) EXPECT_NEAR(times[i], 0.1f * i, 1.5f / 60) << "row " << i;
    }
    static std::vector<std::string> payCalls() {
        std::vector<std::string> out;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.name == "pay") out.push_back(call.text());
        return out;
    }

    UIFormShop* shop = nullptr;
};

TEST_F(ShopTest, RowsEnterATenthApartWithTheFirstShowingsActionThenTheOther) {
    openShop();
    std::vector<float> shownAt, scales;
    watchEntries(shownAt, scales);
    expectTimes(shownAt, 6);
    // Each staged action ends at a scale of its number over a hundred, so the final scale tells
    // which of the two was played.
    for (float scale : scales) EXPECT_FLOAT_EQ(scale, 1.19f) << "action 119";
    EXPECT_FALSE(shop->isFirstShowing());
    EXPECT_EQ(items().size(), 8u) << "the header, six rows and the footer";

    tap(shop, "bt2");
    frames(1);
    EXPECT_TRUE(shop->areProductsHidden());
    EXPECT_EQ(items().size(), 2u) << "folded: the header and the footer";
    // The toggle has two looks: or4 while the rows are out and or5 while they are folded.
    qz::UIBase* toggle = element(shop, "bt2");
    EXPECT_FALSE(element(toggle, "or4")->isVisible());
    EXPECT_TRUE(element(toggle, "or5")->isVisible());

    tap(shop, "bt2");
    frames(1);
    EXPECT_TRUE(element(toggle, "or4")->isVisible());
    watchEntries(shownAt, scales);
    expectTimes(shownAt, 6);
    for (float scale : scales) EXPECT_FLOAT_EQ(scale, 0.85f) << "action 85";
}

TEST_F(ShopTest, ARowThatCannotBeBuiltLeavesNoGap) {
    openShop(3);
    std::vector<float> shownAt, scales;
    watchEntries(shownAt, scales);
    // Five rows at 0 to 0.4 s: the fourth product takes the 0.2 s place of the missing third, so
    // the delay counts rows built, not products.
    expectTimes(shownAt, 5);
}

TEST_F(ShopTest, RowsShowTheirPricesAndPayTheirIds) {
    // Set before the shop opens, and an odd enough amount to be told from a default in tb2 below.
    core()->primaryCurrency = 17;
    openShop();
    frames(60);
    const std::vector<qz::UIBase*> all = rows();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(textOf(all[0], "tb2"), "$ 0.99");
    EXPECT_EQ(textOf(all[0], "tb1"), "$ 1.49");
    EXPECT_EQ(textOf(all[5], "tb2"), "$ 49.99");
    EXPECT_EQ(element(all[0], "or1")->getChildrenCount(), 1u) << "the product's icon";
    EXPECT_EQ(textOf(shop, "tb2"), "17");

    for (qz::UIBase* row : all) tap(row, "bt1");
    frames(1);
    EXPECT_EQ(payCalls(), (std::vector<std::string>{"pay(110)", "pay(111)", "pay(112)", "pay(113)", "pay(114)", "pay(115)"}));
    tap(shop, "bt1");
    EXPECT_FALSE(element(shop, "bt1")->getEnableUserTouch());
}

// Opens the purchase form for one made-up booster, priced at 8 on bt1 and 24 on bt2, and kept as
// item 5 in the profile.
class BoosterShopTest : public ShopTest {
protected:
    void openBoosterShop() {
        stage();
        // These parts of the tip start out hidden, so finding or4 shown later proves that the code
        // turned it on.
        startHidden(UIFormItemTip::FORM, {"or4", "or13"});
        UIFormItemShop::registerForm("item_shop");
        UIFormItemTip::registerForm();
        booster.numberA = 8;
        booster.numberE = 24;
        booster.stockId = 5;
        booster.textB = "Breaks one piece";
        booster.animationC = booster.animationD = qz::AnimationID(0, 2);
        ui()->popUpFormByName("item_shop", false);
        form = ui()->getPopUpForm<UIFormItemShop>("item_shop");
        ASSERT_NE(form, nullptr);
        // The form is given the address of a member, which stays valid for the whole test body.
        form->initWithProp(0, &booster);
        frames(40);
    }
    zub::Prop booster;
    UIFormItemShop* form = nullptr;
};

TEST_F(BoosterShopTest, ThePurchaseFormShowsTheBoosterAndItsPrices) {
    openBoosterShop();
    EXPECT_EQ(textOf(form, "tb2"), "Breaks one piece");
    EXPECT_EQ(textOf(form, "tb3"), "8");
    EXPECT_EQ(textOf(form, "tb4"), "24");
    for (const char* holder : {"or7", "or8", "or5"}) EXPECT_EQ(element(form, holder)->getChildrenCount(), 1u) << holder;
    ASSERT_NE(form->getCounterGroup(), nullptr);
    EXPECT_EQ(form->getCounterGroup()->getParent(), element(form, "or2"));
}

TEST_F(BoosterShopTest, ShortOfCurrencyTheCurrencyShopOpensAndNothingChanges) {
    // 20 would pay for the purchase at 8 but not for the one at 24, which is what bt2 asks.
    core()->primaryCurrency = 20;
    openBoosterShop();
    tap(form, "bt2");
    frames(2);
    EXPECT_EQ(popUps(), (std::vector<std::string>{"item_shop", "shop"}));
    EXPECT_EQ(core()->primaryCurrency, 20);
    EXPECT_EQ(UserManager::getInstance()->getUserPropNumber(5), 0);
}

// End to end on the running scene: buy one, collect the tip, and see what is left once it closes.
TEST_F(BoosterShopTest, BuyingOneShowsTheTipAddsTheBoosterAndTakesThePrice) {
    core()->primaryCurrency = 20;
    openBoosterShop();
    tap(form, "bt1");
    // Read straight after the tap: the booster is added and 20 - 8 = 12 is left before the tip is
    // collected.
    EXPECT_EQ(UserManager::getInstance()->getUserPropNumber(5), 1);
    EXPECT_EQ(core()->primaryCurrency, 12);
    // The 12 left would pay for another at 8, so it is the closing form and not a lack of currency
    // that stops this tap.
    tap(form, "bt1");
    EXPECT_EQ(core()->primaryCurrency, 12) << "the closing form sells nothing more";
    EXPECT_EQ(UserManager::getInstance()->getUserPropNumber(5), 1);
    auto* tip = ui()->getPopUpForm<UIFormItemTip>(UIFormItemTip::FORM);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(textOf(tip, "tb3"), "x1");
    EXPECT_TRUE(shown(tip, "or4"));
    frames(40);
    EXPECT_EQ(popUps(), std::vector<std::string>{UIFormItemTip::FORM}) << "the purchase form has closed";

    // The booster's icon lands in the bag at the fly time, when the tip closes too.
    tap(tip, "bt2");
    // The tip goes away by itself while the loop runs. The watcher tells when, so that the pointer
    // is not read after that.
    const qz::SelfWatcherRef alive = tip->getSelfWatcher();
    std::string label;
    // Ends after two seconds even if the tip never closes, and then fails below. The label is read
    // before each frame, so the last value kept is from the tip's final frame.
    for (int f = 0; f < 120 && !alive.expired(); ++f) {
        label = textOf(tip->getCounterGroup()->getControl(), "tb3");
        frames(1);
    }
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(label, "12") << "the tip's diamonds to the end";
    EXPECT_TRUE(ui()->getPopUpStack().empty());
    // Still one: the flight of the icon is a show and adds nothing to what the purchase gave.
    EXPECT_EQ(UserManager::getInstance()->getUserPropNumber(5), 1);
    EXPECT_EQ(core()->primaryCurrency, 12);
}

}  // namespace
}  // namespace m3test
