#pragma once

#include <array>
#include <functional>

#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardLogic;

// The combined effects of two specials swapped together, or of a bird and a
// plain piece: each pair becomes the records of one combined effect, its
// points and its goals.
class SpecialMatchLogic {
public:
    using Pair = std::array<IntCoord, 2>;

    static void birdAndBird(GameBoardLogic* logic, const Pair& pair);
    static void birdAndWrap(GameBoardLogic* logic, const Pair& pair);
    static void birdAndLine(GameBoardLogic* logic, const Pair& pair);
    static void birdAndColor(GameBoardLogic* logic, const Pair& pair);
    static void birdAndButterfly(GameBoardLogic* logic, const Pair& pair);
    static void lineAndLine(GameBoardLogic* logic, const Pair& pair);
    static void wrapAndLine(GameBoardLogic* logic, const Pair& pair);
    static void wrapAndWrap(GameBoardLogic* logic, const Pair& pair);
    static void wrapAndButterfly(GameBoardLogic* logic, const Pair& pair);
    static void butterflyAndButterfly(GameBoardLogic* logic, const Pair& pair);
    static void lineAndButterfly(GameBoardLogic* logic, const Pair& pair, TileConst kind);
    // The collision of the two pieces; the continuation runs once they have met.
    static void specialSwapBombWithCollide(GameBoardLogic* logic, const Pair& pair,
                                           const std::function<void()>& callback);
};
