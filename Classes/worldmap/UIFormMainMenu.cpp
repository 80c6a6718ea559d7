#include "worldmap/UIFormMainMenu.h"

namespace zub {

bool UIFormMainMenu::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
