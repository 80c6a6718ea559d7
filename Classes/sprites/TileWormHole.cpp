#include "sprites/TileWormHole.h"
