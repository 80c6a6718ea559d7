#include "sprites/TileBackground.h"
