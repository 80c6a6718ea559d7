#pragma once

#include "sprites/TileSprite.h"

// The sprite of a spider: asleep at level 1, awake at level 2; it jumps onto a neighbouring
// piece and eats it.
class TileSpider : public TileSprite {
public:
    int getLevel() const override { return property.params.empty() ? 0 : property.params[0]; }
    // The piece of the cell leaves it, fades out in place and leaves the board; nothing when the
    // cell holds the spider itself (the board view moves it there as it jumps).
    void eat(GameBoardLogic* logic, const IntCoord& c);

protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "impede_02"); }
    void playAnimation() override;
    void standAnimation() override;

private:
    void addLevel(int by);
    bool playJump(const Animation& request);
};
