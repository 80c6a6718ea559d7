/*
 * Shows a promotion pop-up: after popUp opens it, the caller passes the picture and the target to
 * initWithPathAndUrl.
 */
#include "online/UIFormCross.h"

#include "engine/sprites/Sprite.h"
#include "online/QuarvSDK.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormCross::registerForm() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(FORM_NAME, qz::CreateSimpleT<UIFormCross>::create);
}

UIFormCross* UIFormCross::popUp() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (!ui->popUpFormByName(FORM_NAME, false)) return nullptr;
    return ui->getPopUpForm<UIFormCross>(FORM_NAME);
}

// Meant for one call per form, as each call adds another picture child. If the picture cannot be
// created, the button still works. The target is captured by value because the tap comes after
// this call has returned.
void UIFormCross::initWithPathAndUrl(const std::string& picturePath, const std::string& target) {
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "or4")) {
        if (eng::Sprite* picture = eng::Sprite::create(picturePath)) holder->addChild(picture);
    }
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt1"))
        button->setTouchEndCallback([target](qz::UIBase*) { QuarvSDK::getApp(target); });
}

}  // namespace zub
