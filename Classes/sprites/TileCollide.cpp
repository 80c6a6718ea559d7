#include "sprites/TileCollide.h"
