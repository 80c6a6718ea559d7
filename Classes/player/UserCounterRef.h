#pragma once

// The counters record of the profile: paid cash, rewarded-ad counts, first entry day and days
// played. Saved whole, all 5 keys.
class UserCounterRef {
public:
    void save();
    void load();

    float payCash = 0.0f;
    int allRewardAdSuccess = 0;
    int allRewardAdShow = 0;
    int firstEnterGameDay = 0;
    int allEnterGameDay = 0;
};
