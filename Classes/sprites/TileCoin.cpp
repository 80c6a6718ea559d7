#include "sprites/TileCoin.h"
