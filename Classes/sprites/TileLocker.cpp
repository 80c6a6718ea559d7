/*
 * Plays the chain's show and break looks from the request queue and loops its stand look.
 */
#include "sprites/TileLocker.h"

void TileLocker::initialize() {
    spineNames.emplace(Animation::State::stand, "chain");
}

void TileLocker::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    const char* look = front->state == Animation::State::show     ? "show_01"
                       : front->state == Animation::State::broken ? "dead_01"
                                                                  : nullptr;
    // A state without a look, or a look that cannot start, goes straight on so the queue does not
    // stall.
    if (!look || !playOnceThenNext(look)) playAnimation();
}

void TileLocker::standAnimation() {
    loopAnimation("stand_01");
}
