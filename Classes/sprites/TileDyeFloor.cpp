#include "sprites/TileDyeFloor.h"
