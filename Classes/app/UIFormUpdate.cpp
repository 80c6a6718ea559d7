#include "app/UIFormUpdate.h"

namespace zub {

bool UIFormUpdate::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
