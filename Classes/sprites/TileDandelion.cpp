#include "sprites/TileDandelion.h"
