#pragma once

#include "sprites/TilePropsItem.h"

// The random wraps' use; it takes effect at its hit event.
class TilePropsItemRandomGenerateWrap : public TilePropsItem {
protected:
    void initialize() override;
};
