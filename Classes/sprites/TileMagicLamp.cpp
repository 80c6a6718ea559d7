#include "sprites/TileMagicLamp.h"
