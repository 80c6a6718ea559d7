#include "sprites/TileGun.h"
