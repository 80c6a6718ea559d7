/*
 * Follows a successful payment result from the SDK callback to the goods, the money records and
 * the state of the offer that was bought. Each test opens an offer, notes the player's balances,
 * plays the result for its pay id and compares the differences. The bundled game data and the
 * profile are loaded beforehand. The last test also rebuilds the managers from the settings file
 * to see that a purchase is remembered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/SettingsStore.h"
#include "online/PaymentLogic.h"
#include "online/QuarvSDK.h"
#include "player/BankManager.h"
#include "player/ExtraManager.h"
#include "player/FirstValueGiftManager.h"
#include "player/RDShop.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "player/UserTagManager.h"
#include "tests/player/OfferFormsFixture.h"
#include "zubCore/EditorDataManager.h"

namespace m3test {
namespace {

// One successful purchase result as the Java side's answer reaches the payment slot.
void playPurchase(int payId) {
    // init has to come first, as it connects the payment slot that the callback reaches. The 0 is
    // the result code for success.
    PaymentLogic::init();
    QuarvSDK::onPaymentResultCallback(0, payId);
}

class PurchaseResultTest : public OfferFormsTest {
protected:
    void SetUp() override {
        OfferFormsTest::SetUp();
        // The tables must be loaded before initDatas, which builds the records from them.
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin"));
        ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
        user()->load();
        // Tests compare against this count, so pay records that already exist do not matter.
        payRecordsBefore = UserTagManager::getInstance()->getModel()->payRecord().size();
    }
    static UserManager* user() { return UserManager::getInstance(); }
    size_t newPayRecords() const {
        return UserTagManager::getInstance()->getModel()->payRecord().size() - payRecordsBefore;
    }
    size_t payRecordsBefore = 0;
};

TEST_F(PurchaseResultTest, BuyingTheBankPaysOutItsCoinsAndClosesItForTenDays) {
    BankManager* bank = BankManager::getInstance();
    bank->setBankIsUnlock(true);
    bank->setBankIsOpen(true);
    // An amount unlike the other numbers here, so the coins gained can only be the bank's content.
    bank->setPigGlodNum(45);
    bank->setLimitTimmer(NOW + 1000);
    const int coins = user()->getUserRef()->primaryCurrency;
    playPurchase(BankManager::kPayId);
    EXPECT_EQ(user()->getUserRef()->primaryCurrency, coins + 45);
    EXPECT_EQ(bank->getPigGlodNum(), 0);
    EXPECT_FALSE(bank->isBankOpen());
    // Ten days are 10 * 86400 = 864000 s, counted from the purchase and not from the earlier limit
    // of NOW + 1000.
    EXPECT_EQ(bank->getLimitTimmer(), NOW + 864000);
    EXPECT_FLOAT_EQ(user()->getUserCounterRef()->payCash, 2.99f);
    ASSERT_EQ(newPayRecords(), 1u);
    EXPECT_EQ(UserTagManager::getInstance()->getModel()->payRecord().back().payId, 8);
}

TEST_F(PurchaseResultTest, BuyingTheFirstGiftGrantsItsPackAndClosesIt) {
    FirstValueGiftManager* gift = FirstValueGiftManager::getInstance();
    gift->setIsUnLock(true);
    gift->setIsOpen(true);
    gift->setLimitTimmer(NOW + 259200);
    int closings = 0;
    // The form has to be showing before the purchase, since the test counts how often the purchase
    // closes it; exactly one closing is expected.
    ui()->popUpFormByName("first_gift", false)->outDelegate += [&closings](qz::UIBase*) { ++closings; };
    const int coins = user()->getUserRef()->primaryCurrency;
    const std::vector<int> boosters = {5, 6, 13, 14};
    std::vector<int> before;
    // Counts are noted per booster because a loaded profile may already own some; the gift adds
    // one of each.
    for (int booster : boosters) before.push_back(user()->getUserPropNumber(booster));
    playPurchase(FirstValueGiftManager::kPayId);
    EXPECT_EQ(user()->getUserRef()->primaryCurrency, coins + 9);
    for (size_t i = 0; i < boosters.size(); ++i) {
        EXPECT_EQ(user()->getUserPropNumber(boosters[i]), before[i] + 1) << "booster " << boosters[i];
    }
    // The pack also gives 120 minutes of unlimited lives, stored as an end time: NOW + 7200 s.
    EXPECT_EQ(user()->getUserExtendRef()->notConsumeEnergyBuff, NOW + 120 * 60);
    EXPECT_FALSE(gift->isOpen());
    EXPECT_EQ(gift->getLimitTimmer(), 0);
    EXPECT_EQ(closings, 1);
}

TEST_F(PurchaseResultTest, ABoughtServerOfferGrantsItsGoodsAndStaysBoughtAfterARestart) {
    // The date range covers the frozen clock's day, 14 November 2023. Goods id 1 pays into the
    // secondary currency, and id 7 is a booster.
    ExtraManager::getInstance()->prasePayInfo(
        R"({"data": {"a": {"cgid": "321", "imgurl": "", "saedate": "2023/11/1-2023/11/30", "atitle": "Winter",
                           "goods": [{"goods_id": "1", "goods_num": "25"}, {"goods_id": "7", "goods_num": "2"}]}}})");
    const int gems = user()->getUserRef()->secondaryCurrency;
    const int booster = user()->getUserPropNumber(7);
    playPurchase(321);
    EXPECT_EQ(user()->getUserRef()->secondaryCurrency, gems + 25);
    EXPECT_EQ(user()->getUserPropNumber(7), booster + 2);
    EXPECT_FLOAT_EQ(user()->getUserCounterRef()->payCash, 0.0f) << "an offer records no money";
    EXPECT_EQ(newPayRecords(), 0u);

    // Both instances are dropped, so the bought mark can only come back through load() from the
    // file.
    ExtraManager::destroyInstance();
    eng::SettingsStore::destroyInstance();
    ExtraManager::getInstance()->load();
    ExtraManager::getInstance()->prasePayInfo(
        R"({"data": {"a": {"cgid": "321", "imgurl": "", "saedate": "2023/11/1-2023/11/30", "atitle": "Winter",
                           "goods": []}}})");
    // The mark is keyed by title and cgid joined, "Winter" + "321". The offer is parsed again, so
    // it exists, yet it can no longer be bought.
    EXPECT_TRUE(ExtraManager::getInstance()->isBought("Winter321"));
    EXPECT_FALSE(
        ExtraManager::getInstance()->checkIsCanBeBuy(*ExtraManager::getInstance()->getPayInfoById(321)));
}

}  // namespace
}  // namespace m3test
