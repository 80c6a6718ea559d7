#pragma once

#include <string>
#include <vector>

#include "board/IntCoord.h"

// The booster words of `match3 play`: `ID`, `ID@r,c` or `ID@r,c-r2,c2` in the
// list of moves, and `ID:C` after `--prev`. Rows and columns count from 0.
class BoosterWords {
public:
    struct Booster {
        int id = 0;
        std::vector<IntCoord> cells;
        std::string word;
    };

    static bool parseBooster(const std::string& word, Booster& booster);
    // C from 1 to 99.
    static bool parsePrev(const std::string& word, int& id, int& count);
    // "r,c": two checked numbers; also the cells of a swap.
    static bool parseCell(const std::string& text, IntCoord& cell);

private:
    static bool parseId(const std::string& text, int& id);
};
