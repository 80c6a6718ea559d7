#pragma once

#include <array>
#include <set>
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

    // Trims a side's match lists (at most two per direction) towards a match
    // kind; 0 drops the side. Coin tosses come from the C library generator.
    void approximate(unsigned long side, TileConst kind);
    void approximate(const std::array<TileConst, 2>& sideKinds);

    // --- the search's view of a candidate ---
    bool matched() const;
    bool matched(unsigned long side) const;
    // The side's items, top, bottom, left, right, each list in its own order.
    std::vector<IntCoord> actors(unsigned long side) const;
    bool actors(unsigned long side, std::vector<GameItemData*>& out) const;
    bool actors(std::vector<GameItemData*>& out) const;
    bool actors(unsigned long side, std::set<GameItemData*>& out) const;
    // Each list nearest its own cell first.
    void sort();
    void clear();
    void second_clear(unsigned long side);
    // Vertical (top plus bottom) and horizontal (left plus right) counts.
    std::array<unsigned long, 2> second_size(unsigned long side) const;
};
