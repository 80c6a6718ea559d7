#include "app/AppScene.h"

#include "engine/base/Log.h"
#include "zubCore/UIManager.h"

namespace zub {

bool AppScene::initWithMainForm(const std::string& formName, bool touchParticles) {
    if (!qz::BaseScene::init()) return false;
    // The touch-particle layer comes with the shared UI helpers (Tools::addScreenTouchParticle).
    if (touchParticles) eng::logDebug("scene of \"%s\": no touch particles yet", formName.c_str());
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->initUISystem(this);
    if (!ui->runWithFormByName(formName, 0)) eng::logError("scene: its main form \"%s\" was not built", formName.c_str());
    return true;
}

}  // namespace zub
