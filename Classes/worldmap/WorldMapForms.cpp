/*
 * Registers a creator with the form manager for two forms, each under its class's FORM_NAME, so
 * they can be created by name.
 */
#include "worldmap/WorldMapForms.h"

#include "app/UIFormTools.h"
#include "worldmap/UIFormMainMenu.h"
#include "zubCore/UIManager.h"

namespace zub {

void registerWorldMapForms() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->registerUIFormCreateFunc(UIFormMainMenu::FORM_NAME, qz::CreateSimpleT<UIFormMainMenu>::create);
    ui->registerUIFormCreateFunc(UIFormTools::FORM_NAME, qz::CreateSimpleT<UIFormTools>::create);
}

}  // namespace zub
