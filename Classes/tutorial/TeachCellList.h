#pragma once

#include <string>
#include <vector>

#include "board/IntCoord.h"

namespace zub {

// The board cells a game tutorial step names: entries separated by ",", each a row and a column
// separated by "_" ("4_3,4_4"), read as decimal numbers (leading blanks skipped, an optional sign,
// digits up to the first other character; no number reads 0), on page 0, in text order.
class TeachCellList {
public:
    // False, with what is wrong, when the text has no entry or an entry holds no "_" (an empty
    // entry, "4_3,,4_4", holds none); the cells are then empty.
    static bool parse(const std::string& text, std::vector<IntCoord>& cells, std::string& problem);
    // "r,c" of a cell, the way the program's move lines write it.
    static std::string text(const IntCoord& cell);
};

}  // namespace zub
