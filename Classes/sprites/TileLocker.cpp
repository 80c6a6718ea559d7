#include "sprites/TileLocker.h"
