/*
 * Plays the front request of a line special's queue. playAnimation picks the step by the request's
 * state, and each step arranges the next playAnimation call itself: through the skeleton's
 * complete listener, through a tagged delay when there is no skeleton, or directly for a colour
 * change. mergeAnimation undoes the first two when a show is cut short.
 */
#include "sprites/TileLine.h"

#include <memory>
#include <string>

#include "zubCore/component/animation/Spine.h"

namespace {

// Colour 3 gives "skin_3".
std::string skinOf(AnimalTypeConfig color) {
    return "skin_" + std::to_string(color);
}

}  // namespace

// The remainder runs from 0 to 5, so the picked colour is 1 to 6 and never 0, which stands for no
// colour.
void TileLine::initialize() {
    // A special made without a colour still wears one; the pick is a look, not a rule.
    if (property.color == 0) property.color = static_cast<AnimalTypeConfig>(looksRandom()() % 6 + 1);
    spineNames[Animation::State::stand] = "remove_horizontal";
    skinName = skinOf(property.color);
    particleNames[Animation::State::broken] = "holm_hx";
    soundNames[Animation::State::broken] = "sounds/battle_cross.mp3";
}

void TileLine::standAnimation() {
    if (spine) spine->setAnimation(0, "special", true);
}

void TileLine::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::show:
        playShow();
        break;
    case Animation::State::broken:
        playBroken(*front);
        break;
    case Animation::State::color:
        playColor(*front);
        break;
    case Animation::State::destroy:
        playDestroyAnimation();
        break;
    default:
        completeUnplayed(*front);
        break;
    }
}

void TileLine::playShow() {
    if (!spine) {
        playAnimationAfter(PLAIN_DELAY, SHOW_ACTION_TAG);
        return;
    }
    spine->setAnimation(0, "show", false);
    spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
}

void TileLine::playBroken(Animation& front) {
    if (spine) {
        spine->setAnimation(0, "bomb", false);
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
        if (spine->findEventData("boom")) {
            // One firing per request, even if the event is keyed twice.
            auto fired = std::make_shared<bool>(false);
            spine->setEventNameListener([this, fired](skel::TrackEntry*, const std::string& name) {
                // The event arrives after playBroken has returned, so the listener looks up the
                // front request again instead of keeping the reference, and does nothing if the
                // queue has emptied.
                if (name != "boom" || *fired || animations.empty()) return;
                *fired = true;
                animations.front()(1);
            });
        } else {
            front(1);
        }
    } else {
        front(1);
        playAnimationAfter(PLAIN_DELAY, SHOW_ACTION_TAG);
    }
    // The effect hangs on the parent one step below the sprite, so it draws behind it.
    addParticleEffect(Animation::State::broken, getParent(), getLocalZOrder() - 1, nullptr, true);
    playSound(Animation::State::broken);
}

// Takes no time of its own. The colour and skin name change first, because a sprite without a
// skeleton is set up again from them.
void TileLine::playColor(const Animation& front) {
    property.color = front.color;
    skinName = skinOf(property.color);
    if (spine)
        spine->setSkin(skinName);
    else
        initSprite();
    playAnimation();
}

// The show waits either for the skeleton's listener or for the tagged delay. Whichever it is has
// to be removed, or it would later call playAnimation for a request that is already over and push
// the queue on too early.
bool TileLine::mergeAnimation(const Animation& request) {
    return cutShortShow(request, [this] {
        if (spine) {
            spine->clearTrack(0);
            spine->setCompleteListener(nullptr, nullptr);
        } else {
            stopActionByTag(SHOW_ACTION_TAG);
        }
    });
}
