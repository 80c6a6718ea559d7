/*
 * Loops the goal's stand for kind 223 and the start's for other kinds.
 */
#include "sprites/TileExplorePoint.h"

#include "zubCore/component/animation/Spine.h"

void TileExplorePoint::standAnimation() {
    if (spine) spine->setAnimation(0, property.kind == 223 ? "goal_stand2" : "start_stand2", true);
}
