/*
 * Chooses between two groups of looks by asking whether the teaching skeleton's data exists, then
 * leaves playing to the base class.
 */
#include "sprites/TilePropsItemHammer.h"

#include "zubCore/EditorDataManager.h"

void TilePropsItemHammer::initialize() {
    const bool teaching = qz::EditorDataManager::getInstance()->getSpineAnimationDataBy("item_teach") != nullptr;
    useLooks({teaching ? "item_teach" : "skill", teaching ? "item_01_use" : "skill_01", "finished_01",
              "sounds/item_1_use.mp3", "magicitem_use", 0.5f, 1.0f});
}
