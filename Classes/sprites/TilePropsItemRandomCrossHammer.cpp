/*
 * Sets up the inherited item behaviour with a silent look from the "skill" skeleton.
 */
#include "sprites/TilePropsItemRandomCrossHammer.h"

void TilePropsItemRandomCrossHammer::initialize() {
    useLooks({"skill", "skill_05", "finished_05", nullptr, nullptr, 0.5f, 0.0f});
}
