/*
 * Looks up a goods list by id; nothing fills the map, so the answer is null.
 */
#include "player/RDRewardData.h"

namespace zub {

const std::vector<Goods>* RDRewardData::getGoodsList(int id) const {
    auto it = _rewards.find(id);
    return it == _rewards.end() ? nullptr : &it->second;
}

}  // namespace zub
