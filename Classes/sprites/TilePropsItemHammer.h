#pragma once

#include "sprites/TilePropsItem.h"

// The hammer's use on a cell: the teaching skeleton where the artwork has it, else the skill one;
// it takes effect at its hit event.
class TilePropsItemHammer : public TilePropsItem {
protected:
    void initialize() override;
};
