#include "sprites/TileBanger.h"
