#pragma once

#include <map>
#include <utility>
#include <vector>

#include "board/BlockRule.h"
#include "board/GameItemData.h"
#include "board/GameTarget.h"

// One undo entry: a value copy of the level's state before a move or an
// undoable booster.
struct GameBoardSnapshot {
    using Element = std::pair<int, int>;
    using ProducerList = std::vector<std::pair<int, int>>;

    std::vector<GameItemData> cells;
    std::vector<GameTarget> targets;
    int propType = 0;
    int score = 0;
    int movesLeft = 0;
    int movesUsed = 0;
    int productCounter = 0;
    bool ingredientDue = false;
    int ingredientsCollected = 0;
    std::map<int, ProducerList> producerLists;
    std::map<Element, int> elementCounts;
    std::map<Element, int> keepGenerated;
    std::vector<BlockRule> blockRules;
};
