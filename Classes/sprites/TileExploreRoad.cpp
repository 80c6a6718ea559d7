#include "sprites/TileExploreRoad.h"
