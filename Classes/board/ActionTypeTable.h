#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board/GameItemActionType.h"

// What to do for each record type, found by the type's number rather than by
// a search: the tables the per-frame passes consult for every record.
template <class Handler>
class ActionTypeTable {
public:
    ActionTypeTable(std::initializer_list<std::pair<GameItemActionType, Handler>> entries) {
        for (const auto& entry : entries) {
            const int number = static_cast<int>(entry.first);
            if (number < 0) continue;
            if (static_cast<size_t>(number) >= _handlers.size())
                _handlers.resize(static_cast<size_t>(number) + 1);
            _handlers[static_cast<size_t>(number)] = entry.second;
        }
    }

    // An empty handler when the type has none.
    Handler find(GameItemActionType type) const {
        const int number = static_cast<int>(type);
        if (number < 0 || static_cast<size_t>(number) >= _handlers.size()) return Handler();
        return _handlers[static_cast<size_t>(number)];
    }

private:
    std::vector<Handler> _handlers;
};
