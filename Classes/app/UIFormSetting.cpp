/*
 * Ties the form's check boxes to the sound manager and its buttons to leaving the form. Each
 * switch is read inverted when the form opens, then writes its new value to the manager before the
 * profile is saved. Both buttons run the form's closing action beside their own work. A control
 * the layout lacks is skipped.
 */
#include "app/UIFormSetting.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace zub {

namespace {

qz::SoundManager* sounds() { return qz::SoundManager::getInstance(); }

void saveSwitches() { UserManager::getInstance()->save(SaveState::Extend); }

}  // namespace

bool UIFormSetting::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (auto* box = findChildByName<qz::UICheckBox>(FORM_NAME, "bt3")) bindSound(box);
    if (auto* box = findChildByName<qz::UICheckBox>(FORM_NAME, "bt2")) bindMusic(box);
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt5"))
        button->setTouchEndCallback([this](qz::UIBase*) { quit(); });
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt4"))
        button->setTouchEndCallback([this](qz::UIBase*) { rate(); });
    return true;
}

// The state is set before the handler, so opening the form changes nothing.
void UIFormSetting::bindSound(qz::UICheckBox* box) {
    box->setChecked(!sounds()->isSoundCanPlay());
    box->changeDelegate += [](qz::UICheckBox* changed) {
        sounds()->setSoundCanPlay(!changed->isChecked());
        saveSwitches();
    };
}

void UIFormSetting::bindMusic(qz::UICheckBox* box) {
    box->setChecked(!sounds()->isMusicCanPlay());
    box->changeDelegate += [](qz::UICheckBox* changed) {
        // The track itself is paused or resumed here, beside the stored permission; the sound
        // switch sets a permission alone.
        if (changed->isChecked()) sounds()->setMusicPause();
        else sounds()->setMusicResume();
        sounds()->setMusicCanPlay(!changed->isChecked());
        saveSwitches();
    };
}

void UIFormSetting::quit() {
    runOutAction();
    // Both buttons stop taking touches while the form closes, so a second tap cannot queue the
    // quit again.
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt1")) button->setEnableUserTouch(false);
    if (qz::UIBase* button = findChildByName(FORM_NAME, "bt5")) button->setEnableUserTouch(false);
    // The queued function captures nothing, so it does not depend on this form still existing when
    // it runs.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] { QuarvSDK::onQuit(); });
}

void UIFormSetting::rate() {
    qz::UIManager::getInstance()->popUpFormByName(RATE_FORM, false);
    runOutAction();
}

}  // namespace zub
