#include "sprites/TileRock.h"

void TileRock::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::broken) {
        const int level = getLevel();
        // The last grade stays above its neighbours while it goes.
        if (level == 1) setLocalZOrder(getLocalZOrder() + 1);
        --property.kind;
        if (level == 1)
            setVisible(false);
        else
            initSprite();
    }
    delayPlayAnimation(0.2f);
}
