#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/GameTarget.h"

// The goals of a level in file order, and the table that maps a goal key of
// the level file to the item kind and colour the board counts.
class GameTargetBook {
public:
    using KindColor = std::pair<TileConst, AnimalTypeConfig>;

    static const std::map<std::string, KindColor> KEY;

    std::vector<GameTarget> targets;

    // (kind, colour) of a key; (0, 0) for a key the table lacks. The table is
    // never changed, so downloaded levels cannot grow it.
    static KindColor lookUp(const std::string& key);

    GameTarget* get(const std::array<int, 2>& kindAndGrade);
    GameTarget* get(TileConst kind);
    GameTarget* get(const KindColor& kindAndColor);
    const GameTarget* get(TileConst kind) const;
    const GameTarget* get(const KindColor& kindAndColor) const;

    bool finished() const;
    bool finished(TileConst kind) const;
    bool finished(const KindColor& kindAndColor) const;

    void push_front(TileConst kind);

    static std::string getName(TileConst kind);
    static std::string getName(const KindColor& kindAndColor);

    int sum_count() const;
    int sum_total() const;
    int sum_short() const;

    bool empty() const { return targets.empty(); }
    size_t size() const { return targets.size(); }
};
