#pragma once

#include "sprites/TilePropsItem.h"

// The sprite of the cross booster's effect. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TilePropsItemCross : public TilePropsItem {
};
