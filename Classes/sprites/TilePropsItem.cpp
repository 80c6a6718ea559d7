#include "sprites/TilePropsItem.h"
