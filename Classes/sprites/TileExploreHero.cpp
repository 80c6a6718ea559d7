#include "sprites/TileExploreHero.h"
