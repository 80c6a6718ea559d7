#include "sprites/TilePropsTip.h"
