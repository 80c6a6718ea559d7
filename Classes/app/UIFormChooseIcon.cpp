#include "app/UIFormChooseIcon.h"

namespace zub {

bool UIFormChooseIcon::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
