/*
 * Queues the SDK's rating call on each tap of "bt1" instead of making it inside the touch handler;
 * nothing of the form is captured, so a queued call does not depend on the form staying open.
 */
#include "app/UIFormRateYes.h"

#include "online/QuarvSDK.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormRateYes::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormRateYes>::create);
}

bool UIFormRateYes::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (auto* rate = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        rate->setTouchEndCallback([](qz::UIBase*) { qz::Tools::pushFunctionToQuarvThread([] { QuarvSDK::rateUs(); }); });
    return true;
}

}  // namespace zub
