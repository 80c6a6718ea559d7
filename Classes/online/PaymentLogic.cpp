/*
 * Handles the answer to a purchase from the Java side. onPaymentResult sorts a successful pay id:
 * server offers and the ad removal are finished in their own branches, an id that isKnownPayId
 * rejects goes to a stored list, and the rest passes through getAward for the goods and addPayCash
 * for the money. The early returns keep one answer from being handled by two branches. init must
 * have run before an answer arrives, or the slot has nothing to call.
 */
#include "online/PaymentLogic.h"

#include "app/Tools.h"
#include "engine/base/Log.h"
#include "engine/files/SettingsStore.h"
#include "online/QuarvSDK.h"
#include "player/BankManager.h"
#include "player/ExtraManager.h"
#include "player/FirstValueGiftManager.h"
#include "player/RDShop.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "player/UserTagManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"

namespace {

const zub::RDShop* shop() {
    return zub::RunDataManager::getInstance()->find<zub::RDShop>();
}

void post(const char* event) {
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(event, true);
}

qz::UIBase* openTip() {
    return qz::UIManager::getInstance()->popUpFormByName("tips_pay", false);
}

// Both revive gifts give 9 of item 0 and 30 of item 11; only the first, pay id 104, also sets the
// bought flag.
void grantReviveGift(bool first) {
    UserManager* user = UserManager::getInstance();
    if (first) user->setRevivalValueGiftHasBuy(true);
    user->addItem(0, 9);
    user->addItem(11, 30);
    post("RevialGiftCallBack");
}

}  // namespace

void PaymentLogic::init() {
    QuarvSDK::onPaymentResultCallback = &PaymentLogic::onPaymentResult;
}

void PaymentLogic::onPaymentResult(int result, int payId) {
    if (result != 0) return;
    UserManager* user = UserManager::getInstance();
    // Offers are looked up before the fixed ids, so an offer that uses a number such as 8 is
    // granted as an offer, not as the bank.
    if (const ExtraManager::PayInfo* offer = ExtraManager::getInstance()->getPayInfoById(payId)) {
        post("ExtraPayAbout");
        for (const RewardInfo& goods : offer->goods) user->addItem(goods.goodsId, goods.goodsNum);
        ExtraManager::getInstance()->buyCompleteFunc(offer->key);
        if (qz::UIBase* tip = openTip()) tip->setOnExitCallback([] { post("UpdateMapSaleProducts"); });
        return;
    }
    if (payId == REMOVE_ADS) {
        user->setIsRemoveAd(true);
        qz::UIManager::getInstance()->removePopUpFormByName("ads_free");
        post("RefreshAdsFreeButton");
        openTip();
        QuarvSDK::closeBanner();
        return;
    }
    if (!isKnownPayId(payId)) {
        // The player has paid for something this build cannot grant: no success tip, and the
        // pay id is kept so a later build can grant it.
        eng::logError("payment: pay id %d is not in the shop table; nothing granted, kept for later", payId);
        keepUngranted(payId);
        return;
    }
    getAward(payId);
    addPayCash(payId);
    if (payId != REVIVE_GIFT && payId != REVIVE_GIFT_AGAIN && payId != BANK) openTip();
}

// The fixed packs are known even when there is no shop table; other ids need a row or a goods list
// in it.
bool PaymentLogic::isKnownPayId(int payId) {
    if (payId == BANK || payId == REVIVE_GIFT || payId == REVIVE_GIFT_AGAIN || payId == FIRST_GIFT) return true;
    const zub::RDShop* table = shop();
    return table && (table->getItemById(payId) || table->getGoodsList(payId));
}

void PaymentLogic::getAward(int payId) {
    UserManager* user = UserManager::getInstance();
    switch (payId) {
    case REVIVE_GIFT:
    case REVIVE_GIFT_AGAIN:
        grantReviveGift(payId == REVIVE_GIFT);
        return;
    case BANK:
        // The amount is read before the bank is reset, so the reset cannot change what is granted.
        user->addItem(0, BankManager::getInstance()->getPigGlodNum());
        BankManager::getInstance()->resettingTimmerAndData(true);
        return;
    case FIRST_GIFT:
        user->addItem(0, 9);
        for (int booster : {5, 6, 13, 14}) user->addItem(booster, 1);
        user->addItem(11, 120);
        FirstValueGiftManager::getInstance()->closeFirstValue();
        return;
    default:
        break;
    }
    const zub::RDShop* table = shop();
    const auto* goods = table ? table->getGoodsList(payId) : nullptr;
    if (!goods) return;
    for (const zub::Goods& entry : *goods) user->addItem(entry.kind, entry.count);
}

void PaymentLogic::addPayCash(int payId) {
    // The three fixed prices need no shop table. Any other id, FIRST_GIFT included, is priced from
    // its shop row, and without one nothing is recorded.
    float price = 0.0f;
    if (payId == BANK) price = 2.99f;
    else if (payId == REVIVE_GIFT_AGAIN) price = 1.99f;
    else if (payId == REVIVE_GIFT) price = 0.99f;
    else {
        const zub::RDShop* table = shop();
        const zub::ShopItem* item = table ? table->getItemById(payId) : nullptr;
        if (!item) return;
        price = qz::Tools::toFloat(item->price);
    }
    UserManager::getInstance()->addPayCash(price);
    UserTagManager::getInstance()->addPayCash(payId, price);
}

std::vector<int> PaymentLogic::ungrantedPayIds() {
    std::vector<int> ids;
    const std::string text = eng::SettingsStore::getInstance()->getStringForKey(UNKNOWN_PAY_IDS_KEY, "");
    for (const std::string& piece : Tools::split(text, ",")) ids.push_back(qz::Tools::toInt(piece));
    return ids;
}

void PaymentLogic::keepUngranted(int payId) {
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    std::string text = store->getStringForKey(UNKNOWN_PAY_IDS_KEY, "");
    // The comma is added only between entries: 7 gives "7", then 12 gives "7,12". A repeated id is
    // stored again, one entry per payment.
    text += (text.empty() ? "" : ",") + std::to_string(payId);
    store->setStringForKey(UNKNOWN_PAY_IDS_KEY, text);
}
