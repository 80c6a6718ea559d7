#pragma once

#include <memory>
#include <string>

class GameBoardLogic;
class Level;
class LevelManager;

// `match3 levels N --setup [--seed S] [--png FILE]`: sets level N up as the game would and
// prints the board with its count of possible swaps and the best one; with a file, also writes
// the board's picture and prints its name and size.
class LevelSetupCommand {
public:
    static constexpr int SET_UP = 0;
    static constexpr int NOT_SET_UP = 1;
    static constexpr int PICTURE_NOT_WRITTEN = 3;

    // A seed of 0 keeps the level's own; an empty picture path writes none.
    static int run(LevelManager& store, int number, int seed, const std::string& picture = "");

    // The level set up as the game would, with every random source seeded
    // (0 keeps the level's own seed); null, with the first error the set-up
    // logged, when it finds no board. The level must have loaded.
    static std::unique_ptr<GameBoardLogic> setUp(Level& level, int seed, std::string& error);
};
