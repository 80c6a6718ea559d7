/*
 * Wires the buttons of the follow invitation. The follow button records the follow in the user
 * manager, and openSocialPage then posts the opening of the configured address to the Quarv thread
 * while the form closes.
 */
#include "app/UIFormFBook.h"

#include "engine/base/Log.h"
#include "engine/nodes/Application.h"
#include "online/OnlineConfig.h"
#include "player/UserManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {

// An empty address, or no application to open it, opens nothing.
void openSocialPage() {
    const std::string address = OnlineConfig::getInstance()->socialPage;
    if (address.empty()) {
        eng::logInfo("no social page address is set; nothing is opened");
        return;
    }
    // The address is captured by value, so the posted function needs neither the configuration nor
    // the form, which is closing by then. The application is looked up when the function runs, not
    // when it is posted.
    qz::Tools::pushFunctionToQuarvThread([address] {
        if (eng::Application* app = eng::Application::getInstance())
            app->openURL(address);
        else
            eng::logWarn("no application to open the social page");
    });
}

}  // namespace

void UIFormFBook::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormFBook>::create);
}

bool UIFormFBook::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    return true;
}

void UIFormFBook::initUI() {
    if (auto* later = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        later->setTouchEndCallback([](qz::UIBase*) {});
    if (auto* follow = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        follow->setTouchEndCallback([this](qz::UIBase*) {
            // Recorded before the page is tried, so the follow counts even when no address is set.
            UserManager::getInstance()->setIsTouchedFllow(true);
            openSocialPage();
            runOutAction();
        });
}

}  // namespace zub
