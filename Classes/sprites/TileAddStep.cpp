/*
 * Loops the stand clip named after the piece's level.
 */
#include "sprites/TileAddStep.h"

void TileAddStep::standAnimation() {
    loopAnimation(numberedName("stand_add_%d_move", getLevel()));
}
