#pragma once

#include <map>
#include <string>

// The core record of the player's profile: progress, lives, currencies, stars, first-time flags,
// the tutorial-done map, the rate prompt and the first-play date. Saved whole, all 18 keys.
class UserRef {
public:
    // Fresh values: those of a fresh install, but the last life time is now.
    UserRef();

    int getTopLevelId() const { return topLevelId; }
    // In memory only; UserManager::setTopLevelId saves.
    void setTopLevelId(int id) { topLevelId = id; }

    void save();
    void load();

    // "%d_%d," of id and flag for every entry in ascending id order.
    std::string teachVecDataToString() const;
    // Inserts or overwrites the entries of the text; damaged pieces read their missing numbers as 0.
    void parseTeachVecDataFromString(const std::string& text);

    int mapId = 0;
    int topLevelId = 1;
    int energy = 5;
    int updateTime = 0;
    int primaryCurrency = 0;
    int secondaryCurrency = 1000;
    int totalStarCount = 0;
    bool isNewPlayer = true;
    bool isFirstTimeEnterMapCover = true;
    bool isFirstMapTeachingComplete = false;
    bool isFirstTimeEnterGame = true;
    bool isCalculateStarCount = true;
    bool isFirstTimeCreatePrePropNode = true;
    std::map<int, bool> teachVec;
    std::string dateOfFirstPlay;
    int nextPopRateLevelCount = 7;
    bool isRateOver = false;
    bool hasTrackDayTwoTopLevel = false;

    // The stored text of the tutorial-done map, kept in step by save() and load().
    std::string teachVecText;
};
