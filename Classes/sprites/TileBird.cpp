#include "sprites/TileBird.h"
