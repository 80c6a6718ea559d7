#include "sprites/TileWrap.h"
