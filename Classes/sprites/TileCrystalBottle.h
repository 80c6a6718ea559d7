#pragma once

#include "sprites/TileDandelion.h"

// The sprite of the crystal bottle: a dandelion of its own kind, and so of a lower full level.
class TileCrystalBottle : public TileDandelion {
};
