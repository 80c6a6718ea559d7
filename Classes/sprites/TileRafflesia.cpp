#include "sprites/TileRafflesia.h"
