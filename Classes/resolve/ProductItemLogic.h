#pragma once

#include <utility>
#include <vector>

#include "board/IntCoord.h"
#include "board/Level.h"
#include "board/TileConst.h"

class GameBoardLogic;
class GameItemData;

// The producers of a level: their state (pools, fixed lists, keep rules,
// drop rules, ingredient counters) and the new items they make.
class ProductItemLogic {
public:
    // (1, colour and special bits) an animal; (2, item number) a blocker.
    using Pair = std::pair<int, int>;
    // The colour of an item dealt from the level's colours.
    static constexpr int DEALT_COLOUR = -1;

    static void init(GameBoardLogic* logic, Level* level);
    // A new item for the producer at c, owned by the caller; null when the
    // cell is no producer.
    static GameItemData* product(GameBoardLogic* logic, const IntCoord& c);
    // One move passed.
    static void addStep(GameBoardLogic* logic);
    // An item of the kind should come at the next chance (ingredients only).
    static void shoundCome(GameBoardLogic* logic, TileConst kind);
    static void resetStep(GameBoardLogic* logic, TileConst kind);

    // The weighted pool of a production rule: 100 pairs by their shares.
    static std::vector<Pair> pool(const Level::CannonRule& rule);
    // The colour of every item the producer makes from a pair (falling back
    // to a plain animal where the pair makes nothing): 1 to 6, DEALT_COLOUR,
    // or 0 for an item without colour.
    static int colourOf(const Pair& pair);

private:
    static GameItemData* productByKind(GameBoardLogic* logic, GameItemData* producer);
    static GameItemData* productIngredient(GameBoardLogic* logic);
    static GameItemData* productBlocker(GameBoardLogic* logic);
    static GameItemData* productSingle(GameBoardLogic* logic, int number);
    static GameItemData* makePair(GameBoardLogic* logic, const Pair& pair);
    static GameItemData* makeBlocker(GameBoardLogic* logic, int number);
    static GameItemData* makeAnimal(int color, int special);
    // Past the bound of rounds: a coloured piece for the producer at c takes, of
    // the level's colours, one that makes no match where it will rest and has
    // the fewest neighbours of its colour there; it keeps its own when that is as good.
    static void dealWithoutMatch(GameBoardLogic* logic, GameItemData* item, const IntCoord& c);
    static void initCannonRules(GameBoardLogic* logic, Level* level);
    static void initDropRules(GameBoardLogic* logic, Level* level);
};
