#pragma once

#include <map>
#include <vector>

#include "player/Goods.h"
#include "player/RDDelegate.h"

namespace zub {

// Rewards by id. No table feeds them, so there are none.
class RDRewardData : public RDDelegate {
public:
    bool init() override { return true; }
    const std::vector<Goods>* getGoodsList(int id) const;

private:
    std::map<int, std::vector<Goods>> _rewards;
};

}  // namespace zub
