#include "app/UIFormSelfInfo.h"

namespace zub {

bool UIFormSelfInfo::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
