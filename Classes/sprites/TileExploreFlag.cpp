/*
 * Loops "goal_stand" for kind 225 and "start_stand" for other kinds.
 */
#include "sprites/TileExploreFlag.h"

#include "zubCore/component/animation/Spine.h"

void TileExploreFlag::standAnimation() {
    if (spine) spine->setAnimation(0, property.kind == 225 ? "goal_stand" : "start_stand", true);
}
