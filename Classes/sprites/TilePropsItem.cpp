/*
 * Runs a booster's use animation and ties the request's callbacks, sound and shake to it. useLooks
 * has to fill in the names before initSpine runs, because initSpine already starts the animation.
 * playAnimation therefore starts nothing on the skeleton: it attaches listeners to the track that
 * is already running, one for its end and, if the class names one, one for the hit.
 */
#include "sprites/TilePropsItem.h"

#include "zubCore/component/animation/Spine.h"

// A kind outside the list gives 0.
GamePropsType TilePropsItem::getPropsType() const {
    switch (property.kind) {
    case 10018: return 10004;
    case 10019: return 10005;
    case 10020: return 10006;
    case 10022: return 10002;
    default: return 0;
    }
}

// All but the skeleton may be null: a missing use or hit becomes an empty name, which switches
// that step off, and a missing sound or particle adds no entry.
void TilePropsItem::useLooks(const Looks& looks) {
    const int stand = Animation::State::stand;
    spineNames[stand] = looks.skeleton;
    useAnimationName = looks.use ? looks.use : "";
    hitEventName = looks.hit ? looks.hit : "";
    if (looks.sound) soundNames[stand] = looks.sound;
    if (looks.particle) particleNames[stand] = looks.particle;
    shakeParams = {looks.shakeDuration, looks.shakeDelay, 0.0f};
}

bool TilePropsItem::initSpine() {
    if (!TileSprite::initSpine()) return false;
    if (!useAnimationName.empty()) spine->setAnimation(0, useAnimationName, false);
    return true;
}

void TilePropsItem::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::show || !spine) {
        delayPlayAnimation(UNPLAYED_DELAY);
        return;
    }
    skel::TrackEntry* current = spine->getCurrent(0);
    shakeNowOrAtTheHit(current);
    // The skeleton may carry its own sound.
    if (current && spine->findSoundEvent(current))
        soundNames.erase(Animation::State::stand);
    else
        playSound(Animation::State::stand);
    if (!spine->hasCompleteListener())
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) {
            shake();
            playAnimation();
        });
    if (hitEventName.empty()) return;
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        if (name != hitEventName || animations.empty()) return;
        Animation& hit = animations.front();
        hit(0);
        // Emptied so that the callbacks do not run a second time when the animation ends and the
        // request completes.
        hit.callbacks.clear();
        shake();
        shakeEnabled = false;
    });
}

// A hit event in the running animation sets the delay to 0, which leaves the shake to the hit
// listener. Otherwise a delay of, say, 0.5 s calls shake here, and one of 0 leaves it to the end
// of the animation.
void TilePropsItem::shakeNowOrAtTheHit(skel::TrackEntry* current) {
    if (!shakeEnabled) return;
    if (!hitEventName.empty() && spine->findEventData(hitEventName) && current &&
        spine->findEvent(current, hitEventName))
        shakeParams[1] = 0.0f;
    if (shakeParams[1] > 0.01f) {
        shake();
        shakeEnabled = false;
    }
}
