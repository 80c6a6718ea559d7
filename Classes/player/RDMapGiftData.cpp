/*
 * Loads the gifts of table 13 with their linked goods, then answers each question by scanning them
 * in row order, on the open level or the stand level. The list searches return copies, while the
 * stand-level search points into the record itself.
 */
#include "player/RDMapGiftData.h"

#include "player/RDTable.h"

namespace zub {

bool RDMapGiftData::init() {
    const RDTable t(13);
    for (int r = 0; r < t.rows(); ++r) {
        _gifts.push_back({t.integer(r, 0), t.integer(r, 1), t.integer(r, 2), t.goodsLinks(r)});
    }
    return true;
}

std::vector<MapGift> RDMapGiftData::getMapGiftListByLessOpenLevel(int level) const {
    std::vector<MapGift> found;
    for (const MapGift& gift : _gifts) {
        // The bound is inclusive: level 20 takes gifts with open level 5 and 20, but not 21.
        if (gift.openLevel <= level) found.push_back(gift);
    }
    return found;
}

std::vector<MapGift> RDMapGiftData::getMapGiftListByEqualOpenLevel(int level) const {
    std::vector<MapGift> found;
    for (const MapGift& gift : _gifts) {
        if (gift.openLevel == level) found.push_back(gift);
    }
    return found;
}

bool RDMapGiftData::hasMapGiftListByEqualStandLevel(int level) const {
    return getMapGiftByEqualStandLevel(level) != nullptr;
}

const MapGift* RDMapGiftData::getMapGiftByEqualStandLevel(int level) const {
    for (const MapGift& gift : _gifts) {
        if (gift.standLevel == level) return &gift;
    }
    return nullptr;
}

}  // namespace zub
