#include "sprites/TileLift.h"
