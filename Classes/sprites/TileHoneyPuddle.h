#pragma once

#include "sprites/TileSprite.h"

// The sprite of honey on a cell. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileHoneyPuddle : public TileSprite {
};
