/*
 * Opens the overlay through the UI manager and makes its "or3" element visible once the base is
 * initialised.
 */
#include "app/UIFormTools.h"

#include "zubCore/UIManager.h"

namespace zub {

UIFormTools* UIFormTools::popUp() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    return ui->popUpFormByName(FORM_NAME, false) ? ui->getPopUpForm<UIFormTools>(FORM_NAME) : nullptr;
}

bool UIFormTools::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // A layout without "or3" still initialises.
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "or3")) holder->setVisible(true);
    return true;
}

}  // namespace zub
