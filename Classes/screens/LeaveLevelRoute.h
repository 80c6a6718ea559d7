#pragma once

namespace zub {

// The ways from a quit or lost level back to the world map, behind the loading transition.
class LeaveLevelRoute {
public:
    static constexpr const char* LOSE_LIFE_FORM = "lose_life2";

    static void toMap();
    // Pops up "lose_life2" and goes to the map when it leaves the stage. When it cannot open, the
    // map is asked for at once: the player is never left in a finished level.
    static void toMapThroughLoseLife();
};

}  // namespace zub
