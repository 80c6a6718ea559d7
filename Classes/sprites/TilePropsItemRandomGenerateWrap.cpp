/*
 * Sets up the inherited item behaviour with its own silent "skill" look.
 */
#include "sprites/TilePropsItemRandomGenerateWrap.h"

void TilePropsItemRandomGenerateWrap::initialize() {
    useLooks({"skill", "skill_04", "finished_04", nullptr, nullptr, 0.5f, 0.0f});
}
