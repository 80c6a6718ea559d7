#pragma once

#include "sprites/TileSprite.h"

// The sprite of a rock of one grade. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileRock : public TileSprite {
};
