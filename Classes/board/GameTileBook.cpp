/*
 * Treats a flat list of tiles as a board stored row by row, COLUMNS to a row, and gathers answers
 * over the whole of it. at turns a row and column into an index, and numbersOfUsed does the
 * reverse. The hasAny and count methods ask each tile in turn, and the list and range forms of
 * count add up single-kind counts.
 */
#include "board/GameTileBook.h"

#include <algorithm>
#include <set>
#include <utility>

const GameTile* GameTileBook::at(int row, int column) const {
    // The column needs its own upper check, since a column past the end would land in the next
    // row. A row past the end is caught by the index test below.
    if (row < 0 || column < 0 || column >= COLUMNS) return nullptr;
    size_t index = static_cast<size_t>(row) * COLUMNS + static_cast<size_t>(column);
    return index < tiles.size() ? &tiles[index] : nullptr;
}

GameTile* GameTileBook::at(int row, int column) {
    return const_cast<GameTile*>(static_cast<const GameTileBook&>(*this).at(row, column));
}

bool GameTileBook::hasAny(TileConst kind) const {
    return std::any_of(tiles.begin(), tiles.end(),
                       [kind](const GameTile& tile) { return tile.hasAny(kind); });
}

bool GameTileBook::hasAny(TileConst first, TileConst last) const {
    return std::any_of(tiles.begin(), tiles.end(),
                       [first, last](const GameTile& tile) { return tile.hasAny(first, last); });
}

int GameTileBook::count(TileConst kind) const {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                          [kind](const GameTile& tile) { return tile.hasAny(kind); }));
}

int GameTileBook::count(TileConst first, TileConst last) const {
    int sum = 0;
    // Kinds outside the tile's bits count 0, so the walk stays within them.
    const TileConst top = std::min(last, GameTile::KIND_COUNT - 1);
    // Adds per kind, so a tile holding two kinds of the range counts twice. Overlapping ranges or
    // repeated kinds in the overloads below are likewise added again.
    for (TileConst kind = std::max(first, 0); kind <= top; ++kind) sum += count(kind);
    return sum;
}

int GameTileBook::count(const std::vector<TileConst>& kinds) const {
    int sum = 0;
    for (TileConst kind : kinds) sum += count(kind);
    return sum;
}

int GameTileBook::count(const std::vector<GameTile::Range>& ranges) const {
    int sum = 0;
    for (const auto& range : ranges) sum += count(range.first, range.second);
    return sum;
}

int GameTileBook::numbersOfUsed() const {
    std::set<std::pair<size_t, size_t>> used;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].hasAny(Tile::NoCell)) continue;
        size_t row = i / COLUMNS;
        size_t column = i % COLUMNS;
        used.insert({row, column});
        // A tile with one of these five kinds also claims the positions to its right, below and
        // diagonally below, even where those are no cell themselves. The set keeps each position
        // once, so a lone one whose neighbours are ordinary cells still adds up to 4.
        if (tiles[i].hasAny(Tile::Rafflesia, Tile::Rafflesia + 4)) {
            used.insert({row, column + 1});
            used.insert({row + 1, column});
            used.insert({row + 1, column + 1});
        }
    }
    return static_cast<int>(used.size());
}
