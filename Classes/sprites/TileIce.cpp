#include "sprites/TileIce.h"
