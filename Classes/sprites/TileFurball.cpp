#include "sprites/TileFurball.h"
