/*
 * Plays "dead" for a broken request, or waits MISSING_EFFECT_DELAY in its place.
 */
#include "sprites/TileDigJewel.h"

int TileDigJewel::getLevel() const {
    bool buried = property.kind >= Tile::DigJewel && property.kind <= Tile::DigJewel + 2;
    // Kind 46 gives level 2; a kind outside the three gives 0.
    return buried ? property.kind - (Tile::DigJewel - 1) : 0;
}

void TileDigJewel::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::broken) {
        completeUnplayed(*front);
        return;
    }
    if (!playOnceThenNext("dead")) delayPlayAnimation(MISSING_EFFECT_DELAY);
}
