#pragma once

#include <vector>

#include "sprites/TileSprite.h"

namespace eng {
class FiniteTimeAction;
}

// The sprite of a worm hole's entry or exit. Its active request swaps the contents of its cell
// with its partner's: this cell's sprites shrink into the hole, the partner's grow out of it,
// and the cell views end up holding the sprites that came from the other cell. Both holes of a
// pair play at once, each moving its own cell's sprites over.
class TileWormHole : public TileSprite {
public:
    // Each half of the swap takes this long without a skeleton.
    static constexpr float HALF_SWAP_TIME = 0.6f;

    ~TileWormHole() override;
    // The move of one cell's sprites: into the hole (phase 0) or out of it (phase 1), in d seconds.
    eng::FiniteTimeAction* createAction(GameBoardView* view, const IntCoord& cell, int phase, float d);
    const std::vector<TileSprite*>& getTargets() const { return targets; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    std::vector<TileSprite*> collect(GameBoardView* view, const IntCoord& cell) const;
    void setTargets(std::vector<TileSprite*> sprites);
    void detach(GameBoardView* view, const IntCoord& from);
    void attach(GameBoardView* view, const IntCoord& to);

    // This cell's sprites on their way to the partner cell; held until they arrive.
    std::vector<TileSprite*> targets;
};
