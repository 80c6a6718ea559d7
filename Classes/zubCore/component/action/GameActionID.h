#pragma once

namespace qz {

// A game-action index as a type of its own; -1 is the invalid id.
struct GameActionID {
    int value = -1;
    constexpr GameActionID() = default;
    constexpr explicit GameActionID(int id) : value(id) {}
    constexpr bool isValid() const { return value != -1; }
};

}  // namespace qz
