#include "player/RDDialogData.h"

namespace zub {

const std::vector<Dialog>* RDDialogData::getDialogListByIndex(int position) const {
    if (position < 0 || position >= static_cast<int>(_scripts.size())) return nullptr;
    return &_scripts[position];
}

}  // namespace zub
