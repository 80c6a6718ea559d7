/*
 * Wires the feedback button: a tap queues a mail to the configured support address, disables the
 * button and runs the form out.
 */
#include "app/UIFormRateNo.h"

#include "engine/base/Log.h"
#include "online/OnlineConfig.h"
#include "online/QuarvSDK.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormRateNo::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormRateNo>::create);
}

// An empty support address opens no mail; the button still stops and the form still closes.
bool UIFormRateNo::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (auto* feedback = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        feedback->setTouchEndCallback([this](qz::UIBase* tapped) {
            // Read at the tap, so an address that arrives while the form is open still counts. The
            // queued function takes its own copy and does not need the form.
            const std::string address = OnlineConfig::getInstance()->supportMail;
            if (address.empty())
                eng::logInfo("no support mail address is set; no feedback mail is opened");
            else
                qz::Tools::pushFunctionToQuarvThread([address] { QuarvSDK::postEmail(address, MAIL_SUBJECT); });
            // Switched off before the form starts to leave, so another tap on the way out cannot
            // queue a second mail.
            tapped->setEnableUserTouch(false);
            runOutAction();
        });
    return true;
}

}  // namespace zub
