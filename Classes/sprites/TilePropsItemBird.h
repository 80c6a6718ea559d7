#pragma once

#include "sprites/TilePropsItem.h"

// The colour bomb booster's use on a cell.
class TilePropsItemBird : public TilePropsItem {
protected:
    void initialize() override;
};
