#pragma once

#include "sprites/TileAnimal.h"

// An ordinary piece that carries extra moves: drawn and played like the
// ordinary piece, with its number of moves as its level, a stand loop that
// shows that number and no shine.
class TileAddStep : public TileAnimal {
public:
    int getLevel() const override { return property.kind - 64; }

protected:
    void standAnimation() override;
    void shineAnimation(int) override {}
};
