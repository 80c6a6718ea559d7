#include "sprites/TilePropsItemHammer.h"
