/*
 * Holds the storage of the test settings, hands their reset function to the process registry
 * during static initialisation, and finds a kind's top grade in a fixed table.
 */
#include "board/GamePlayConfig.h"

#include <map>

#include "os/ProcessRegistry.h"

GamePlayConfig::Attack GamePlayConfig::attack;
bool GamePlayConfig::props[2] = {false, false};
bool GamePlayConfig::level[3] = {false, false, false};
bool GamePlayConfig::CinderpodTileSpriteShowDebugDraw = false;
int GamePlayConfig::GameFailureTimes = 0;
// Wanted only for its initialiser's side effect. Definitions in one file are initialised in order,
// so placing it last means attack is constructed before the reset is handed out.
static const bool settingsEnlisted =
    sys::ProcessRegistry::enlistValue("GamePlayConfig", &GamePlayConfig::resetTestSettings);

int GamePlayConfig::getTileMaxGrade(TileConst kind) {
    static const std::map<TileConst, int> MAX_GRADES = {{Tile::Spider, 2},
                                                        {Tile::MagicLamp, 3},
                                                        {Tile::Gun, 3},
                                                        {Tile::CrystalBottle, 4},
                                                        {Tile::Dandelion, 5}};
    auto found = MAX_GRADES.find(kind);
    return found == MAX_GRADES.end() ? -1 : found->second;
}

void GamePlayConfig::resetTestSettings() {
    // A fresh Attack brings back the defaults in the header, such as refillMoves 10, and empties
    // levels.
    attack = Attack();
    props[0] = props[1] = false;
    level[0] = level[1] = level[2] = false;
    CinderpodTileSpriteShowDebugDraw = false;
    GameFailureTimes = 0;
}
