#include "sprites/TileMoss.h"
