#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/PropRef.h"
#include "player/TimedRef.h"
#include "player/UserCounterRef.h"
#include "player/UserExtendRef.h"
#include "player/UserRef.h"

// The parts of the profile that save(SaveState) writes.
enum class SaveState {
    Core = 0,
    Extend = 1,
    Props = 2,
    None = 3,
    Videos = 4,
    Score = 5,
    Teach = 6,
    NewTeach = 7,
    Dialog = 8,
    MapGift = 9,
    MapGiftTimer = 10,
    Counters = 11,
};

// The player's profile, kept in the engine's settings store under "UserDefault_" keys: three
// records and eight lists. Every change is written at once, a record whole in one write of the
// settings file, so a crash leaves the old record or the new one. A write that fails is logged
// and the values go out with the next save.
class UserManager {
public:
    static UserManager* getInstance();
    // Back to a freshly constructed profile; for tests.
    static void resetInstance();

    UserRef* getUserRef() { return &_user; }
    UserExtendRef* getUserExtendRef() { return &_extend; }
    UserCounterRef* getUserCounterRef() { return &_counters; }

    // Reads every record and list; once, on the freshly constructed profile.
    void load();
    void save();
    void save(SaveState state);
    void save(int state) { save(static_cast<SaveState>(state)); }

    // Core record.
    void setTopLevelId(int id);
    void setTopMapId(int id);
    void setIsFirstTimeEnterMapCover(bool on);
    void setIsFirstMapTeachingComplete(bool on);
    void setIsFirstTimeEnterGame(bool on);
    void setIsNewPlayer(bool on);
    void setHasTrackDayTwoLevel(bool on);
    void setIsFirstTimeCreatePrePropNode(bool on);
    void setNextPopRateLevelCount(int count);
    void setIsRateOner(bool on);
    void setDateOfFirstPlay(const std::string& date);
    void setIsCalculateStarCount(bool on);
    void setTotalStarCount(int count);
    void addStarCount(int delta);
    void setIsCompleteTeachMap(int id, bool done);

    // Currencies; neither has a bound below (negative amounts are allowed).
    void addPrimaryCurrency(int delta);
    void setPrimaryCurrency(int value);
    void refreshAllPrimaryUI();
    void addSecondaryCurrency(int delta);
    void setSecondaryCurrency(int value);

    // Lives.
    void addEnergy(int delta);
    void setEnergy(int value);
    void addUnlimitedEnergyTime(double minutes);
    void setNotConsumeEnergyBuff(int end);

    // Extras record.
    void setDailySignInLv(int level);
    void addDailySignInLv(int delta);
    void setNextSignInDate(const std::string& date);
    void setIsCanGetDailyGift(bool on);
    void setIsTouchedFllow(bool on);
    void setIsPopFllowThisDay(bool on);
    void setShopCount(int count);
    void setShopTime(long time);
    void setReviveCount(int count);
    void addReviveCount(int delta);
    void setDay(const std::string& day);
    void setDoubleCoinCount(int count);
    void addDoubleCoinCount(int delta);
    void setRevivalValueGiftHasBuy(bool on);
    void setPopUpFreeLife(bool on);
    void setPopExtraUI(bool on);
    void setPopUpOpenScene(bool on);
    void setIsPresentCoinNext_FB(bool on);
    void setUserUUID(int number);
    void setNickName(const std::string& name);
    void setIconPath(const std::string& icon);
    void setIsLoginInFBFirstTime(bool on);
    void setIsRemoveAd(bool on);
    void setIsPopRemoveAd(bool on);
    void setHasNetWorkPop(bool on);

    // Counters record.
    void addPayCash(float amount);
    void addAllRewardAdSuccess(int delta);
    void addAllRewardAdShow(int delta);
    void setFirstEnterGameDay(int day);
    void addAllEnterGameDay(int delta);

    // Grants by kind: 0 primary, 1 secondary, 2 to 10, 13 and 14 that booster, 11 minutes of
    // unlimited lives, others nothing.
    void addItem(int kind, int count);

    // Timed boosters hold nothing.
    int getUserTimePropNumber(int) const { return 0; }
    const PropRef* getAndUpdateTimeProps() const { return nullptr; }
    const PropRef* getTimePropsByRealItemId(int) const { return nullptr; }
    void useTimeProp(int) {}

    // Boosters.
    const PropRef* getUserProp(int id) const;
    int getUserPropNumber(int id) const;
    void setUserPropNumber(int id, int count);
    void addUserPropNumber(int id, int delta, bool refresh);
    void addUserProp(const PropRef& prop);
    void removeUserProp(int id);
    const std::vector<PropRef>& getUserProps() const { return _props; }

    // Videos and map-gift timers.
    void setUserVideoTime(int id, int time);
    int getUserVideoTime(int id) const;
    const VideoRef* getUserVideo(int id) const;
    void addUserVideo(const VideoRef& video);
    void setUserMapGiftTime(int id, int time);
    int getUserMapGiftTime(int id) const;
    const MapGiftRef* getUserMapGift(int id) const;
    void addUserMapGiftTime(const MapGiftRef& gift);

    // Best scores.
    void setUserScore(int level, int score);
    int getUserScore(int level) const;
    bool isLevelPass(int level) const;
    const std::map<int, int>& getUserScores() const { return _scores; }

    // Id lists: recorded once, then tested.
    void setTeachList(int id);
    bool isTeached(int id) const;
    void setNewTeachList(int id);
    bool isNewTeached(int id) const;
    void setDialogList(int id);
    bool isDialog(int id) const;

    // Text forms: every entry followed by ",".
    std::string propsVecDataToString() const;
    std::string videosVecDataToString() const;
    std::string scoreVecDataToString() const;
    std::string teachVecDataToString() const;
    std::string newTeachVecDataToString() const;
    std::string dialogVecDataToString() const;
    std::string mapGiftVecDataToString() const;
    std::string mapGiftTimerVecDataToString() const;

    // Readers append (scores insert or overwrite).
    void prasePropsVecDataFromString(const std::string& text);
    void praseVideosVecDataFromString(const std::string& text);
    void praseMapGiftTimerVecDataFromString(const std::string& text);
    void praseScoreVecDataFromString(const std::string& text);
    void praseTeachVecDataFromString(const std::string& text);
    void praseNewTeachVecDataFromString(const std::string& text);
    void praseDialogVecDataFromString(const std::string& text);
    void praseMapGiftVecDataFromString(const std::string& text);

    // The profile as the cloud save sends it, compact JSON.
    std::string buildUserDefaultInfoJson() const;

private:
    struct ListKey;
    static const ListKey LIST_KEYS[8];

    void saveCore() { save(SaveState::Core); }
    void saveExtend() { save(SaveState::Extend); }
    void saveCounters() { save(SaveState::Counters); }
    void saveList(SaveState state);
    static void raise(const char* event);
    static void setTime(std::vector<TimedRef>& list, int id, int time);
    static const TimedRef* findTime(const std::vector<TimedRef>& list, int id);
    static bool recordOnce(std::vector<int>& list, int id);

    UserRef _user;
    UserExtendRef _extend;
    UserCounterRef _counters;
    std::vector<PropRef> _props;
    std::vector<VideoRef> _videos;
    std::vector<MapGiftRef> _mapGiftTimers;
    std::map<int, int> _scores;
    std::vector<int> _teach;
    std::vector<int> _newTeach;
    std::vector<int> _dialog;
    std::vector<int> _mapGift;
};
