/*
 * Plays an active request's release on the skeleton when there is one, otherwise waits for a
 * standing particle group that comes to an end. A request in another state only waits
 * UNPLAYED_DELAY.
 */
#include "sprites/TileCollideWrapWrap.h"

#include <string>

#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"

void TileCollideWrapWrap::initialize() {
    spineNames[Animation::State::stand] = "effect_gem_" + std::to_string(property.color);
    particleNames[Animation::State::stand] = "element_bomb_2";
}

void TileCollideWrapWrap::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::active)
        playRelease();
    else
        delayPlayAnimation(UNPLAYED_DELAY);
}

void TileCollideWrapWrap::playRelease() {
    if (spine) {
        spine->setAnimation(0, "gem_type03_release", false);
        // The second listener fires on completion and calls playAnimation again, which moves the
        // queue on; without it the request would never end.
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
    } else if (standParticle && groupEnds(*standParticle)) {
        standParticle->finishedCallback = [this](qz::ParticleGroup*) { performPlayAnimation(); };
    } else {
        delayPlayAnimation(UNPLAYED_DELAY);
    }
    playSound("sounds/battle_bomb_big.mp3");
}
