#include "sprites/TilePropsItemWrap.h"
