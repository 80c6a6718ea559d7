#pragma once

#include <array>

#include "board/IntCoord.h"

class GameBoardLogic;

// Swap execution. Until move resolution lands a swap changes nothing on the
// board; the level still records it and spends the move.
class SwapItemLogic {
public:
    // 1 when the pair was handled as a special pair or makes a match, else 0.
    static int SwapedItemAndMatch(GameBoardLogic* logic, const std::array<IntCoord, 2>& pair);
    // Exchanges the animal parts of the two cells.
    static void swapItemData(GameBoardLogic* logic, const IntCoord& a, const IntCoord& b, bool refresh);
};
