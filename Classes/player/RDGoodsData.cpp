/*
 * Copies columns 0 and 1 of each table 9 row into a list, so a position is the row number.
 */
#include "player/RDGoodsData.h"

#include "player/RDTable.h"

namespace zub {

bool RDGoodsData::init() {
    const RDTable t(9);
    for (int r = 0; r < t.rows(); ++r) _goods.push_back({t.integer(r, 0), t.integer(r, 1)});
    return true;
}

const Goods* RDGoodsData::getGoodsByIndex(int position) const {
    if (position < 0 || position >= static_cast<int>(_goods.size())) return nullptr;
    return &_goods[position];
}

}  // namespace zub
