#include "sprites/TileButterfly.h"
