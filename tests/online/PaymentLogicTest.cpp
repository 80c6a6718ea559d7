/*
 * Feeds payment answers into the SDK's payment slot and checks what the player receives.
 * PaymentLogic::init() connects that slot, so pay() takes the same path as an answer from the Java
 * side: the result is examined, the pay id picks the goods, and the price, the tip and the refresh
 * events follow. The outcome is read from the shared player managers, the open forms and the
 * recorded events. Since those managers are process-wide, a test with several purchases resets the
 * process between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "java/JavaSide.h"
#include "online/PaymentLogic.h"
#include "online/QuarvSDK.h"
#include "os/Seam.h"
#include "player/BankManager.h"
#include "player/ExtraManager.h"
#include "player/FirstValueGiftManager.h"
#include "player/RDShop.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "player/UserTagManager.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/EditorDataManager.h"

namespace {

// Purchases answered by the Java side, with the shop table loaded and the forms they open.
class PaymentLogicTest : public fwtest::FormTest {
protected:
    static constexpr int64_t NOW = 1700000000;

    void SetUp() override {
        FormTest::SetUp();
        sys::Seam::freezeClock(NOW * 1000000);
        // One plain layout serves all four forms, because the tests only ask whether a form is
        // open.
        const char* plain = R"([{"name": "or1", "type": 21}])";
        ASSERT_TRUE(load({{"tips_pay", plain}, {"ads_free", plain}, {"first_gift", plain}, {"probe", plain}}));
        ui()->initUISystem(scene);
        probe = ui()->runWithFormByName("probe", 3);
        // The tables come before the player and the payment logic, so that shop ids and prices can
        // be looked up when the first answer arrives.
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin"));
        ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
        user()->load();
        PaymentLogic::init();
        for (const char* event : {"ExtraPayAbout", "UpdateMapSaleProducts", "RefreshAdsFreeButton", "RevialGiftCallBack"})
            ui()->registerUIRefreshFunctionWithName(event, probe, [this, event] { raised.push_back(event); });
        // Drops the calls made while setting up, so that calls().back() in a test can only come
        // from the payment.
        jvm::JavaSide::get()->clearCalls();
    }

    // The Java side's answer as it reaches the payment slot, and the frames after it.
    void pay(int payId, int result = 0) {
        // The slot takes the result first and the pay id second, the reverse of pay()'s own
        // parameters. A result of 0 is a success.
        QuarvSDK::onPaymentResultCallback(result, payId);
        frames(2);
    }
    static UserManager* user() { return UserManager::getInstance(); }
    bool tipOpen() { return ui()->isPopUpFormExit("tips_pay"); }
    static float cash() { return user()->getUserCounterRef()->payCash; }
    // Counts the purchases noted in the player's tag model, which is kept apart from the cash
    // total.
    static size_t payRecords() { return UserTagManager::getInstance()->getModel()->payRecord().size(); }

    qz::UIBase* probe = nullptr;
    std::vector<std::string> raised;
};

// Covers the special ids and one ordinary shop item. The price column drives two checks: the cash
// total must equal it, and a payment record is added only when it is above zero. The
// first-purchase offer and the ad removal therefore grant their goods but add neither cash nor a
// record. The bank row shows a full transfer: 45 saved coins become 45 primary currency and the
// bank drops to 0.
TEST_F(PaymentLogicTest, EachPayIdGrantsItsGoodsRecordsItsPriceAndOpensItsTip) {
    const struct {
        const char* name;
        int payId;
        int result;
        // Runs after SetUp, because the reset would wipe out whatever it prepares.
        std::function<void()> before;
        bool tip;
        float price;
        std::function<void()> check;
    } cases[] = {
        {"a failed result grants nothing", PaymentLogic::FIRST_GIFT, 1,
         [] { FirstValueGiftManager::getInstance()->setIsOpen(true); }, false, 0.0f,
         [] {
             EXPECT_TRUE(FirstValueGiftManager::getInstance()->isOpen());
             EXPECT_EQ(user()->getUserRef()->primaryCurrency, 0);
         }},
        {"104 buys the revive gift and marks it", PaymentLogic::REVIVE_GIFT, 0, [] {}, false, 0.99f,
         [] {
             EXPECT_TRUE(user()->getUserExtendRef()->revivalGiftValueHasBuy);
             EXPECT_EQ(user()->getUserRef()->primaryCurrency, 9);
         }},
        {"105 buys it again without the mark", PaymentLogic::REVIVE_GIFT_AGAIN, 0, [] {}, false, 1.99f,
         [] {
             EXPECT_FALSE(user()->getUserExtendRef()->revivalGiftValueHasBuy);
             EXPECT_EQ(user()->getUserRef()->primaryCurrency, 9);
         }},
        {"8 pays out the bank and records 2.99", PaymentLogic::BANK, 0,
         [] { BankManager::getInstance()->setPigGlodNum(45); }, false, 2.99f,
         [] {
             EXPECT_EQ(user()->getUserRef()->primaryCurrency, 45);
             EXPECT_EQ(BankManager::getInstance()->getPigGlodNum(), 0);
         }},
        {"106 closes the first-purchase offer", PaymentLogic::FIRST_GIFT, 0,
         [] { FirstValueGiftManager::getInstance()->setIsOpen(true); }, true, 0.0f,
         [] {
             EXPECT_FALSE(FirstValueGiftManager::getInstance()->isOpen());
             EXPECT_EQ(user()->getUserRef()->primaryCurrency, 9);
         }},
        {"1 removes the ads, hides the banner and records no price", PaymentLogic::REMOVE_ADS, 0,
         [] { qz::UIManager::getInstance()->popUpFormByName("ads_free", false); }, true, 0.0f,
         [] {
             EXPECT_TRUE(user()->getUserExtendRef()->isRemoveAd);
             EXPECT_FALSE(qz::UIManager::getInstance()->isPopUpFormExit("ads_free"));
             EXPECT_EQ(jvm::JavaSide::get()->calls().back().name, "closeBanner");
         }},
        {"a shop item grants its goods and its price", 111, 0, [] {}, true, 1.99f, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Currency, marks and cash live in singletons. Without the reset the 9 coins of one row
        // would be added to the next row's.
        m3test::resetProcessState();
        SetUp();
        c.before();
        // Read before the payment, so the check below measures the increase and doesn't depend on
        // the count at the start.
        const size_t records = payRecords();
        pay(c.payId, c.result);
        EXPECT_EQ(tipOpen(), c.tip);
        EXPECT_FLOAT_EQ(cash(), c.price);
        EXPECT_EQ(payRecords(), records + (c.price > 0 ? 1 : 0));
        c.check();
    }
}

TEST_F(PaymentLogicTest, AShopItemAddsEachOfItsGoods) {
    // The expected sums come from the shop table itself, so a change to the item's contents
    // doesn't break the test. Kind 0 adds to the primary currency and kind 1 to the secondary;
    // several entries of one kind add up, and other kinds are left out of the sums.
    const auto* goods = zub::RunDataManager::getInstance()->find<zub::RDShop>()->getGoodsList(110);
    ASSERT_TRUE(goods && !goods->empty());
    // Starts from the current balances, as a new player doesn't begin with zero secondary
    // currency.
    int primary = user()->getUserRef()->primaryCurrency, secondary = user()->getUserRef()->secondaryCurrency;
    for (const zub::Goods& entry : *goods) {
        if (entry.kind == 0) primary += entry.count;
        if (entry.kind == 1) secondary += entry.count;
    }
    pay(110);
    EXPECT_EQ(user()->getUserRef()->primaryCurrency, primary);
    EXPECT_EQ(user()->getUserRef()->secondaryCurrency, secondary);
}

TEST_F(PaymentLogicTest, AServerOfferGoesFirstAndItsTipRefreshesTheSaleOnExit) {
    // The offer's date range contains the frozen clock. Its goods entry with id 1 and number 25
    // raises the secondary currency from 1000 to 1025.
    ExtraManager::getInstance()->prasePayInfo(
        R"({"data": {"a": {"cgid": "321", "imgurl": "", "saedate": "2023/11/1-2023/11/30", "atitle": "Winter",
                           "goods": [{"goods_id": "1", "goods_num": "25"}]}}})");
    pay(321);
    EXPECT_EQ(user()->getUserRef()->secondaryCurrency, 1000 + 25);
    // The purchase is remembered under the title joined to the id, "Winter" and "321".
    EXPECT_TRUE(ExtraManager::getInstance()->isBought("Winter321"));
    EXPECT_FLOAT_EQ(cash(), 0.0f);
    ASSERT_TRUE(tipOpen());
    // Only the purchase event has been raised while the tip is open. The sale refresh waits for
    // the tip to leave, so it must appear second and only after the removal below.
    EXPECT_EQ(raised, std::vector<std::string>{"ExtraPayAbout"});
    ui()->removePopUpFormByName("tips_pay");
    frames(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"ExtraPayAbout", "UpdateMapSaleProducts"}));
}

TEST_F(PaymentLogicTest, AnUnknownPayIdOpensNoSuccessTipAndIsKept) {
    eng::Log::clear();
    // Two unknown ids show that they are collected in order of arrival and that the second doesn't
    // overwrite the first.
    pay(777);
    pay(778);
    EXPECT_FALSE(tipOpen());
    EXPECT_FLOAT_EQ(cash(), 0.0f);
    EXPECT_EQ(PaymentLogic::ungrantedPayIds(), (std::vector<int>{777, 778}));
    EXPECT_TRUE(eng::Log::contains("pay id 777"));
}

}  // namespace
