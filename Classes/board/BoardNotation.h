#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/GameItemBook.h"
#include "board/GamePortal.h"
#include "board/GameTileBook.h"
#include "board/Page.h"

// The text form of a board: one token per cell in a grid, wall and fence
// marks between the tokens, portals, coordinate links, routes and other
// cell fields listed under the grid. The grammar is in docs/board-notation.md.
// Printing and reading back give the same board.
class BoardNotation {
public:
    struct PrintOptions {
        bool legend = false;  // append the legend as comment lines
        bool details = true;  // list the non-default cell fields under the grid
    };

    struct ParseResult {
        std::unique_ptr<GameItemBook> book;  // null on error
        std::string error;                   // "line N: ..." on error
        int line = 0;                        // 1-based line of the error, 0 when none

        bool ok() const { return book != nullptr; }
    };

    static std::string print(const Page<GameItemData*>& page, const PrintOptions& options);
    static std::string print(const Page<GameItemData*>& page) { return print(page, PrintOptions()); }

    // The book has the grid's size, its origin, a view over the whole grid
    // and one page.
    static ParseResult parse(const std::string& text);

    // Parsed and printed again, so hand-written boards compare with printed
    // ones; an unreadable text gives "error: " and the parse error.
    static std::string normalize(const std::string& text, const PrintOptions& options);
    static std::string normalize(const std::string& text) { return normalize(text, PrintOptions()); }

    // The token of one cell, without fences and listed fields.
    static std::string cellToken(const GameItemData& cell);
    // Reads one cell token into a fresh cell at `at`; false with a message when it is not one.
    static bool parseCellToken(const std::string& token, const IntCoord& at, GameItemData& cell,
                               std::string& error);

    // Names, suffixes and marks of the notation.
    static std::string legend();

    // A named kind: the kind it is stored under, its grade tiles key .. key + grades - 1.
    struct KindName {
        TileConst key;
        int grades;
        const char* name;
        const char* meaning;
    };
    static std::vector<KindName> kindNames();
    // The named kind a key is stored under; null for a kind without a name.
    static const KindName* kindName(TileConst key);

    // The cells a level's tiles build, with the portal pairs linked; battery
    // charge and gun rotation 0. Colours stay as the tiles leave them.
    static std::unique_ptr<GameItemBook> fromTiles(const GameTileBook& tiles,
                                                   const std::vector<GamePortal>& portals = {});
};
