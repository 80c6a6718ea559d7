/*
 * Sets up the inherited item behaviour with one fixed group of looks.
 */
#include "sprites/TilePropsItemBird.h"

void TilePropsItemBird::initialize() {
    useLooks({"item_teach", "item_03_use", nullptr, "sounds/item_3_use.mp3", "magicitem3_use", 0.5f, 0.8f});
}
