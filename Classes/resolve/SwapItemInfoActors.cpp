/*
 * Queries, orders and resets the match lists of a candidate swap. The actors calls flatten a
 * side's four lists without reordering them. Sorting measures from the side's own cell, so it must
 * come before clear(), which replaces both cells with NPOS.
 */
#include <algorithm>
#include <cstdlib>

#include "board/GameItemData.h"
#include "resolve/SwapItemInfo.h"

namespace {

int distance(const GameItemData* item, const IntCoord& from) {
    return std::abs(item->coord.row - from.row) + std::abs(item->coord.column - from.column);
}

}  // namespace

bool SwapItemInfo::matched() const {
    return matched(0) || matched(1);
}

bool SwapItemInfo::matched(unsigned long side) const {
    const SideLists& lists = matches[side];
    return std::any_of(lists.begin(), lists.end(), [](const auto& list) { return !list.empty(); });
}

std::vector<IntCoord> SwapItemInfo::actors(unsigned long side) const {
    std::vector<IntCoord> result;
    for (const auto& list : matches[side])
        for (const GameItemData* item : list) result.push_back(item->coord);
    return result;
}

// Adds to out without emptying it, so items already there make the result true even when this side
// has none.
bool SwapItemInfo::actors(unsigned long side, std::vector<GameItemData*>& out) const {
    for (const auto& list : matches[side]) out.insert(out.end(), list.begin(), list.end());
    return !out.empty();
}

bool SwapItemInfo::actors(std::vector<GameItemData*>& out) const {
    actors(0, out);
    // The first call's result can be dropped: out still holds side 0's items, so this one is true
    // if either side gave any.
    return actors(1, out);
}

bool SwapItemInfo::actors(unsigned long side, std::set<GameItemData*>& out) const {
    for (const auto& list : matches[side]) out.insert(list.begin(), list.end());
    return !out.empty();
}

void SwapItemInfo::sort() {
    for (unsigned long side = 0; side < 2; ++side) {
        const IntCoord& from = cells[side];
        for (auto& list : matches[side]) {
            std::sort(list.begin(), list.end(), [&from](const GameItemData* a, const GameItemData* b) {
                return distance(a, from) < distance(b, from);
            });
        }
    }
}

void SwapItemInfo::clear() {
    second_clear(0);
    second_clear(1);
    cells = {IntCoord::NPOS, IntCoord::NPOS};
    recording = false;
    kinds = {0, 0};
    colors = {0, 0};
}

void SwapItemInfo::second_clear(unsigned long side) {
    for (auto& list : matches[side]) list.clear();
}

std::array<unsigned long, 2> SwapItemInfo::second_size(unsigned long side) const {
    const SideLists& lists = matches[side];
    // Top 2, bottom 1, left 0 and right 1 give {3, 1}.
    return {lists[0].size() + lists[1].size(), lists[2].size() + lists[3].size()};
}
