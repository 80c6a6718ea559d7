#pragma once

#include <cstdint>
#include <string>

namespace qz {

// The kind of board a rank request names.
enum LeaderBoradType {
    LEADERBORAD_ALL = 0,
    LEADERBORAD_MONTH = 1,
    LEADERBORAD_WEEK = 2,
    LEADERBORAD_DAY = 3,
};

// One row of a rank reply.
struct LeaderBoardData {
    int rank = 0;
    std::string uid;
    std::string countryCode;
    std::string nick;
    // The row's "extraData" value as compact JSON text.
    std::string extraData;
    int64_t score = 0;
};

}  // namespace qz
