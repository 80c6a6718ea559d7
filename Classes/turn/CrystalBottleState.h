#pragma once

#include "turn/SeedSpreadState.h"

// Spreads the crystals of a full crystal bottle.
class CrystalBottleState : public SeedSpreadState {
public:
    CrystalBottleState()
        : SeedSpreadState({Tile::CrystalBottle,
                           Tile::CrystalBottleMark,
                           {Tile::Locker, Tile::CrystalBottle, Tile::Dandelion},
                           GameItemActionType::CrystalBottleReplace}) {}
};
