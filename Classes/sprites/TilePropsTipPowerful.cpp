#include "sprites/TilePropsTipPowerful.h"
