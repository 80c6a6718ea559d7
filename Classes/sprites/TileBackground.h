#pragma once

#include "sprites/TileSprite.h"

// The sprite of the background square of a cell and the board's outline. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileBackground : public TileSprite {
};
