/*
 * Shows a window onto a container node and scrolls by moving that container. The content offset is
 * simply the container's position, so dragging, animated scrolls and zooming all end in
 * setPosition on it. Children and content size given to the view are routed to the container,
 * while the view's own node keeps the window's size. Animated scrolls run as one scheduled
 * callback, which a new touch or an immediate offset stops.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace eng {

namespace {
// Whether this key is scheduled is the whole record of a scroll being in progress; see
// isScrolling.
const char* const kScrollKey = "eng.ScrollView.scroll";
// Frame times add up in floats; the last step must not slip a frame.
constexpr float kTimeEpsilon = 1e-6f;

bool isUsableScale(float scale) {
    return std::isfinite(scale) && scale > 0.0f;
}
}  // namespace

ScrollView::ScrollView() = default;

// The listener's callbacks capture this, so it is removed first. The container is null here if
// init failed early.
ScrollView::~ScrollView() {
    setTouchEnabled(false);
    if (_container) _container->release();
}

ScrollView* ScrollView::create() {
    return createWithInit<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return finishCreate(view, view->initWithViewSize(viewSize, container));
}

bool ScrollView::init() {
    return initWithViewSize(Size(200.0f, 200.0f));
}

// A container that already has a parent is refused before it is stored, so the view never holds a
// reference to it. A given container keeps its position; a new one starts at zero.
bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (_container) return false;  // initialised once only
    if (!Node::init()) return false;
    if (container && container->getParent()) return false;
    _container = container ? container : Node::create();
    if (!_container) return false;
    _container->retain();  // kept even if someone detaches it
    if (!container) _container->setPosition(Vec2::ZERO);
    Node::addChild(_container, 0);
    setViewSize(viewSize);
    return true;
}

// Calls the Node version, because this class's setContentSize would resize the container instead.
void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    if (_container)
        _container->setContentSize(size);
    else
        Node::setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

Vec2 ScrollView::getContentOffset() const {
    return _container ? _container->getPosition() : Vec2::ZERO;
}

// The offset is applied as given, without clamping to the scroll range.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (!_container) return;
    if (animated) {
        setContentOffsetInDuration(offset, DEFAULT_SCROLL_DURATION);
        return;
    }
    // Otherwise the next step of a running scroll would overwrite the new position.
    stopAnimatedScroll();
    _container->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    if (!_container) return;
    // Written as a negation so that NaN is caught too; such durations, like zero or negative ones,
    // apply the offset at once.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        setContentOffset(offset);
        return;
    }
    // Starts from where the container is now, so retargeting halfway through a scroll does not
    // jump.
    _scrollFrom = getContentOffset();
    _scrollTo = offset;
    _scrollDuration = seconds;
    _scrollElapsed = 0.0f;
    schedule([this](float dt) { stepScroll(dt); }, kScrollKey);
}

// Moves linearly: from 0 to 100 over 1 second, 0.25 seconds in gives 25. The last step sets the
// target itself, so no rounding error remains.
void ScrollView::stepScroll(float dt) {
    _scrollElapsed += dt;
    if (_scrollElapsed + kTimeEpsilon >= _scrollDuration) {
        unschedule(kScrollKey);
        _container->setPosition(_scrollTo);
        return;
    }
    float t = _scrollElapsed / _scrollDuration;
    _container->setPosition(_scrollFrom + (_scrollTo - _scrollFrom) * t);
}

bool ScrollView::isScrolling() const {
    return isScheduled(kScrollKey);
}

void ScrollView::stopAnimatedScroll() {
    unschedule(kScrollKey);
}

// The position at which the content's lower left corner meets the window's. With an anchor of
// (0.5, 0.5), a 400 by 600 container at scale 1 gives (200, 300).
Vec2 ScrollView::maxContainerOffset() const {
    if (!_container || _container->isIgnoreAnchorPointForPosition()) return Vec2::ZERO;
    const Size& size = _container->getContentSize();
    const Vec2& anchor = _container->getAnchorPoint();
    return {anchor.x * size.width * _container->getScaleX(),
            anchor.y * size.height * _container->getScaleY()};
}

// The position at which the upper right corners meet. A 200 by 200 window over that same container
// gives (-200, -400) plus (200, 300), so (0, -100).
Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    const Size& size = _container->getContentSize();
    Vec2 scaled(size.width * _container->getScaleX(), size.height * _container->getScaleY());
    return Vec2(_viewSize.width - scaled.x, _viewSize.height - scaled.y) + maxContainerOffset();
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    // Content smaller than the window puts a above b: width 100 in a window of 200, anchored at 0,
    // gives 100 and 0. They are sorted because std::clamp needs its low bound first.
    Vec2 a = minContainerOffset(), b = maxContainerOffset();
    return {std::clamp(offset.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(offset.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

void ScrollView::setZoomScale(float scale) {
    if (!_container || !isUsableScale(scale)) return;
    // The maximum is applied last, so it wins if the two limits cross.
    float target = std::min(_maxScale, std::max(_minScale, scale));
    // A running scroll is finished at once, so the zoom pins the point the scroll was heading for.
    if (isScrolling()) {
        stopAnimatedScroll();
        _container->setPosition(_scrollTo);
    }
    // A scale such as zero cannot be inverted to find the pinned point, so just the scale is set.
    if (!isUsableScale(getZoomScale())) {
        _container->setScale(target);
        return;
    }
    // Keep the content point under the window's centre where it is.
    Vec2 centre(_viewSize.width / 2.0f, _viewSize.height / 2.0f);
    // In a 200 by 200 window, with the container at 0, anchored at 0 and going from scale 1 to 2,
    // the pinned (100, 100) lands on (200, 200), so the position becomes (-100, -100).
    Vec2 pinned = _container->getParentToNodeTransform().apply(centre);
    _container->setScale(target);
    Vec2 moved = _container->getNodeToParentTransform().apply(pinned);
    _container->setPosition(_container->getPosition() + centre - moved);
}

float ScrollView::getZoomScale() const {
    return _container ? _container->getScaleX() : 1.0f;
}

// An unusable limit is ignored. The current zoom is not adjusted; the limit acts from the next
// setZoomScale.
void ScrollView::setMinScale(float scale) {
    if (isUsableScale(scale)) _minScale = scale;
}

void ScrollView::setMaxScale(float scale) {
    if (isUsableScale(scale)) _maxScale = scale;
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    EventDispatcher* dispatcher = getEventDispatcher();
    // A drag in progress must not carry over when touch is switched.
    _dragging = false;
    if (!enabled) {
        dispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
        return;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    // The view holds its own reference until touch is disabled, which pairs with the release
    // above.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return this->onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { this->onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { this->onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { this->onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

// A hidden ancestor hides the view as well. The test uses _viewSize because getContentSize reports
// the container's size.
bool ScrollView::isInView(const Vec2& worldLocation) const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    Vec2 local = convertToNodeSpace(worldLocation);
    return Rect(0.0f, 0.0f, _viewSize.width, _viewSize.height).containsPoint(local);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!_container || !isInView(touch->getLocation())) return false;
    // Catches moving content, so the drag starts from where it is now.
    stopAnimatedScroll();
    _dragging = true;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!_dragging || _direction == Direction::NONE) return;
    // Both points are converted to the view's space before subtracting, so the content follows the
    // finger even when the view is scaled or rotated.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (_direction == Direction::VERTICAL) delta.x = 0.0f;
    if (_direction == Direction::HORIZONTAL) delta.y = 0.0f;
    Vec2 offset = getContentOffset() + delta;
    // A bounceable view may be dragged past its range; onTouchEnded brings it back.
    _container->setPosition(_bounceable ? offset : clampOffset(offset));
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    if (_dragging && _bounceable) {
        Vec2 offset = getContentOffset();
        Vec2 inRange = clampOffset(offset);
        // If the largest offset is 0 and the drag ended at 30, this scrolls back to 0; inside the
        // range nothing is started.
        if (inRange != offset) setContentOffsetInDuration(inRange, DEFAULT_SCROLL_DURATION);
    }
    _dragging = false;
}

void ScrollView::onTouchCancelled(Touch*, Event*) {
    _dragging = false;
}

void ScrollView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}

// The container itself goes to the node, since routing it into itself would make it its own
// parent. Before init there is no container, so children go to the node as well.
void ScrollView::addChild(Node* child, int localZOrder) {
    if (_container && child != _container)
        _container->addChild(child, localZOrder);
    else
        Node::addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (_container && child != _container)
        _container->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (_container && child != _container)
        _container->addChild(child, localZOrder, name);
    else
        Node::addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (!child || child == _container) return;  // the container stays for the view's life
    // Children that sit directly on the view's node are removed there instead.
    if (_container && child->getParent() == _container)
        _container->removeChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

// Empties the container but leaves it attached, so the view stays usable.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (_container)
        _container->removeAllChildrenWithCleanup(cleanup);
    else
        Node::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace eng
