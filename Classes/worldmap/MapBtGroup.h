#pragma once

#include "engine/nodes/Node.h"

namespace qz {
class UIBase;
}

namespace zub {

// The sale offers a map icon can show.
enum MapSaleProductType : int {
    MAP_SALE_EXTRA = 0,
    MAP_SALE_TREAT = 1,
    MAP_SALE_BANK = 2,
    MAP_SALE_FIRST_VALUE = 3,
};

// The icon of one sale offer at the side of the map, from "iconlist"/"or1": the offer's button
// with its live text (days left, level progress, the bank's look, coins and countdown, or the
// gift's countdown). It only shows: the owner decides what a touch on the button does.
class MapBtGroup : public eng::Node {
public:
    static constexpr const char* FORM = "iconlist";
    static constexpr const char* CONTROL = "or1";
    static constexpr const char* BANK_SKELETON = "bank_icon";

    static MapBtGroup* create(MapSaleProductType product, bool playEnterAction, bool touchLocked);
    // The same work for a node built elsewhere, with the flags as they stand.
    bool init(MapSaleProductType product);
    void createItem(MapSaleProductType product);

    qz::UIBase* getControl() const { return _control; }

private:
    bool initNode();
    void fillExtra();
    void fillTreat();
    void fillBank(qz::UIBase* button);
    void fillFirstValue();
    qz::UIBase* element(const char* name) const;

    qz::UIBase* _control = nullptr;
    bool _touchLocked = false;
    bool _playEnterAction = true;
};

}  // namespace zub
