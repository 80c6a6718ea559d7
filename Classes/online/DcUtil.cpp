/*
 * Gathers level statistics in one process-wide record and posts that record as a form. Booster
 * uses raise counters in it; the upload then adds the level's result, turns the record into JSON,
 * fills in the cached ids and address, and hands the body to HttpSend. These statics outlive a
 * level, so a function that empties them is enlisted with the process registry.
 */
#include "online/DcUtil.h"

#include <map>

#include "online/HttpSend.h"
#include "online/FormValue.h"
#include "online/OnlineConfig.h"
#include "online/QuarvSDK.h"
#include "os/ProcessRegistry.h"

LevelInfo DcUtil::levelInfo;
std::string DcUtil::dotUrl;
std::string DcUtil::appid;
std::string DcUtil::uid;
std::string DcUtil::version;
static const bool levelInfoEnlisted = sys::ProcessRegistry::enlistValue("DcUtil", [] {
    DcUtil::levelInfo = LevelInfo();
    DcUtil::dotUrl.clear();
    DcUtil::appid.clear();
    DcUtil::uid.clear();
    DcUtil::version.clear();
});

int* DcUtil::counterOf(GamePropsType type) {
    // The map holds pointers to members, so a counter is found without naming the record until the
    // return. 10020 and 10023 share standby_props1: one use of each raises it by 2.
    static const std::map<GamePropsType, int LevelInfo::*> COUNTERS = {
        {10004, &LevelInfo::props1},         {10005, &LevelInfo::props2},
        {10007, &LevelInfo::props3},         {10001, &LevelInfo::props4},
        {10002, &LevelInfo::props5},         {10020, &LevelInfo::standby_props1},
        {10023, &LevelInfo::standby_props1}, {10021, &LevelInfo::standby_props2},
        {10022, &LevelInfo::standby_props3},
    };
    auto found = COUNTERS.find(type);
    return found == COUNTERS.end() ? nullptr : &(levelInfo.*(found->second));
}

void DcUtil::usePropInLevel(GamePropsType type) {
    if (int* counter = counterOf(type)) ++*counter;
}

void DcUtil::uploadLevelInfo(LevelInfo& info) {
    if (info.result == LevelInfo::LOST) ++info.lostCount;
    else if (info.result == LevelInfo::WON) ++info.wonCount;
    else if (info.result == LevelInfo::LEFT) ++info.leftCount;
    // Serialised after the count is raised, so the sent record includes this finish: a wonCount of
    // 2 goes out as 3 after a win.
    const std::string json = info.convertToLevelInfoString();
    // An empty answer is not kept as final: the SDK is asked again at the next upload.
    if (appid.empty()) appid = QuarvSDK::getConfig(1);
    if (uid.empty()) uid = QuarvSDK::getConfig(11);
    if (version.empty()) version = QuarvSDK::getConfig(9);
    if (appid.empty() || uid.empty() || version.empty()) return;
    if (dotUrl.empty()) dotUrl = OnlineConfig::getInstance()->statisticsBase;
    const std::string body = "&appid=" + FormValue::encode(appid) + "&uid=" + FormValue::encode(uid) +
                             "&version=" + FormValue::encode(version) +
                             "&sub_version=" + FormValue::encode(info.subVersion) +
                             "&levelInfo=" + FormValue::encode(json);
    send(dotUrl + PATH, body);
}

void DcUtil::send(const std::string& url, const std::string& body) {
    HttpSend::send(eng::network::HttpRequest::Type::POST, url, body, REPLY_CAP,
                   [](eng::network::HttpClient*, eng::network::HttpResponse*) {});
}
