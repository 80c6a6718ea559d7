/*
 * Runs the line's set-up first, so the names assigned here win.
 */
#include "sprites/TileColumn.h"

void TileColumn::initialize() {
    TileLine::initialize();
    spineNames[Animation::State::stand] = "remove_vertical";
    particleNames[Animation::State::broken] = "holm_sx";
}
