#pragma once

#include <array>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameItemData;

// One candidate swap, filled in by its rating.
class SwapItemInfo {
public:
    // Indexed top, bottom, left, right; each list nearest first.
    using SideLists = std::array<std::vector<GameItemData*>, 4>;

    SwapItemInfo() = default;
    explicit SwapItemInfo(const std::array<IntCoord, 2>& pair);
    SwapItemInfo(const std::array<IntCoord, 2>& pair, bool record);

    // When set, the rating keeps the matching items of each side.
    bool recording = false;
    // Side 0 matches the piece arriving in the first cell, side 1 the second.
    std::array<SideLists, 2> matches;
    std::array<IntCoord, 2> cells = {IntCoord::ZERO, IntCoord::ZERO};
    // Match kinds of the sides, or the two matching kinds after a pair result.
    std::array<TileConst, 2> kinds = {0, 0};
    // Colours of the two items before the swap.
    std::array<AnimalTypeConfig, 2> colors = {0, 0};
};
