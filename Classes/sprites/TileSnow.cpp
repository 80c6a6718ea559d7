#include "sprites/TileSnow.h"
