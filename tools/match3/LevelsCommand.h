#pragma once

#include <string>

#include "Arguments.h"

class Level;
class LevelManager;

// `match3 levels [N] [--file PATH]`: builds and checks every level of the
// level file, or prints one level's board in the board notation.
class LevelsCommand {
public:
    static constexpr int ALL_LOADED = 0;
    static constexpr int SOME_REFUSED = 1;
    static constexpr int SOME_UNPLAYABLE = 1;
    static constexpr int UNREADABLE = 2;

    static int run(Arguments& arguments);

    // "12 9x10 moves=25 colours=5 goals=1_3:20,4_10:12" for a loaded level.
    static std::string summary(const Level& level);
    // The errors of a refused level without their "level:N " prefix.
    static std::string reason(const Level& level);

private:
    static int listAll(LevelManager& store);
    // Levels that load but that the set-up (seed 1) cannot colour: one line each.
    static size_t listUnplayable(LevelManager& store);
    static int printOne(LevelManager& store, int number);
};
