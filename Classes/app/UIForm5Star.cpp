#include "app/UIForm5Star.h"

namespace zub {

bool UIForm5Star::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
