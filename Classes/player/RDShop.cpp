/*
 * Loads table 11 into two maps that share the pay id as key: the product and the goods its row
 * links to. Each row writes both, so a pay id found in one is found in the other.
 */
#include "player/RDShop.h"

#include "player/RDTable.h"

namespace zub {

bool RDShop::init() {
    const RDTable t(11);
    for (int r = 0; r < t.rows(); ++r) {
        const int payId = t.integer(r, 4);
        _items[payId] = {t.text(r, 0), t.animation(r, 1), t.integer(r, 2), t.integer(r, 3), payId, t.text(r, 5),
                         t.text(r, 6)};
        _goods[payId] = t.goodsLinks(r);
    }
    return true;
}

const ShopItem* RDShop::getItemById(int payId) const {
    auto it = _items.find(payId);
    return it == _items.end() ? nullptr : &it->second;
}

const std::vector<Goods>* RDShop::getGoodsList(int payId) const {
    auto it = _goods.find(payId);
    return it == _goods.end() ? nullptr : &it->second;
}

}  // namespace zub
