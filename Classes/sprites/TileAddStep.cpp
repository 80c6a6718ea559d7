#include "sprites/TileAddStep.h"
