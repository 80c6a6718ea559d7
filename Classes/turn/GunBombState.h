#pragma once

#include "turn/ChargedItemState.h"

// Fires a gun whose counter has run down.
class GunBombState : public ChargedItemState {
public:
    GunBombState() : ChargedItemState(Tile::Gun, GameItemActionType::GunBomb, false) {}

protected:
    bool ready(const GameItemData* cell) const override;
    void reset(GameItemData* cell) override;
};
