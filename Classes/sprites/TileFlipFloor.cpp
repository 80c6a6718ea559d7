#include "sprites/TileFlipFloor.h"
