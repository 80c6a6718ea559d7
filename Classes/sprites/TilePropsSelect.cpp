#include "sprites/TilePropsSelect.h"
