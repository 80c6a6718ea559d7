#include "sprites/TileGoldFloor.h"
