#include "support/MatchingSwap.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemResultType.h"

namespace m3test {

bool findMatchingSwap(GameBoardLogic* logic, std::array<IntCoord, 2>& pair) {
    static const std::array<IntCoord, 2> sides = {IntCoord{1, 0, 0}, IntCoord{0, 1, 0}};
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists) continue;
        for (const IntCoord& step : sides) {
            SwapItemLogic::Pair candidate{cell->coord, cell->coord + step};
            if (!logic->book.get(candidate[1])) continue;
            if (SwapItemLogic::trySwap(logic, candidate, true) < SwapResult::FirstMatch) continue;
            pair = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace m3test
