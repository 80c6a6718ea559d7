/*
 * Connects the pause form's buttons and check boxes to the sound manager, the scene change and the
 * standby form. The switches act at once and save the user on each change. Leaving is a one-way
 * step guarded by _leaving, whereas starting again closes this form and hands the current level to
 * the standby form.
 */
#include "screens/UIFormPause.h"

#include "online/LevelInfo.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "app/RuntimeConfigManager.h"
#include "screens/LevelFormSteps.h"
#include "screens/UIFormStandby.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace zub {

bool UIFormPause::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    wireSwitches();
    if (auto* leaveButton = findChildByName<qz::UIButton>(FORM_NAME, "bt5"))
        leaveButton->setTouchEndCallback([this](qz::UIBase*) { leave(); });
    if (auto* again = findChildByName<qz::UIButton>(FORM_NAME, "bt6"))
        again->setTouchEndCallback([this](qz::UIBase*) { startAgain(); });
    return true;
}

void UIFormPause::wireSwitches() {
    qz::SoundManager* sound = qz::SoundManager::getInstance();
    if (auto* effects = findChildByName<qz::UICheckBox>(FORM_NAME, "bt8")) {
        // A checked box means off, so the state is inverted both ways: sound allowed shows
        // unchecked, and checking the box stores false. The state is set before the delegate is
        // added, so opening the form does not trigger a save.
        effects->setChecked(!sound->isSoundCanPlay());
        effects->changeDelegate += [sound](qz::UICheckBox* box) {
            sound->setSoundCanPlay(!box->isChecked());
            UserManager::getInstance()->save(1);
        };
    }
    if (auto* music = findChildByName<qz::UICheckBox>(FORM_NAME, "bt7")) {
        music->setChecked(!sound->isMusicCanPlay());
        music->changeDelegate += [sound](qz::UICheckBox* box) {
            if (box->isChecked())
                sound->setMusicPause();
            else
                sound->setMusicResume();
            sound->setMusicCanPlay(!box->isChecked());
            UserManager::getInstance()->save(1);
        };
    }
}

void UIFormPause::leave() {
    // A second tap during the exit animation must not upload the record again.
    if (_leaving) return;
    _leaving = true;
    setTouchEnable(false);
    runOutAction();
    levelforms::setUserTouch(this, "bt4", false);
    levelforms::setUserTouch(this, "bt5", false);
    // The work waits a frame and captures nothing from the form, so it does not depend on the form
    // still existing. The result is uploaded before the scene change is requested.
    levelforms::nextFrame([] {
        levelforms::uploadLevelResult(LevelInfo::LEFT);
        RuntimeConfigManager::enterToNextScene(3, true);
    });
}

void UIFormPause::startAgain() {
    runOutAction();
    auto* standby = UIFormStandby::popUp();
    // With no standby form the pause form still closes, and nothing else happens.
    if (!standby) return;
    // The replay flag goes in first, so it is already set when initWithLevelId runs.
    standby->setReplay(true);
    standby->initWithLevelId(GameData::getInstance()->levelId, nullptr);
}

}  // namespace zub
