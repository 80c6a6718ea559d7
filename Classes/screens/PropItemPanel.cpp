/*
 * Lays out one button per booster of a list and passes orders on to them by booster id. The panel
 * keeps no record of what is shown, locked or touchable: orders go to the items, and questions are
 * answered by reading the items back. Orders through forEachOf reach all buttons with the id,
 * while getItem and what builds on it deal with the first one; an unknown id changes nothing. The
 * board listener is optional and is the one thing the destructor has to undo itself.
 */
#include "screens/PropItemPanel.h"

#include "board/GameBoardEvent.h"
#include "board/TileConst.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Director.h"
#include "player/Prop.h"
#include "player/RDPropData.h"
#include "player/RunDataManager.h"

namespace zub {

PropItemPanel* PropItemPanel::create(const std::string& mode) {
    const RDPropData* table = RunDataManager::getInstance()->find<RDPropData>();
    // Without the table the list is null, which init accepts as an empty bar.
    return createWith(table ? table->getPropsByMode(mode) : nullptr);
}

PropItemPanel* PropItemPanel::createWith(const std::vector<Prop>* props) {
    return eng::createWithInit<PropItemPanel>(props);
}

bool PropItemPanel::init(const std::vector<Prop>* props) {
    if (!eng::Node::init()) return false;
    _props = props;
    if (_props && !_props->empty()) buildPropItems();
    return true;
}

// The listener's function holds this, so it has to leave the dispatcher before the panel is gone.
PropItemPanel::~PropItemPanel() {
    removeBombListener();
}

void PropItemPanel::buildPropItems() {
    // Taken by reference because the items keep the address of the list's element. The list must
    // therefore not be copied here, nor grow or shrink while the bar lives.
    for (const Prop& prop : *_props) {
        PropItem* item = PropItem::create(&prop);
        if (!item) continue;
        _items.push_back(item);
        addChild(item);
    }
    if (_items.empty()) return;
    const float n = static_cast<float>(_items.size());
    // The first button's width stands for all of them, so neighbours are w + GAP apart, 114 for
    // buttons 100 wide. A single button lands at 0.
    const float w = _items.front()->getButtonSize().width;
    const float first = -((w * n + GAP * (n - 1)) / n) * (n - 1) / 2;
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i]->setPosition(eng::Vec2(first + (w + GAP) * static_cast<float>(i), 0.0f));
}

void PropItemPanel::registerUsePropCallback(const UseCallback& callback) {
    for (PropItem* item : _items) item->registerUseCallback(callback);
}

void PropItemPanel::setAllTouchEnable(bool on) {
    for (PropItem* item : _items) item->setTouchEnable(on);
}

void PropItemPanel::show(int propId) {
    forEachOf(propId, [](PropItem* item) { item->show(); });
}

// Adds to what is already shown; call hideAll first if just these boosters are to be seen.
void PropItemPanel::show(const std::vector<int>& propIds) {
    for (int id : propIds) show(id);
}

void PropItemPanel::hide(int propId) {
    forEachOf(propId, [](PropItem* item) { item->hide(); });
}

void PropItemPanel::hideAll() {
    for (PropItem* item : _items) item->hide();
}

void PropItemPanel::playIconSuggestEffect(int propId, int repeat) {
    if (PropItem* item = getItem(propId)) item->playIconSuggestEffect(repeat);
}

void PropItemPanel::stopIconSuggestEffects() {
    for (PropItem* item : _items) item->stopIconSuggestEffect();
}

void PropItemPanel::showFinger(int propId) {
    forEachOf(propId, [](PropItem* item) { item->showFinger(); });
}

// 0 is tested before the id and so matches all buttons. showFinger has no such wildcard: there 0
// is an ordinary id.
void PropItemPanel::hideFinger(int propId) {
    for (PropItem* item : _items)
        if (propId == 0 || item->getProp()->propId == propId) item->hideFinger();
}

bool PropItemPanel::isFingerShown(int propId) const {
    const PropItem* item = getItem(propId);
    return item && item->isFingerShown();
}

void PropItemPanel::addLock(int propId) {
    forEachOf(propId, [](PropItem* item) { item->addLock(); });
}

void PropItemPanel::addLocks() {
    for (PropItem* item : _items) item->addLock();
}

void PropItemPanel::showUnLock(int propId) {
    forEachOf(propId, [](PropItem* item) { item->showUnLock(); });
}

// Dropping the old listener first keeps a second call from doubling the suggestions. One event can
// hold several items: two birds in it make two requests of three repeats, and getSuggestEffects
// rises by 2 if the bar has that button.
void PropItemPanel::registerItemBombListener() {
    removeBombListener();
    _bombListener = GameBoardEvent::regist(GameBoardEvent::EVENT_ITEM_BOMB, [this](GameBoardEvent* event) {
        for (const GameBoardEvent::Item& item : event->items)
            if (item.first == Tile::Bird) playIconSuggestEffect(BIRD_SUGGESTED_BOOSTER, BIRD_SUGGEST_REPEATS);
    });
    // Held, so that it can be taken out safely even after someone else removed it.
    if (_bombListener) _bombListener->retain();
}

// May be called repeatedly, as the null pointer marks the listener as gone. The release pairs with
// the retain made on registering and comes after the removal, so the dispatcher is handed a live
// object.
void PropItemPanel::removeBombListener() {
    if (!_bombListener) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_bombListener);
    _bombListener->release();
    _bombListener = nullptr;
}

// A missing booster and a slot at the world origin give the same result; getItem tells them apart.
eng::Vec2 PropItemPanel::getTouchPropItemPos(int propId) const {
    const PropItem* item = getItem(propId);
    return item ? item->getWorldPos() : eng::Vec2();
}

std::vector<int> PropItemPanel::getPropIds() const {
    std::vector<int> ids;
    for (const PropItem* item : _items) ids.push_back(item->getProp()->propId);
    return ids;
}

PropItem* PropItemPanel::getItem(int propId) const {
    for (PropItem* item : _items)
        if (item->getProp()->propId == propId) return item;
    return nullptr;
}

eng::Node* PropItemPanel::getButton(int propId) const {
    const PropItem* item = getItem(propId);
    return item ? item->getBody() : nullptr;
}

bool PropItemPanel::isShown(int propId) const {
    const PropItem* item = getItem(propId);
    return item && item->isVisible();
}

bool PropItemPanel::isTouchEnabled(int propId) const {
    const PropItem* item = getItem(propId);
    return item && item->isTouchEnable();
}

// stopIconSuggestEffects sets this back to 0.
int PropItemPanel::getSuggestEffects(int propId) const {
    const PropItem* item = getItem(propId);
    return item ? item->getSuggestRequests() : 0;
}

// The callback may take the whole bar away, so no member is read after the item's tap returns.
bool PropItemPanel::tap(int propId) {
    PropItem* item = getItem(propId);
    return item && item->tap();
}

}  // namespace zub
