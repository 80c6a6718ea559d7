#pragma once

#include "sprites/TileSprite.h"

// The sprite of pieces mixing into a special. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileMixAnimal : public TileSprite {
};
