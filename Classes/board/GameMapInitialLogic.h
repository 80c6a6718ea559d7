#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "board/SwapItemResultType.h"

class GameBoardLogic;
class Level;

// Fills the board of a new level: cells from tiles, routes, the colours in
// play, a planted swap for players who failed, random colours without a
// ready line of three but with a move, portal links and
// blocking. Static operations on the level logic.
class GameMapInitialLogic {
public:
    static constexpr int COLOR_ATTEMPTS = 10000;
    static constexpr int DRAWS_PER_CELL = 100;
    // Colouring attempts before the board is given up; tests lower it.
    static int colorAttemptLimit;

    // False when the board cannot be coloured; the level must not be started.
    static bool init(GameBoardLogic* logic, Level* level, unsigned failures);
    static void initTileData(GameBoardLogic* logic, Level* level);
    static void initRoute(GameBoardLogic* logic, Level* level);
    static void initColorAndSpecialData(GameBoardLogic* logic, const std::vector<std::vector<int>>& animalMap,
                                        int colors);
    static void initColorType(GameBoardLogic* logic, int colors);
    // For a player who failed before: plants a ready swap of the first result
    // type the adjust list gives for the failure count or a lower one.
    static void watering(GameBoardLogic* logic, unsigned failures,
                         const std::map<uint64_t, std::set<int>>& adjustList);
    // Colours a swap of about that result among the colourless pieces; false
    // when none could be planned (the board's colours are as before).
    static bool watering(GameBoardLogic* logic, SwapItemResultType result);
    // Colours the colourless pieces of the visible page; false when no
    // colouring was found within the attempt limit (the pieces stay colourless).
    static bool randomSetColor(GameBoardLogic* logic);
    static void linkPortals(GameBoardLogic* logic, Level* level);

private:
    static void spreadRafflesias(GameBoardLogic* logic);
    static bool colorOnce(GameBoardLogic* logic, const std::vector<class GameItemData*>& cells);
};
