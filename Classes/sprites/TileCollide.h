#pragma once

#include <string>

#include "sprites/TileSprite.h"

// Two specials swapped together meeting: a bomb request plays the collision's burst, a broken
// request takes both specials' sprites into the skeleton "boom" and plays them colliding ("heng"
// side by side, "shu" one above the other). Without a usable animation the two pieces leave at
// once and the request completes on the next scheduling.
class TileCollide : public TileSprite {
public:
    // The animation a broken request plays; empty when the skeleton has none to play.
    static std::string animationFor(const Animation& request, const qz::Spine* spine);

protected:
    void initialize() override;
    void playAnimation() override;

private:
    void playBurst();
    void playCollision(const Animation& front);
    void takeIntoSlot(int k, const Animation& front);
    void removePieces(const Animation& front);
};
