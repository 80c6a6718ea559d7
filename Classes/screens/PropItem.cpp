/*
 * Builds one booster button and decides when a tap on it counts. init picks one of two bodies, the
 * layout's control or a plain square, and both lead their touches to tap, which hands the booster
 * to the registered callback. The locked state is not stored but read back from the visibility of
 * the lock slot "or43", so addLock, hideLock and the unlock show change what tap accepts by
 * changing the picture. The count and the "none" mark follow the player's stock through a function
 * registered under REFRESH_EVENT.
 */
#include "screens/PropItem.h"

#include "board/GamePlayConfig.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/LayerColor.h"
#include "player/Prop.h"
#include "player/UserManager.h"
#include "screens/HudBody.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

constexpr const char* FORM = HudBody::BATTLE_UI;
const eng::Color4B SQUARE_COLOR(90, 60, 30, 220);
// Both are compared with a booster's stockId, while the panel looks its buttons up by propId.
constexpr int POWERFUL = 10009;
constexpr int RETREAT = 10010;

// Read anew at each call, so a level gained after the button was built changes what showUnLock
// decides, but not the lock that buildFromLayout has already placed.
int topLevel() {
    return UserManager::getInstance()->getUserRef()->getTopLevelId();
}

}  // namespace

PropItem* PropItem::create(const Prop* prop) {
    return eng::createWithInit<PropItem>(prop);
}

// A null booster fails the init; a missing layout does not. Afterwards either _layout or _square
// is set, which getBody relies on.
bool PropItem::init(const Prop* prop) {
    if (!eng::Node::init() || !prop) return false;
    _prop = prop;
    _layout = HudBody::buildInto(this, FORM, "or15");
    if (_layout)
        buildFromLayout();
    else
        buildSquare();
    return true;
}

eng::Node* PropItem::element(const char* name) const {
    return HudBody::find<qz::UIBase>(_layout, FORM, name);
}

void PropItem::setShown(const char* name, bool shown) {
    if (eng::Node* node = element(name)) node->setVisible(shown);
}

void PropItem::buildFromLayout() {
    if (eng::Node* holder = element("or13")) {
        if (qz::AniPlayer* icon = qz::AniPlayer::create(_prop->icon)) {
            const eng::Size& size = holder->getContentSize();
            icon->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            holder->addChild(icon);
        }
    }
    // Reaching the unlock level is enough: with unlockLevel 12 a top level of 11 is locked and 12
    // is not.
    const bool locked = topLevel() < _prop->unlockLevel;
    if (eng::Node* lock = element("or43")) {
        if (qz::AniPlayer* picture = qz::AniPlayer::create(_prop->lockIcon)) {
            const eng::Size& size = lock->getContentSize();
            picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            lock->addChild(picture);
        }
        if (!locked) lock->setVisible(false);
    }
    if (locked && !GamePlayConfig::props[0]) setShown("or45", false);
    // The layout has no visibility flag: the finger waits to be asked for.
    setShown("or47", false);
    if (auto* button = HudBody::find<qz::UIBase>(_layout, FORM, "bt3"))
        button->setTouchEndCallback([this](qz::UIBase*) { tap(); });

    qz::UIBase* body = _layout;
    const int stock = _prop->stockId;
    auto* manager = qz::UIManager::getInstance();
    // The function keeps copies of the body and the stock id and does not touch this. With a stock
    // of 3 the plate "or48" and the label with 3 show and "or49" hides; with 0 it is the other way
    // round, and the hidden label keeps its old text.
    manager->registerUIRefreshFunctionWithName(REFRESH_EVENT, body, [body, stock] {
        const int n = UserManager::getInstance()->getUserPropNumber(stock);
        auto find = [body](const char* name) { return HudBody::find<qz::UIBase>(body, FORM, name); };
        if (eng::Node* plate = find("or48")) plate->setVisible(n > 0);
        if (eng::Node* none = find("or49")) none->setVisible(n < 1);
        if (auto* count = dynamic_cast<qz::UILabelBase*>(find("tb7"))) {
            count->setVisible(n > 0);
            if (n > 0) count->setString(n);
        }
    });
    // Every bar shows its counts from the next frame on.
    manager->callUIRefreshFunctionsWithName(REFRESH_EVENT, true);
}

void PropItem::buildSquare() {
    _square = eng::LayerColor::create(SQUARE_COLOR, SIZE, SIZE);
    // Shifted by half its size the square runs from -50 to 50, so the node's origin is its centre.
    _square->setPosition(eng::Vec2(-SIZE / 2, -SIZE / 2));
    addChild(_square);
    listenToSquare();
}

void PropItem::listenToSquare() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    eng::LayerColor* square = _square;
    // The touch is tested in the square's own coordinates, where it runs from 0 to SIZE. tap
    // checks touch and visibility again at the end, because both may change while the finger is
    // down.
    listener->onTouchBegan = [this, square](eng::Touch* touch, eng::Event*) {
        if (!_touch || !isVisible() || !square->isVisible()) return false;
        const eng::Vec2 local = square->convertToNodeSpace(touch->getLocation());
        return eng::Rect(0, 0, SIZE, SIZE).containsPoint(local);
    };
    listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { tap(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, square);
}

eng::Node* PropItem::getBody() const {
    if (_layout) return _layout;
    return _square;
}

eng::Size PropItem::getButtonSize() const {
    const eng::Node* lock = element("or43");
    return lock ? lock->getContentSize() : eng::Size(SIZE, SIZE);
}

eng::Vec2 PropItem::getWorldPos() const {
    const eng::Node* lock = element("or43");
    if (lock) return lock->convertToWorldSpace(eng::Vec2());
    return _square->convertToWorldSpace(eng::Vec2());
}

// _touch is kept beside the button's own switch because tap and the plain square read it; the
// square has no layout button to switch off.
void PropItem::setTouchEnable(bool on) {
    _touch = on;
    if (auto* button = HudBody::find<qz::UIBase>(_layout, FORM, "bt3")) button->setEnableUserTouch(on);
}

// Showing also turns touch back on, even if setTouchEnable(false) was called before.
void PropItem::show() {
    setVisible(true);
    setTouchEnable(true);
}

void PropItem::hide() {
    setVisible(false);
    setTouchEnable(false);
}

void PropItem::showFinger() {
    // Records the request itself, so isFingerShown is true even where the layout has no "or47".
    _finger = true;
    setShown("or47", true);
}

void PropItem::hideFinger() {
    _finger = false;
    setShown("or47", false);
}

void PropItem::addLock() {
    setShown("or43", true);
    setShown("or45", false);
}

// Both stock marks go down with the lock; the next run of the refresh function puts back the one
// that fits the stock.
void PropItem::hideLock() {
    for (const char* name : {"or43", "or48", "or49"}) setShown(name, false);
    for (const char* name : {"or45", "or46"}) setShown(name, true);
}

// Works on exact equality: with unlockLevel 12 nothing happens at 11 or 13. A button built at
// level 12 has its lock slot hidden, so addLock must raise it first for the show, a child of that
// slot, to be seen. Until the animation completes "or43" stays up and taps are refused.
void PropItem::showUnLock() {
    if (topLevel() != _prop->unlockLevel) return;
    eng::Node* lock = element("or43");
    qz::Spine* show = lock ? qz::Spine::create(UNLOCK_SKELETON) : nullptr;
    const bool plays = show && show->findAnimation(UNLOCK_ANIMATION);
    qz::SoundManager::getInstance()->playSound(UNLOCK_SOUND);
    setShown("or16", false);
    // A missing lock slot, skeleton or animation ends here: the sound has been started and the
    // lock goes at once.
    if (!plays) {
        hideLock();
        return;
    }
    const eng::Size& size = lock->getContentSize();
    show->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    lock->addChild(show);
    show->setAnimation(0, UNLOCK_ANIMATION, false);
    show->setCompleteListener([](skel::TrackEntry*) {}, [this, show](skel::TrackEntry*) {
        show->setCompleteListener(nullptr, nullptr);
        hideLock();
        show->removeFromParent();
    });
}

bool PropItem::isLocked() const {
    const eng::Node* lock = element("or43");
    return lock && lock->isVisible();
}

void PropItem::playIconSuggestEffect(int repeat) {
    // Counted before the checks, so requests that play nothing are included.
    ++_suggestRequests;
    if (!_effectNode || (_prop->stockId != POWERFUL && _prop->stockId != RETREAT)) return;
    auto* action = qz::QuarvActionDataManager::getInstance()->getGameActionBy(SUGGEST_ACTION);
    auto* interval = dynamic_cast<eng::ActionInterval*>(action);
    if (!action) return;
    eng::Action* run = action;
    // A negative repeat loops an interval action for ever, 3 plays it three times, and 0 runs the
    // action once as it is.
    if (repeat < 0 && interval)
        run = eng::RepeatForever::create(interval);
    else if (repeat > 0)
        run = eng::Repeat::create(action, static_cast<unsigned>(repeat));
    // The tag goes on the outermost action, since that is the one the node runs and
    // stopActionByTag can find.
    run->setTag(SUGGEST_ACTION);
    _effectNode->runAction(run);
}

void PropItem::stopIconSuggestEffect() {
    _suggestRequests = 0;
    if (!_effectNode || _effectNode->getNumberOfRunningActions() == 0 || _prop->stockId != POWERFUL) return;
    _effectNode->stopActionByTag(SUGGEST_ACTION);
    _effectNode->setPosition(eng::Vec2());
}

bool PropItem::tap() {
    if (!_touch || !isVisible() || isLocked()) return false;
    // Works on a copy, so the callback may register another one without destroying the function
    // that is running. Without a callback the tap counts as not taken.
    UseCallback callback = _useCallback;
    if (!callback) return false;
    // The callback may take the bar away with its layer.
    retain();
    callback(_prop, FROM_STOCK);
    release();
    return true;
}

}  // namespace zub
