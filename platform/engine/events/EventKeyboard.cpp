/*
 * Tags the base event as KEYBOARD; one class covers press and release.
 */
#include "engine/events/EventKeyboard.h"

namespace eng {

EventKeyboard::EventKeyboard(KeyCode keyCode, bool isPressed)
    : Event(Type::KEYBOARD), _keyCode(keyCode), _isPressed(isPressed) {}

EventKeyboard::~EventKeyboard() = default;

}  // namespace eng
