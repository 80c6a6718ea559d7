#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/EventListener.h"

namespace eng {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class EventKeyboard;
class InputInjector;
class Node;

// Delivers events to registered listeners, synchronously.
//
// Order of one dispatch: fixed priorities below 0 (lowest first), then node-bound listeners
// front-most node first, then fixed priorities above 0 (lowest first); equal places keep the
// order of registration. Front to back is the reverse of draw order over the running scene:
// children by local z then arrival, children with negative z drawn before their parent.
// A node-bound listener fires only while its node is in the running scene and not paused
// (invisible nodes still hear). The dispatcher retains its listeners. A listener added during
// a dispatch first hears the next one; one removed stops hearing at once.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Refused (nothing registered): a null or already registered listener, one without its
    // callbacks, a null node, priority 0.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Fixed priority 1; null when the callback is empty.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    // Also forgets the touches in flight.
    void removeAllEventListeners();

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    bool hasEventListener(const std::string& listenerID) const;
    size_t getListenerCount(const std::string& listenerID) const;
    // While disabled, dispatch does nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Touches and keys at world positions, for tests and the host.
    InputInjector* getInputInjector() const { return _input.get(); }

private:
    struct Entry {
        EventListener* listener;
        uint64_t registration;
    };

    bool addListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    void removeListenersIf(const std::function<bool(const EventListener*)>& doomed);
    void setPausedForTarget(Node* target, bool recursive, bool paused);
    std::vector<Entry> orderedListeners(const std::string& listenerID, EventListener::Type type) const;
    bool isLive(const Entry& entry) const;
    void dispatchTouchEvent(EventTouch* event, const std::vector<Entry>& listeners);
    void dispatchTouch(EventTouch* event, int touchIndex, const std::vector<Entry>& listeners);
    bool callTouchListener(EventListener* listener, EventTouch* event, int touchIndex);
    void callListener(EventListener* listener, Event* event);

    std::unordered_map<std::string, std::vector<EventListener*>> _listeners;
    std::unique_ptr<InputInjector> _input;
    uint64_t _nextRegistration = 1;
    bool _enabled = true;
};

}  // namespace eng
