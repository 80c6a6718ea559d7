#pragma once

#include <vector>

#include "sprites/TileSprite.h"

namespace eng {
class FiniteTimeAction;
}

// The lift: it carries its cell's sprites along its path, a cell each 0.2 s, and sets them
// down in the destination cell once its own ride ends. It draws one step above its layer.
class TileLift : public TileSprite {
public:
    static constexpr float STEP_TIME = 0.2f;

    ~TileLift() override;
    // Takes the carried layers' sprites out of the cell, the lift itself last.
    void initTarget(GameBoardView* view, const IntCoord& cell);
    // One move from the first cell to the second in the duration.
    static eng::FiniteTimeAction* createAction(GameBoardView* view, const IntCoord& from, const IntCoord& to,
                                               float duration);
    const std::vector<TileSprite*>& getTargets() const { return targets; }

protected:
    void initialize() override;
    void playAnimation() override;

private:
    void ride(GameBoardView* view, const IntCoord& from, const IntCoord& to, const std::vector<IntCoord>& path);
    void land(GameBoardView* view, const IntCoord& to);
    void setTargets(std::vector<TileSprite*> sprites);

    std::vector<TileSprite*> targets;
};
