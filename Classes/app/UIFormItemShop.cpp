/*
 * Sells a booster in packs of one or three. initWithProp fills the form and binds each button to
 * its count and price, and buy then either opens the currency shop or completes the sale through
 * the user manager. The counters in the form redraw on the currency events, not by a direct call
 * from buy.
 */
#include "app/UIFormItemShop.h"

#include "app/UIFormItemTip.h"
#include "player/Prop.h"
#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "worldmap/GoldButtonGroup.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

qz::UIManager* ui() {
    return qz::UIManager::getInstance();
}

}  // namespace

void UIFormItemShop::registerForm(const std::string& name) {
    ui()->registerUIFormCreateFunc(name, qz::CreateT<UIFormItemShop>::create);
}

void UIFormItemShop::initWithProp(GameScheduleType, const Prop* booster) {
    _booster = booster;
    // Done before the null test, so the counters appear even without a booster; the buttons then
    // stay unarmed.
    addCounters();
    if (!booster) return;
    // The booster's numberA is the price of one piece and numberE the price of three; the same two
    // values are shown as labels below.
    armButton("bt1", 1, booster->numberA);
    armButton("bt2", 3, booster->numberE);
    // These two icons come as a pair: if either holder is missing, neither is added.
    if (element("or7") && element("or8")) {
        addIcon("or7", booster->animationD);
        addIcon("or8", booster->animationD);
    }
    addIcon("or5", booster->animationC);
    if (auto* text = dynamic_cast<qz::UILabelBase*>(element("tb2"))) text->setString(booster->textB);
    auto* one = dynamic_cast<qz::UILabelBase*>(element("tb3"));
    auto* three = dynamic_cast<qz::UILabelBase*>(element("tb4"));
    if (one && three) {
        one->setString(booster->numberA);
        three->setString(booster->numberE);
    }
}

void UIFormItemShop::addCounters() {
    GoldButtonGroup* counters = GoldButtonGroup::create();
    qz::UIBase* holder = element("or2");
    // Nothing is registered unless the group sits in its holder, so the refresh callbacks always
    // have a group to call.
    if (!counters || !holder) return;
    _counters = counters;
    holder->addChild(counters);
    ui()->registerUIRefreshFunctionWithName(DIAMOND_EVENT, this, [counters] { counters->refreshDiamond(); });
    ui()->registerUIRefreshFunctionWithName(COIN_EVENT, this, [counters] { counters->refreshCoin(); });
}

void UIFormItemShop::addIcon(const char* holder, const qz::AnimationID& animation) {
    if (qz::UIBase* place = element(holder))
        if (qz::AniPlayer* icon = qz::AniPlayer::create(animation)) place->addChild(icon);
}

void UIFormItemShop::armButton(const char* name, int pieces, int price) {
    // Count and price are fixed when the button is armed, so a later change to the booster needs
    // another initWithProp.
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), name))
        button->setTouchEndCallback([this, pieces, price](qz::UIBase*) { buy(pieces, price); });
}

// After a purchase neither button takes touches, so the closing form cannot sell twice.
void UIFormItemShop::buy(int pieces, int price) {
    if (!_booster) return;
    UserManager* user = UserManager::getInstance();
    // Having exactly the price is enough: at a price of 30, a balance of 30 buys and 29 opens the
    // shop. The return comes before the buttons are switched off, so the player can try again
    // after topping up.
    if (user->getUserRef()->primaryCurrency < price) {
        ui()->popUpFormByName(SHOP_FORM, false);
        return;
    }
    for (const char* name : {"bt1", "bt2"})
        if (qz::UIBase* button = element(name)) button->setEnableUserTouch(false);
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    // May be null when the table or the item is missing; the sale goes on all the same and the tip
    // is handed the null.
    const Item* item = items ? items->getItemById(_booster->stockId) : nullptr;
    ui()->popUpFormByName(TIP_FORM, false);
    if (UIFormItemTip* tip = ui()->getPopUpForm<UIFormItemTip>(TIP_FORM)) tip->initWithItem(item, pieces, nullptr);
    runOutAction();
    // The boosters and the price are booked whether or not the tip opened. The price goes in
    // negated, so a balance of 100 less 30 leaves 70.
    user->addUserPropNumber(_booster->stockId, pieces, true);
    user->addPrimaryCurrency(-price);
}

}  // namespace zub
