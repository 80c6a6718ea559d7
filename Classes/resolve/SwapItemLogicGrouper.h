#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "board/GameItemData.h"
#include "board/SwapItemResultType.h"
#include "resolve/SwapItemInfo.h"
#include "resolve/SwapItemLogic.h"

// The candidates of a search grouped by result, and the cells searched from.
class SwapItemLogic::Grouper {
public:
    using Groups = std::map<SwapItemResultType, std::vector<SwapItemInfo>>;
    using Enumeration = std::vector<std::pair<SwapItemResultType, std::vector<SwapItemInfo>>>;

    Groups groups;
    // Empty: search from every visible cell; filled: from these only, in board order (a null
    // among them is passed over).
    GameItemData::CellSet cells;

    // Some working swap moves the item and matches with it (or is a pair); false for null.
    bool matchAbled(const GameItemData* item) const;
    // As matchAbled, or the item is matched by some working swap.
    bool matcheEffected(const GameItemData* item) const;
    void enumerate(Enumeration& out) const;
    void enumerate_ascending(Enumeration& out) const;
    void enumerate_descending(Enumeration& out) const;
};
