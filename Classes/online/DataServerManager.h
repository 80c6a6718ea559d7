#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "online/RankingInfo.h"
#include "online/StorageDataKit.h"
#include "zubCore/component/server/ServerFunction.h"

namespace zub {

// The game's client of the data server: who the player is (the social user, else the SDK's user
// id), registration once per social id, the cloud pull after a login, and the leaderboard with
// its cache file "RankGlobalJson.json" and refresh timer. One per process, made on first use.
class DataServerManager {
public:
    static constexpr const char* RANK_CACHE_FILE = "RankGlobalJson.json";
    static constexpr const char* REFRESH_KEY = "CheckRankRefresh";
    static constexpr int REFRESH_SECONDS = 1200;
    static constexpr const char* NOT_IN_ORDER = "notice :score do not match order";
    // Rows asked for around the player.
    static constexpr int AROUND_ROWS = 20;

    static DataServerManager* _instance;
    // The instance, made on first use.
    static DataServerManager* getInstance();

    DataServerManager();
    ~DataServerManager();
    DataServerManager(const DataServerManager&) = delete;
    DataServerManager& operator=(const DataServerManager&) = delete;

    // Registration and cloud pull.
    void loadingServeData(bool withCloud);
    void initFBInfos();
    static void parseFBInfo(const std::string& me, std::string& id, std::string& name, std::string& picture);
    void registerUser();
    void registerUserCallback(std::function<void(bool)> handler);
    void pullCloudData();
    // The extra data of score posts as a JSON string: the old picture form ("&" as "-", "%" as
    // "*") and a comma, then, unless left out, the exact address percent-encoded.
    std::string buildExtraInfoString(bool withExactCopy = true) const;
    static std::string replace_all_distinct(std::string text, const std::string& find, const std::string& with);
    static StorageDataKit parseUserDefaultInfo(const std::string& json);
    std::string buildUserDefaultInfoJson() const;
    void downloadFBImage(const std::string& address, const std::string& uid);
    static std::string getFBImagePath(const std::string& uid);
    // Posts the top level to the board; the function is never called.
    void syncLocalToCloud(std::function<void(bool, const std::string&)> done);

    // Rankings.
    void load();
    void createRefreshScheduler();
    std::vector<RankingInfo> readRankFromFile(RankType type);
    void saveRankToFile(RankType type, const std::vector<RankingInfo>& rows);
    void checkRankRefresh();
    void pullFromAllRank();
    void pullOnceRank();
    void postToAllRank();
    void pullRankDynamic(RankType type, int index);
    int getRankSize(RankType type);
    int getListRankSize(RankType type);
    RankingInfo* getRankInfo(RankType type, int index);
    RankingInfo* getListRankInfo(RankType type, int index);
    int getListIndexByRank(RankType type, int rank);
    RankingInfo getSelfRankInfo(int unused = 0);
    void setNeedShowRankChangeForm(bool on);
    static std::string praseExtraInfo(const std::string& extraData);
    static std::string formatNickname(const std::string& text, uint8_t width);
    // The cache text of rows, and the rows of a cache text (the JSON array, or the old row text).
    static std::string rankCacheText(const std::vector<RankingInfo>& rows);
    static std::vector<RankingInfo> rankCacheRows(const std::string& text);

    // Offered; nothing calls them yet.
    // The rows around the player of that board, without a score post first; nothing while a pull
    // is in flight or for a type without a tag.
    void requestRankDatas(RankType type);
    // The rows of places start to end of that board, put after the display rows as a page below
    // is; nothing for a type without a tag or places that make no range.
    void requestRankDatasByStage(RankType type, int start, int end);
    // The places gained at the last change of place (negative when lost), saved.
    void setRankUp(int places);
    // Posts the top level to the board and logs the answer.
    void textPostRank();
    // Forgets what the rankings knew of the account that was logged in: the lists and the cache
    // file, the rank change and the refresh time (so the next check asks the server), and the
    // last cloud record.
    void changeAccountClearData();

    qz::ServerFunction& getServerFunction() { return _server; }
    const std::string& getFBId() const { return _fbId; }
    const StorageDataKit& getCloudData() const { return _cloudData; }
    void setRankRefreshEnabled(bool on) { _rankRefreshEnabled = on; }
    bool isRankRefreshEnabled() const { return _rankRefreshEnabled; }
    bool isPullInFlight() const { return _pullInFlight; }
    int getLastRank() const { return _lastRank; }
    int getHowManyRankUP() const { return _howManyRankUP; }
    bool isNeedShowRankChangeForm() const { return _isNeedShowRankChangeForm; }
    int getRankNextRefreshTime() const { return _rankNextRefreshTime; }
    bool isNeedCheckRankFlag() const { return _needCheckRankFlag; }
    const std::string& getRankTag(RankType type) const { return _rankTags.at(type); }

private:
    void onCloudPulled(bool ok, const std::string& data);
    void postScore(qz::ServerFunction::ResultCallback handler);
    void pullAfterPost(bool ok, const std::string& message);
    void onAround(RankType type, bool ok, const std::vector<qz::LeaderBoardData>& rows);
    void onWindow(RankType type, int offset, bool before, bool ok, const std::vector<qz::LeaderBoardData>& rows);
    void applyRankChange(int rank);
    std::vector<RankingInfo> rowsOf(const std::vector<qz::LeaderBoardData>& rows, size_t from, int offset);
    void downloadPictures(const std::vector<RankingInfo>& rows);
    std::vector<RankingInfo>& rankList(RankType type) { return _rankList[type]; }
    std::vector<RankingInfo>& listRank(RankType type) { return _listRank[type]; }

    qz::ServerFunction _server;
    std::string _fbId;
    std::string _fbName;
    std::string _fbPicture;
    StorageDataKit _cloudData;

    std::vector<std::string> _rankTags;
    std::map<RankType, std::vector<RankingInfo>> _rankList;
    std::map<RankType, std::vector<RankingInfo>> _listRank;
    std::map<RankType, std::vector<RankingInfo>> _fileRank;
    std::mutex _rankMutex;
    int _lastRank = 0;
    int _howManyRankUP = 0;
    bool _isNeedShowRankChangeForm = false;
    int _rankNextRefreshTime = 0;
    bool _needCheckRankFlag = true;
    bool _rankRefreshEnabled = false;
    bool _checkedThisRun = false;
    bool _pullInFlight = false;
    // The rank cache's leftovers of killed writes are removed before its first read or write.
    bool _cacheTemporariesRemoved = false;
    void removeCacheTemporaries();
};

}  // namespace zub
