/*
 * Holds the type and listener ID that a subclass passes up at construction.
 */
#include "engine/events/EventListener.h"

namespace eng {

EventListener::EventListener(Type type, const std::string& listenerID)
    : _type(type), _listenerID(listenerID) {}

EventListener::~EventListener() = default;

}  // namespace eng
