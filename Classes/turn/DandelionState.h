/*
 * Sets up the shared seed-spreading base for dandelions with the tile, its mark, a tile list and
 * an action type.
 */
#pragma once

#include "turn/SeedSpreadState.h"

// Spreads the seeds of a ripe dandelion.
class DandelionState : public SeedSpreadState {
public:
    DandelionState()
        : SeedSpreadState({Tile::Dandelion,
                           Tile::DandelionMark,
                           {Tile::Locker, Tile::Dandelion, Tile::CrystalBottle},
                           GameItemActionType::DandelionReplace}) {}
};
