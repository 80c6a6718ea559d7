#include "view/HeadlessTable.h"

const HeadlessTable::Map& HeadlessTable::entries() {
    static const Map table = [] {
        Map map;
        addMainEntries(map);
        addResolveEntries(map);
        addTurnEntries(map);
        return map;
    }();
    return table;
}

const HeadlessTable::Entry* HeadlessTable::find(int list, GameItemActionType type) {
    const Map& map = entries();
    auto it = map.find(Key{list, type});
    return it == map.end() ? nullptr : &it->second;
}
