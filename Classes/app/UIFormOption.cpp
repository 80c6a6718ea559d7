/*
 * Ties the two check boxes of the options form to the sound service through one table and one
 * loop. A tick means off, so the value is inverted both when a box is filled and when a change is
 * written back.
 */
#include "app/UIFormOption.h"

#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace zub {

namespace {

// One row per box: its layout name and the service's getter and setter as member pointers. Another
// switch of this kind needs just another row.
struct Switch {
    const char* box;
    bool (qz::SoundManager::*isOn)() const;
    void (qz::SoundManager::*setOn)(bool);
};

constexpr Switch SWITCHES[] = {
    {"bt5", &qz::SoundManager::isSoundCanPlay, &qz::SoundManager::setSoundCanPlay},
    {"bt4", &qz::SoundManager::isMusicCanPlay, &qz::SoundManager::setMusicCanPlay},
};

}  // namespace

void UIFormOption::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormOption>::create);
}

// Each box is set before its change handler is attached, so opening the form changes nothing.
bool UIFormOption::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    qz::SoundManager* sounds = qz::SoundManager::getInstance();
    for (const Switch& sw : SWITCHES) {
        auto* box = findChildByName<qz::UICheckBox>(getUIFormName(), sw.box);
        // A layout may leave out either box; the other still works.
        if (!box) continue;
        box->setChecked(!(sounds->*sw.isOn)());
        // Copied so that the handler holds the setter by value and not the loop's reference.
        const auto setOn = sw.setOn;
        box->changeDelegate += [setOn](qz::UICheckBox* changed) {
            (qz::SoundManager::getInstance()->*setOn)(!changed->isChecked());
            UserManager::getInstance()->save(SaveState::Extend);
        };
    }
    return true;
}

}  // namespace zub
