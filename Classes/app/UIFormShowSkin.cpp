#include "app/UIFormShowSkin.h"

namespace zub {

bool UIFormShowSkin::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
