#pragma once

#include <map>
#include <string>

namespace zub {

// The cloud-save record and its reader. The text is the one UserManager::buildUserDefaultInfoJson
// writes; `totalStars` is not stored in it but counted from the scores while reading.
struct StorageDataKit {
    static constexpr int MAX_PROP_ID = 10063;

    int topLevelId = 0;
    int primaryCurrency = 0;
    int secondaryCurrency = 0;
    int totalStars = 0;
    bool isRemoveAd = false;
    bool isLoginInFBFirstTime = false;
    std::map<int, int> scores;
    std::map<int, int> props;

    // The record of the text; a member of the wrong type is skipped. False, leaving the kit
    // unchanged, when the text is no JSON object.
    bool parse(const std::string& json);
    // The default record for text that is no JSON object.
    static StorageDataKit fromJson(const std::string& json);

private:
    // Score pieces "level_score," in turn; a level the level table lacks earns no stars, and a
    // piece without both parts is skipped.
    void readScores(const std::string& text);
};

}  // namespace zub
