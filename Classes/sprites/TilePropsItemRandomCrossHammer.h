#pragma once

#include "sprites/TilePropsItem.h"

// The random cross hammer's use; it takes effect at its hit event.
class TilePropsItemRandomCrossHammer : public TilePropsItem {
protected:
    void initialize() override;
};
