#pragma once

#include "sprites/TileDandelion.h"

// The sprite of the crystal bottle. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileCrystalBottle : public TileDandelion {
};
