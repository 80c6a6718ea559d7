#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/GameItemProperty.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventCustom.h"

namespace eng {
class EventListenerCustom;
class Node;
}  // namespace eng

// A moment of play told to the rest of the game through the engine's
// dispatcher: the event's name says what happened, the fields say where.
class GameBoardEvent : public eng::EventCustom {
public:
    using Handler = std::function<void(GameBoardEvent*)>;
    using Item = std::pair<TileConst, GameItemProperty>;

    static const std::string EVENT_ITEM_BROKEN;
    static const std::string EVENT_ITEM_BOMB;
    static const std::string EVENT_SWAP_SPECIAL_EFFECTS;
    static const std::string EVENT_SWAP_COMPOUND_EFFECTS;
    static const std::string EVENT_DROP_COMPOUND_EFFECTS;
    static const std::string EVENT_PROPS_TIP_FOR_STREAK_BEGAN;
    static const std::string EVENT_PROPS_TIP_FOR_STREAK_ENDED;

    explicit GameBoardEvent(const std::string& name, const std::string& text = std::string());
    ~GameBoardEvent() override;

    // The property of a new item of that kind, for the sender to fill; it
    // stays valid while the event lives.
    GameItemProperty& addItem(TileConst kind);

    // Every listener of the name runs before these return.
    void dispatch();
    // Some listener waits for events of the name: without one an event need not be made.
    static bool isHeard(const std::string& name);
    static void dispatch(const std::string& name);
    static void dispatch(const std::string& name, const std::string& text);

    // Bound to the node: gone with it, silent while it is paused. An empty handler registers nothing.
    static void regist(eng::Node* node, const std::string& name, const Handler& handler);
    static void regist(eng::Node* node, const std::vector<std::string>& names, const Handler& handler);
    // Bound to nothing; null when the handler is empty.
    static eng::EventListenerCustom* regist(const std::string& name, const Handler& handler);
    // Removes every custom listener of the name, whoever registered it.
    static void cancel(const std::string& name);

    std::string text;
    std::deque<Item> items;
    std::vector<eng::Vec2> positions;

private:
    static std::function<void(eng::EventCustom*)> wrap(const Handler& handler);
};
