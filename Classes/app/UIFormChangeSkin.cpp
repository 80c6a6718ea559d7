#include "app/UIFormChangeSkin.h"

namespace zub {

bool UIFormChangeSkin::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
