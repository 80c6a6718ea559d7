#include "sprites/TileColumn.h"
