/*
 * Finds the entry for a record by its list and type and hands both to the view's clock, which
 * plays the steps. The entries are collected once into a map by the three add functions, and a
 * flat array of pointers into that map serves the look-ups.
 */
#include "view/HeadlessTable.h"

#include <algorithm>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "view/GameBoardView.h"

bool HeadlessTable::play(GameBoardView* view, int list, GameBoardActionDataSet* record) {
    if (!view || !record) return false;
    const Entry* entry = find(list, record->type);
    // False tells the caller that the view plays nothing here; a LogicOnly entry gives the same
    // answer as a missing one.
    if (!entry || entry->start == Start::LogicOnly) return false;
    view->getClock().play(*entry, record);
    return true;
}

const HeadlessTable::Map& HeadlessTable::entries() {
    // Built on the first call and constant afterwards. The pointers kept by FlatTable rely on
    // this, as they point at entries inside this map.
    static const Map table = [] {
        Map map;
        addMainEntries(map);
        addResolveEntries(map);
        addTurnEntries(map);
        return map;
    }();
    return table;
}

namespace {

// The entries by list and type number, for a look-up without a search.
struct FlatTable {
    int types = 0;
    std::vector<const HeadlessTable::Entry*> slots;

    explicit FlatTable(const HeadlessTable::Map& map) {
        int lists = 0;
        for (const auto& entry : map) {
            lists = std::max(lists, entry.first.first + 1);
            types = std::max(types, static_cast<int>(entry.first.second) + 1);
        }
        // One row of types for each list, null where no entry exists. With 40 types, list 2 and
        // type 5 share slot 2 * 40 + 5 = 85.
        slots.assign(static_cast<size_t>(lists * types), nullptr);
        for (const auto& entry : map) {
            int list = entry.first.first;
            int type = static_cast<int>(entry.first.second);
            if (list >= 0 && type >= 0) slots[static_cast<size_t>(list * types + type)] = &entry.second;
        }
    }
};

}  // namespace

const HeadlessTable::Entry* HeadlessTable::find(int list, GameItemActionType type) {
    static const FlatTable flat(entries());
    const int number = static_cast<int>(type);
    // The type needs its own upper check: with 40 types, number 45 on list 0 would otherwise read
    // slot 45, which is type 5 of list 1. A list that is too high is caught by the size check
    // below.
    if (list < 0 || number < 0 || number >= flat.types) return nullptr;
    size_t slot = static_cast<size_t>(list) * static_cast<size_t>(flat.types) + static_cast<size_t>(number);
    return slot < flat.slots.size() ? flat.slots[slot] : nullptr;
}
