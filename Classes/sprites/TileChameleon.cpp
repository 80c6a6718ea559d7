#include "sprites/TileChameleon.h"

void TileChameleon::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::broken)
        delayPlayAnimation([] {}, 0.2f);
    else
        completeUnplayed(*front);
}
