#pragma once

#include "sprites/TileLine.h"

// The column special (kind 55): the line's looks with its own skeleton and particle group.
class TileColumn : public TileLine {
protected:
    void initialize() override;
};
