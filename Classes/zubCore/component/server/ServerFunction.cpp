/*
 * Talks to a ranking and user data server: form-encoded POST bodies go out, and JSON replies are
 * checked and handed to the caller's callback as a result flag, a message and, for pulls, data.
 * Score, rank and user data calls need initConfig first. A call that cannot be sent reports
 * failure through the same callback, but later and not from inside the call. A separate
 * geolocation request supplies the country code that goes into the user info of registrations and
 * scores. Replies and refusals that arrive after the object is destroyed are dropped, so their
 * callbacks do not run.
 */
#include "zubCore/component/server/ServerFunction.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/Url.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "os/TimeFormat.h"

namespace qz {

namespace {

using eng::network::HttpClient;
using eng::network::HttpRequest;
using eng::network::HttpResponse;

// Each value put into a body goes through this, so that an & or = inside a nick or JSON text does
// not split the form fields.
std::string enc(const std::string& value) { return eng::network::Url::formValue(value); }

// Strings keep their quotes and escapes, so the result is JSON again and not the bare string
// contents.
std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string text(const HttpResponse* response) { return response->getResponseText(); }

// Lets a 200 through even when the transfer failed. Callers test cutOff right after it, which logs
// and rejects that case, so the pair accepts just replies with isSucceed.
bool usable(const HttpResponse* response) { return response->getResponseCode() == 200 || response->isSucceed(); }

// A member of that type, else null.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    // FindMember may only be called on an object. The pointer returned below points into the
    // document and is valid only as long as that lives.
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::string stringMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// Leaves out untouched on failure, so the caller's default stands. A value written as 1.0 is
// parsed as a double and does not count as an int.
bool intMember(const rapidjson::Value& object, const char* name, int& out) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsInt()) return false;
    out = value->GetInt();
    return true;
}

// "status" an int and "msg" a string, both present.
bool statusAndMessage(const rapidjson::Value& object, int& status, std::string& message) {
    const rapidjson::Value* msg = member(object, "msg");
    // status may already be written when msg turns out to be missing, so use neither value after a
    // false return.
    if (!intMember(object, "status", status) || !msg || !msg->IsString()) return false;
    message.assign(msg->GetString(), msg->GetStringLength());
    return true;
}

// Integers are printed exactly. Other numbers get 17 significant digits, enough to tell any two
// doubles apart, and the longest such text fits the 32 bytes.
std::string numberText(const rapidjson::Value& value) {
    if (value.IsInt64()) return std::to_string(value.GetInt64());
    if (value.IsUint64()) return std::to_string(value.GetUint64());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value.GetDouble());
    return buffer;
}

// Through single precision and cut to an integer; 0 out of that range.
int64_t scoreOf(const rapidjson::Value* value) {
    if (!value || !value->IsNumber()) return 0;
    const double number = value->GetDouble();
    // Checked before the narrowing, since converting a double beyond the float range is undefined.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return 0;
    // A float holds whole numbers exactly only up to 2^24, so 16777217 comes out as 16777216.
    const float single = static_cast<float>(number);
    // The bound lies just under 2^63, about 9.223e18, because converting a larger float to int64_t
    // is undefined.
    if (std::fabs(single) >= 9.2e18f) return 0;
    return static_cast<int64_t>(single);
}

// Fills what it can: a missing or mistyped member leaves that field at its default and the row is
// still returned.
LeaderBoardData readRow(const rapidjson::Value& row) {
    LeaderBoardData data;
    intMember(row, "r", data.rank);
    // The user id may arrive as a string or as a number; both end up as text.
    if (const rapidjson::Value* uid = member(row, "u")) {
        if (uid->IsString()) data.uid.assign(uid->GetString(), uid->GetStringLength());
        else if (uid->IsNumber()) data.uid = numberText(*uid);
    }
    data.score = scoreOf(member(row, "s"));
    const rapidjson::Value* info = member(row, "i");
    if (!info || !info->IsString()) return data;
    // "i" is a string that itself holds JSON, the form scoreUserInfo builds when a score is
    // posted, so it needs a second parse.
    rapidjson::Document inner;
    inner.Parse(info->GetString(), info->GetStringLength());
    if (inner.HasParseError() || !inner.IsObject()) return data;
    data.countryCode = stringMember(inner, "countryCode");
    data.nick = stringMember(inner, "nick");
    if (const rapidjson::Value* extra = member(inner, "extraData")) data.extraData = compact(*extra);
    return data;
}

// Runs the task on the game thread in a later frame than this one.
void runOnLaterFrame(std::function<void()> task) {
    eng::Director* director = eng::Director::getInstance();
    // Frame and state are taken at the call, not when the task comes up, so the comparison below
    // is against the frame that asked.
    const uint64_t frame = director->getTotalFrames();
    const bool inFrame = director->isInFrame();
    // A lambda cannot name itself, so a static function does the posting and can post again.
    struct Step {
        static void post(uint64_t frame, bool inFrame, std::function<void()> task) {
            eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([frame, inFrame, task]() {
                eng::Director* now = eng::Director::getInstance();
                // Still inside the frame that asked: queue it once more. When the call came from
                // outside a frame, the task runs the first time it comes up.
                if (inFrame && now->isInFrame() && now->getTotalFrames() == frame) {
                    post(frame, inFrame, task);
                    return;
                }
                task();
            });
        }
    };
    Step::post(frame, inFrame, std::move(task));
}

}  // namespace

// The base given here serves until initConfig replaces it. The country lookup starts at once but
// does not register, as no user is known yet.
ServerFunction::ServerFunction(std::string geolocationAddress, std::string builtInBase)
    : _serverBase(std::move(builtInBase)), _geolocation(std::move(geolocationAddress)) {
    getCountryCode(false);
}

// Destroying _alive is what silences replies and refusals still under way.
ServerFunction::~ServerFunction() = default;

// Lets the JSON writer do the escaping, then cuts off the outer quotes: a"b is written as "a\"b"
// and returned as a\"b. Callers put their own quotes around it.
std::string ServerFunction::jsonStringContents(const std::string& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    const std::string quoted(buffer.GetString(), buffer.GetSize());
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : std::string();
}

std::string ServerFunction::buildUserInfo(const std::string& countryCode, const std::string& nick) {
    return "{\"countryCode\":\"" + jsonStringContents(countryCode) + "\",\"nick\":\"" + jsonStringContents(nick) +
           "\"}";
}

// Returns an unfinished object that ends after "extraData": on purpose. The caller appends a
// complete JSON value and the closing brace.
std::string ServerFunction::scoreUserInfo() const {
    return "{\"countryCode\":\"" + jsonStringContents(_countryCode) + "\",\"nick\":\"" +
           jsonStringContents(_nickName) + "\",\"extraData\":";
}

std::string ServerFunction::address(const std::string& path) const {
    return _serverBase + path + "?appid=" + eng::network::Url::percentEncode(_appId);
}

// True for a reply with status 200 whose transfer did not succeed. Its body may be incomplete, so
// callers report a connection failure instead of parsing it.
bool ServerFunction::cutOff(const char* request, const HttpResponse* response) {
    if (response->isSucceed() || response->getResponseCode() != 200) return false;
    eng::logWarn("ServerFunction %s failed: %s", request, response->getErrorBuffer().c_str());
    return true;
}

// The wrapper holds a weak pointer, so a pending request does not keep the object alive, and
// handlers that captured this run only while it exists.
ServerFunction::ReplyHandler ServerFunction::guarded(ReplyHandler handler) const {
    std::weak_ptr<char> alive = _alive;
    return [alive, handler](HttpClient* client, HttpResponse* response) {
        if (!alive.expired()) handler(client, response);
    };
}

// Puts the failure off to a later frame, so a caller can finish its own setup before its callback
// runs.
void ServerFunction::refuse(const char* request, const char* reason, std::function<void()> failure) {
    eng::logWarn("ServerFunction %s not sent: %s", request, reason);
    std::weak_ptr<char> alive = _alive;
    runOnLaterFrame([alive, failure]() {
        if (!alive.expired()) failure();
    });
}

void ServerFunction::initConfig(const std::string& appId, const std::string& userId, const std::string& nickName,
                                const std::string& version, int languageId, const std::string& serverBase,
                                bool registerNow) {
    _appId = appId;
    _userId = userId;
    _nickName = nickName;
    _version = version;
    _languageId = languageId;
    _serverBase = serverBase;
    getCountryCode(false);
    if (registerNow) {
        // With a country code at hand and no successful registration yet, register right away.
        // Otherwise look the code up again and register after that, so that the user info can
        // carry it.
        if (!_countryCode.empty() && !_registered) registerSelf();
        else getCountryCode(true);
    }
    // User id and nick are logged by length only, which keeps their text out of the log.
    eng::logInfo("ServerFunction__ appid:%s uid:(%zu bytes) nickName:(%zu bytes) version:%s languangeID:%d countryCode:%s",
                 _appId.c_str(), _userId.size(), _nickName.size(), _version.c_str(), _languageId,
                 _countryCode.c_str());
    // From here on postRankScore and the pull calls are sent instead of refused.
    _configured = true;
}

void ServerFunction::getCountryCode(bool registerAfter) {
    if (_geolocation.empty()) {
        eng::logInfo("getCountryCode failed : no geolocation address");
        // Without an address there is nothing to wait for, so registration goes ahead with the
        // code held now.
        if (registerAfter) registerSelf();
        return;
    }
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(_geolocation);
    request->setMaxResponseSize(COUNTRY_REPLY_CAP);
    request->setResponseCallback(guarded([this, registerAfter](HttpClient*, HttpResponse* response) {
        // A failed lookup keeps the earlier country code and still goes on to register when asked
        // to.
        if (!response->isSucceed()) {
            eng::logWarn("getCountryCode failed : %s", response->getErrorBuffer().c_str());
        } else {
            rapidjson::Document document;
            const std::string body = text(response);
            document.Parse(body.c_str(), body.size());
            if (document.HasParseError()) {
                eng::logWarn("getCountryCode GetParseError %u\n", static_cast<unsigned>(document.GetParseError()));
                return;
            }
            const rapidjson::Value* code = member(document, "countryCode");
            // A reply without a string here leaves the earlier code in place.
            if (code && code->IsString()) _countryCode.assign(code->GetString(), code->GetStringLength());
        }
        if (registerAfter) registerSelf();
    }));
    HttpClient::getInstance()->setTimeoutForConnect(CONNECT_TIMEOUT);
    HttpClient::getInstance()->send(request);
    // Gives up the creator's reference; the request must not be used after this.
    request->release();
}

void ServerFunction::registerSelf() {
    registerUserInfo([this](bool ok, const std::string&) {
        // A failure leaves the flag alone, so postRankScore tries to register again as long as it
        // is false.
        if (ok) _registered = true;
    });
}

// Returns false when the body is too long. Nothing is sent then and the handler never runs, so the
// caller has to report the failure or try a shorter body.
bool ServerFunction::sendPostRequest(const std::string& url, const std::string& body, size_t limit,
                                     const std::string& tag, ReplyHandler handler, size_t replyCap) {
    // One byte of the limit is kept back: with a limit of 100 the longest body sent is 99 bytes.
    if (body.size() + 1 > limit) return false;
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    request->setTag(tag);
    request->setMaxResponseSize(replyCap);
    request->setResponseCallback(guarded(std::move(handler)));
    HttpClient::getInstance()->setTimeoutForConnect(CONNECT_TIMEOUT);
    HttpClient::getInstance()->send(request);
    request->release();
    return true;
}

void ServerFunction::registerUserInfo(ResultCallback callback) {
    const std::string body = "uinfo=" + enc(buildUserInfo(_countryCode, _nickName)) + "&uid=" + enc(_userId);
    auto handler = [callback](HttpClient*, HttpResponse* response) {
        const std::string body = text(response);
        eng::logInfo("ServerFunction registerUserInfo %ld  e: %s d: (%zu bytes)", response->getResponseCode(),
                     response->getErrorBuffer().c_str(), body.size());
        if (!callback) return;
        // The log line above is written for failed replies too; the body is parsed only after this
        // test.
        if (response->getResponseCode() != 200 || cutOff("registerUserInfo", response))
            return callback(false, CONNECT_FAILED);
        rapidjson::Document document;
        document.Parse(body.c_str(), body.size());
        if (document.HasParseError() || !document.IsObject()) return callback(false, SERVER_ERROR);
        int status = 0;
        // An object without an int status is passed on whole as the message, so the caller can see
        // what came back.
        if (!intMember(document, "status", status)) return callback(false, body);
        const std::string message = stringMember(document, "msg");
        eng::logInfo("status %d  error: %s", status, message.c_str());
        // Status -1003 counts as success beside 1, so registerSelf then also marks the user as
        // registered.
        callback(status == 1 || status == -1003, message);
    };
    if (!sendPostRequest(address("/rank/setUserInfo"), body, REGISTER_LIMIT, "", handler, REGISTER_REPLY_CAP))
        refuse("registerUserInfo", "body over its limit", [callback] {
            if (callback) callback(false, CONNECT_FAILED);
        });
}

// Builds the small JSON object that names the board and its period. The time is read once, so the
// year and week parts of a value belong to the same moment.
std::string ServerFunction::getExData(LeaderBoradType type) const {
    const int64_t now = sys::time();
    std::string key;
    std::string value;
    switch (type) {
    case LEADERBORAD_MONTH:
        key = "month";
        value = sys::formatTime("%Y%m", now);
        break;
    case LEADERBORAD_WEEK: {
        key = "week";
        char week[8];
        // %W runs from 00 to 53 and is shifted to start at 1: week 07 of 2024 gives "202408". The
        // two digits keep the values equally long.
        std::snprintf(week, sizeof week, "%02d", std::atoi(sys::formatTime("%W", now).c_str()) + 1);
        value = sys::formatTime("%Y", now) + week;
        break;
    }
    case LEADERBORAD_DAY:
        key = "day";
        // %j is the day of the year in three digits, so day 32 of 2024 gives "2024032".
        value = sys::formatTime("%Y%j", now);
        break;
    default:
        // Takes LEADERBORAD_ALL and any value outside the enum; key and value are the same word.
        key = value = "allrak";
        break;
    }
    return "{\"" + key + "\":\"" + value + "\"}";
}

// Both texts go into the user info unescaped, so each must be valid JSON. The shorter one is used
// only when the body with the full one is over the limit; leave it empty to have no second try.
void ServerFunction::setExtraData(const std::string& extraData, const std::string& shorter) {
    _extraData = extraData;
    _shorterExtraData = shorter;
}

void ServerFunction::postRankScore(uint64_t score, const std::string& tag, LeaderBoradType type,
                                   ResultCallback callback, bool cover, bool sendCover) {
    auto fail = [callback] {
        if (callback) callback(false, CONNECT_FAILED);
    };
    if (!_configured) return refuse("postRankScore", "not configured", fail);
    // Does not wait for the registration: the score is sent in this same call whatever comes of
    // it.
    if (!_registered) registerSelf();
    // Captures by reference, which is fine as it is called only before this method returns. It is
    // a function so that the body can be built again with the shorter data.
    auto bodyWith = [&](const std::string& extra) {
        std::string body = "uid=" + enc(_userId) + "&tag=" + enc(tag) + "&score=" + std::to_string(score) +
                           "&uinfo=" + enc(scoreUserInfo() + extra + "}") + "&type=" + enc(getExData(type));
        // Without sendCover the field is left out altogether and cover has no effect.
        if (sendCover) body += "&iscover=" + std::to_string(cover ? 1 : 0);
        return body;
    };
    auto handler = [callback](HttpClient*, HttpResponse* response) {
        eng::logInfo("ServerFunction     postRankScore %ld  e: %s", response->getResponseCode(),
                     response->getErrorBuffer().c_str());
        if (!callback) return;
        // Stricter than the pulls, which go by isSucceed: here the status must be exactly 200.
        if (response->getResponseCode() != 200 || cutOff("postRankScore", response))
            return callback(false, CONNECT_FAILED);
        const std::string body = text(response);
        rapidjson::Document document;
        document.Parse(body.c_str(), body.size());
        if (document.HasParseError() || !document.IsObject()) return callback(false, SERVER_ERROR);
        int status = 0;
        std::string message;
        if (!statusAndMessage(document, status, message)) return callback(false, body);
        callback(status == 1, message);
    };
    const std::string url = address("/rank/setRaktype");
    // The handler is copied into the call, so it is still whole for the second try.
    if (sendPostRequest(url, bodyWith(_extraData), RANK_LIMIT, "", handler, SCORE_REPLY_CAP)) return;
    if (!_shorterExtraData.empty() &&
        sendPostRequest(url, bodyWith(_shorterExtraData), RANK_LIMIT, "", handler, SCORE_REPLY_CAP))
        return;
    refuse("postRankScore", "body over its limit", fail);
}

// parsed and hasStatus tell the caller how far the reading got; status is set only when hasStatus
// is true. A reply without a data array still yields its status and message, with no rows.
std::vector<LeaderBoardData> ServerFunction::readRankRows(const std::string& body, bool& parsed, bool& hasStatus,
                                                          int& status, std::string& message) {
    std::vector<LeaderBoardData> rows;
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    parsed = !document.HasParseError() && document.IsObject();
    hasStatus = parsed && intMember(document, "status", status);
    if (!hasStatus) return rows;
    message = stringMember(document, "msg");
    const rapidjson::Value* data = member(document, "data");
    if (!data || !data->IsArray()) return rows;
    for (const rapidjson::Value& row : data->GetArray()) {
        // Entries that are not objects are skipped, so there can be fewer rows than array entries.
        if (row.IsObject()) rows.push_back(readRow(row));
    }
    return rows;
}

void ServerFunction::sendRankPull(const char* name, const std::string& path, const std::string& body,
                                  RankCallback callback) {
    // The reply arrives after this call has returned, so the handler keeps its own copy of the
    // name and not the pointer.
    const std::string logName = name;
    auto handler = [callback, logName](HttpClient*, HttpResponse* response) {
        eng::logInfo("ServerFunction %s %ld  e: %s", logName.c_str(), response->getResponseCode(),
                     response->getErrorBuffer().c_str());
        if (!callback) return;
        if (!usable(response) || cutOff(logName.c_str(), response)) return callback(false, CONNECT_FAILED, {});
        bool parsed = false;
        bool hasStatus = false;
        int status = 0;
        std::string message;
        const std::vector<LeaderBoardData> rows = readRankRows(text(response), parsed, hasStatus, status, message);
        // Covers both a body that is not a JSON object and one without an int status.
        if (!hasStatus) return callback(false, SERVER_ERROR, {});
        // Rows are handed over even when the status is not 1, so the callback should look at the
        // flag first.
        callback(status == 1, message, rows);
    };
    auto fail = [callback] {
        if (callback) callback(false, CONNECT_FAILED, {});
    };
    if (!_configured) return refuse(name, "not configured", fail);
    if (!sendPostRequest(address(path), body, RANK_LIMIT, "", handler, RANK_REPLY_CAP))
        refuse(name, "body over its limit", fail);
}

// Asks for a range of the board. start and end are sent as given, with no check of order or sign.
void ServerFunction::pullRankData(const std::string& tag, LeaderBoradType type, int start, int end,
                                  RankCallback callback) {
    const std::string body = "uid=" + enc(_userId) + "&tag=" + enc(tag) + "&type=" + enc(getExData(type)) +
                             "&start=" + std::to_string(start) + "&end=" + std::to_string(end);
    sendRankPull("pullRankData", "/rank/getUserRakInfo", body, std::move(callback));
}

// Like pullRankData, but asks for length rows around the user instead of a fixed range.
void ServerFunction::pullRankDataByAround(const std::string& tag, LeaderBoradType type, int length,
                                          RankCallback callback) {
    const std::string body = "uid=" + enc(_userId) + "&tag=" + enc(tag) + "&type=" + enc(getExData(type)) +
                             "&length=" + std::to_string(length);
    sendRankPull("pullRankDataByAround", "/rank/getAroundUserRakInfo", body, std::move(callback));
}

void ServerFunction::pullUserDefaultData(DataCallback callback) {
    auto fail = [callback] {
        if (callback) callback(false, CONNECT_FAILED, "");
    };
    if (!_configured) return refuse("pullUserDefaultData", "not configured", fail);
    auto handler = [callback](HttpClient*, HttpResponse* response) {
        eng::logInfo("ServerFunction pullUserDefaultData %ld  isSucceed: %d", response->getResponseCode(),
                     response->isSucceed() ? 1 : 0);
        if (!callback) return;
        if (!usable(response) || cutOff("pullUserDefaultData", response)) return callback(false, CONNECT_FAILED, "");
        eng::logInfo("ServerFunction pullUserDefaultData %ld  e: %d", response->getResponseCode(),
                     static_cast<int>(response->getErrorBuffer().size()));
        const std::string body = text(response);
        rapidjson::Document document;
        document.Parse(body.c_str(), body.size());
        if (document.HasParseError() || !document.IsObject()) return callback(false, SERVER_ERROR, "");
        int status = 0;
        std::string message;
        // A body without both members is no answer; it still ends the request.
        if (!statusAndMessage(document, status, message)) return callback(false, SERVER_ERROR, "");
        // Only statuses 0 and 1 are answers: a refusal without a record is no empty record.
        const bool ok = status == 0 || status == 1;
        const rapidjson::Value* data = member(document, "data");
        // The data object goes out as JSON text; empty text means the reply held no such object.
        // Text can come with a false flag, so test the flag before using it.
        callback(ok, message, data && data->IsObject() ? compact(*data) : std::string());
    };
    // The body holds just the user id, so only a very long id can exceed the limit.
    if (!sendPostRequest(address("/cloud/getUserData"), "uid=" + enc(_userId), CLOUD_LIMIT, "", handler,
                         CLOUD_REPLY_CAP))
        refuse("pullUserDefaultData", "body over its limit", fail);
}

}  // namespace qz
