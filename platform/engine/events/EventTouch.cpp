/*
 * Bundles a touch phase with its touches, taking over the vector but not the Touch objects.
 */
#include "engine/events/EventTouch.h"

#include <utility>

namespace eng {

EventTouch::EventTouch(EventCode code, std::vector<Touch*> touches)
    : Event(Type::TOUCH), _code(code), _touches(std::move(touches)) {}

EventTouch::~EventTouch() = default;

}  // namespace eng
