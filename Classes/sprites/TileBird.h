#pragma once

#include "sprites/TileSprite.h"

// The sprite of the colour bomb. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileBird : public TileSprite {
};
