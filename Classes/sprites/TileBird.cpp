#include "sprites/TileBird.h"

#include <memory>
#include <string>

#include "zubCore/component/animation/Spine.h"

void TileBird::initialize() {
    spineNames[Animation::State::stand] = "powergem";
    particleNames[Animation::State::active] = "fiveremove";
    particleNames[Animation::State::bomb] = "double5xiao";
}

void TileBird::standAnimation() {
    // Once released the bomb keeps what it plays; it never stands again.
    bool fresh = finishedState == 0 || finishedState == Animation::State::show;
    if (spine && fresh) spine->setAnimation(0, "ball_stand", true);
}

void TileBird::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::show:
        playShow();
        break;
    case Animation::State::bomb:
        if (front->type == Tile::Bird)  // two birds swapped together
            playDoubleRelease(*front);
        else
            completeUnplayed(*front);
        break;
    case Animation::State::broken:
        playBroken();
        break;
    case Animation::State::active:
        playActive();
        break;
    default:
        completeUnplayed(*front);
        break;
    }
}

void TileBird::playAnimationOnCompletion() {
    if (spine)
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
    else
        playAnimationAfter(PLAIN_DELAY, SHOW_ACTION_TAG);
}

void TileBird::playShow() {
    if (spine) spine->setAnimation(0, "ball_show", false);
    playAnimationOnCompletion();
}

void TileBird::playDoubleRelease(Animation& front) {
    if (!spine) {
        front(0);
        front.callbacks.clear();
        playAnimationOnCompletion();
        return;
    }
    skel::TrackEntry* entry = spine->setAnimation(0, "ball_doublerelease", false);
    playAnimationOnCompletion();
    auto fired = std::make_shared<bool>(false);
    spine->setEventNameListener([this, fired](skel::TrackEntry*, const std::string& name) {
        if (name != "boom" || *fired || animations.empty()) return;
        *fired = true;
        Animation& released = animations.front();
        released(0);
        released.callbacks.clear();
    });
    addParticleEffect(Animation::State::bomb, nullptr, -1, nullptr, true);
    shake(spine->getAnimationDuration(entry), 0.0f, 0.0f);
    playSound("sounds/battle_double_five.mp3");
}

void TileBird::playBroken() {
    if (spine) spine->setAnimation(0, "ball_release_part3", false);
    playAnimationOnCompletion();
    playSound("sounds/battle_rainbowgems_die.mp3");
}

void TileBird::playActive() {
    if (spine) {
        spine->setAnimation(0, "ball_release_part1", false);
        spine->addAnimation(0, "ball_release_part2", true, 0.0f);
    }
    playAnimationOnCompletion();
    addParticleEffect(Animation::State::active, nullptr, -1, nullptr, true);
    setLocalZOrder(RELEASE_Z);
}

bool TileBird::mergeAnimation(const Animation& request) {
    return cutShortShow(request, [this] {
        // The track is left as it is: what plays next replaces "ball_show".
        if (spine)
            spine->setCompleteListener(nullptr, nullptr);
        else
            stopActionByTag(SHOW_ACTION_TAG);
    });
}
