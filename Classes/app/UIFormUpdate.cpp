/*
 * Connects the prompt's button and check box, and decides when the prompt may return. The box only
 * sets a flag; the destructor writes the time that isReminderDue later compares with.
 */
#include "app/UIFormUpdate.h"

#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "os/Clock.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace zub {

UIFormUpdate::~UIFormUpdate() {
    // The store keeps ints: Unix seconds fit until 2038.
    if (_doNotRemind) eng::SettingsStore::getInstance()->setIntegerForKey(SHOWN_TIME_KEY, static_cast<int>(sys::time()));
}

bool UIFormUpdate::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    return true;
}

void UIFormUpdate::initUI() {
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt3")) {
        button->setTouchEndCallback([](qz::UIBase*) {
            // Queued so that the form is not removed from inside its own button's touch callback.
            // The inner function captures nothing, so it does not depend on the form.
            eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] {
                QuarvSDK::rateUs();
                qz::UIManager::getInstance()->removePopUpFormByName(FORM_NAME);
            });
        });
    }
    if (auto* box = findChildByName<qz::UICheckBox>(FORM_NAME, "bt2"))
        box->changeDelegate += [this](qz::UICheckBox* changed) { _doNotRemind = changed->isChecked(); };
}

bool UIFormUpdate::isReminderDue(int64_t now) {
    // With 1000000 stored, 1086400 is still too early and 1086401 is due.
    return now - eng::SettingsStore::getInstance()->getIntegerForKey(SHOWN_TIME_KEY, 0) > QUIET_SECONDS;
}

}  // namespace zub
