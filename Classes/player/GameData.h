#pragma once

#include <map>

// What the running app shares between scenes and forms and never stores.
// Until the player state lands it holds only what the level logic uses.
class GameData {
public:
    static GameData* getInstance();
    // Back to the values of a fresh run; for tests.
    static void resetInstance();

    int mapId = 0;
    int levelId = 0;
    // Revives in the level being played.
    int reviveCount = 0;
    // Boosters chosen before the level: booster number to count.
    std::map<int, int> prevProps;
};
