#pragma once

#include "sprites/TileSprite.h"

// The sprite of ice of one grade. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileIce : public TileSprite {
};
