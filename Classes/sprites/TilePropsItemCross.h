#pragma once

#include "sprites/TilePropsItem.h"

// The cross booster's use on a cell.
class TilePropsItemCross : public TilePropsItem {
protected:
    void initialize() override;
};
