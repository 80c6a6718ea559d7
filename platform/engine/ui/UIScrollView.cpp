/*
 * Moves an inner container behind a window of the view's size, driven by touches, jumps and timed
 * scrolls. Position changes made here go through setInnerContainerPosition, which tells the
 * listeners. Touches come either straight to the view or relayed from a descendant through
 * interceptTouchEvent; both paths feed beginDrag, dragTo and endDrag, and _touchId names the one
 * touch being followed. endDrag turns the recent moves into a destination and hands it to
 * startAutoScrollToDestination, whose timer calls stepAutoScroll until it is reached. New touches
 * and jumps stop that timer first, since it would overwrite their position on its next step.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"

namespace eng {

namespace {
const char* const kAutoScrollKey = "eng.UIScrollView.autoScroll";
// Frame times add up in floats; the last step must not slip a frame.
constexpr float kTimeEpsilon = 1e-6f;

float clampPercent(float percent) {
    // std::clamp would let NaN through, so anything not finite, infinity included, counts as 0.
    return std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
}
}  // namespace

UIScrollView* UIScrollView::create() {
    return createWithInit<UIScrollView>();
}

UIScrollView* UIScrollView::create(const Size& size, Direction direction) {
    UIScrollView* view = create();
    if (!view) return nullptr;
    view->setDirection(direction);
    view->setContentSize(size);
    return view;
}

UIScrollView::~UIScrollView() {
    if (_innerContainer) _innerContainer->release();
}

bool UIScrollView::init() {
    // A second init fails here instead of replacing the container.
    if (_innerContainer || !Layout::init()) return false;
    _innerContainer = Layout::create();
    if (!_innerContainer) return false;
    _innerContainer->retain();  // kept even if someone detaches it
    // The container is the view's own child; the addChild overrides below send other children into
    // it.
    Node::addChild(_innerContainer, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void UIScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Passing the container its own size raises it to the new view size where it is smaller.
    if (_innerContainer) setInnerContainerSize(_innerContainer->getContentSize());
}

void UIScrollView::setInnerContainerSize(const Size& size) {
    const Size inner(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    if (inner == _innerContainer->getContentSize()) return;  // a list at rest past its end stays there
    const Vec2 old = _innerContainer->getPosition();
    // The top edge is what stays put. View 100, container 200 at y -100 has its top at 100; grown
    // to 300 it moves to -200 and still shows the same top.
    const float top = old.y + _innerContainer->getContentSize().height;
    // The size must change before clampToBounds, which derives the range from it.
    _innerContainer->setContentSize(inner);
    setInnerContainerPosition(clampToBounds(Vec2(old.x, top - inner.height)));
}

const Size& UIScrollView::getInnerContainerSize() const {
    return _innerContainer->getContentSize();
}

void UIScrollView::setInnerContainerPosition(const Vec2& position) {
    if (position == _innerContainer->getPosition()) return;
    _innerContainer->setPosition(position);
    // The position is already set at this point, so the limit silences only the event and ends the
    // recursion of listeners that keep moving the container.
    if (_moveEventDepth >= MAX_NESTED_MOVE_EVENTS) return;
    ++_moveEventDepth;
    fireEvent(EventType::CONTAINER_MOVED);
    --_moveEventDepth;
}

const Vec2& UIScrollView::getInnerContainerPosition() const {
    return _innerContainer->getPosition();
}

Vec2 UIScrollView::getLowestPosition() const {
    const Size& inner = getInnerContainerSize();
    return {_contentSize.width - inner.width, _contentSize.height - inner.height};
}

Vec2 UIScrollView::getHighestPosition() const {
    return Vec2::ZERO;
}

Vec2 UIScrollView::clampToBounds(const Vec2& position) const {
    const Vec2 low = getLowestPosition();
    // std::clamp needs its lower bound not above its upper one; the min with 0 ensures that.
    return {std::clamp(position.x, std::min(low.x, 0.0f), 0.0f), std::clamp(position.y, std::min(low.y, 0.0f), 0.0f)};
}

// Vertical percent runs against the y axis. With a lowest position of (-200, -200), 25 percent
// gives x = -50 but y = -150.
Vec2 UIScrollView::percentPosition(float horizontal, float vertical) const {
    const Vec2 low = getLowestPosition();
    return {low.x * clampPercent(horizontal) / 100.0f, low.y * (1.0f - clampPercent(vertical) / 100.0f)};
}

void UIScrollView::jumpToTop() {
    jumpToPercentVertical(0.0f);
}

void UIScrollView::jumpToBottom() {
    jumpToPercentVertical(100.0f);
}

void UIScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0.0f);
}

void UIScrollView::jumpToRight() {
    jumpToPercentHorizontal(100.0f);
}

void UIScrollView::jumpToPercentVertical(float percent) {
    // A scroll still running would overwrite the jump on its next step.
    stopAutoScroll();
    setInnerContainerPosition(Vec2(getInnerContainerPosition().x, percentPosition(0.0f, percent).y));
}

void UIScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    setInnerContainerPosition(Vec2(percentPosition(percent, 0.0f).x, getInnerContainerPosition().y));
}

void UIScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0.0f, seconds, attenuated);
}

void UIScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100.0f, seconds, attenuated);
}

void UIScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0.0f, seconds, attenuated);
}

void UIScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(100.0f, seconds, attenuated);
}

void UIScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const Vec2 to(getInnerContainerPosition().x, percentPosition(0.0f, percent).y);
    startAutoScrollToDestination(to, seconds, attenuated);
}

void UIScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const Vec2 to(percentPosition(percent, 0.0f).x, getInnerContainerPosition().y);
    startAutoScrollToDestination(to, seconds, attenuated);
}

void UIScrollView::startAutoScrollToDestination(const Vec2& destination, float seconds, bool attenuated) {
    // A scroll replaced or stopped this way ends without AUTOSCROLL_ENDED.
    stopAutoScroll();
    // Written as a negation so that NaN also takes the immediate path, which still reports the end
    // to listeners.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        setInnerContainerPosition(destination);
        fireEvent(EventType::AUTOSCROLL_ENDED);
        return;
    }
    _autoFrom = getInnerContainerPosition();
    _autoTo = destination;
    _autoSeconds = seconds;
    _autoElapsed = 0.0f;
    _autoAttenuated = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void UIScrollView::stepAutoScroll(float dt) {
    _autoElapsed += dt;
    if (_autoElapsed + kTimeEpsilon >= _autoSeconds) {
        // Unscheduled before the events fire, so a scroll that a listener starts from them is not
        // cancelled here.
        unschedule(kAutoScrollKey);
        setInnerContainerPosition(_autoTo);
        fireEvent(EventType::AUTOSCROLL_ENDED);
        return;
    }
    float t = _autoElapsed / _autoSeconds;
    // Halfway through the time, t = 0.5 becomes 0.75: most of the distance is covered early.
    if (_autoAttenuated) t = 1.0f - (1.0f - t) * (1.0f - t);
    // Computed from the start point and not from the current position, so a listener's own move
    // during the scroll lasts only until the next step.
    setInnerContainerPosition(_autoFrom + (_autoTo - _autoFrom) * t);
}

bool UIScrollView::isAutoScrolling() const {
    return isScheduled(kAutoScrollKey);
}

void UIScrollView::stopAutoScroll() {
    unschedule(kAutoScrollKey);
}

void UIScrollView::addEventListener(EventCallback callback) {
    if (callback) _listeners.push_back(std::move(callback));
}

void UIScrollView::fireEvent(EventType type) {
    if (_listeners.empty()) return;
    retain();  // a listener may remove this view
    // Iterates over a copy, because a listener may add or clear listeners; such changes count from
    // the next event.
    const std::vector<EventCallback> listeners = _listeners;
    for (const EventCallback& listener : listeners) listener(this, type);
    Ref::release();
}

// The stopping distance v^2 / (2a) along the velocity: 600 units per second runs on for 600 * 600
// / 6000 = 60 units.
Vec2 UIScrollView::flingDestination(const Vec2& from, const Vec2& velocity) const {
    return from + velocity * (velocity.length() / (2.0f * INERTIA_DECELERATION));
}

float UIScrollView::autoScrollDuration(float distance) const {
    // The time a constant deceleration needs for the distance, matching flingDestination and the
    // attenuated curve: 60 units take sqrt(120 / 3000) = 0.2 seconds, which is also 600 / 3000.
    return distance > 0.0f ? std::sqrt(2.0f * distance / INERTIA_DECELERATION) : 0.0f;
}

Size UIScrollView::overscrollLimit() const {
    return _bounce ? _contentSize * BOUNCE_OVERSCROLL_RATIO : Size();
}

Vec2 UIScrollView::restrictToDirection(const Vec2& delta) const {
    switch (_direction) {
        case Direction::NONE: return Vec2::ZERO;
        case Direction::VERTICAL: return Vec2(0.0f, delta.y);
        case Direction::HORIZONTAL: return Vec2(delta.x, 0.0f);
        case Direction::BOTH: return delta;
    }
    return delta;
}

// Starts following a touch but leaves _dragging to the caller, since a descendant's touch must
// first move far enough. Stopping the auto-scroll lets a touch catch moving content.
void UIScrollView::beginDrag(Touch* touch) {
    stopAutoScroll();
    _touchId = touch->getId();
    _touchStart = touch->getLocation();
    _scrollingBegan = false;
    _moves.clear();
}

void UIScrollView::dragTo(Touch* touch) {
    // Both points are converted, so the delta is in this view's units even when the view is scaled
    // or rotated.
    const Vec2 delta = restrictToDirection(convertToNodeSpace(touch->getLocation()) -
                                           convertToNodeSpace(touch->getPreviousLocation()));
    // Recorded before the clamp, so pushing against an end still counts towards the release speed.
    _moves.push_back({delta, Director::getInstance()->getTotalFrames()});
    const Vec2 low = getLowestPosition();
    const Size limit = overscrollLimit();
    const Vec2 wanted = getInnerContainerPosition() + delta;
    // View 100, container 300, bounce on: y may run from -250 to 50; with bounce off, from -200 to
    // 0.
    const Vec2 to(std::clamp(wanted.x, std::min(low.x, 0.0f) - limit.width, limit.width),
                  std::clamp(wanted.y, std::min(low.y, 0.0f) - limit.height, limit.height));
    // A drag held at its limit fires nothing, so SCROLLING_BEGAN waits for the first real movement
    // and comes before its CONTAINER_MOVED.
    if (to == getInnerContainerPosition()) return;
    if (!_scrollingBegan) {
        _scrollingBegan = true;
        fireEvent(EventType::SCROLLING_BEGAN);
    }
    setInnerContainerPosition(to);
}

Vec2 UIScrollView::releaseVelocity() const {
    const Director* director = Director::getInstance();
    const uint64_t now = director->getTotalFrames();
    const float interval = director->getAnimationInterval();
    // The window in whole frames, rounded: 0.1 seconds at 60 frames per second is 6.
    const auto window = static_cast<uint64_t>(FLING_SAMPLE_SECONDS / interval + 0.5f);
    Vec2 sum;
    uint64_t oldest = now;
    for (const MoveSample& m : _moves) {
        if (now - m.frame > window) continue;
        sum += m.delta;
        oldest = std::min(oldest, m.frame);
    }
    // The divisor runs from the oldest counted move to now, so a short pause before release lowers
    // the speed. The + 1 includes that oldest frame and keeps the divisor above zero. Moves of 10
    // in frames 98, 99 and 100, released in 100, give 30 / (3 / 60) = 600 units per second.
    return sum / (static_cast<float>(now - oldest + 1) * interval);
}

void UIScrollView::endDrag() {
    doLayout();  // a subclass may place its release by its children
    const bool dragged = _dragging;
    // Reset before the scroll starts, because a scroll without duration fires its events at once
    // and listeners should find the drag over.
    _touchId = -1;
    _dragging = false;
    const Vec2 here = getInnerContainerPosition();
    Vec2 rest = here;
    const Vec2 velocity = restrictToDirection(releaseVelocity());
    _moves.clear();
    if (dragged && _inertia && velocity.length() >= MIN_FLING_SPEED) rest = flingDestination(here, velocity);
    // The order matters: fling, then the subclass's choice, then the bounds. View 100, container
    // 300, released at -150 with -600 units per second: the fling reaches -210, the clamp makes it
    // -200, and the time is taken from the remaining 50 units.
    Vec2 to = releaseDestination(rest);
    if (!allowsRestOutOfBounds()) to = clampToBounds(to);
    // A tap on content at rest starts nothing, but one that caught a scroll out of bounds sends it
    // back. After a drag the scroll is started even over no distance, so AUTOSCROLL_ENDED follows.
    if (to == here && !dragged) return;
    startAutoScrollToDestination(to, autoScrollDuration(to.distance(here)), true);
}

bool UIScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (_touchId != -1) return false;  // already followed through a descendant
    if (!Layout::onTouchBegan(touch, event)) return false;
    beginDrag(touch);
    // A touch on the view itself drags from its first move, without the threshold a descendant's
    // touch has to pass. With direction NONE it is followed but moves nothing.
    _dragging = _direction != Direction::NONE;
    return true;
}

void UIScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    if (touch->getId() == _touchId && _dragging) dragTo(touch);
}

void UIScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    if (touch->getId() == _touchId) endDrag();
}

void UIScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch counts as a release, fling and snapping included.
    if (touch->getId() == _touchId) endDrag();
}

// Handles touches that began on a descendant. Until the threshold is passed the touch stays the
// descendant's, so small movements do not spoil a tap.
void UIScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    Layout::interceptTouchEvent(type, sender, touch);
    if (!isTouchEnabled()) return;
    if (type == TouchEventType::BEGAN) {
        if (_touchId == -1 && hitTest(touch->getLocation())) beginDrag(touch);
        return;
    }
    if (touch->getId() != _touchId) return;
    if (type == TouchEventType::MOVED) {
        if (!_dragging && _direction != Direction::NONE &&
            touch->getLocation().distance(_touchStart) > CHILD_FOCUS_CANCEL_OFFSET) {
            _dragging = true;
            sender->setHighlighted(false);  // the drag is the view's now: the item is not pressed
        }
        // The move that passes the threshold drags at once, but only by its own step; the distance
        // covered before it is not made up.
        if (_dragging) dragTo(touch);
        return;
    }
    endDrag();
}

void UIScrollView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void UIScrollView::addChild(Node* child, int localZOrder) {
    // Before init has made the container, and for the container itself, the child goes to the view
    // directly.
    if (_innerContainer && child != _innerContainer)
        _innerContainer->addChild(child, localZOrder);
    else
        Layout::addChild(child, localZOrder);
}

void UIScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (_innerContainer && child != _innerContainer)
        _innerContainer->addChild(child, localZOrder, tag);
    else
        Layout::addChild(child, localZOrder, tag);
}

void UIScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (_innerContainer && child != _innerContainer)
        _innerContainer->addChild(child, localZOrder, name);
    else
        Layout::addChild(child, localZOrder, name);
}

void UIScrollView::removeChild(Node* child, bool cleanup) {
    if (!child || child == _innerContainer) return;  // the container stays for the view's life
    if (_innerContainer && child->getParent() == _innerContainer)
        _innerContainer->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}

void UIScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container and leaves it in place, as the other methods rely on it.
    if (_innerContainer)
        _innerContainer->removeAllChildrenWithCleanup(cleanup);
    else
        Layout::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace eng
