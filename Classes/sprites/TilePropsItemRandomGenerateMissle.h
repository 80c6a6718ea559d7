#pragma once

#include "sprites/TilePropsItem.h"

// The random missiles' use; it takes effect at its hit event.
class TilePropsItemRandomGenerateMissle : public TilePropsItem {
protected:
    void initialize() override;
};
