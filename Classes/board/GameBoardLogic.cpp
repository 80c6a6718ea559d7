/*
 * Builds the logic of one level and takes it down again, and keeps a static pointer through which
 * other code finds the current one. Creation loads the level, builds the cells, seeds the random
 * source, sets up the map, then adds moves, star scores, mode and producers. The turn machine
 * comes last, once all of that has succeeded. The order matters, since later steps work on what
 * earlier ones left in the logic.
 */
#include "board/GameBoardLogic.h"

#include <algorithm>

#include "board/GameMapInitialLogic.h"
#include "board/GameMode.h"
#include "board/GamePlayConfig.h"
#include "board/GenerateCondition.h"
#include "board/Level.h"
#include "board/RandomObject.h"
#include "engine/base/Log.h"
#include "os/Clock.h"
#include "os/ProcessRegistry.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/ProductItemLogic.h"
#include "turn/StateMachine.h"

namespace {

constexpr int PAGE_COLUMNS = 9;
constexpr int PAGE_ROWS = 9;
// Room kept ahead for undo entries; more are added as needed.
constexpr int SNAPSHOT_RESERVE_MAX = 256;

}  // namespace

GameBoardLogic* GameBoardLogic::_currentLogic = nullptr;
const bool GameBoardLogic::_currentEnlisted =
    sys::ProcessRegistry::enlistValue("GameBoardLogic::current", [] { _currentLogic = nullptr; });

void GameBoardLogic::MatchEffectMaps::clear() {
    groupIndex.clear();
    groupByIndex.clear();
    animalCount.clear();
    crystalCount.clear();
    bombScore.clear();
    effectCount.clear();
    goldFloor.clear();
}

// On failure the half-built logic is deleted, and its destructor also resets the current pointer,
// so getCurrentLogic() then returns null. The caller owns the logic that is returned.
GameBoardLogic* GameBoardLogic::create(Level* level, unsigned failures) {
    auto* logic = new GameBoardLogic();
    if (!logic->initByConfig(level, failures)) {
        eng::logError("level %d cannot be played", level ? level->totalLevel : 0);
        delete logic;
        return nullptr;
    }
    logic->stateMachine = StateMachine::create(logic);
    return logic;
}

GameBoardLogic* GameBoardLogic::getCurrentLogic() {
    return _currentLogic;
}

GameBoardLogic::GameBoardLogic() : random(RandomObject::create()) {
    book.size = IntSize{PAGE_COLUMNS, PAGE_ROWS};
    book.view.size = IntSize{PAGE_COLUMNS, PAGE_ROWS};
    _currentLogic = this;
}

GameBoardLogic::~GameBoardLogic() {
    book.deleteCells();
    for (auto& entry : generateConditions) {
        for (GenerateCondition* condition : entry.second) delete condition;
    }
    generateConditions.clear();
    delete stateMachine;
    stateMachine = nullptr;
    delete mode;
    mode = nullptr;
    _currentLogic = nullptr;
}

bool GameBoardLogic::initByConfig(Level* level, unsigned failures) {
    if (!level) {
        eng::logError("no level record to build a board from");
        return false;
    }
    // A refused record holds an unreadable board; it is never started.
    if (!level->load()) return false;
    // A nonzero setting replaces the caller's failure count; zero leaves it as passed.
    if (GamePlayConfig::GameFailureTimes != 0)
        failures = static_cast<unsigned>(GamePlayConfig::GameFailureTimes);
    if (!buildBook(level)) return false;
    score = 0;
    levelNumber = level->totalLevel;
    // A nonzero level seed gives the same random sequence on each start, while zero takes the
    // clock. Seeding precedes the map setup so that draws made there follow this seed.
    random->randSeed(level->randomSeed != 0 ? level->randomSeed : static_cast<int>(sys::time()));
    if (!GameMapInitialLogic::init(this, level, failures)) return false;
    FallingItemLogic::preUpdateHelpMap(this);
    movesLeft = moveLimit = level->moveLimit;
    // The clamp also guards the cast: a negative limit would turn into a huge size. A limit of 30
    // reserves 30 entries, 400 reserves 256.
    snapshots.reserve(static_cast<size_t>(std::clamp(moveLimit, 0, SNAPSHOT_RESERVE_MAX)));
    const GameScoreBook* stars = level->getScores();
    starScores.assign(stars->begin(), stars->end());
    mode = GameMode::create(this, level->modeName);
    mode->initModeSpecial(level);
    roosts = level->roosts;
    ProductItemLogic::init(this, level);
    // Runs after the moves are set from the level, which would otherwise overwrite the test value.
    applyTestSettings();
    return true;
}

bool GameBoardLogic::buildBook(Level* level) {
    const GameTileBook* tiles = level->getTiles();
    if (!tiles || tiles->tiles.empty() || tiles->width <= 0 || tiles->height <= 0) {
        eng::logError("level %d has no board", level->totalLevel);
        return false;
    }
    book.deleteCells();
    for (size_t i = 0; i < tiles->tiles.size(); ++i) book.items.push_back(GameItemData::create());
    book.size = IntSize{tiles->width, tiles->height};
    // Boards 10 or 11 rows high get a view of their full height; other heights get 9 rows. An
    // 11-row board is viewed whole, a 20-row board 9 rows at a time.
    book.view.size =
        IntSize{PAGE_COLUMNS, (tiles->height == 10 || tiles->height == 11) ? tiles->height : PAGE_ROWS};
    book.make_view(IntCoord::ZERO);
    book.make_page();
    return true;
}

void GameBoardLogic::applyTestSettings() {
    if (GamePlayConfig::level[2]) {
        for (GameTarget& target : targets.targets) {
            // Only unfinished goals shrink: 0 of 20 becomes 0 of 1, while a goal already met keeps
            // its total.
            if (target.count < target.total) target.total = 1;
        }
    }
    // Just the moves left change; moveLimit keeps the level's own number.
    if (GamePlayConfig::level[1]) movesLeft = 1;
}

void GameBoardLogic::onGameInit() {
    if (mode) mode->onGameInit();
}
