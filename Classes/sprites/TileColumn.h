#pragma once

#include "sprites/TileLine.h"

// The sprite of the column special. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TileColumn : public TileLine {
};
