/*
 * Loads table 8 into a list that is scanned for an id.
 */
#include "player/RDItemData.h"

#include "player/RDTable.h"

namespace zub {

bool RDItemData::init() {
    const RDTable t(8);
    for (int r = 0; r < t.rows(); ++r) {
        // Values follow the field order of Item, not the column order: the id is column 0.
        _items.push_back({t.text(r, 3), t.animation(r, 1), t.integer(r, 0), t.text(r, 2), t.text(r, 4), t.text(r, 5)});
    }
    return true;
}

const Item* RDItemData::getItemById(int id) const {
    for (const Item& item : _items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

}  // namespace zub
