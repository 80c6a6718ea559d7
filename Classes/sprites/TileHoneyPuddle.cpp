/*
 * Plays the puddle's appearing and breaking and passes over other requests.
 */
#include "sprites/TileHoneyPuddle.h"

void TileHoneyPuddle::initialize() {
    spineNames.emplace(Animation::State::stand, "sputter");
}

void TileHoneyPuddle::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::show:
        // A missing look moves straight on to the next request here, while a missing break look
        // below still takes a short wait.
        if (!playOnceThenNext("show_part")) playAnimation();
        break;
    case Animation::State::broken:
        if (!playOnceThenNext("dead_part")) delayPlayAnimation(UNPLAYED_DELAY);
        break;
    default:
        playAnimation();
        break;
    }
}

void TileHoneyPuddle::standAnimation() {
    loopAnimation("stand_part");
}
