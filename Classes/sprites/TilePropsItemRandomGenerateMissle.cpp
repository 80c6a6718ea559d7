#include "sprites/TilePropsItemRandomGenerateMissle.h"
