#include "app/UIFormItemUse.h"

namespace zub {

bool UIFormItemUse::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
