#include "sprites/TileMixAnimal.h"
