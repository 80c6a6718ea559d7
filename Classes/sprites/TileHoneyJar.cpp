#include "sprites/TileHoneyJar.h"
