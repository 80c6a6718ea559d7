#pragma once

#include <vector>

#include "engine/events/Event.h"

namespace eng {

class Touch;

// A phase of one or more touches. The touches are not owned.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches);
    ~EventTouch() override;

    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

}  // namespace eng
