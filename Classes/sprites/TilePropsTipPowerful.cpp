/*
 * Turns each queued state of the ball into its look: one-shot looks move the queue on when they
 * complete, the others after a fixed delay.
 */
#include "sprites/TilePropsTipPowerful.h"

#include <string>

#include "zubCore/component/animation/Spine.h"

void TilePropsTipPowerful::initialize() {
    spineNames[Animation::State::stand] = "allpowerfulball";
    // Colour 3 gives the skin "item3".
    skinName = "item" + std::to_string(property.color);
}

void TilePropsTipPowerful::standAnimation() {
    // After flying it keeps its flying look.
    if (spine && finishedState != Animation::State::fly) spine->setAnimation(0, "002_stand", true);
}

void TilePropsTipPowerful::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::show:
        // Showing has no look of its own here; the request just waits.
        delayPlayAnimation(UNPLAYED_DELAY);
        break;
    case Animation::State::broken:
        playOnce("003_use");
        break;
    case Animation::State::active:
        playOnce("001_tips");
        break;
    case Animation::State::fly:
        addParticleEffect("allpower_tuowei", this, -1, nullptr, true);
        if (spine) spine->setAnimation(0, "004_fly", true);
        // The flight loops, so a timer and not the animation's end moves the queue on.
        delayPlayAnimation(UNPLAYED_DELAY);
        break;
    default:
        completeUnplayed(*front);
        break;
    }
}

void TilePropsTipPowerful::playOnce(const char* animation) {
    // Without a skeleton no completion would come, so a timer keeps the queue going.
    if (!spine) {
        delayPlayAnimation(UNPLAYED_DELAY);
        return;
    }
    spine->setAnimation(0, animation, false);
    spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
}
