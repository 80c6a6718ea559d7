#include "sprites/TileExploreFlag.h"
