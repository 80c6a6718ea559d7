#include "sprites/TileBattery.h"
