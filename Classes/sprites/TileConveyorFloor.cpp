#include "sprites/TileConveyorFloor.h"
