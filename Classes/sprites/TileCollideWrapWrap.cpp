#include "sprites/TileCollideWrapWrap.h"
