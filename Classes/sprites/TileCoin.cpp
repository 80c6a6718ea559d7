#include "sprites/TileCoin.h"

TileConst TileCoin::levelBase() const {
    if (property.kind >= Tile::Coin && property.kind <= Tile::Coin + 2) return Tile::Coin - 1;
    if (property.kind >= Tile::Coin2 && property.kind <= Tile::Coin2 + 2) return Tile::Coin2 - 1;
    return 0;
}

int TileCoin::getLevel() const {
    TileConst base = levelBase();
    return base != 0 ? property.kind - base : 0;
}

void TileCoin::setLevel(int level) {
    TileConst base = levelBase();
    if (base != 0) property.kind = base + level;
    standAnimation();
}

void TileCoin::initialize() {
    if (levelBase() == Tile::Coin - 1) spineNames.emplace(Animation::State::stand, "movableblock");
    if (levelBase() == Tile::Coin2 - 1) spineNames.emplace(Animation::State::stand, "movableblock2");
}

void TileCoin::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::broken) {
        playAnimation();
        return;
    }
    // The look is the level the hit took away.
    const int before = getLevel();
    --property.kind;
    if (!playOnceThenNext(numberedName("dead_0%d", before))) playAnimation();
}

void TileCoin::standAnimation() {
    if (getLevel() != 0) loopAnimation(numberedName("stand_0%d", getLevel()));
}
