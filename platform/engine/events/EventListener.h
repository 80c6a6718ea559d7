#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace eng {

class Node;

// A registration with the event dispatcher. It is bound either to a node (scene-graph
// priority: it follows the node's stage, pause and life) or to a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    ~EventListener() override;

    Type getType() const { return _type; }
    // Which events reach it: a custom event's name, or the touch or keyboard channel.
    const std::string& getListenerID() const { return _listenerID; }

    // A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Paused with its node (set by the dispatcher only).
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    Node* getAssociatedNode() const { return _node; }
    // 0 for node-bound listeners.
    int getFixedPriority() const { return _fixedPriority; }

    // Whether it has the callbacks it needs to be registered.
    virtual bool checkAvailable() const = 0;

protected:
    EventListener(Type type, const std::string& listenerID);

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerID;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    uint64_t _registration = 0;  // tells a re-registration apart from the old one
};

}  // namespace eng
