#include "sprites/TilePropsItemBird.h"
