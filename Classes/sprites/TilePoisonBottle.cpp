/*
 * Loops the bottle's stand look and answers an active request with the venom's infection look.
 */
#include "sprites/TilePoisonBottle.h"

#include "engine/actions/Actions.h"
#include "sprites/TilePoison.h"
#include "zubCore/component/animation/Spine.h"

bool TilePoisonBottle::initSpine() {
    if (!TileSprite::initSpine()) return false;
    spine->setAnimation(0, "stand_02", true);
    return true;
}

void TilePoisonBottle::playAnimation() {
    playOneState(Animation::State::active, [this] {
        // False means spread will not call back, so a short wait moves the queue on instead.
        if (!TilePoison::spread(this, animations.front(), [this] { playAnimation(); }))
            runAction(eng::Sequence::create(
                {eng::DelayTime::create(0.05f), eng::CallFunc::create([this] { playAnimation(); })}));
        playSound("sounds/zombie_add.mp3");
    });
}
