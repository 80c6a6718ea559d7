#pragma once

#include <utility>

#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardLogic;
class GameItemData;
class Level;

// The producers of a level: their state (pools, fixed lists, keep rules,
// drop rules, ingredient counters) and the new items they make.
class ProductItemLogic {
public:
    // (1, colour and special bits) an animal; (2, item number) a blocker.
    using Pair = std::pair<int, int>;

    static void init(GameBoardLogic* logic, Level* level);
    // A new item for the producer at c, owned by the caller; null when the
    // cell is no producer.
    static GameItemData* product(GameBoardLogic* logic, const IntCoord& c);
    // One move passed.
    static void addStep(GameBoardLogic* logic);
    // An item of the kind should come at the next chance (ingredients only).
    static void shoundCome(GameBoardLogic* logic, TileConst kind);
    static void resetStep(GameBoardLogic* logic, TileConst kind);

private:
    static GameItemData* productByKind(GameBoardLogic* logic, GameItemData* producer);
    static GameItemData* productIngredient(GameBoardLogic* logic);
    static GameItemData* productBlocker(GameBoardLogic* logic);
    static GameItemData* productSingle(GameBoardLogic* logic, int number);
    static GameItemData* makePair(GameBoardLogic* logic, const Pair& pair);
    static GameItemData* makeBlocker(GameBoardLogic* logic, int number);
    static GameItemData* makeAnimal(int color, int special);
    static void initCannonRules(GameBoardLogic* logic, Level* level);
    static void initDropRules(GameBoardLogic* logic, Level* level);
};
