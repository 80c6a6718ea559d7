#include "screens/PropItemPanel.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/LayerColor.h"
#include "player/Prop.h"
#include "player/RDPropData.h"
#include "player/RunDataManager.h"

namespace zub {

namespace {

const eng::Color4B BUTTON_COLOR(90, 60, 30, 220);

}  // namespace

PropItemPanel* PropItemPanel::create(const std::string& mode) {
    const RDPropData* table = RunDataManager::getInstance()->find<RDPropData>();
    return createWith(table ? table->getPropsByMode(mode) : nullptr);
}

PropItemPanel* PropItemPanel::createWith(const std::vector<Prop>* props) {
    return eng::createWithInit<PropItemPanel>(props);
}

bool PropItemPanel::init(const std::vector<Prop>* props) {
    if (!eng::Node::init()) return false;
    _props = props;
    if (_props) buildPropItems();
    return true;
}

void PropItemPanel::buildPropItems() {
    const float n = static_cast<float>(_props->size());
    const float first = -((BUTTON * n + GAP * (n - 1)) / n) * (n - 1) / 2;
    _items.reserve(_props->size());
    for (const Prop& prop : *_props) {
        Item item;
        item.prop = &prop;
        item.body = eng::LayerColor::create(BUTTON_COLOR, BUTTON, BUTTON);
        const float x = first + (BUTTON + GAP) * static_cast<float>(_items.size());
        // The square is centred on its place in the row.
        item.body->setPosition(eng::Vec2(x - BUTTON / 2, -BUTTON / 2));
        addChild(item.body);
        _items.push_back(item);
    }
    for (Item& item : _items) listenToTouch(item);
}

void PropItemPanel::listenToTouch(Item& item) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    eng::LayerColor* body = item.body;
    const int propId = item.prop->propId;
    listener->onTouchBegan = [this, body, propId](eng::Touch* touch, eng::Event*) {
        const Item* it = find(propId);
        if (!it || !it->touch || !body->isVisible()) return false;
        const eng::Vec2 local = body->convertToNodeSpace(touch->getLocation());
        return eng::Rect(0, 0, BUTTON, BUTTON).containsPoint(local);
    };
    listener->onTouchEnded = [this, propId](eng::Touch*, eng::Event*) { tap(propId); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, body);
}

PropItemPanel::Item* PropItemPanel::find(int propId) {
    for (Item& item : _items) {
        if (item.prop->propId == propId) return &item;
    }
    return nullptr;
}

const PropItemPanel::Item* PropItemPanel::find(int propId) const {
    return const_cast<PropItemPanel*>(this)->find(propId);
}

void PropItemPanel::setAllTouchEnable(bool on) {
    for (Item& item : _items) item.touch = on;
}

void PropItemPanel::show(int propId) {
    for (Item& item : _items) {
        if (item.prop->propId != propId) continue;
        item.body->setVisible(true);
        item.touch = true;
    }
}

void PropItemPanel::hide(int propId) {
    for (Item& item : _items) {
        if (item.prop->propId != propId) continue;
        item.body->setVisible(false);
        item.touch = false;
    }
}

void PropItemPanel::hideAll() {
    for (Item& item : _items) {
        item.body->setVisible(false);
        item.touch = false;
    }
}

void PropItemPanel::playIconSuggestEffect(int propId, int /*repeat*/) {
    if (Item* item = find(propId)) ++item->suggestEffects;
}

void PropItemPanel::stopIconSuggestEffects() {
    for (Item& item : _items) item.suggestEffects = 0;
}

void PropItemPanel::showFinger(int propId) {
    for (Item& item : _items)
        if (item.prop && item.prop->propId == propId) item.finger = true;
}

void PropItemPanel::hideFinger(int propId) {
    for (Item& item : _items)
        if (propId == 0 || (item.prop && item.prop->propId == propId)) item.finger = false;
}

bool PropItemPanel::isFingerShown(int propId) const {
    const Item* item = find(propId);
    return item && item->finger;
}

std::vector<int> PropItemPanel::getPropIds() const {
    std::vector<int> ids;
    for (const Item& item : _items)
        if (item.prop) ids.push_back(item.prop->propId);
    return ids;
}

eng::Node* PropItemPanel::getButton(int propId) const {
    const Item* item = find(propId);
    return item ? item->body : nullptr;
}

bool PropItemPanel::isShown(int propId) const {
    const Item* item = find(propId);
    return item && item->body->isVisible();
}

bool PropItemPanel::isTouchEnabled(int propId) const {
    const Item* item = find(propId);
    return item && item->touch;
}

int PropItemPanel::getSuggestEffects(int propId) const {
    const Item* item = find(propId);
    return item ? item->suggestEffects : 0;
}

bool PropItemPanel::tap(int propId) {
    Item* item = find(propId);
    if (!item || !item->touch || !item->body->isVisible()) return false;
    use(*item);
    return true;
}

void PropItemPanel::use(Item& item) {
    // The callback may take the bar away with its layer.
    retain();
    UseCallback callback = _useCallback;
    if (callback) callback(item.prop, FROM_STOCK);
    release();
}

}  // namespace zub
