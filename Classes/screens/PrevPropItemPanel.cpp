/*
 * Lays out one mode's boosters as a row of tiles and passes panel-wide calls on to them. create
 * looks the list up in the runtime data and builds the tiles from it; a mode without boosters
 * gives an empty panel. The tiles point into that list, so it has to outlive them.
 */
#include "screens/PrevPropItemPanel.h"

#include "engine/actions/Actions.h"
#include "player/RDPrevPropData.h"
#include "player/RunDataManager.h"
#include "screens/PrevPropItem.h"

namespace zub {

PrevPropItemPanel* PrevPropItemPanel::create(const std::string& mode) {
    auto* panel = new PrevPropItemPanel();
    if (!panel->eng::Node::init()) {
        delete panel;
        return nullptr;
    }
    const RDPrevPropData* boosters = RunDataManager::getInstance()->find<RDPrevPropData>();
    panel->_props = boosters ? boosters->getPropsByMode(mode) : nullptr;
    panel->buildPropItems();
    panel->autorelease();
    return panel;
}

void PrevPropItemPanel::buildPropItems() {
    if (!_props || !_items.empty()) return;
    for (const Prop& prop : *_props) {
        PrevPropItem* item = PrevPropItem::create(&prop);
        if (!item) continue;
        item->setCascadeOpacityEnabled(true);
        _items.push_back(item);
        addChild(item);
    }
    if (_items.empty()) return;
    const double n = static_cast<double>(_items.size());
    const double w = _items.front()->getContentSize().width;
    // The first tile's width stands for the whole row. A single tile sits at 0; with a width of
    // 100 and a GAP of 10, three start at about -106.7 and step by 110.
    const double x0 = (w * n + GAP * (n - 1)) / n * -0.5 * (n - 1);
    for (size_t j = 0; j < _items.size(); ++j)
        _items[j]->setPosition(eng::Vec2(static_cast<float>(x0 + (w + GAP) * j), 0));
}

void PrevPropItemPanel::setAllTouchEnable(bool on) {
    for (PrevPropItem* item : _items) item->setTouchEnable(on);
}

void PrevPropItemPanel::addLock() {
    for (PrevPropItem* item : _items) item->addLock();
}

void PrevPropItemPanel::showUnLock() {
    for (size_t i = 0; i < _items.size(); ++i) {
        PrevPropItem* item = _items[i];
        // Tile i waits i steps, so the first unlocks without delay and the others follow in turn.
        item->runAction(eng::Sequence::create({eng::DelayTime::create(UNLOCK_STEP_SECONDS * i),
                                               eng::CallFunc::create([item] { item->showUnLock(); })}));
    }
}

// A type without a tile gives (0, 0), which callers cannot tell from a real position there.
eng::Vec2 PrevPropItemPanel::getTouchPropItemPos(int type) const {
    for (const PrevPropItem* item : _items)
        if (item->getProp()->propId == type) return item->convertToWorldSpace(eng::Vec2(0, 0));
    return eng::Vec2(0, 0);
}

}  // namespace zub
