#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// A window of view size onto a content container that moves (content offset = the
// container's position in this node's space) and zooms about the window's centre.
// Children added to the scroll view go into the container; find them there (getContainer).
// Content size (get and set) is the container's; the node's own box, which anchor point and
// bounding box use, is the view size.
// Headless: nothing is drawn or clipped, but positions and scales are real.
//
// With touch on, a one-by-one listener bound to this node (swallowing) calls the four touch
// handlers, which subclasses may override; the default ones drag the content along the
// allowed direction. Bounceable off keeps a drag inside the offset range; on lets it run past
// and slides back into range on release. setContentOffset never clamps.
// An animated offset change moves linearly over its duration, stepped once per frame by a
// keyed timer of this node (so it waits while the node is off stage); a plain set, a new
// animation or a touch on the content stops it, and a zoom completes it first.
class ScrollView : public Node {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
    static constexpr float DEFAULT_SCROLL_DURATION = 0.15f;

    ScrollView();
    ~ScrollView() override;
    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    // Makes a container when none is given; fails for a container that already has a parent.
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    Node* getContainer() const { return _container; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // The container's size (unzoomed).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    bool isScrolling() const;
    void stopAnimatedScroll();
    // The offsets that show the top-right and bottom-left ends of the zoomed content.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Clamped to [min, max] (max wins if they cross); non-positive or non-finite scales are ignored.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale);
    void setMaxScale(float scale);
    float getMinScale() const { return _minScale; }
    float getMaxScale() const { return _maxScale; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }
    bool isDragging() const { return _dragging; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // Touch locations are in world space.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    bool isInView(const Vec2& worldLocation) const;
    Vec2 clampOffset(const Vec2& offset) const;
    void stepScroll(float dt);

    Node* _container = nullptr;
    Size _viewSize;
    float _minScale = 1.0f, _maxScale = 1.0f;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _dragging = false;
    bool _bounceable = true;
    Direction _direction = Direction::BOTH;
    bool _clippingToBounds = true;

    Vec2 _scrollFrom, _scrollTo;
    float _scrollDuration = 0.0f, _scrollElapsed = 0.0f;
};

}  // namespace eng
