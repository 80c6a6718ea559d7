/*
 * Plays the venom's infection of a neighbouring cell and its death. spread is static and works on
 * any sprite given to it, so the bottle shares the look; the caller passes in how its own queue
 * goes on and supplies a wait when nothing was started.
 */
#include "sprites/TilePoison.h"

#include "zubCore/component/animation/Spine.h"

namespace {

const char* const SPREAD_SOUND = "sounds/zombie_add.mp3";
const char* const DEAD_SOUND = "sounds/zombie_dead.mp3";

}  // namespace

bool TilePoison::initSpine() {
    spine = qz::Spine::create("infection");
    if (spine) spine->setAnimation(0, "stand", true);
    return spine != nullptr;
}

bool TilePoison::spread(TileSprite* sprite, const Animation& request, const std::function<void()>& next) {
    if (!sprite->getSpine()) return false;
    // A sprite at order 5 rises to 6 with the effect at 7, and the end callback takes it back to
    // 5.
    const int z = sprite->getLocalZOrder() + 1;
    sprite->setLocalZOrder(z);
    qz::Spine* effect = sprite->addSpineEffect("infection", "show", sprite->getParent(), z + 1,
                                               sprite->keptAlive([sprite, next] {
                                                   sprite->setLocalZOrder(sprite->getLocalZOrder() - 1);
                                                   next();
                                               }),
                                               0.1f);
    if (effect) {
        // Rows count downwards, the board's y axis upwards.
        const IntCoord d = request.coord2 - request.coord;
        // The effect is shifted by the step from the request's first cell to its second: a target
        // one row down moves it by (0, -SIZE).
        effect->setPosition(effect->getPosition() + eng::Vec2(d.column * SIZE, -d.row * SIZE));
    }
    return true;
}

void TilePoison::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::active) {
        // Without a skeleton the wait stands in for the look, and the sound still plays.
        if (!spread(this, *front, [this] { playAnimation(); })) delayPlayAnimation(0.2f);
        playSound(SPREAD_SOUND);
    } else if (front->state == Animation::State::broken) {
        if (!playOnce(0, "dead", [this] { playAnimation(); })) delayPlayAnimation(0.2f);
        playSound(DEAD_SOUND);
    } else {
        playAnimation();
    }
}
