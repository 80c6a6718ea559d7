#pragma once

#include <string>

namespace zub {

// A rank type indexes the manager's rank tags: 0 "Rank_ALL", 1 "Rank_VIP".
using RankType = int;

// One leaderboard row; rank -1 in the row made locally for a player the server has not ranked.
struct RankingInfo {
    int rank = 0;
    std::string uid;
    std::string countryCode;
    std::string nick;
    int score = 0;
    std::string picture;
};

}  // namespace zub
