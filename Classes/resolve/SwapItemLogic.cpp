#include "resolve/SwapItemLogic.h"

#include "engine/Log.h"

int SwapItemLogic::SwapedItemAndMatch(GameBoardLogic* /*logic*/, const std::array<IntCoord, 2>& /*pair*/) {
    eng::logWarn("swap resolution is not available; the board is left as it is");
    return 0;
}

void SwapItemLogic::swapItemData(GameBoardLogic* /*logic*/, const IntCoord& /*a*/, const IntCoord& /*b*/,
                                 bool /*refresh*/) {
    eng::logWarn("cell exchange is not available; the cells are left as they are");
}
