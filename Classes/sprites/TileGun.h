#pragma once

#include "sprites/TileSprite.h"

// The sprite of a gun. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileGun : public TileSprite {
};
