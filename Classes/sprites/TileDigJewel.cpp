#include "sprites/TileDigJewel.h"
