/*
 * Tags the base event as CUSTOM and copies the name.
 */
#include "engine/events/EventCustom.h"

namespace eng {

EventCustom::EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}

EventCustom::~EventCustom() = default;

}  // namespace eng
