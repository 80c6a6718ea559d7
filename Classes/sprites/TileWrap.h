#pragma once

#include "sprites/TileLine.h"

// The wrap special (kind 56): the line's looks with its own skeleton, particle group and sound.
class TileWrap : public TileLine {
protected:
    void initialize() override;
};
