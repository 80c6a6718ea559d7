#pragma once

#include <functional>

#include "sprites/TileSprite.h"

// The sprite of a power gem of explore mode: collected, it flies into the hero and gives it one
// step.
class TileExplorePower : public TileSprite {
public:
    static constexpr float FLIGHT = 0.6f;

    // The flight of the node (the gem itself when none) to the target: start runs as it sets off,
    // end after it has arrived and a short pause.
    void fly(GameBoardLogic* logic, eng::Node* node, TileSprite* target, float duration,
             const std::function<void()>& start, const std::function<void()>& end);
    // Where the flight ends, in the space of the gem's parent: the target's carrying slot when its
    // skeleton has one away from its origin, else the target's position.
    eng::Vec2 destination(TileSprite* target) const;

protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "path_gems"); }
    void updateSkin() override;
    void playAnimation() override;
    void standAnimation() override;
    void shineAnimation(int n) override;

private:
    void playCollected(const Animation& front);
};
