#include "sprites/TileExplorePoint.h"
