#include "player/GameData.h"

GameData* GameData::getInstance() {
    static GameData* instance = new GameData();
    return instance;
}

void GameData::resetInstance() {
    *getInstance() = GameData();
}
