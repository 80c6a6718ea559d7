/*
 * Loops one mark on a skeleton; the animation's name lacks the skeleton name's underscore.
 */
#include "sprites/TilePropsSelect.h"

#include "zubCore/component/animation/Spine.h"

void TilePropsSelect::initialize() {
    spineNames[Animation::State::stand] = "xuanqu_mubiao";
}

void TilePropsSelect::standAnimation() {
    if (spine) spine->setAnimation(0, "xuanqumubiao", true);
}
