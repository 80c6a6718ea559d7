#pragma once

#include "turn/ChargedItemState.h"

// Turns an empty magic lamp into a special piece.
class MagicLampState : public ChargedItemState {
public:
    MagicLampState() : ChargedItemState(Tile::MagicLamp, GameItemActionType::MagicLampRecover, true) {}

protected:
    bool ready(const GameItemData* cell) const override;
    void reset(GameItemData* cell) override;
};
