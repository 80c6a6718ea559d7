#pragma once

#include "sprites/TileSprite.h"

// The sprite of a conveyor's portal. The two ends of a pair share a number,
// handed out from a counter that all portals share, so that neighbouring pairs
// look apart. Until its looks are filled in it draws as the base sprite does.
class TileConveyorPortal : public TileSprite {
public:
    static int ANIMATION_INDEX;
};
