#include "sprites/TileRock.h"
