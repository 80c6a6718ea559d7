#include "sprites/TileCrystalBottle.h"
