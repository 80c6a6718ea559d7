/*
 * Connects the gift pop-up to its two outside sources: the timer event rewrites the countdown, and
 * the buy button posts a payment request to the Quarv thread.
 */
#include "app/UIFormFirstGift.h"

#include "online/QuarvSDK.h"
#include "player/FirstValueGiftManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

void UIFormFirstGift::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormFirstGift>::create);
}

bool UIFormFirstGift::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    return true;
}

void UIFormFirstGift::initUI() {
    // Registered only when the label exists, since the callback uses it unchecked. Until the first
    // event the label keeps the text it was given by the layout.
    if (auto* countdown = findChildByName<qz::UILabelBase>(getUIFormName(), "tb2"))
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(TIMER_EVENT, this, [countdown] {
            countdown->setString(FirstValueGiftManager::getInstance()->getReduTimmer());
        });
    // The tap only asks for the payment; it neither grants the pack nor closes the form.
    if (auto* buy = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        buy->setTouchEndCallback(
            [](qz::UIBase*) { qz::Tools::pushFunctionToQuarvThread([] { QuarvSDK::pay(PAY_ID); }); });
}

}  // namespace zub
