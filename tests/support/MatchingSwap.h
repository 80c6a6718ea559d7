#pragma once

#include <array>

#include "board/IntCoord.h"

class GameBoardLogic;

namespace m3test {

// The first swap of the visible page, in page order, that makes a match or pairs two specials.
bool findMatchingSwap(GameBoardLogic* logic, std::array<IntCoord, 2>& pair);

}  // namespace m3test
