#pragma once

#include "sprites/TileSprite.h"

// A flip floor (kind 150 hides the cell's contents, 151 shows them). Every third activation it
// turns over, taking the contents into its skeleton's slot for the turn or, without one, hiding
// or showing them in place. Its first param counts the activations since the last turn.
class TileFlipFloor : public TileSprite {
public:
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    // Into or out of the slot; without the slot the contents are hidden or shown in place and
    // the answer is false.
    bool swapToSlot(bool into, GameBoardLogic* logic, const IntCoord& cell);
    // Hides or shows what the cell view still holds in the carried layers.
    void flip(bool hide, GameBoardLogic* logic, const IntCoord& cell);
    int getCount() const { return property.params.front(); }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    bool hidden() const { return property.kind == Tile::FlipFloor; }
    int face() const { return hidden() ? 2 : 1; }
    void turn(GameBoardLogic* logic, const IntCoord& cell);
    bool turnWithSkeleton(GameBoardLogic* logic, const IntCoord& cell);
    void turnInPlace(GameBoardLogic* logic, const IntCoord& cell);
    void endTurn();
    void changeFace();
};
