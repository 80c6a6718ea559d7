#include "player/GameData.h"

#include "os/ProcessRegistry.h"

GameData* GameData::getInstance() {
    // Never destroyed, and reset in place: callers keep the pointer.
    static GameData* instance = [] {
        auto* made = new GameData();
        sys::ProcessRegistry::enlistValue("GameData", &GameData::resetInstance);
        return made;
    }();
    return instance;
}

void GameData::resetInstance() {
    *getInstance() = GameData();
}
