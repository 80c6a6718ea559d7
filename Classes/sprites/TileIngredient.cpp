#include "sprites/TileIngredient.h"
