#include "sprites/TilePropsItemSwap.h"
