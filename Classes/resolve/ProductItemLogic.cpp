#include "resolve/ProductItemLogic.h"

#include <algorithm>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board/GenerateConditionKeep.h"
#include "board/Level.h"

namespace {

constexpr int POOL_SIZE = 100;

// The kind a drop rule counts on the board, 0 for an item no rule drops.
TileConst dropRuleKind(int item) {
    switch (item) {
        case 13:
        case 23:
        case 24:
        case 33:
        case 34:
        case 41:
        case 161:
            return item;
        case 14:
        case 15:
            return 13;
        case 42:
        case 43:
            return 41;
        default:
            return 0;
    }
}

BlockRule makeBlockRule(const Level::DropRule& rule, TileConst kind) {
    BlockRule block;
    block.ruleType = rule.ruleType;
    block.itemID = rule.itemID;
    block.kind = kind;
    block.dropTotal = rule.dropTotalNum;
    if (rule.ruleType == 2) {
        block.waveSize = rule.thresholdSteps;
    } else {
        block.threshold = rule.thresholdSteps;
        block.waveDropped = rule.dropNum;
        block.waveSize = rule.dropNum;
        block.maxNum = rule.maxNum;
    }
    return block;
}

std::pair<int, int> pairOf(const Level::KindAndGrade& k) {
    return {k[0], k[1]};
}

}  // namespace

void ProductItemLogic::init(GameBoardLogic* logic, Level* level) {
    if (!logic || !level) return;
    logic->ingredientStep = 0;
    logic->ingredientsOnScreenMax = level->numIngredientsOnScreen;
    logic->ingredientSpawnDensity = level->ingredientSpawnDensity;
    const GameTileBook* tiles = level->getTiles();
    logic->ingredientsPlaced = logic->ingredientsTotal - (tiles ? tiles->count(Tile::Ingredient) : 0);
    logic->blockRules.clear();
    initCannonRules(logic, level);
    initDropRules(logic, level);
}

void ProductItemLogic::initCannonRules(GameBoardLogic* logic, Level* level) {
    for (const auto& entry : level->cannonRules) {
        int number = entry.first;
        const Level::CannonRule& rule = entry.second;
        GameBoardLogic::ProducerList pool;
        for (const Level::PR& weighted : rule.PRDatas) {
            // Shares above 1 or below 0 come only from a damaged file.
            if (!(weighted.v > 0.0f)) continue;
            int n = static_cast<int>(std::min(weighted.v, 1.0f) * POOL_SIZE);
            pool.insert(pool.end(), static_cast<size_t>(n), pairOf(weighted.k));
        }
        while (static_cast<int>(pool.size()) < POOL_SIZE && !rule.PRDatas.empty())
            pool.push_back(pairOf(rule.PRDatas.front().k));
        logic->producerPools[number] = pool;
        logic->producerFlags[number] = rule.PFData.loop;
        logic->producerCounters[number] = 0;
        GameBoardLogic::ProducerList fixed;
        for (const Level::KindAndGrade& k : rule.PFData.kList) fixed.push_back(pairOf(k));
        logic->producerLists[number] = fixed;
        for (const Level::KP& keep : rule.KPDatas) {
            logic->removeMapColor(pairOf(keep.k));
            logic->generateConditions[number].push_back(new GenerateConditionKeep(logic, keep));
            logic->keepGenerated[pairOf(keep.k)] = 0;
        }
    }
}

void ProductItemLogic::initDropRules(GameBoardLogic* logic, Level* level) {
    for (const Level::DropRule& rule : level->dropRules) {
        TileConst kind = dropRuleKind(rule.itemID);
        if (kind != 0) logic->blockRules.push_back(makeBlockRule(rule, kind));
    }
}

void ProductItemLogic::addStep(GameBoardLogic* logic) {
    if (!logic) return;
    logic->ingredientStep += 1;
    for (BlockRule& rule : logic->blockRules) rule.steps += 1;
}

void ProductItemLogic::shoundCome(GameBoardLogic* logic, TileConst kind) {
    if (logic && kind == Tile::Ingredient) logic->ingredientDue = true;
}

void ProductItemLogic::resetStep(GameBoardLogic* logic, TileConst kind) {
    if (logic && kind == Tile::Ingredient) logic->ingredientStep = 0;
}
