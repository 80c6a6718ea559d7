/*
 * Keeps retained listeners in lists keyed by listener ID and calls them synchronously. A dispatch
 * takes an ordered snapshot of the matching list, holds a reference to each entry, and checks
 * every entry again just before its call, so handlers may add, remove or pause listeners freely.
 * Touch events take a separate path, one touch at a time: a listener that accepts the beginning
 * claims the touch id, and later phases reach only claimants. Registration and unregister() must
 * stay paired, since they balance the retain and release.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"

namespace eng {

namespace {

using DrawOrder = std::unordered_map<const Node*, int>;

// Numbers the subtree in the order it is drawn. Relies on the children being sorted by local z,
// since the first loop stops at the first one that is not negative. For leaf children with z -1, 0
// and 2, the first gets 0, the parent 1 and the others 2 and 3.
void assignDrawOrder(const Node* node, DrawOrder& order, int& next) {
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        assignDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) assignDrawOrder(children[i], order, next);
}

// Empty when no scene is running, which drops every node-bound listener from the dispatch.
DrawOrder runningSceneDrawOrder() {
    DrawOrder order;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene()) assignDrawOrder(scene, order, next);
    return order;
}

bool isNodeActive(Node* node) {
    return node->isRunning() && !Director::getInstance()->getScheduler()->isTargetPaused(node);
}

EventListener::Type listenerTypeFor(const Event* event) {
    switch (event->getType()) {
        case Event::Type::TOUCH:
            return EventListener::Type::TOUCH_ONE_BY_ONE;
        case Event::Type::KEYBOARD:
            return EventListener::Type::KEYBOARD;
        case Event::Type::CUSTOM:
            break;
    }
    return EventListener::Type::CUSTOM;
}

// A custom event's own name serves as the listener ID, so custom names share one key space with
// the built-in touch and keyboard IDs.
std::string listenerIdFor(const Event* event) {
    switch (event->getType()) {
        case Event::Type::TOUCH:
            return EventListenerTouchOneByOne::LISTENER_ID;
        case Event::Type::KEYBOARD:
            return EventListenerKeyboard::LISTENER_ID;
        case Event::Type::CUSTOM:
            break;
    }
    return static_cast<const EventCustom*>(event)->getEventName();
}

}  // namespace

EventDispatcher::EventDispatcher() : _input(std::make_unique<InputInjector>(this)) {}

// Gives back the references still held. Members are destroyed after this body, so the injector is
// still there to be reset.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

bool EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener) return false;
    if (listener->_registered || !listener->checkAvailable()) {
        logWarn("EventDispatcher: listener for '%s' refused (%s)", listener->_listenerID.c_str(),
                listener->_registered ? "already registered" : "no callback");
        return false;
    }
    // This reference belongs to the registration and is given back in unregister().
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = fixedPriority;
    // A fresh number for each registration lets a running dispatch tell a listener that was
    // removed and added again from the one it listed.
    listener->_registration = _nextRegistration++;
    // A node that is not running or is paused starts its listener paused;
    // resumeEventListenersForTarget() clears the flag later.
    listener->_paused = node && !isNodeActive(node);
    _listeners[listener->_listenerID].push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) return;
    // The 0 is only a placeholder: ordering looks at the node first and ignores the priority of
    // node-bound listeners.
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    // 0 is the scene-graph band.
    if (fixedPriority == 0) {
        logWarn("EventDispatcher: fixed priority 0 is reserved for node-bound listeners");
        return;
    }
    addListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    if (!callback) return nullptr;
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregister(EventListener* listener) {
    auto it = _listeners.find(listener->_listenerID);
    if (it != _listeners.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        // Dropping the empty list also invalidates the reference to it, so the list is not touched
        // after this point.
        if (list.empty()) _listeners.erase(it);
    }
    listener->_registered = false;
    listener->_node = nullptr;
    // Claims go with the registration; otherwise a listener added again would receive moves of a
    // touch it had accepted earlier.
    if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    // Must come last, since it may destroy the listener.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The flag makes a second removal harmless; without it the reference would be released twice.
    if (listener && listener->_registered) unregister(listener);
}

// Collected first: unregistering edits the lists being walked.
void EventDispatcher::removeListenersIf(const std::function<bool(const EventListener*)>& doomed) {
    std::vector<EventListener*> found;
    for (auto& [id, list] : _listeners)
        for (EventListener* l : list)
            if (doomed(l)) found.push_back(l);
    for (EventListener* l : found) unregister(l);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    removeListenersIf([type](const EventListener* l) { return l->_type == type; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeListenersIf([&eventName](const EventListener* l) {
        // The type is tested as well as the ID, so a name equal to a built-in ID cannot remove
        // touch or keyboard listeners.
        return l->_type == EventListener::Type::CUSTOM && l->_listenerID == eventName;
    });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    removeListenersIf([target](const EventListener* l) { return l->_node == target; });
    if (!recursive) return;
    // A copy, so the recursion does not depend on the node's own list staying unchanged while
    // listeners are released.
    std::vector<Node*> children = target->getChildren();
    for (Node* child : children) removeEventListenersForTarget(child, true);
}

void EventDispatcher::setPausedForTarget(Node* target, bool recursive, bool paused) {
    if (!target) return;
    // Sets a plain flag, not a counter: one resume undoes any number of pauses. Listeners bound to
    // the node afterwards take their state from addListener() instead.
    for (auto& [id, list] : _listeners)
        for (EventListener* l : list)
            if (l->_node == target) l->_paused = paused;
    if (!recursive) return;
    for (Node* child : target->getChildren()) setPausedForTarget(child, true, paused);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, false);
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersIf([](const EventListener*) { return true; });
    _input->reset();
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
    return getListenerCount(listenerID) > 0;
}

// Counts registrations, including paused and disabled listeners that a dispatch would skip.
size_t EventDispatcher::getListenerCount(const std::string& listenerID) const {
    auto it = _listeners.find(listenerID);
    return it == _listeners.end() ? 0 : it->second.size();
}

// Builds the calling order as a new list, so handlers can change the registered lists during the
// dispatch. Listeners are split into three bands, sorted separately and joined. Fixed priorities
// 5, -2, 1 and -7 give -7, -2, then the node-bound ones, then 1, 5.
std::vector<EventDispatcher::Entry> EventDispatcher::orderedListeners(const std::string& listenerID,
                                                                      EventListener::Type type) const {
    auto it = _listeners.find(listenerID);
    if (it == _listeners.end()) return {};
    std::vector<EventListener*> before, graph, after;
    for (EventListener* l : it->second) {
        // An ID can hold listeners of another type when a custom name matches a built-in ID. The
        // later static_casts rely on this filter.
        if (l->_type != type) continue;
        if (l->_node)
            graph.push_back(l);
        else
            (l->_fixedPriority < 0 ? before : after).push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    // Stable sorting keeps registration order among equal priorities, as listeners are appended
    // when added.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Numbering walks the whole running scene, so it is done only when a node-bound listener needs
    // it.
    if (!graph.empty()) {
        DrawOrder order = runningSceneDrawOrder();
        // Must precede the sort: at() throws for a node that has no number.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const EventListener* l) { return !order.count(l->_node); }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            // A higher number is drawn later and so lies in front, hence the descending order.
            return order.at(a->_node) > order.at(b->_node);
        });
    }
    std::vector<Entry> entries;
    for (const auto* band : {&before, &graph, &after})
        for (EventListener* l : *band) entries.push_back({l, l->_registration});
    return entries;
}

// The registration number catches a listener removed and added again by an earlier handler: the
// pointer matches, but an entry listed as 4 no longer fits a listener now numbered 9, so it waits
// for the next dispatch.
bool EventDispatcher::isLive(const Entry& entry) const {
    const EventListener* l = entry.listener;
    return l->_registered && l->_registration == entry.registration && l->_enabled && !l->_paused;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) return;
    // A custom event is looked up by its own name, without a copy of it.
    std::vector<Entry> listeners =
        event->getType() == Event::Type::CUSTOM
            ? orderedListeners(static_cast<const EventCustom*>(event)->getEventName(), listenerTypeFor(event))
            : orderedListeners(listenerIdFor(event), listenerTypeFor(event));
    if (listeners.empty()) return;
    // Held for the whole dispatch so a listener removed by a handler is never used after free.
    struct Hold {
        // Retains in the constructor and releases in the destructor, so the references are
        // balanced on every way out of the dispatch.
        std::vector<Entry>& entries;
        explicit Hold(std::vector<Entry>& e) : entries(e) {
            for (Entry& entry : entries) entry.listener->retain();
        }
        ~Hold() {
            for (Entry& entry : entries) entry.listener->release();
        }
    } hold(listeners);
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event), listeners);
    } else {
        for (const Entry& entry : listeners) {
            // Tested right before each call rather than once up front, because the previous
            // handler may have removed, paused or disabled this listener.
            if (!isLive(entry)) continue;
            callListener(entry.listener, event);
            if (event->isStopped()) break;
        }
    }
    // Clears the last listener's node so that an event outliving the dispatch does not keep
    // pointing at it.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// Handles custom and keyboard listeners only. The casts hold because orderedListeners() let
// through just the type that belongs to the event.
void EventDispatcher::callListener(EventListener* listener, Event* event) {
    event->setCurrentTarget(listener->_node);
    if (listener->_type == EventListener::Type::CUSTOM) {
        static_cast<EventListenerCustom*>(listener)->onEvent(static_cast<EventCustom*>(event));
        return;
    }
    auto* keys = static_cast<EventListenerKeyboard*>(listener);
    auto* key = static_cast<EventKeyboard*>(event);
    // Copied: the handler may replace its own callback.
    auto callback = key->isPressed() ? keys->onKeyPressed : keys->onKeyReleased;
    if (callback) callback(key->getKeyCode(), event);
}

// Each touch gets its own pass over the listeners, so swallowing one leaves the others
// deliverable. Stopping the event ends the remaining touches too.
void EventDispatcher::dispatchTouchEvent(EventTouch* event, const std::vector<Entry>& listeners) {
    for (size_t i = 0; i < event->getTouches().size() && !event->isStopped(); ++i)
        dispatchTouch(event, static_cast<int>(i), listeners);
}

void EventDispatcher::dispatchTouch(EventTouch* event, int touchIndex, const std::vector<Entry>& listeners) {
    int id = event->getTouches()[touchIndex]->getId();
    // Returns a copy of the current list, not the snapshot, so claims are also cleared on
    // listeners registered during this dispatch.
    auto registered = [this]() {
        auto it = _listeners.find(EventListenerTouchOneByOne::LISTENER_ID);
        return it == _listeners.end() ? std::vector<EventListener*>() : it->second;
    };
    // A new touch with this id owes nothing to an old one that never ended where we saw it.
    if (event->getEventCode() == EventTouch::EventCode::BEGAN)
        for (EventListener* l : registered()) static_cast<EventListenerTouchOneByOne*>(l)->dropClaim(id);
    for (const Entry& entry : listeners) {
        if (!isLive(entry)) continue;
        bool swallowed = callTouchListener(entry.listener, event, touchIndex);
        // Swallowing ends this touch only; the stop flag is also read by the loop in
        // dispatchTouchEvent().
        if (swallowed || event->isStopped()) break;
    }
    // Listeners that were paused or disabled at the end must not keep the claim either.
    if (event->getEventCode() == EventTouch::EventCode::ENDED ||
        event->getEventCode() == EventTouch::EventCode::CANCELLED)
        for (EventListener* l : registered()) static_cast<EventListenerTouchOneByOne*>(l)->dropClaim(id);
}

// Returns true when the touch is swallowed, meaning listeners further back must not see it. A
// listener that declined the beginning never swallows, whatever its setting.
bool EventDispatcher::callTouchListener(EventListener* listener, EventTouch* event, int touchIndex) {
    auto* l = static_cast<EventListenerTouchOneByOne*>(listener);
    Touch* touch = event->getTouches()[touchIndex];
    event->setCurrentTarget(l->_node);
    EventTouch::EventCode code = event->getEventCode();
    if (code == EventTouch::EventCode::BEGAN) {
        // Copied so that the handler can replace onTouchBegan while it runs. An empty callback
        // claims nothing.
        auto began = l->onTouchBegan;
        bool claimed = began && began(touch, event);
        // The handler may have removed its own listener. Claiming then would leave an id behind
        // after unregister() had cleared them.
        if (claimed && l->_registered) l->claim(touch->getId());
        return claimed && l->isSwallowTouches();
    }
    // Suppose touch 3 began on two listeners and only the rear one accepted it: the front one
    // returns here on each move, and the rear one is called.
    if (!l->hasClaimed(touch->getId())) return false;
    std::function<void(Touch*, Event*)> callback = code == EventTouch::EventCode::MOVED ? l->onTouchMoved
                                                   : code == EventTouch::EventCode::ENDED
                                                       ? l->onTouchEnded
                                                       : l->onTouchCancelled;
    if (callback) callback(touch, event);
    // Ended and cancelled both finish the touch, so the claim goes even when no callback is set
    // for that phase.
    if (code != EventTouch::EventCode::MOVED) l->dropClaim(touch->getId());
    return l->isSwallowTouches();
}

}  // namespace eng
