/*
 * Connects the form's buttons and its refresh event once the base class has built the controls.
 * The video tap captures nothing from the form and hands the request over to
 * pushFunctionToQuarvThread, so the form itself learns of no result; the handler registered under
 * CLOSE_EVENT is what runs the out action.
 */
#include "worldmap/UIFormFreeLife.h"

#include "app/RuntimeConfigManager.h"
#include "online/ADsLogic.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormFreeLife::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormFreeLife>::create);
}

bool UIFormFreeLife::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (auto* dismissButton = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        dismissButton->setTouchEndCallback([this](qz::UIBase* button) { dismiss(button); });
    if (auto* video = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        video->setTouchEndCallback([](qz::UIBase*) {
            qz::Tools::pushFunctionToQuarvThread(
                [] { ADsLogic::showRewardAD(VIDEO_TAG, VIDEO_VALUE, nullptr, nullptr); });
        });
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(CLOSE_EVENT, this, [this] { runOutAction(); });
    return true;
}

// Only empties what the exit delegate would run; the form stays open.
void UIFormFreeLife::dismiss(qz::UIBase* button) {
    exitDelegate.clear();
    // The mode is read at the tap, so setMode still counts after initWith; with the default 0 the
    // tap ends here.
    if (_mode != MODE_TO_MAP) return;
    button->setEnableUserTouch(false);
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, true);
}

}  // namespace zub
