/*
 * Answers questions about swaps already grouped by result: whether an item takes part in one, and
 * what the groups are as a flat list. Both item queries skip groups rated Allowed or lower, so
 * plain exchanges do not count. matcheEffected asks matchAbled first and then looks through the
 * match lists, so its wider answer depends on records that carry those lists.
 */
#include "resolve/SwapItemLogicGrouper.h"

#include <algorithm>

#include "board/GameItemData.h"

namespace {

bool listsHold(const SwapItemInfo::SideLists& lists, const GameItemData* item) {
    for (const auto& list : lists)
        if (std::find(list.begin(), list.end(), item) != list.end()) return true;
    return false;
}

}  // namespace

bool SwapItemLogic::Grouper::matchAbled(const GameItemData* item) const {
    if (item == nullptr) return false;
    for (const auto& group : groups) {
        if (group.first <= SwapResult::Allowed) continue;
        // A pair works without any match, so from FirstPair up it is enough that the item stands
        // in one of the two cells.
        bool pair = group.first >= SwapResult::FirstPair;
        for (const SwapItemInfo& info : group.second) {
            // The item moves into the other cell and matches there.
            if (item->coord == info.cells[0] && (pair || info.matched(1))) return true;
            if (item->coord == info.cells[1] && (pair || info.matched(0))) return true;
        }
    }
    return false;
}

bool SwapItemLogic::Grouper::matcheEffected(const GameItemData* item) const {
    if (item == nullptr) return false;
    if (matchAbled(item)) return true;
    for (const auto& group : groups) {
        if (group.first <= SwapResult::Allowed) continue;
        for (const SwapItemInfo& info : group.second)
            if (listsHold(info.matches[0], item) || listsHold(info.matches[1], item)) return true;
    }
    return false;
}

void SwapItemLogic::Grouper::enumerate(Enumeration& out) const {
    for (const auto& group : groups) out.emplace_back(group.first, group.second);
}

void SwapItemLogic::Grouper::enumerate_ascending(Enumeration& out) const {
    // The list is appended to, not cleared, so entries the caller left in it are sorted in with
    // the new ones.
    enumerate(out);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void SwapItemLogic::Grouper::enumerate_descending(Enumeration& out) const {
    enumerate(out);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}
