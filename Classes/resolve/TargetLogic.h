#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/GameItemData.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardLogic;

// Reach of special pieces and of effects on the board, for suggestions and
// for scoring candidate swaps.
class TargetLogic {
public:
    using ItemSet = std::set<GameItemData*>;
    using ItemFilter = std::function<bool(GameItemData*)>;
    // A goal's kind and colour; colour 0 is any colour.
    using Key = std::pair<TileConst, AnimalTypeConfig>;
    using KeyFilter = std::function<bool(const Key&, GameItemData*)>;
    // The items that together make one unit of a goal, walked in board order.
    using Group = GameItemData::CellSet;
    class Coverer;

    // The target groups each goal still needs, by key.
    class Grouper {
    public:
        struct Entry {
            unsigned long required = 0;
            std::vector<Group> groups;
        };
        std::map<Key, Entry> entries;

        bool enough() const;
        bool has(TileConst kind) const;
        // The hits serve every group of every entry.
        bool covered(const Coverer& coverer) const;
        bool effected(const Coverer& coverer) const;
        unsigned long targets(ItemSet& out) const;
    };

    // Who an effect from some cells would hit, and how often.
    class Coverer {
    public:
        std::map<GameItemData*, unsigned long> hits;
        std::vector<GameItemData*> origins;
        GameItemData* source = nullptr;
        ItemSet gold;

        // Keeps the cells that exist and hold a main item.
        void addOrigins(const std::vector<GameItemData*>& items);
        void clear();
    };

    // Items of the key on the visible page; the list is not cleared.
    static bool find(GameBoardLogic* logic, std::vector<GameItemData*>& out, const Key& key);
    static bool find(GameBoardLogic* logic, std::vector<GameItemData*>& out, TileConst kind);
    // The goal's target groups; the list is cleared first.
    static bool find(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                     const KeyFilter& filter);
    static bool find(GameBoardLogic* logic, std::vector<Group>& groups, TileConst kind,
                     const KeyFilter& filter);
    // Some unfinished goal still has target groups on the board.
    static bool has(GameBoardLogic* logic);
    // Fills the grouper (never cleared); no keys means the level's unfinished goals.
    static unsigned long group(GameBoardLogic* logic, Grouper& grouper, const KeyFilter& filter,
                               const std::vector<Key>& keys);
    static unsigned long group(GameBoardLogic* logic, Grouper& grouper, const ItemFilter& filter,
                               const std::vector<Key>& keys);

    // Special pieces of the whole board.
    static bool specials(GameBoardLogic* logic, std::vector<GameItemData*>& out, const ItemFilter& filter);

    // The special piece at the cell and its blast; with chain, every special reached in turn.
    static void manage(GameBoardLogic* logic, const IntCoord& c, ItemSet& items, bool chain);
    static unsigned long manage(GameBoardLogic* logic, const std::vector<IntCoord>& cells, ItemSet& items,
                                bool chain);
    static void manage(GameBoardLogic* logic, const IntCoord& c, std::set<IntCoord>& cells, bool chain);
    static void manage(GameBoardLogic* logic, const std::vector<IntCoord>& from, std::set<IntCoord>& cells,
                       bool chain);
    // An empty map is filled with every visible cell first; cells without results are dropped.
    static unsigned long manage(GameBoardLogic* logic, std::map<IntCoord, ItemSet>& reach, bool chain);

    // Counts the hits of an effect from the coverer's origins.
    static void cover(GameBoardLogic* logic, Coverer& coverer);
    // Least protected first.
    static void sort(std::vector<GameItemData*>& items);

private:
    static std::vector<GameItemData*> blastArea(GameBoardLogic* logic, const GameItemData* item);
};
