#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace eng {

class Event;
class Touch;

// Touches one at a time. Began answers whether the listener claims the touch; only a
// claiming listener hears the touch's moves, end and cancel. The swallow flag is read
// after each of the listener's callbacks returns: while it is on, a touch the listener
// holds goes no further down the dispatch order.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const char* const LISTENER_ID;

    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne();
    void claim(int touchId);
    void dropClaim(int touchId);

    bool _swallowTouches = false;
    std::vector<int> _claimedTouches;
};

}  // namespace eng
