#pragma once

#include "sprites/TilePropsItem.h"

// The sprite of the random wraps' effect. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TilePropsItemRandomGenerateWrap : public TilePropsItem {
};
