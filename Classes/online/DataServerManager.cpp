/*
 * Carries the player's identity from the SDK to the data server and brings the cloud record back.
 * loadingServeData drives this: it reads the social user, configures the server client, then
 * either registers the id or, when the settings mark it as registered, goes straight to the pull.
 * Results reach the rest of the game as flags on GameData, where serverDataLoading stays set until
 * registration fails or the pull is answered. initFBInfos has to run before registerUser, which
 * uses the id, name and picture it read.
 */
#include "online/DataServerManager.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/files/SettingsStore.h"
#include "engine/network/Url.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/AvatarDownload.h"
#include "online/OnlineConfig.h"
#include "online/QuarvSDK.h"
#include "os/ProcessRegistry.h"
#include "player/GameData.h"
#include "player/UserManager.h"

namespace zub {

DataServerManager* DataServerManager::_instance = nullptr;

namespace {

// The destructor resets _instance itself, and deleting null does nothing.
void dropInstance() { delete DataServerManager::_instance; }

std::string registeredKey(const std::string& id) { return "id_" + id + "_registered"; }

eng::SettingsStore* settings() { return eng::SettingsStore::getInstance(); }

std::string orDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

}  // namespace

DataServerManager* DataServerManager::getInstance() {
    // The result of new is not assigned here because the constructor stores the object in
    // _instance.
    if (!_instance) new DataServerManager();
    return _instance;
}

DataServerManager::DataServerManager()
    : _server(OnlineConfig::getInstance()->geolocation, OnlineConfig::getInstance()->dataServerBase),
      _rankTags{"Rank_ALL", "Rank_VIP"} {
    _rankList[0];
    // Only an object made while there is no instance becomes the shared one and is enlisted; the
    // destructor makes the same distinction before it withdraws.
    if (!_instance) {
        _instance = this;
        sys::ProcessRegistry::enlistInstance("zub::DataServerManager", &dropInstance);
    }
}

DataServerManager::~DataServerManager() {
    // The rank refresh timer's callback holds this pointer, so it must be removed before the
    // object goes.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (_instance == this) {
        _instance = nullptr;
        sys::ProcessRegistry::withdraw(&dropInstance);
    }
}

void DataServerManager::parseFBInfo(const std::string& me, std::string& id, std::string& name, std::string& picture) {
    // Cleared first, so damaged text leaves all three empty instead of keeping an earlier user. A
    // member that is no string stays empty too: {"id":"42","name":7} gives id 42 and no name.
    id.clear();
    name.clear();
    picture.clear();
    rapidjson::Document document;
    document.Parse(me.c_str(), me.size());
    if (document.HasParseError() || !document.IsObject()) return;
    const std::pair<const char*, std::string*> members[] = {{"id", &id}, {"name", &name}, {"picture", &picture}};
    for (const auto& m : members) {
        auto found = document.FindMember(m.first);
        if (found != document.MemberEnd() && found->value.IsString())
            m.second->assign(found->value.GetString(), found->value.GetStringLength());
    }
}

void DataServerManager::initFBInfos() {
    const std::string me = QuarvSDK::me();
    parseFBInfo(me, _fbId, _fbName, _fbPicture);
    eng::logInfo("==========>>>>meInfor=(%zu bytes)", me.size());
    eng::logInfo("==========>>>>FBInfo=(%zu bytes)=(%zu bytes)=(%zu bytes)", _fbId.size(), _fbName.size(),
                 _fbPicture.size());
}

void DataServerManager::registerUser() {
    const OnlineConfig* config = OnlineConfig::getInstance();
    _server.setExtraData(buildExtraInfoString(true), buildExtraInfoString(false));
    const std::string nick = _fbName.empty() ? UserManager::getInstance()->getUserExtendRef()->nickName : _fbName;
    _server.initConfig(orDefault(QuarvSDK::getConfig(1), config->appId), orDefault(_fbId, QuarvSDK::getConfig(11)),
                       nick, GameData::getInstance()->version, 4,
                       orDefault(QuarvSDK::getConfig(2), config->dataServerBase), false);
}

void DataServerManager::loadingServeData(bool withCloud) {
    initFBInfos();
    registerUser();
    GameData* data = GameData::getInstance();
    // The flag lets one load run at a time; a call during it still renews the identity and the
    // configuration above, then stops.
    if (!withCloud || data->serverDataLoading) return;
    data->serverDataLoading = true;
    registerUserCallback([this](bool ok) {
        GameData* game = GameData::getInstance();
        if (!ok) {
            eng::logInfo("==========>>>>FirstTimeRegisterfail");
            game->registerFlag = false;
            game->serverDataLoading = false;
            if (QuarvSDK::isLogin()) QuarvSDK::logout();
            return;
        }
        eng::logInfo("==========>>>>FirstTimeRegisterSuccess");
        // Marked only once the server has accepted the id, so a failed registration is tried again
        // by a later load.
        settings()->setBoolForKey(registeredKey(_fbId), true);
        UserManager::getInstance()->setIsLoginInFBFirstTime(true);
        pullCloudData();
    });
}

void DataServerManager::registerUserCallback(std::function<void(bool)> handler) {
    // For an id already marked, the handler is not called at all: the pull starts here, and
    // onCloudPulled ends the loading.
    if (settings()->getBoolForKey(registeredKey(_fbId), false)) {
        eng::logInfo("==========>>>>NotFirstTimeRegisterAndPull");
        pullCloudData();
        return;
    }
    _server.registerUserInfo([handler](bool ok, const std::string&) {
        if (handler) handler(ok);
    });
}

void DataServerManager::pullCloudData() {
    _server.pullUserDefaultData(
        [this](bool ok, const std::string&, const std::string& data) { onCloudPulled(ok, data); });
}

void DataServerManager::onCloudPulled(bool ok, const std::string& data) {
    GameData* game = GameData::getInstance();
    game->serverDataLoading = false;
    if (!ok) {
        eng::logInfo("==========>>>>PullFail");
        game->cloudPullFlag = false;
        if (QuarvSDK::isLogin()) QuarvSDK::logout();
        return;
    }
    _cloudData = parseUserDefaultInfo(data);
    eng::logInfo("==========>>>>PullSuccess=(%zu bytes)", data.size());
    const int local = UserManager::getInstance()->getUserRef()->getTopLevelId();
    // Only a cloud record that is ahead is a conflict. Local 12 against cloud 30 is one; local 30
    // against cloud 12, equal levels or a cloud level of 0 are not.
    if (_cloudData.topLevelId != 0 && local < _cloudData.topLevelId) {
        eng::logInfo("==========>>>>PullSuccesshasconflict");
        game->cloudConflictFlag = true;
    } else {
        eng::logInfo("==========>>>>PullSuccessnoconflict");
        game->cloudNoConflictFlag = true;
    }
}

std::string DataServerManager::replace_all_distinct(std::string text, const std::string& find,
                                                    const std::string& with) {
    // An empty search text matches at every position, so the loop below would not end.
    if (find.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
        text.replace(at, find.size(), with);
    return text;
}

std::string DataServerManager::buildExtraInfoString(bool withExactCopy) const {
    // A picture "p?x=1&y=%20" gets the old form "p?x=1-y=*20". The comma is written even without
    // the exact copy, and praseExtraInfo then finds nothing behind it and falls back to the old
    // form.
    const std::string old = replace_all_distinct(replace_all_distinct(_fbPicture, "&", "-"), "%", "*");
    const std::string exact = withExactCopy ? eng::network::Url::percentEncode(_fbPicture) : std::string();
    return "\"" + qz::ServerFunction::jsonStringContents(old + "," + exact) + "\"";
}

StorageDataKit DataServerManager::parseUserDefaultInfo(const std::string& json) {
    return StorageDataKit::fromJson(json);
}

std::string DataServerManager::buildUserDefaultInfoJson() const {
    return UserManager::getInstance()->buildUserDefaultInfoJson();
}

std::string DataServerManager::getFBImagePath(const std::string& uid) { return AvatarDownload::path(uid); }

void DataServerManager::downloadFBImage(const std::string& address, const std::string& uid) {
    if (address.empty() || uid.empty()) return;
    AvatarDownload::fetch(address, uid);
}

void DataServerManager::syncLocalToCloud(std::function<void(bool, const std::string&)>) { postToAllRank(); }

}  // namespace zub
