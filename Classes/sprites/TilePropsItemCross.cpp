#include "sprites/TilePropsItemCross.h"
