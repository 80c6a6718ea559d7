#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zubCore/component/server/LeaderBoardData.h"

namespace eng::network {
class HttpClient;
class HttpResponse;
}  // namespace eng::network

namespace qz {

// The data server's client: registration, score posts, the two rank pulls and the cloud pull,
// each a form-encoded POST to "<base><path>?appid=<id>". Every request ends in exactly one
// callback on the game thread: one that cannot be sent (not configured, body over its limit)
// gets (false, "connect timeout") on a later frame. Replies are read member by member; a member
// of the wrong type counts as missing.
class ServerFunction {
public:
    using ResultCallback = std::function<void(bool ok, const std::string& message)>;
    using RankCallback =
        std::function<void(bool ok, const std::string& message, const std::vector<LeaderBoardData>& rows)>;
    using DataCallback = std::function<void(bool ok, const std::string& message, const std::string& data)>;
    using ReplyHandler = std::function<void(eng::network::HttpClient*, eng::network::HttpResponse*)>;

    // Body limits in bytes, terminator included.
    static constexpr size_t REGISTER_LIMIT = 512;
    static constexpr size_t RANK_LIMIT = 3072;
    static constexpr size_t CLOUD_LIMIT = 512;
    // Reply caps in bytes, one per endpoint: a reply over its cap fails whole, as no reply.
    // The rank pulls answer windows of about 20 rows, each with its player's user info; a cloud
    // record holds a score per level and a count per booster.
    static constexpr size_t COUNTRY_REPLY_CAP = 16 * 1024;
    static constexpr size_t REGISTER_REPLY_CAP = 16 * 1024;
    static constexpr size_t SCORE_REPLY_CAP = 16 * 1024;
    static constexpr size_t RANK_REPLY_CAP = 256 * 1024;
    static constexpr size_t CLOUD_REPLY_CAP = 512 * 1024;
    // The cap of a request that names none.
    static constexpr size_t DEFAULT_REPLY_CAP = 64 * 1024;
    static constexpr int CONNECT_TIMEOUT = 5;
    static constexpr const char* SERVER_ERROR = "server error";
    static constexpr const char* CONNECT_FAILED = "connect timeout";

    // Starts the country lookup at once (nothing when the address is empty). The base serves
    // until initConfig gives one.
    explicit ServerFunction(std::string geolocationAddress = std::string(), std::string builtInBase = std::string());
    ~ServerFunction();
    ServerFunction(const ServerFunction&) = delete;
    ServerFunction& operator=(const ServerFunction&) = delete;

    void initConfig(const std::string& appId, const std::string& userId, const std::string& nickName,
                    const std::string& version, int languageId, const std::string& serverBase, bool registerNow);
    // Looks the player's country up into the client's country code.
    void getCountryCode(bool registerAfter);
    void registerUserInfo(ResultCallback callback);
    void postRankScore(uint64_t score, const std::string& tag, LeaderBoradType type, ResultCallback callback,
                       bool cover, bool sendCover);
    void pullRankData(const std::string& tag, LeaderBoradType type, int start, int end, RankCallback callback);
    void pullRankDataByAround(const std::string& tag, LeaderBoradType type, int length, RankCallback callback);
    void pullUserDefaultData(DataCallback callback);
    // The board kind as the compact JSON text the server keys boards by.
    std::string getExData(LeaderBoradType type) const;
    // POSTs the body with a 5 s connect time-out and the reply cap; false, sending nothing, when
    // the body does not fit the limit.
    bool sendPostRequest(const std::string& address, const std::string& body, size_t limit, const std::string& tag,
                         ReplyHandler handler, size_t replyCap = DEFAULT_REPLY_CAP);

    // The JSON value posted as "extraData" with scores, inserted unchanged; the shorter text
    // serves when the first would push the post past its limit.
    void setExtraData(const std::string& extraData, const std::string& shorter = std::string());

    const std::string& getCountryCode() const { return _countryCode; }
    const std::string& getServerBase() const { return _serverBase; }
    const std::string& getUserId() const { return _userId; }
    bool isConfigured() const { return _configured; }
    bool isRegistered() const { return _registered; }

    // Reply readers, one per reply kind.
    static std::vector<LeaderBoardData> readRankRows(const std::string& body, bool& parsed, bool& hasStatus,
                                                     int& status, std::string& message);
    // {"countryCode":"..","nick":".."}, the two texts escaped as JSON string contents.
    static std::string buildUserInfo(const std::string& countryCode, const std::string& nick);
    static std::string jsonStringContents(const std::string& text);

private:
    std::string address(const std::string& path) const;
    std::string scoreUserInfo() const;
    // The callback gets (false, "connect timeout") on a later frame; logged with the reason.
    void refuse(const char* request, const char* reason, std::function<void()> failure);
    void registerSelf();
    void sendRankPull(const char* name, const std::string& path, const std::string& body, RankCallback callback);
    ReplyHandler guarded(ReplyHandler handler) const;
    // A transfer that stopped midway (its reply over the cap) has no usable body, whatever its
    // code: logged with the client's error, true.
    static bool cutOff(const char* request, const eng::network::HttpResponse* response);

    std::string _serverBase;
    std::string _appId;
    std::string _userId;
    std::string _nickName;
    std::string _version;
    int _languageId = 4;
    std::string _countryCode = "WW";
    bool _configured = false;
    bool _registered = false;
    std::string _extraData;
    std::string _shorterExtraData;
    std::string _geolocation;
    // Replies that come after the client is gone are dropped.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace qz
