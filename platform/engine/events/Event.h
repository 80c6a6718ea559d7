#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Base of everything the event dispatcher delivers. Events are usually made on the stack
// for one dispatch; the dispatcher never keeps them.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    ~Event() override;

    Type getType() const { return _type; }

    // Listeners after the current one get nothing more of this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace eng
