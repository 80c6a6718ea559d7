#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/Goods.h"
#include "zubCore/component/animation/AnimationID.h"
#include "player/RDDelegate.h"

namespace zub {

struct ShopItem {
    std::string price;
    qz::AnimationID icon;
    int number = 0;
    int secondNumber = 0;
    int payId = 0;
    std::string secondPrice;
    std::string text;
};

// Shop products (table 11) and their goods, by pay id; a later row of a pay id replaces both.
class RDShop : public RDDelegate {
public:
    bool init() override;
    const ShopItem* getItemById(int payId) const;
    const std::vector<Goods>* getGoodsList(int payId) const;

private:
    std::map<int, ShopItem> _items;
    std::map<int, std::vector<Goods>> _goods;
};

}  // namespace zub
