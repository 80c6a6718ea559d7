#include "sprites/TileCrown.h"
