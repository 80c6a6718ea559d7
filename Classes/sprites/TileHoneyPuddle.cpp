#include "sprites/TileHoneyPuddle.h"
