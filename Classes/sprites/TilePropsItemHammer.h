#pragma once

#include "sprites/TilePropsItem.h"

// The sprite of the hammer's effect. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TilePropsItemHammer : public TilePropsItem {
};
