#pragma once

#include "engine/events/Event.h"

namespace eng {

// Key codes the host reports. Back (Android) and escape (desktop) are one key.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
    KEY_MENU = 15,
    KEY_ENTER = 35,
    KEY_SPACE = 59,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode keyCode, bool isPressed);
    ~EventKeyboard() override;

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _isPressed; }

private:
    KeyCode _keyCode;
    bool _isPressed;
};

}  // namespace eng
