#include "sprites/TileWall.h"
