#pragma once

#include <string>

// The statistics of the level being played, counted over every attempt while one level screen
// lives and sent at each finish. The booster counters are named by the keys they are sent under.
struct LevelInfo {
    static constexpr int LOST = 0;
    static constexpr int WON = 1;
    static constexpr int LEFT = 2;

    int levelId = 0;
    int result = 0;
    std::string subVersion;
    int lostCount = 0;
    int wonCount = 0;
    int leftCount = 0;
    int goldenMark = 0;
    int stars = 0;
    int startSecond = 0;
    int endSecond = 0;
    int revivalByVideo = 0;
    int revivalByCoins = 0;
    int revivalByPurchase = 0;
    int revivalByDiscount = 0;
    int revivalByBooster = 0;
    int revivalBySecondPrompt = 0;
    int props1 = 0, props2 = 0, props3 = 0, props4 = 0, props5 = 0;
    int props1_limited = 0, props2_limited = 0, props3_limited = 0, props4_limited = 0, props5_limited = 0;
    int standby_props1 = 0, standby_props2 = 0, standby_props3 = 0;
    int standby_props1_limited = 0, standby_props2_limited = 0, standby_props3_limited = 0;
    bool firstMove = false;
    int avgMovesRevival = -1;
    int avgTargetRevival = 0;
    int streak = 0;
    // Kept for the dormant level-end offers; never sent.
    int remainingGoalCount = 0;
    bool outOfMoves = false;

    // What the level screen does when it is built: a fresh record for that level, started now.
    void reset(int level, const std::string& version, int nowSecond);
    int revivalTotal() const;
    // "[{"level_id":N,...}]": the 52 keys in their order, every value an int, no spaces.
    std::string convertToLevelInfoString() const;
};
