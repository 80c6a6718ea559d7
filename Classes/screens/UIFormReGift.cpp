/*
 * Sells a revive pack and applies its effects to the level when the purchase event arrives.
 * Initialisation subscribes to that event; initWithPanel then stores the board logic, builds the
 * goal row and chooses which of two pay buttons to offer. Tapping the button merely starts the
 * payment, and everything granted here happens in onPurchase.
 */
#include "screens/UIFormReGift.h"

#include <random>

#include "board/GameBoardLogic.h"
#include "online/DcUtil.h"
#include "online/QuarvSDK.h"
#include "os/Random.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LostLevelGoalRow.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace zub {

void UIFormReGift::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormReGift>::create);
}

bool UIFormReGift::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(PURCHASE_EVENT, this, [this] { onPurchase(); });
    return true;
}

void UIFormReGift::initWithPanel(eng::Node* panel, GameBoardLogic* logic) {
    _logic = logic;
    LostLevelGoalRow::build(findChildByName(getUIFormName(), "tb4"), panel, true);
    setRevialGiftUIType();
}

// Our layouts carry no visibility, so the button not offered is hidden as the other is shown.
void UIFormReGift::setRevialGiftUIType() {
    // This flag picks both the button and the price entry: false offers "bt2" with pay id 104,
    // true offers "bt3" with 105.
    const bool bought = UserManager::getInstance()->getUserExtendRef()->revivalGiftValueHasBuy;
    auto* offered = findChildByName<qz::UIButton>(getUIFormName(), bought ? "bt3" : "bt2");
    auto* other = findChildByName<qz::UIButton>(getUIFormName(), bought ? "bt2" : "bt3");
    if (other) {
        other->setVisible(false);
        other->setEnableUserTouch(false);
    }
    if (offered) {
        offered->setVisible(true);
        const int payId = bought ? AGAIN_PAY_ID : FIRST_PAY_ID;
        // The payment call is queued to the Quarv thread and captures the id alone, so it holds no
        // pointer to this form.
        offered->setTouchEndCallback(
            [payId](qz::UIBase*) { qz::Tools::pushFunctionToQuarvThread([payId] { QuarvSDK::pay(payId); }); });
    }
    if (auto* remember = findChildByName<qz::UICheckBox>(getUIFormName(), "bt4")) {
        // Set before the change delegate is bound, so the start writes nothing back.
        remember->setChecked(GameData::getInstance()->revivalGiftFormType);
        remember->changeDelegate +=
            [](qz::UICheckBox* box) { GameData::getInstance()->revivalGiftFormType = box->isChecked(); };
    }
}

void UIFormReGift::setOnReGiftExit(std::function<void()> callback) {
    setOnExitCallback(std::move(callback));
}

void UIFormReGift::onPurchase() {
    // The exit callback is the path for closing without a purchase; it is cleared first so that
    // runOutAction below does not take it.
    setOnExitCallback(nullptr);
    // A reference, so the additions land in the shared selection. A type not yet in the map starts
    // at 0: from an empty map, a draw of 1 leaves 10020, 10021 and 10022 at one each.
    std::map<int, int>& boosters = GameData::getInstance()->prevProps;
    for (int booster : SURE_BOOSTERS) boosters[booster] += 1;
    std::uniform_int_distribution<int> draw(0, 1);
    boosters[draw(sys::sharedEngine()) == 1 ? DRAWN_ON_ONE : DRAWN_ON_ZERO] += 1;
    DcUtil::levelInfo.revivalByPurchase += 1;
    // The logic is null until initWithPanel has run; the boosters and counters are still applied
    // then.
    if (_logic) _logic->resurrect(REVIVE_MOVES);
    UserManager::getInstance()->addReviveCount(1);
    runOutAction();
}

}  // namespace zub
