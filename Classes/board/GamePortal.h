#pragma once

#include "board/IntCoord.h"
#include "board/TileConst.h"

// One linked pair of portal cells: the entrance and the exit, each with the
// layer kind it carries.
struct GamePortal {
    TileConst enterKind = 0;
    IntCoord enter;
    TileConst exitKind = 0;
    IntCoord exit;
};
