/*
 * Searches the visible items for a pair of neighbouring cells whose swap rating satisfies a
 * caller's test. The output pair is written only on success, so after false it holds what it held
 * before.
 */
#include "tests/support/MatchingSwap.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/SwapItemLogic.h"

namespace m3test {

bool findSwapRated(GameBoardLogic* logic, std::array<IntCoord, 2>& pair,
                   const std::function<bool(SwapItemResultType)>& accept) {
    // Stepping forward only, along each axis, meets a neighbouring pair from one of its two cells
    // and avoids rating it twice.
    static const std::array<IntCoord, 2> sides = {IntCoord{1, 0, 0}, IntCoord{0, 1, 0}};
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists) continue;
        for (const IntCoord& step : sides) {
            SwapItemLogic::Pair candidate{cell->coord, cell->coord + step};
            if (!logic->book.get(candidate[1])) continue;
            if (!accept(SwapItemLogic::trySwap(logic, candidate, true))) continue;
            pair = candidate;
            return true;
        }
    }
    return false;
}

bool findMatchingSwap(GameBoardLogic* logic, std::array<IntCoord, 2>& pair) {
    // Relies on the ratings being ordered, with FirstMatch the lowest one accepted.
    return findSwapRated(logic, pair, [](SwapItemResultType r) { return r >= SwapResult::FirstMatch; });
}

}  // namespace m3test
