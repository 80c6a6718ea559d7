#include "app/UIFormSetting.h"

namespace zub {

bool UIFormSetting::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
