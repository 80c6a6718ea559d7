/*
 * Carries a control from creation to touch handling. The constructor stores names and layout data,
 * and init reads the action ids from that data. addElement builds the tree in _elements, which
 * onFormReady walks from the top down to place controls and which the enter and out runs walk to
 * start their actions. place remembers the position that each enter run returns to. Touches pass
 * from onTouchBegan through the widget to onTouchPhase, which calls the stored callbacks.
 */
#include "zubCore/ui/UIBase.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/EaseActions.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace qz {

namespace {

constexpr int kDoubleTouchFrames = 18;  // 0.3 s at 60 frames a second
constexpr float kHoldSeconds = 0.5f;
const char* const kHoldKey = "qz.touchHold";

// The controls' ease numbering, 0 to 29.
constexpr eng::EaseCurve kEaseByNumber[] = {
    eng::EaseCurve::BackIn,        eng::EaseCurve::BackOut,          eng::EaseCurve::BackInOut,
    eng::EaseCurve::BounceIn,      eng::EaseCurve::BounceOut,        eng::EaseCurve::BounceInOut,
    eng::EaseCurve::CircleIn,      eng::EaseCurve::CircleOut,        eng::EaseCurve::CircleInOut,
    eng::EaseCurve::CubicIn,       eng::EaseCurve::CubicOut,         eng::EaseCurve::CubicInOut,
    eng::EaseCurve::ElasticIn,     eng::EaseCurve::ElasticOut,       eng::EaseCurve::ElasticInOut,
    eng::EaseCurve::ExponentialIn, eng::EaseCurve::ExponentialOut,   eng::EaseCurve::ExponentialInOut,
    eng::EaseCurve::QuadraticIn,   eng::EaseCurve::QuadraticOut,     eng::EaseCurve::QuadraticInOut,
    eng::EaseCurve::QuarticIn,     eng::EaseCurve::QuarticOut,       eng::EaseCurve::QuarticInOut,
    eng::EaseCurve::QuinticIn,     eng::EaseCurve::QuinticOut,       eng::EaseCurve::QuinticInOut,
    eng::EaseCurve::SineIn,        eng::EaseCurve::SineOut,          eng::EaseCurve::SineInOut,
};
// Handed over with every curve number, not only with 12 to 14, the elastic ones.
constexpr float kElasticPeriod = 0.3f;

// Anchor points of setAnchorType: centre, then the corners and edge middles clockwise from the
// bottom left.
const eng::Vec2 kAnchors[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 1.0f}, {0.5f, 1.0f},
                              {1.0f, 1.0f}, {1.0f, 0.5f}, {1.0f, 0.0f}, {0.5f, 0.0f}};

}  // namespace

UIBase::UIBase() {
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

UIBase::UIBase(const std::string& formName, const std::string& elementName, const UISourceControlData& data)
    : UIBase() {
    setUIElementName(formName, elementName);
    _controlData = data;
}

UIBase::~UIBase() {
    // Asking hasInstance first keeps a control destroyed after the manager from reaching for it.
    // The release below gives back the reference that addElement took.
    if (UIManager::hasInstance()) UIManager::getInstance()->removeUIRefreshFunctionsOf(this);
    for (UIBase* element : _elements) element->release();
}

UIBase* UIBase::create() {
    auto* control = new UIBase();
    return eng::finishCreate(control, control->init());
}

UIBase* UIBase::create(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& data) {
    // The data goes in through the constructor because init already reads fields from it.
    auto* control = new UIBase(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIBase::init() {
    if (!eng::Widget::init()) return false;
    _enterActionId = fieldInt(FIELD_ENTER_ACTION, -1);
    _outActionId = fieldInt(FIELD_OUT_ACTION, -1);
    return true;
}

void UIBase::setUIElementName(const std::string& formName, const std::string& elementName) {
    _formName = formName;
    _elementName = elementName;
    setName(elementName);
}

// Position n in this control's own list leads to an index in the manager's field pool. With
// fieldIndexes {40, 41}, n = 1 reads pool entry 41 and n = 2 returns the fallback.
int UIBase::fieldInt(size_t n, int fallback) const {
    if (n >= _controlData.fieldIndexes.size()) return fallback;
    return static_cast<int>(UIManager::getInstance()->getControlIntDataByFindIndex(_controlData.fieldIndexes[n]));
}

float UIBase::fieldFloat(size_t n, float fallback) const {
    if (n >= _controlData.fieldIndexes.size()) return fallback;
    return UIManager::getInstance()->getControlFloatDataByFindIndex(_controlData.fieldIndexes[n]);
}

std::string UIBase::fieldText(size_t n) const {
    if (n >= _controlData.fieldIndexes.size()) return std::string();
    std::string text = UIManager::getInstance()->getControlStringDataByFindIndex(_controlData.fieldIndexes[n]);
    // The word "empty" in a layout stands for no text, so a control cannot be given that literal
    // word.
    return text == "empty" ? std::string() : text;
}

int16_t UIBase::getBlockValue(int blockType) const {
    UIManager* manager = UIManager::getInstance();
    // The index pair counts only when both halves are set. A whole form has element index -1 and
    // is therefore looked up by its names.
    if (_formIndex >= 0 && _elementIndex >= 0)
        return manager->getBlockDataByIndex(_formIndex, _elementIndex, blockType);
    return manager->getBlockDataByType(_formName, _elementName, blockType);
}

// ---- elements and look-ups ----

void UIBase::addElement(UIBase* element) {
    if (element == nullptr) return;
    // This reference keeps the element valid even after it leaves the node tree, until the
    // destructor releases it.
    element->retain();
    _elements.push_back(element);
    // An element that already sits in some other node stays there and is only listed here.
    // Otherwise block 1 gives its z-order among the children.
    if (element->getParent() == nullptr) addChild(element, element->getBlockValue(1));
}

UIBase* UIBase::findChildByName(const std::string& formName, const std::string& elementName) const {
    for (UIBase* element : _elements) {
        // Each element is tested before its descendants, but a whole branch is searched before the
        // next sibling. A match deep under the first element thus beats a direct match on the
        // second.
        if (element->_formName == formName && element->_elementName == elementName) return element;
        if (UIBase* found = element->findChildByName(formName, elementName)) return found;
    }
    return nullptr;
}

void UIBase::onFormReady() {
    // The control is placed before its elements, since place converts their points into the node
    // space of a parent that must already have its final position and size.
    onFormReadyLogic();
    // Walking a copy keeps the loop valid if an element's logic adds to _elements. Elements added
    // that way are not visited in this walk.
    const std::vector<UIBase*> elements = _elements;
    for (UIBase* element : elements) element->onFormReady();
}

// Has no effect of its own beyond passing the call down, so an override that leaves out the base
// call cuts its elements off.
void UIBase::beforeRunEnterAction() {
    const std::vector<UIBase*> elements = _elements;
    for (UIBase* element : elements) element->beforeRunEnterAction();
}

// ---- placement ----

void UIBase::onFormReadyLogic() {
    // Placement is opted into: with block 17 absent, and so 0, the control keeps the position and
    // size it has.
    if (getBlockValue(17) == 1) placeFromBlock();
}

void UIBase::placeFromBlock() {
    UIManager* manager = UIManager::getInstance();
    const float x = std::trunc(getBlockValue(9) * manager->getLayoutScaleX());
    const float y = std::trunc(getBlockValue(10) * manager->getLayoutScaleY());
    const float width = std::trunc(getBlockValue(11) * manager->getLayoutScaleX());
    const float height = std::trunc(getBlockValue(12) * manager->getLayoutScaleY());
    _layoutRect = eng::Rect(x, y, width, height);
    const float designHeight = GlobleConfig::getInstance()->getDesignSize().height;
    place(eng::Vec2(x + width / 2, designHeight - (y + height / 2)), eng::Size(width, height));
}

void UIBase::place(const eng::Vec2& worldPoint, const eng::Size& size) {
    const eng::Vec2 point = getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint;
    setPosition(point);
    // Kept in the parent's space, so it can go straight to setPosition when an enter run starts.
    _rememberedPosition = point;
    _hasRememberedPosition = true;
    setContentSize(size);
}

// Climbs as long as the parent is a UIBase; the first control under any other node counts its own
// position as the world position. A parent at (300, 200) sized 100 by 60 with a centre anchor has
// its corner at (250, 170), so a child at (20, 10) is at (270, 180). Scale and rotation do not
// enter the sum.
eng::Vec2 UIBase::getWorldPosition() const {
    const auto* parent = dynamic_cast<const UIBase*>(getParent());
    if (parent == nullptr) return getPosition();
    // The parent's node space has its origin at the parent's bottom-left corner.
    return parent->getWorldPosition() - parent->getAnchorPointInPoints() + getPosition();
}

// Vertically the control fills the gap between the two, with first as the upper one: a bottom edge
// at 280 and a top edge at 130 give height 150 and centre 205. Horizontally it covers both, from
// the left edge of first to the right edge of second: edges 80 and 330 give width 250 and centre
// 205. The edges are worked out from half sizes, which presumes centre anchors on both.
void UIBase::alignWith(bool vertical, UIBase* first, UIBase* second) {
    if (first == nullptr || second == nullptr) return;
    const eng::Vec2 a = first->getWorldPosition();
    const eng::Vec2 b = second->getWorldPosition();
    const eng::Size& sa = first->getContentSize();
    const eng::Size& sb = second->getContentSize();
    const eng::Vec2 own = getWorldPosition();
    if (vertical) {
        const float bottom = a.y - sa.height / 2;
        const float gap = bottom - (b.y + sb.height / 2);
        place(eng::Vec2(own.x, bottom - gap / 2), eng::Size(getContentSize().width, gap));
    } else {
        const float left = a.x - sa.width / 2;
        const float span = (b.x + sb.width / 2) - left;
        place(eng::Vec2(left + span / 2, own.y), eng::Size(span, getContentSize().height));
    }
}

void UIBase::setAnchorType(int type) {
    if (type < 0 || type >= static_cast<int>(sizeof(kAnchors) / sizeof(kAnchors[0]))) return;
    setAnchorPoint(kAnchors[type]);
}

// Any overlap with the design area counts. A box that merely touches an edge, such as one starting
// exactly at the design width, is outside.
bool UIBase::isInScreen() const {
    const eng::Size& design = GlobleConfig::getInstance()->getDesignSize();
    const eng::Rect box = getBoundingBox();
    const eng::Vec2 origin = getParent() ? getParent()->convertToWorldSpace(box.origin) : box.origin;
    return origin.x < design.width && origin.y < design.height && origin.x + box.size.width > 0 &&
           origin.y + box.size.height > 0;
}

void UIBase::setContentSize(const eng::Size& size) {
    eng::Widget::setContentSize(size);
    if (_picture == nullptr) return;
    const eng::Size& own = _picture->getContentSize();
    _picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    // A 64 wide picture in a 160 wide control gets scale 2.5. Zero sizes are left out, as they
    // would divide by zero or flatten the picture, and the former scale stays.
    if (own.width > 0 && own.height > 0 && size.width > 0 && size.height > 0)
        _picture->setScale(size.width / own.width, size.height / own.height);
}

void UIBase::setPicture(const std::string& file) {
    if (_picture) {
        _picture->removeFromParent();
        _picture = nullptr;
    }
    if (file.empty()) return;
    // If loading fails the member stays null, which setContentSize takes as having no picture to
    // fit.
    _picture = eng::Sprite::create(file);
    if (_picture == nullptr) return;
    _picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(_picture, -1);
    // Setting the size again is what fits the new picture. A control that has no width yet takes
    // on the picture's own size.
    setContentSize(getContentSize().width > 0 ? getContentSize() : _picture->getContentSize());
}

// ---- enter and out actions ----

void UIBase::runOwnAction(int id, int tag, const ActionWrapper& wrapper) {
    // A configured action goes to the action manager together with the wrapper. Without one, the
    // wrapper is called with null and has to supply the whole action itself; with neither, nothing
    // runs. The tag is what lets a later run stop the action.
    if (id >= 0) {
        QuarvActionDataManager::getInstance()->runActionByNodeBy(this, id, wrapper, tag);
        return;
    }
    if (!wrapper) return;
    eng::FiniteTimeAction* action = wrapper(nullptr);
    if (action == nullptr) return;
    action->setTag(tag);
    runAction(action);
}

void UIBase::runEnterActionBy(const ActionWrapper& wrapper) {
    // A skipped element returns before anything else, so its elements do not run either and
    // enterDelegate stays silent.
    if (UIManager::getInstance()->isSkipEnterActionElement(_formName, _elementName)) return;
    // An earlier out action, or an enter action cut short, may have left the control elsewhere, so
    // the run starts again from the placed position.
    if (_hasRememberedPosition) setPosition(_rememberedPosition);
    stopAllActionsByTag(ENTER_ACTION_TAG);
    // Both tags are stopped, or a running out action would go on changing the same node alongside
    // the new enter action.
    stopAllActionsByTag(OUT_ACTION_TAG);
    runOwnAction(_enterActionId, ENTER_ACTION_TAG, wrapper);
    const std::vector<UIBase*> elements = _elements;
    // The wrapper applies to this control alone; its elements start with their own configured
    // actions.
    for (UIBase* element : elements) element->runEnterAction();
    // Fires once the actions have been started, without waiting for them to finish.
    enterDelegate(this);
}

void UIBase::runEnterAction() { runEnterActionBy(ActionWrapper()); }

// Mirrors the enter run with its own skip list and delegate, but starts from wherever the control
// is now instead of the remembered position.
void UIBase::runOutActionBy(const ActionWrapper& wrapper) {
    if (UIManager::getInstance()->isSkipOutActionElement(_formName, _elementName)) return;
    stopAllActionsByTag(ENTER_ACTION_TAG);
    stopAllActionsByTag(OUT_ACTION_TAG);
    runOwnAction(_outActionId, OUT_ACTION_TAG, wrapper);
    const std::vector<UIBase*> elements = _elements;
    for (UIBase* element : elements) element->runOutAction();
    outDelegate(this);
}

void UIBase::runOutAction() { runOutActionBy(ActionWrapper()); }

eng::GLProgramState* UIBase::getBaseGLProgramState() { return nullptr; }

eng::ActionInterval* UIBase::createUIEaseAction(int easeType, eng::ActionInterval* action) {
    if (action == nullptr) return nullptr;
    // An unknown number hands back the plain action, so the caller still has something to run.
    // Number 13, for example, gives ElasticOut.
    if (easeType < 0 || easeType >= static_cast<int>(sizeof(kEaseByNumber) / sizeof(kEaseByNumber[0])))
        return action;
    return eng::EaseCurveAction::create(kEaseByNumber[easeType], action, kElasticPeriod);
}

// ---- touch ----

void UIBase::setSwallowTouches(bool swallow) { eng::Widget::setSwallowTouches(swallow); }
bool UIBase::isSwallowTouches() const { return eng::Widget::isSwallowTouches(); }

void UIBase::enableTouchCallbacks() {
    // The enabled flag doubles as the mark that the listener is registered, so setting several
    // callbacks does not register it several times.
    if (isTouchEnabled()) return;
    setTouchEnabled(true);
    addTouchEventListener([this](eng::Ref*, eng::Widget::TouchEventType type) { onTouchPhase(type); });
}

void UIBase::setTouchEnterCallback(TouchCallback callback) {
    _onEnter = std::move(callback);
    enableTouchCallbacks();
}
void UIBase::setTouchingCallback(TouchCallback callback) {
    _onTouching = std::move(callback);
    enableTouchCallbacks();
}
void UIBase::setTouchEndCallback(TouchCallback callback) {
    _onEnd = std::move(callback);
    enableTouchCallbacks();
}
void UIBase::setTouchDoubleCallback(TouchCallback callback) {
    _onDouble = std::move(callback);
    enableTouchCallbacks();
}
void UIBase::setTouchCancelCallback(TouchCallback callback) {
    _onCancel = std::move(callback);
    enableTouchCallbacks();
}
void UIBase::setTouchAndHoldCallback(TouchCallback callback) {
    _onHold = std::move(callback);
    enableTouchCallbacks();
}

bool UIBase::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The flag is read only when a touch starts; switching it off does not interrupt a touch
    // already under way.
    if (!_enableUserTouch) return false;
    return eng::Widget::onTouchBegan(touch, event);
}

void UIBase::onTouchPhase(eng::Widget::TouchEventType type) {
    using Type = eng::Widget::TouchEventType;
    switch (type) {
        case Type::BEGAN:
            // The timer runs until the touch ends or is cancelled, and moving does not stop it.
            // The callback is tested again on firing because it may have been cleared during the
            // wait.
            if (_onHold) scheduleOnce([this](float) { if (_onHold) _onHold(this); }, kHoldSeconds, kHoldKey);
            if (_onEnter) _onEnter(this);
            break;
        case Type::MOVED:
            if (_onTouching) _onTouching(this);
            break;
        case Type::ENDED: {
            unschedule(kHoldKey);
            const auto frame = static_cast<int64_t>(eng::Director::getInstance()->getTotalFrames());
            // Measured from one touch end to the next and in frames, so at 30 frames a second the
            // window lasts 0.6 s. Ends at frames 100 and 118 still make a pair; 119 is too late.
            const bool twice = frame - _lastEndFrame <= kDoubleTouchFrames;
            // A completed pair resets the mark, so a third quick touch starts a new pair instead
            // of counting as another double. The value -1000 lies far enough back that a first
            // touch at frame 0 is no double.
            _lastEndFrame = twice ? -1000 : frame;
            // Runs for both touches of a pair, the second time just before the double callback.
            if (_onEnd) _onEnd(this);
            if (twice && _onDouble) _onDouble(this);
            break;
        }
        case Type::CANCELED:
            unschedule(kHoldKey);
            if (_onCancel) _onCancel(this);
            break;
    }
}

// Not the engine's setTouchEnabled: this lays a transparent, touch-swallowing layer over the
// control or takes it away. The layer pointer itself is the state that isTouchEnable reports, so
// repeated calls with the same value do nothing.
void UIBase::setTouchEnable(bool enable) {
    if (!enable && _touchHideLayer == nullptr) {
        _touchHideLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), getContentSize().width,
                                                  getContentSize().height);
        addChild(_touchHideLayer, TOUCH_HIDE_LAYER_Z);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [](eng::Touch*, eng::Event* event) {
            event->stopPropagation();
            return true;
        };
        // Scene graph priority ties the listener to the layer, whose high z-order puts it ahead of
        // the control's children.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _touchHideLayer);
    } else if (enable && _touchHideLayer != nullptr) {
        releaseTouchHideLayer();
    }
}

void UIBase::releaseTouchHideLayer() {
    if (_touchHideLayer == nullptr) return;
    _touchHideLayer->retain();
    // The deleter gives back the retain above once the last copy of the queued function is gone,
    // whether or not the function removed the layer.
    std::shared_ptr<eng::Node> layer(_touchHideLayer, [](eng::Node* node) { node->release(); });
    // Cleared at once, so isTouchEnable answers true and a new layer can be made before the old
    // one is removed on the game thread.
    _touchHideLayer = nullptr;
    std::weak_ptr<SelfWatcher> watcher = _selfWatcher;
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([layer, watcher] {
        // An expired watcher means the control was destroyed in the meantime; the layer is then
        // only released, not detached.
        if (!watcher.expired()) layer->removeFromParent();
    });
}

void UIBase::onExit() {
    // Listeners are told before the widget's own exit handling runs.
    exitDelegate(this);
    eng::Widget::onExit();
}

}  // namespace qz
