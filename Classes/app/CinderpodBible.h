#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventKeyboard.h"

namespace eng {
class Node;
}

// The developer panel's reach into the running screens: its custom events of the engine's
// dispatcher and the listeners a screen attaches for them. An event's user data points to one
// int32_t, or is null.
class CinderpodBible {
public:
    static constexpr const char* EVENT_JUMP_LEVEL = "EVENT_JUMP_LEVEL";
    static constexpr const char* EVENT_NEXT_LEVEL = "EVENT_NEXT_LEVEL";
    static constexpr const char* EVENT_LAST_LEVEL = "EVENT_LAST_LEVEL";
    static constexpr const char* EVENT_ADD_STEP = "EVENT_ADD_STEP";
    static constexpr const char* EVENT_SUB_TARGET = "EVENT_SUB_TARGET";
    static constexpr const char* EVENT_LEVEL_ONE_TARGET = "EVENT_LEVEL_ONE_TARGET";
    static constexpr const char* EVENT_LEVEL_ONE_STEP = "EVENT_LEVEL_ONE_STEP";
    static constexpr const char* EVENT_RETREAT = "EVENT_RETREAT";
    static constexpr const char* EVENT_REPLAY = "EVENT_REPLAY";
    static constexpr const char* EVENT_AUTO_ATTACK = "EVENT_AUTO_ATTACK";
    static constexpr const char* EVENT_AUTO_ATTACK_ONCE = "EVENT_AUTO_ATTACK_ONCE";

    using JumpCallback = std::function<void(int)>;
    using EventCallback = std::function<void(const std::string&, int)>;

    // The ten events other than the jump, in the order registCustomEvent listens for them.
    static const std::vector<const char*>& customEvents();

    // One listener of EVENT_JUMP_LEVEL bound to the node (it hears while the node is in the
    // running scene and goes with it), calling back with the level; null user data calls nothing.
    static void registJumpLevel(eng::Node* node, JumpCallback callback);
    // One listener per custom event bound to the node, calling back with the event's name and its
    // value, 0 for null user data.
    static void registCustomEvent(eng::Node* node, EventCallback callback);
    // The scenes hand over every key but the back key; nothing is done with it.
    static void use(eng::KeyCode code, eng::Node* node);
    // The level form hands over its level label; nothing is done with it.
    static void registTouchListenerForUse(eng::Node* node);

    // Whether this build carries the developer panel (CMake option M3_DEVELOPER_PANEL, off by
    // default). Only then do the screens attach their listeners: nothing else sends the events.
    static bool isDeveloperBuild();
    // The screens' jump hook: registJumpLevel in a developer build, nothing in any other.
    static void attachJumpLevel(eng::Node* node, JumpCallback callback);
};
