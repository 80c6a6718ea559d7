#pragma once

#include <vector>

#include "board/GameTile.h"
#include "board/IntCoord.h"

// The tiles of a level, row after row. Row and column of a tile come from
// the board's fixed width of 9 columns.
class GameTileBook {
public:
    static constexpr int COLUMNS = 9;

    std::vector<GameTile> tiles;
    IntCoord origin;
    int width = 0;
    int height = 0;

    // The tile at a row and column, or null outside the tile list.
    const GameTile* at(int row, int column) const;
    GameTile* at(int row, int column);

    bool hasAny(TileConst kind) const;
    bool hasAny(TileConst first, TileConst last) const;
    int count(TileConst kind) const;
    int count(TileConst first, TileConst last) const;
    int count(const std::vector<TileConst>& kinds) const;
    int count(const std::vector<GameTile::Range>& ranges) const;
    // Board cells in use; a rafflesia covers two by two cells.
    int numbersOfUsed() const;
};
