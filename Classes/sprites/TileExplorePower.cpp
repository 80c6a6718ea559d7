#include "sprites/TileExplorePower.h"
