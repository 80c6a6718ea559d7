#pragma once

#include "board/IntCoord.h"

// One column that items fall through: its top cell and its number of cells.
struct FallingColumn {
    IntCoord start = IntCoord::NPOS;
    int length = 0;

    bool operator==(const FallingColumn& o) const { return start == o.start && length == o.length; }
};
