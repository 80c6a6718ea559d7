/*
 * Holds the map gifts and the searches over them: by open level, which can match several gifts,
 * and by stand level, where the first match in row order is taken.
 */
#pragma once

#include <vector>

#include "player/Goods.h"
#include "player/RDDelegate.h"

namespace zub {

struct MapGift {
    int openLevel = 0;
    int standLevel = 0;
    int number = 0;
    std::vector<Goods> goods;
};

// Map gifts (table 13), in row order, with their goods links.
class RDMapGiftData : public RDDelegate {
public:
    bool init() override;

    std::vector<MapGift> getMapGiftListByLessOpenLevel(int level) const;
    std::vector<MapGift> getMapGiftListByEqualOpenLevel(int level) const;
    bool hasMapGiftListByEqualStandLevel(int level) const;
    // Points into _gifts, or is null when no gift matches.
    const MapGift* getMapGiftByEqualStandLevel(int level) const;
    const std::vector<MapGift>& getMapGiftList() const { return _gifts; }

private:
    std::vector<MapGift> _gifts;
};

}  // namespace zub
