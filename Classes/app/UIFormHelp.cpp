/*
 * Ties the help page to the settings pop-up it was opened from: the close button only runs the
 * form out, and the exit delegate then closes the settings.
 */
#include "app/UIFormHelp.h"

#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormHelp::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormHelp>::create);
}

bool UIFormHelp::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    exitDelegate += [](qz::UIBase*) {
        const std::vector<qz::UIBase*>& popUps = qz::UIManager::getInstance()->getPopUpStack();
        // Walked from the top of the stack down, so with two such pop-ups only the upper one
        // closes.
        for (auto it = popUps.rbegin(); it != popUps.rend(); ++it)
            if ((*it)->getUIElementName() == SETTINGS) {
                (*it)->runOutAction();
                // Leaves at once, because closing a pop-up may change the stack being walked.
                return;
            }
    };
    if (auto* close = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        close->setTouchEndCallback([this](qz::UIBase*) { runOutAction(); });
    return true;
}

}  // namespace zub
