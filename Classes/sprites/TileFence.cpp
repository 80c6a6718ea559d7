#include "sprites/TileFence.h"
