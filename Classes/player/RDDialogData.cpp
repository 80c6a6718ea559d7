/*
 * Keeps the scripts in a vector indexed by position, which grows when a later position is set.
 */
#include "player/RDDialogData.h"

#include <utility>

namespace zub {

const std::vector<Dialog>* RDDialogData::getDialogListByIndex(int position) const {
    if (position < 0 || position >= static_cast<int>(_scripts.size())) return nullptr;
    return &_scripts[position];
}

void RDDialogData::setDialogList(int position, std::vector<Dialog> lines) {
    if (position < 0 || position >= MAX_SCRIPTS) return;
    // Growing can move the scripts, so a pointer taken earlier from getDialogListByIndex must not
    // be used afterwards.
    if (position >= static_cast<int>(_scripts.size())) _scripts.resize(position + 1);
    _scripts[position] = std::move(lines);
}

}  // namespace zub
