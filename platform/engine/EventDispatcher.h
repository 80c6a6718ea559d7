#pragma once

namespace eng {

class Node;

// Placeholder until the event system lands: node-bound listeners are managed here.
class EventDispatcher {
public:
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
};

}  // namespace eng
