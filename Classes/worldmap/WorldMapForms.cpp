#include "worldmap/WorldMapForms.h"

#include "app/UIFormTools.h"
#include "zubCore/UIManager.h"

namespace zub {

void registerWorldMapForms() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(UIFormTools::FORM_NAME, qz::CreateSimpleT<UIFormTools>::create);
}

}  // namespace zub
