#include "sprites/TileSpider.h"
