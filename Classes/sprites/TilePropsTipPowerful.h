#pragma once

#include "sprites/TilePropsTip.h"

// The sprite of the powerful swap's hint marker. Until its looks are filled in it draws as the base
// sprite does: its plain image, and requests that complete after a short wait.
class TilePropsTipPowerful : public TilePropsTip {
};
