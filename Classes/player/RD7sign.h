#pragma once

#include <string>
#include <vector>

#include "player/RDDelegate.h"

namespace zub {

struct Item;

struct Sign {
    int kind = 0;
    int count = 0;
};

struct SignReward {
    const Item* item = nullptr;
    int count = 0;
};

// The seven-day sign-in: the goods of table 9 and the day texts of table 10, each listing
// positions in the goods separated by ";".
class RD7sign : public RDDelegate {
public:
    bool init() override;
    void init1();

    // Empty for a day outside 0 to 6; a position the goods do not hold is skipped.
    std::vector<Sign> getRewardByday(int day) const;
    std::vector<SignReward> getRewardItemByday(int day) const;

private:
    std::vector<Sign> _signs;
    std::vector<std::string> _days;
};

}  // namespace zub
