/*
 * Carries board events through the engine's shared dispatcher, with a typed event on the sending
 * side and typed handlers on the receiving side. A sender either builds an event, fills its fields
 * and dispatches it, or uses a static shortcut that needs just a name and a text. Registration
 * wraps the typed handler in an engine callback, tied to a node or standing alone. Names are the
 * sole link between the two sides, so both must use the same constant.
 */
#include "board/GameBoardEvent.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Director.h"

const std::string GameBoardEvent::EVENT_ITEM_BROKEN = "EVENT_ITEM_BROKEN";
const std::string GameBoardEvent::EVENT_ITEM_BOMB = "EVENT_ITEM_BOMB";
const std::string GameBoardEvent::EVENT_SWAP_SPECIAL_EFFECTS = "EVENT_SWAP_SPECIAL_EFFECTS";
const std::string GameBoardEvent::EVENT_SWAP_COMPOUND_EFFECTS = "EVENT_SWAP_COMPOUND_EFFECTS";
const std::string GameBoardEvent::EVENT_DROP_COMPOUND_EFFECTS = "EVENT_DROP_COMPOUND_EFFECTS";
const std::string GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN = "EVENT_PROPS_TIP_FOR_STREAK_BEGAN";
const std::string GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED = "EVENT_PROPS_TIP_FOR_STREAK_ENDED";

namespace {

eng::EventDispatcher* dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

}  // namespace

GameBoardEvent::GameBoardEvent(const std::string& name, const std::string& eventText)
    : eng::EventCustom(name), text(eventText) {}

GameBoardEvent::~GameBoardEvent() = default;

// Items sit in a deque because appending there leaves references to earlier elements intact. A
// sender can hold the property of a first item while adding a second; a vector could move the
// first one.
GameItemProperty& GameBoardEvent::addItem(TileConst kind) {
    items.emplace_back(kind, GameItemProperty(kind));
    return items.back().second;
}

bool GameBoardEvent::isHeard(const std::string& name) {
    return dispatcher()->hasEventListener(name);
}

void GameBoardEvent::dispatch() {
    dispatcher()->dispatchEvent(this);
}

void GameBoardEvent::dispatch(const std::string& name) {
    dispatch(name, std::string());
}

// The event lives on the stack for the length of this call, so a handler must copy what it needs
// and not keep the pointer.
void GameBoardEvent::dispatch(const std::string& name, const std::string& eventText) {
    GameBoardEvent event(name, eventText);
    event.dispatch();
}

std::function<void(eng::EventCustom*)> GameBoardEvent::wrap(const Handler& handler) {
    // Other senders may use the same name with a plain custom event; those are not ours.
    return [handler](eng::EventCustom* event) {
        if (auto* board = dynamic_cast<GameBoardEvent*>(event)) handler(board);
    };
}

void GameBoardEvent::regist(eng::Node* node, const std::string& name, const Handler& handler) {
    if (!handler || !node) return;
    dispatcher()->addEventListenerWithSceneGraphPriority(
        eng::EventListenerCustom::create(name, wrap(handler)), node);
}

// Registers one listener per name, each with its own copy of the handler. An empty list registers
// nothing.
void GameBoardEvent::regist(eng::Node* node, const std::vector<std::string>& names, const Handler& handler) {
    for (const std::string& name : names) regist(node, name, handler);
}

eng::EventListenerCustom* GameBoardEvent::regist(const std::string& name, const Handler& handler) {
    if (!handler) return nullptr;
    return dispatcher()->addCustomEventListener(name, wrap(handler));
}

void GameBoardEvent::cancel(const std::string& name) {
    dispatcher()->removeCustomEventListeners(name);
}
