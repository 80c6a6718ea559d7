#pragma once

#include "sprites/TileSprite.h"

// The sprite of a conveyor's portal, an entrance (52) or an exit (53). The two ends of a pair
// share a number, handed out from a counter that all portals share, so that neighbouring pairs
// look apart; the entrance plays its pair's loop backwards. It faces along its cell's belt.
class TileConveyorPortal : public TileSprite {
public:
    static int ANIMATION_INDEX;

    // Quarter turns of an entrance (52) or exit (53) on a belt piece of that kind; 0 off the table.
    static int quarterTurns(TileConst portal, TileConst floor);
    // Degrees for this portal on a belt piece of that kind.
    int getRotationWithConveyorFloor(TileConst floor) const;
    int getAnimationIndex() const { return animationIndex; }
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void pairUp(GameBoardLogic* logic, GameItemData* cell);
    void play(const std::string& name, bool loop);

    int animationIndex = 0;
};
