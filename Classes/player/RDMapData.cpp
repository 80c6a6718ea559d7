/*
 * Loads the map pages from table 3 and answers by row position, not by a number stored in the row.
 */
#include "player/RDMapData.h"

#include "app/Tools.h"
#include "player/RDTable.h"

namespace zub {

bool RDMapData::init() {
    const RDTable table(3);
    for (int row = 0; row < table.rows(); ++row) {
        _maps.push_back({table.text(row, 1), table.integer(row, 0), table.integer(row, 2), table.text(row, 3)});
    }
    return true;
}

const Map* RDMapData::getMapById(int position) const {
    if (position < 0 || position >= static_cast<int>(_maps.size())) return nullptr;
    return &_maps[position];
}

int RDMapData::getLevelIdByMapId(int n) const {
    int sum = 0;
    // With level counts 10, 15 and 20, n = 2 gives 25, and an n past the last map gives 45.
    for (int i = 0; i < n && i < static_cast<int>(_maps.size()); ++i) sum = Tools::saturatingAdd(sum, _maps[i].levelCount);
    return sum;
}

}  // namespace zub
