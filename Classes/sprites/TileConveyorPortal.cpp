#include "sprites/TileConveyorPortal.h"

#include "os/ProcessRegistry.h"

int TileConveyorPortal::ANIMATION_INDEX = 0;
static const bool indexEnlisted =
    sys::ProcessRegistry::enlistValue("TileConveyorPortal::ANIMATION_INDEX", [] { TileConveyorPortal::ANIMATION_INDEX = 0; });
