#include "app/UIFormAdFree.h"

namespace zub {

bool UIFormAdFree::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

}  // namespace zub
