#pragma once

#include <vector>

#include "player/Goods.h"
#include "player/RDDelegate.h"

namespace zub {

// Goods (table 9), in row order.
class RDGoodsData : public RDDelegate {
public:
    bool init() override;
    // Null unless 0 <= position < count.
    const Goods* getGoodsByIndex(int position) const;

private:
    std::vector<Goods> _goods;
};

}  // namespace zub
