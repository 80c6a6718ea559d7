#include "sprites/TileRabbitHat.h"
