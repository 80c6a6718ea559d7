#pragma once

namespace zub {

// A reward: an item grant kind of UserManager::addItem and its count.
struct Goods {
    int kind = 0;
    int count = 0;
};

}  // namespace zub
