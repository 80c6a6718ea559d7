/*
 * Breaks the ice one grade per broken request by lowering its kind, with a skeleton look or else a
 * lower image and particles.
 */
#include "sprites/TileIce.h"

#include "board/TileConst.h"
#include "engine/sprites/Sprite.h"
#include "zubCore/component/animation/Spine.h"

namespace {

constexpr int GRADE_BASE = Tile::Ice - 1;
const char* const BREAK_SOUND = "sounds/battle_ice.mp3";
constexpr int EFFECT_DEPTH = 38;

}  // namespace

void TileIce::initialize() {
    spineNames.emplace(Animation::State::stand, "icefloor");
    particleNames.emplace(Animation::State::broken, "ice_broken");
}

int TileIce::getLevel() const {
    // Tile::Ice itself is grade 1; a kind at or below the base is grade 0, nothing left.
    return property.kind > GRADE_BASE ? property.kind - GRADE_BASE : 0;
}

void TileIce::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::broken) {
        completeUnplayed(*front);
        return;
    }
    // Read before the kind drops, as the look belongs to the breaking grade: grade 2 plays
    // "dead_02" and then stands as "stand_01".
    int grade = getLevel();
    if (spine) {
        playOnceThenNext(numberedName("dead_0%d", grade));
        --property.kind;
    } else {
        breakWithoutSkeleton();
    }
    playSound(BREAK_SOUND);
}

void TileIce::breakWithoutSkeleton() {
    --property.kind;
    if (getLevel() > 0) {
        // The image of the lower grade; without that frame the old one stays.
        eng::Sprite* old = image;
        if (old && !initSprite()) image = old;
    } else {
        setVisible(false);
    }
    // The effect hangs on the parent, so hiding this sprite does not hide it; its end continues
    // the queue.
    addParticleEffect(Animation::State::broken, getParent(), EFFECT_DEPTH, [this] { playAnimation(); }, true);
}

void TileIce::standAnimation() {
    if (spine && getLevel() > 0) loopAnimation(numberedName("stand_0%d", getLevel()));
}
