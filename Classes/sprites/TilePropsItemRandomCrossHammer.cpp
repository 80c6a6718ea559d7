#include "sprites/TilePropsItemRandomCrossHammer.h"
