/*
 * Recharges, turns or discharges the gun by changing its level or kind and setting the sprite up
 * again, then waits before the next request.
 */
#include "sprites/TileGun.h"

TileConst TileGun::turned(TileConst kind, int direction) {
    if (direction != 1 && direction != -1) return kind;
    // With two headings, either direction swaps them.
    if (kind == 324 || kind == 325) return kind == 324 ? 325 : 324;
    if (kind < 320 || kind > 323) return kind;
    // Adding 4 keeps the remainder from going negative: 320 turned by -1 gives 3, so 323, and 323
    // turned by 1 gives 320.
    return 320 + (kind - 320 + direction + 4) % 4;
}

void TileGun::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::bomb:
        // Only an empty gun is charged; one with charge left keeps its level.
        if (property.level == 0) {
            property.level = FULL_CHARGE;
            initSprite();
        }
        break;
    case Animation::State::active: {
        const int direction = property.params.empty() ? 0 : property.params[0];
        if (direction == 1 || direction == -1) {
            property.kind = turned(property.kind, direction);
            initSprite();
        }
        break;
    }
    case Animation::State::broken:
        --property.level;
        initSprite();
        break;
    default:
        completeUnplayed(*front);
        return;
    }
    delayPlayAnimation(0.2f);
}
