#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/Serialize.h"

class PayRecord : public rapidjson::Utils::Serialize {
public:
    int payId = 0;
    int payTime = 0;
    float cash = 0;

    bool read(const rapidjson::Value& value) override;
    bool write(rapidjson::Value& value, Allocator& allocator) const override;
};

class PropRecord : public rapidjson::Utils::Serialize {
public:
    int time = 0;
    int propId = 0;

    bool read(const rapidjson::Value& value) override;
    bool write(rapidjson::Value& value, Allocator& allocator) const override;
};

// The player's launch, purchase, booster and failure history ("LDA.json" in the writable folder)
// and the tags computed from it. Tags live only in memory.
class UserTagModel {
public:
    static const char* const FILE_NAME;

    void load();
    void launch();
    void pay(int payId, float cash);
    void useProp(int propId);
    void passTopLevel();
    void failTopLevel();
    // -1 when the tag was never set in this run.
    int getUserTag(int group, int subgroup) const;
    void init() {}

    static std::string path();

    const std::vector<int>& launchRecord() const { return launchRecord_; }
    const std::vector<PayRecord>& payRecord() const { return payRecord_; }
    const std::vector<int>& topLevelFailRecord() const { return topLevelFailRecord_; }
    const std::vector<PropRecord>& usePropRecord() const { return usePropRecord_; }
    int topLevelFailCount() const { return topLevelFailCount_; }

private:
    void _checkLaunch(int64_t now);
    void _checkFailLevel();
    void _updateUserTag(int64_t now);
    void _updatePayTag(int64_t now);
    void _updateDifficultyTag();
    void _updatePropTag() {}
    void _updateLevelTag();
    void _save() const;
    // Removes what writes that a kill cut short left beside the file; once, before its first use.
    void _removeTemporaries() const;
    bool _read(const std::string& text);
    void setTag(int group, int subgroup, int value) { tags_[group][subgroup] = value; }

    std::map<int, std::map<int, int>> tags_;
    std::vector<int> launchRecord_;
    std::vector<PayRecord> payRecord_;
    std::vector<PropRecord> usePropRecord_;
    std::vector<int> topLevelFailRecord_;
    int levelCounters_[3] = {0, 0, 0};
    int topLevelFailCount_ = 0;
    mutable bool temporariesRemoved_ = false;
};
