#pragma once

#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"

class GameBoardLogic;

// The board as it will stand once the pieces now on it have come to rest: each
// piece that is not being destroyed falls by its cells' falling sources
// (straight down, through a portal, sideways into a cell with no source above)
// until nothing moves. Nothing is produced, so cells that wait for a producer
// stay empty. An estimate for choosing a new piece's colour: the falling
// passes' timing and random side choices may rest some pieces elsewhere.
class RestingBoard {
public:
    explicit RestingBoard(const GameBoardLogic* logic);

    // Puts a piece into the empty cell c and lets everything rest again; where
    // that piece comes to rest (c itself when it cannot take a piece).
    IntCoord drop(const IntCoord& c, AnimalTypeConfig colour);
    // The colour of the piece resting at c; 0 for none or a piece that never matches.
    AnimalTypeConfig colourAt(const IntCoord& c) const;
    // Whether a piece of the colour at c stands in a line of three.
    bool matchesAt(const IntCoord& c, AnimalTypeConfig colour) const;

private:
    struct Spot {
        bool open = false;
        bool piece = false;
        bool moves = false;
        AnimalTypeConfig colour = 0;
        int source = 0;
        int enter = -1;
        bool dropped = false;
    };

    void settle();
    bool fill(int index);

    bool takeFrom(int index, int from);
    int at(const IntCoord& c, int rows, int columns) const;

    const GameBoardLogic* logic_;
    std::vector<Spot> spots_;
};
