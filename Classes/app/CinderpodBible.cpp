/*
 * Connects the developer panel's custom events to a node of a running screen. Both regist methods
 * go through the local listen, which ties an engine listener to the node, and read the event's
 * number through valueOf. The attach methods are the gated way in: without M3_DEVELOPER_PANEL they
 * add no listener.
 */
#include "app/CinderpodBible.h"

#include <cstdint>

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Node.h"

namespace {

// Nothing checks the type behind the pointer: an event sent with anything but an int32_t or null
// would be misread.
const int32_t* valueOf(eng::EventCustom* event) { return static_cast<const int32_t*>(event->getUserData()); }

void listen(eng::Node* node, const char* name, eng::EventListenerCustom::Callback callback) {
    if (!node) return;
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        eng::EventListenerCustom::create(name, std::move(callback)), node);
}

}  // namespace

const std::vector<const char*>& CinderpodBible::customEvents() {
    static const std::vector<const char*> names = {
        EVENT_NEXT_LEVEL,      EVENT_LAST_LEVEL, EVENT_ADD_STEP,    EVENT_SUB_TARGET,       EVENT_LEVEL_ONE_TARGET,
        EVENT_LEVEL_ONE_STEP,  EVENT_RETREAT,    EVENT_AUTO_ATTACK, EVENT_AUTO_ATTACK_ONCE, EVENT_REPLAY,
    };
    return names;
}

void CinderpodBible::registJumpLevel(eng::Node* node, JumpCallback callback) {
    if (!callback) return;
    listen(node, EVENT_JUMP_LEVEL, [callback](eng::EventCustom* event) {
        if (const int32_t* level = valueOf(event)) callback(*level);
    });
}

void CinderpodBible::registCustomEvent(eng::Node* node, EventCallback callback) {
    if (!callback) return;
    for (const char* name : customEvents()) {
        // Each listener owns a copy of the callback and of its event's name, so it does not depend
        // on this loop or on the caller's objects when it runs later.
        listen(node, name, [callback, event = std::string(name)](eng::EventCustom* sent) {
            const int32_t* value = valueOf(sent);
            callback(event, value ? *value : 0);
        });
    }
}

void CinderpodBible::use(eng::KeyCode, eng::Node*) {}

void CinderpodBible::registTouchListenerForUse(eng::Node*) {}

bool CinderpodBible::isDeveloperBuild() {
#ifdef M3_DEVELOPER_PANEL
    return true;
#else
    return false;
#endif
}

void CinderpodBible::attachJumpLevel(eng::Node* node, JumpCallback callback) {
#ifdef M3_DEVELOPER_PANEL
    registJumpLevel(node, std::move(callback));
#else
    (void)node;
    (void)callback;
#endif
}

void CinderpodBible::attachCustomEvent(eng::Node* node, EventCallback callback) {
#ifdef M3_DEVELOPER_PANEL
    registCustomEvent(node, std::move(callback));
#else
    (void)node;
    (void)callback;
#endif
}
