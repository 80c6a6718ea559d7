#pragma once

#include "sprites/TileSprite.h"

// The sprite of an explore mode's point. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileExplorePoint : public TileSprite {
};
