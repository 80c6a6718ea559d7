#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/RewardInfo.h"
#include "zubCore/SingletonT.h"

// One target of the treat event: the level to reach, its time limit in minutes and its rewards
// (0 for reaching the level, 1 the time bonus).
struct TreatItem {
    int level = 0;
    int minutes = 0;
    std::vector<RewardInfo> rewards;
};

// The timed treat event: target levels from editor table 14, the progress in the settings store
// and a 0.1 s countdown that posts "TreatLimitRefresh" while it runs and once at its end. Nothing
// in the running game loads it.
class TreatManager : public qz::SingletonT<TreatManager> {
public:
    static constexpr const char* kOpenKey = "TreatIsOpen";
    static constexpr const char* kLevelKey = "NowTreatLevel";
    static constexpr const char* kBonusLostKey = "NowHasLimit";
    static constexpr const char* kEndTimeKey = "TreatLimitTimmer";
    static constexpr const char* kStartLevelKey = "NowStartLevel";
    static constexpr const char* kCheckKey = "CheckLimitTimer";
    static constexpr const char* kRefreshEvent = "TreatLimitRefresh";
    static constexpr int kTable = 14;
    static constexpr int kGoodsTable = 9;
    // The target level when no target is left.
    static constexpr int kNoTarget = 50000;

    ~TreatManager();

    void load();
    // The table's row count.
    int loadEditorData();
    void loadSaveData();
    void createScheduler();

    // A target of zeros with no rewards when the table has none at that level.
    TreatItem getTreatDataByLevel(int level) const;
    bool isInTreatLevel(int level) const;
    // The smallest target above the player's top level, kNoTarget when none is.
    int getNextTreatLevel() const;
    // Empty when no second is left.
    std::string getReduTimmer() const;
    // The progress from the start level to the target as a whole percent, (top - start) x 100 /
    // (target - start); when the target is not above the start, 100 at or past it and 0 below.
    static int progressPercent(int top, int start, int target);

    void setTreatIsOpen(bool open);
    void setHasLimit(bool bonusLost);
    void setNowTreatLevel(int level);
    void setStartLevel(int level);
    // An absolute Unix time; the seconds left follow at the next countdown step.
    void setLimitTimmer(int endTime);
    // Whoever opens an event sets it; the treat form plays its opening once and clears it.
    void setOpeningPending(bool pending) { _openingPending = pending; }

    bool isTreatOpen() const { return _open; }
    bool isBonusLost() const { return _bonusLost; }
    int getNowTreatLevel() const { return _level; }
    int getLimitTimmer() const { return _endTime; }
    int getSecondsLeft() const { return _secondsLeft; }
    int getStartLevel() const { return _startLevel; }
    bool isOpeningPending() const { return _openingPending; }
    const std::map<int, TreatItem>& getTreatTable() const { return _table; }

private:
    friend class qz::SingletonT<TreatManager>;
    TreatManager() = default;

    void check();

    std::map<int, TreatItem> _table;
    bool _open = false;
    bool _bonusLost = false;
    int _level = -1;
    int _endTime = 0;
    int _secondsLeft = 0;
    int _startLevel = 0;
    bool _openingPending = false;
};
