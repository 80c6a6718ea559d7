#pragma once

#include <array>
#include <functional>

#include "board/IntCoord.h"
#include "board/SwapItemResultType.h"

class GameBoardLogic;

namespace m3test {

// The first neighbour swap of the visible page, in page order, whose rating
// (asked with the records kept) the test accepts.
bool findSwapRated(GameBoardLogic* logic, std::array<IntCoord, 2>& pair,
                   const std::function<bool(SwapItemResultType)>& accept);

// The first swap that makes a match or pairs two specials.
bool findMatchingSwap(GameBoardLogic* logic, std::array<IntCoord, 2>& pair);

}  // namespace m3test
