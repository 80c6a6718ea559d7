/*
 * Sets up the inherited item behaviour with its silent look from "skill".
 */
#include "sprites/TilePropsItemRandomGenerateMissle.h"

void TilePropsItemRandomGenerateMissle::initialize() {
    useLooks({"skill", "skill_03", "finished_03", nullptr, nullptr, 0.5f, 0.0f});
}
