#pragma once

#include "sprites/TileSprite.h"

namespace eng {
class BezierTo;
}

// The sprite of the dandelion: it charges up level by level, holding the cell's piece on its
// skeleton's slot, and when released scatters copies of that piece over the record's targets.
class TileDandelion : public TileSprite {
public:
    static constexpr float FLIGHT = 0.6f;

    int getLevel() const override { return property.params.empty() ? 1 : property.params[0]; }
    int getMaxLevel() const override;
    // Copies of the piece in the record's first cell fly to each of its targets; the queue goes on
    // when the last one lands. False, with nothing flown, when there is no copy or no target.
    bool spread(GameBoardLogic* logic, GameBoardActionDataSet* action);
    // The flight of one copy from the sprite to the point.
    eng::BezierTo* getFlyAction(const eng::Vec2& target) const;

protected:
    void initialize() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;

private:
    void setCharge(int level) { property.params[0] = level; }
    void playCharge(Animation& front);
    void playRelease(const Animation& front);
    std::string changeName(int from, int to) const;
};
