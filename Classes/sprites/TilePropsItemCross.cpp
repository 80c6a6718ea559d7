/*
 * Sets up the inherited item behaviour with cannon-sounding looks for the cross.
 */
#include "sprites/TilePropsItemCross.h"

void TilePropsItemCross::initialize() {
    useLooks({"item_teach", "item_02_use", nullptr, "sounds/battle_cannon.mp3", "magicitem_use2", 0.5f, 0.3f});
}
