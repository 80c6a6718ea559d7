#include "sprites/TilePoison.h"
