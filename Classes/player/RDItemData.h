#pragma once

#include <string>
#include <vector>

#include "zubCore/component/animation/AnimationID.h"
#include "player/RDDelegate.h"

namespace zub {

// A reward icon; its id is an item grant kind.
struct Item {
    std::string text;
    qz::AnimationID icon;
    int id = 0;
    std::string secondText;
    std::string thirdText;
    std::string fourthText;
};

// Items (table 8), in row order.
class RDItemData : public RDDelegate {
public:
    bool init() override;
    // The first item with that id, or null.
    const Item* getItemById(int id) const;

private:
    std::vector<Item> _items;
};

}  // namespace zub
