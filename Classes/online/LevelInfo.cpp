/*
 * Turns the counters of one level into a JSON text of statistics. The string starts with level_id,
 * goes on with a table of key and value pairs, and ends with ten streak flags: 1 + 41 + 10 = 52
 * keys. Values that come from comparisons are flags, sent as 0 or 1.
 */
#include "online/LevelInfo.h"

#include <utility>
#include <vector>

// The assignment wipes every field, so it has to come before the others. avgTargetRevival becomes
// -1 here, although a record that was never reset carries 0.
void LevelInfo::reset(int level, const std::string& version, int nowSecond) {
    *this = LevelInfo();
    levelId = level;
    subVersion = version;
    avgMovesRevival = -1;
    avgTargetRevival = -1;
    startSecond = nowSecond;
}

int LevelInfo::revivalTotal() const {
    return revivalByVideo + revivalByCoins + revivalByPurchase + revivalByDiscount + revivalByBooster +
           revivalBySecondPrompt;
}

std::string LevelInfo::convertToLevelInfoString() const {
    const int r = revivalTotal();
    // Both can be true, because the counts run over several attempts: one loss, then a win, with r
    // = 1 sets success_revival_1 and fail_revival_1 alike.
    const bool won = wonCount != 0;
    const bool lost = lostCount != 0;
    const std::vector<std::pair<const char*, int>> keys = {
        {"win_times", wonCount},
        {"fail_times", lostCount},
        {"exit_times", leftCount},
        {"golden_mark", goldenMark},
        {"avg_time", endSecond - startSecond},
        {"star_1", stars == 1},
        {"star_2", stars == 2},
        {"star_3", stars == 3},
        {"first_move_0", firstMove},
        {"avg_moves_revival_0", won && r == 0 ? avgMovesRevival : -1},
        {"avg_target_revival_0", avgTargetRevival},
        {"revival_video_times", revivalByVideo},
        {"revival_coin_times", revivalByCoins},
        {"revival_discount_times", revivalByDiscount},
        {"revival_iap_times", revivalByPurchase},
        {"revival_secondprompt_times", revivalBySecondPrompt},
        {"revival_props_times", revivalByBooster},
        {"props1", props1}, {"props2", props2}, {"props3", props3}, {"props4", props4}, {"props5", props5},
        {"props1_limited", props1_limited}, {"props2_limited", props2_limited}, {"props3_limited", props3_limited},
        {"props4_limited", props4_limited}, {"props5_limited", props5_limited},
        {"standby_props1", standby_props1}, {"standby_props2", standby_props2}, {"standby_props3", standby_props3},
        {"standby_props1_limited", standby_props1_limited}, {"standby_props2_limited", standby_props2_limited},
        {"standby_props3_limited", standby_props3_limited},
        {"success_revival_0", won && r == 0},
        {"success_revival_1", won && r == 1},
        {"success_revival_2", won && r == 2},
        {"success_revival_more2", won && r >= 3},
        {"fail_revival_0", lost && r == 0},
        {"fail_revival_1", lost && r == 1},
        {"fail_revival_2", lost && r == 2},
        {"fail_revival_more2", lost && r >= 3},
    };
    std::string out = "[{\"level_id\":" + std::to_string(levelId);
    for (const auto& [key, value] : keys) out += ",\"" + std::string(key) + "\":" + std::to_string(value);
    // At most one flag is 1: streak 3 gives streak_3 the 1 and the other nine 0, while 0 or 11
    // leaves all ten at 0.
    for (int n = 1; n <= 10; ++n) out += ",\"streak_" + std::to_string(n) + "\":" + std::to_string(streak == n);
    return out + "}]";
}
