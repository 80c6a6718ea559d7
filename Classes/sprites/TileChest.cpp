#include "sprites/TileChest.h"
