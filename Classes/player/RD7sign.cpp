/*
 * Joins two tables at start: the goods of table 9 are kept in row order, and the day texts of
 * table 10 point into them. A day lookup turns one text into goods, and the item lookup builds on
 * it by finding an icon for each kind in RDItemData.
 */
#include "player/RD7sign.h"

#include "app/Tools.h"
#include "player/RDItemData.h"
#include "player/RDTable.h"
#include "player/RunDataManager.h"

namespace zub {

void RD7sign::init1() {
    const RDTable t(9);
    for (int r = 0; r < t.rows(); ++r) _signs.push_back({t.integer(r, 0), t.integer(r, 1)});
}

bool RD7sign::init() {
    init1();
    const RDTable t(10);
    for (int r = 0; r < 7; ++r) _days.push_back(t.text(r, 0));
    return true;
}

std::vector<Sign> RD7sign::getRewardByday(int day) const {
    std::vector<Sign> rewards;
    if (day < 0 || day >= static_cast<int>(_days.size())) return rewards;
    for (const std::string& piece : Tools::split(_days[day], ";")) {
        // The text "0;2" gives rows 0 and 2 of table 9, in that order.
        const int position = Tools::leadingInt(piece);
        if (position >= 0 && position < static_cast<int>(_signs.size())) rewards.push_back(_signs[position]);
    }
    return rewards;
}

std::vector<SignReward> RD7sign::getRewardItemByday(int day) const {
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    std::vector<SignReward> rewards;
    for (const Sign& sign : getRewardByday(day)) {
        // A kind without an icon stays in the list with a null item, so callers must check it; the
        // result keeps the length and order of getRewardByday.
        rewards.push_back({items ? items->getItemById(sign.kind) : nullptr, sign.count});
    }
    return rewards;
}

}  // namespace zub
