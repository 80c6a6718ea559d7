#include "sprites/TilePoisonBottle.h"
