#include "sprites/TileCrystal.h"
