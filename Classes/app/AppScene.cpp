/*
 * Brings a scene up in a fixed order: the base scene first, then the touch effect, and UIManager
 * takes the scene before it is asked for the main form.
 */
#include "app/AppScene.h"

#include "app/Tools.h"
#include "engine/base/Log.h"
#include "zubCore/UIManager.h"

namespace zub {

bool AppScene::initWithMainForm(const std::string& formName, bool touchParticles) {
    if (!qz::BaseScene::init()) return false;
    if (touchParticles) Tools::addScreenTouchParticle(this, getEventDispatcher());
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->initUISystem(this);
    if (!ui->runWithFormByName(formName, 0)) eng::logError("scene: its main form \"%s\" was not built", formName.c_str());
    return true;
}

}  // namespace zub
