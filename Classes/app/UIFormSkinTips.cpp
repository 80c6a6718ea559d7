#include "app/UIFormSkinTips.h"

namespace zub {

bool UIFormSkinTips::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
