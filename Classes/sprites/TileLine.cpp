#include "sprites/TileLine.h"
