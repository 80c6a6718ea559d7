#include "sprites/TileTarot.h"
