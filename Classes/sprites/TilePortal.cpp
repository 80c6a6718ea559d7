#include "sprites/TilePortal.h"
