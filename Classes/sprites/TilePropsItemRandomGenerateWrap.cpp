#include "sprites/TilePropsItemRandomGenerateWrap.h"
