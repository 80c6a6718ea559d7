#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/GamePortal.h"
#include "board/GameTileBook.h"
#include "board/Level.h"

// Checks of a level's data before it may be played. Level data can come
// from a download, so every coordinate, size and link is checked here;
// each function answers the error texts it found (empty when fine).
class LevelCheck {
public:
    using Errors = std::vector<std::string>;
    using TextGrid = std::vector<std::vector<std::string>>;
    using IntGrid = std::vector<std::vector<int>>;

    // After padding: every row as long as the first, none wider than 9.
    static Errors tileRows(const TextGrid& rows);
    // Before converting: cell texts of at most GameTile::MAX_DIGITS.
    static Errors cellTexts(const TextGrid& rows);
    // After converting: no number with kinds above the last one.
    static Errors tileKinds(const GameTileBook& tiles);
    // A board of fewer than three colours never stops matching.
    static Errors colours(int numberOfColours);
    // Warnings, not errors: every producer on the board whose pool gives
    // only one or two colours, which a designer may mean for a few cells.
    static Errors producerColours(const std::map<int, Level::CannonRule>& rules, const GameTileBook& tiles);
    // Every entry of a per-cell grid lies on the board.
    static Errors gridInside(const IntGrid& grid, const char* name, const GameTileBook& tiles);
    // Every origin and every step of every route lies on the board.
    static Errors routes(const std::map<int, Level::Route>& routes, const GameTileBook& tiles);
    // Both cells of every pair lie on the board and carry their layer.
    static Errors portals(const std::vector<GamePortal>& portals, const GameTileBook& tiles);
    // Every worm-hole layer belongs to a pair.
    static Errors wormHolePartners(const std::vector<GamePortal>& portals, const GameTileBook& tiles);

    static bool inside(long long row, long long column, const GameTileBook& tiles);
};
