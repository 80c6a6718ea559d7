/*
 * Plays the opening animation and has the pop-up removed when it ends, or straight away when the
 * box has no player. Both paths go through removeLater. The removal is queued there, not done on
 * the spot.
 */
#include "app/UIFormOpenScene.h"

#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {

// Removing the form directly could tear it down inside its own initWith or its animation's
// callback. The queued function goes by name and captures nothing.
void removeLater() {
    qz::Tools::pushFunctionToQuarvThread([] { qz::UIManager::getInstance()->removePopUpFormByName(UIFormOpenScene::FORM); });
}

}  // namespace

void UIFormOpenScene::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormOpenScene>::create);
}

// Without its animation only the look is skipped: the pop-up goes on the next turn.
bool UIFormOpenScene::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (auto* opening = findChildByName<qz::UIAniBox>(getUIFormName(), "or2")) {
        opening->reset();
        if (qz::AniPlayer* player = opening->getAniPlayer())
            player->setPlayOverFunction([](void*) { removeLater(); });
        else
            removeLater();
    }
    // The empty handler means a tap neither skips the animation nor closes the form.
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        button->setTouchEndCallback([](qz::UIBase*) {});
    return true;
}

}  // namespace zub
