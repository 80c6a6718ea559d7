#pragma once

#include "turn/ChargedItemState.h"

// Sets off a battery whose charge is full; a level without batteries is
// never looked at again after the first count.
class BatteryState : public ChargedItemState {
public:
    BatteryState() : ChargedItemState(Tile::Battery, GameItemActionType::BatteryBomb, true) {}

protected:
    bool present() override;
    bool ready(const GameItemData* cell) const override;
    void reset(GameItemData* cell) override;
};
