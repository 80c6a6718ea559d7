#include "app/CommonTools.h"

#include "engine/base/Log.h"
#include "online/QuarvSDK.h"
#include "online/UIFormNetLoading.h"
#include "zubCore/UIManager.h"

void CommonTools::login() {
    showNetLoading(LOGIN_TAG);
    QuarvSDK::login();
}

zub::UIFormNetLoading* CommonTools::showNetLoading(const std::string& tag) {
    zub::UIFormNetLoading* form = zub::UIFormNetLoading::popUp();
    if (form) form->initWithTag(tag);
    return form;
}

bool CommonTools::hasNetLoading() {
    return qz::UIManager::getInstance()->isPopUpFormExit(zub::UIFormNetLoading::FORM_NAME);
}

void CommonTools::removeNetLoading() {
    qz::UIManager::getInstance()->removePopUpFormByName(zub::UIFormNetLoading::FORM_NAME);
}

qz::UIBase* CommonTools::showTip(bool success, std::function<void()> callback) {
    if (!success && QuarvSDK::isLogin()) QuarvSDK::logout();
    qz::UIBase* tip = qz::UIManager::getInstance()->popUpFormByName(LOGIN_TIP, false);
    if (!tip) {
        eng::logWarn("%s: cannot open", LOGIN_TIP);
        if (success && callback) callback();
        return nullptr;
    }
    if (qz::UIBase* good = tip->findChildByName(LOGIN_TIP, "tb1")) good->setVisible(success);
    if (qz::UIBase* bad = tip->findChildByName(LOGIN_TIP, "tb2")) bad->setVisible(!success);
    if (success) tip->setOnExitCallback(std::move(callback));
    return tip;
}
