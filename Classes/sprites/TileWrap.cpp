/*
 * Runs the line's set-up first, then overwrites three entries and leaves the others.
 */
#include "sprites/TileWrap.h"

void TileWrap::initialize() {
    TileLine::initialize();
    spineNames[Animation::State::stand] = "remove_boom";
    particleNames[Animation::State::broken] = "holm_poom";
    soundNames[Animation::State::broken] = "sounds/battle_bomb_small.mp3";
}
