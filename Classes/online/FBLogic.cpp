/*
 * Handles the outcome of a social login and moves the player's save to and from the cloud service.
 * A successful login reads the user JSON once and uses it for both the avatar and the cloud pull;
 * the pull's answer then either refreshes the interface or logs the user out. The pull is tagged
 * through Http, so its answer can be withdrawn, while the push goes through this class's own
 * untagged send. Both name the player by the app id and the id in the user JSON.
 */
#include "online/FBLogic.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/CommonTools.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "online/AvatarDownload.h"
#include "online/DataServerManager.h"
#include "online/FormValue.h"
#include "online/Http.h"
#include "online/HttpSend.h"
#include "online/OnlineConfig.h"
#include "online/QuarvSDK.h"
#include "online/UIFormConflict.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"

namespace {

void post(const char* event) { qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(event, true); }

std::string cloudAddress(const char* path) { return OnlineConfig::getInstance()->cloudSaveBase + path; }

bool jsonObject(const std::string& body, rapidjson::Document& document) {
    document.Parse(body.c_str(), body.size());
    return !document.HasParseError() && document.IsObject();
}

}  // namespace

// Assigns the SDK's callback slot, so this has to run before a login whose answer should arrive
// here.
void FBLogic::init() { QuarvSDK::onSNSCallback = &FBLogic::onLogin; }

std::string FBLogic::appId() {
    // The SDK's value wins; the bundled id is used only while that value is empty.
    const std::string configured = QuarvSDK::getConfig(1);
    return configured.empty() ? OnlineConfig::getInstance()->appId : configured;
}

void FBLogic::onLogin(int operation, bool success, int) {
    // Answers to other operations leave before they can touch the loading state.
    if (operation != 1) return;
    GameData* game = GameData::getInstance();
    if (!success) {
        CommonTools::removeNetLoading();
        // The flag must drop here, because a later successful login skips loadingServeData while
        // it is still true.
        game->serverDataLoading = false;
        return;
    }
    // A load already in flight is left to finish; logging out here would turn this successful
    // login into a failure the player never sees explained.
    if (!game->serverDataLoading) zub::DataServerManager::getInstance()->loadingServeData(true);
    const std::string me = QuarvSDK::me();
    downloadFBIcon(me);
    // If the user JSON does not parse, this calls back with false at once and the login ends in
    // the logout branch of onCloudPulled.
    pullUserData(me, CommonTools::LOGIN_TAG, &FBLogic::onCloudPulled);
}

void FBLogic::onCloudPulled(bool ok, const std::string& data) {
    // A good answer counts only while the loading display is still up; without it the login is
    // undone as if the pull had failed. The display is therefore removed at the very end, after
    // this test, on both paths.
    if (ok && CommonTools::hasNetLoading()) {
        post("Refresh_LoginFBSuccess_cover");
        post("Refresh_LoginFBSuccess_infor");
        post("Refresh_LoginFBSuccess_infor_nickName");
        // The text is captured by value, since the tip may call back after the reference passed in
        // here is gone.
        CommonTools::showTip(true, [data] { afterLoginTip(data); });
    } else {
        if (QuarvSDK::isLogin()) QuarvSDK::logout();
        CommonTools::showTip(false, nullptr);
    }
    CommonTools::removeNetLoading();
}

void FBLogic::afterLoginTip(const std::string& data) {
    zub::StorageDataKit kit;
    if (!parseUserDefaultInfo(data, kit)) return;
    // Only a cloud save strictly ahead opens the form: with a local top level of 12, a cloud value
    // of 12 returns here and 13 goes on.
    if (kit.topLevelId <= UserManager::getInstance()->getUserRef()->getTopLevelId()) return;
    zub::UIFormConflict* form = zub::UIFormConflict::popUp();
    if (!form) return;
    form->initCloudData(kit);
    form->initButton(kit);
    form->setOnExitCallback([] { post("Refresh_LoginFBSuccess_cover"); });
}

// All or nothing: the three members are gathered in a local record and copied to the output only
// when each was found as a string. On false the output is untouched. An empty string is accepted.
bool FBLogic::parseUserInfo(const std::string& json, zub::FBInfors& out) {
    rapidjson::Document document;
    if (!jsonObject(json, document)) return false;
    zub::FBInfors info;
    const std::pair<const char*, std::string*> members[] = {
        {"id", &info.id}, {"name", &info.name}, {"picture", &info.picture}};
    for (const auto& m : members) {
        auto found = document.FindMember(m.first);
        if (found == document.MemberEnd() || !found->value.IsString()) return false;
        m.second->assign(found->value.GetString(), found->value.GetStringLength());
    }
    out = info;
    return true;
}

std::string FBLogic::getFBImagePath(const std::string& id) { return AvatarDownload::path(id); }

void FBLogic::downloadFBIcon(const std::string& me) {
    zub::FBInfors info;
    if (parseUserInfo(me, info)) AvatarDownload::fetch(info.picture, info.id);
}

// Reports three outcomes through the callback: true with the record's JSON for status 1, true with
// an empty string for status 0, and false with an empty string for the rest. A caller must
// therefore look at the data as well as the flag. If the tag is withdrawn before the answer comes,
// the callback is not called.
void FBLogic::pullUserData(const std::string& me, const std::string& tag,
                           std::function<void(bool, const std::string&)> callback) {
    zub::FBInfors info;
    if (!parseUserInfo(me, info)) {
        if (callback) callback(false, "");
        return;
    }
    const std::string body = "&appid=" + FormValue::encode(appId()) + "&uid=" + FormValue::encode(info.id);
    Http::send(cloudAddress("api/cloud/getUserData"), body, tag,
               [callback](eng::network::HttpClient*, eng::network::HttpResponse* response) {
                   eng::logInfo("ServerFunction pullUserDefaultData %ld  e: %s", response->getResponseCode(),
                                response->getErrorBuffer().c_str());
                   if (!callback) return;
                   rapidjson::Document document;
                   // Refused only when both signs are bad: a code of 200 goes on even if isSucceed
                   // is false, and the body then decides.
                   if (response->getResponseCode() != 200 && !response->isSucceed()) return callback(false, "");
                   if (!jsonObject(response->getResponseText(), document)) return callback(false, "");
                   auto status = document.FindMember("status");
                   if (status == document.MemberEnd() || !status->value.IsInt()) return callback(false, "");
                   // Tested before "data" is required, so a status 0 answer may come without that
                   // member.
                   if (status->value.GetInt() == 0) return callback(true, "");
                   auto data = document.FindMember("data");
                   if (status->value.GetInt() != 1 || data == document.MemberEnd() || !data->value.IsObject())
                       return callback(false, "");
                   rapidjson::StringBuffer buffer;
                   rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                   // The callback takes text, so the parsed object is written out again;
                   // parseUserDefaultInfo can read it later without this document.
                   data->value.Accept(writer);
                   callback(true, std::string(buffer.GetString(), buffer.GetSize()));
               });
}

// The save text is sent as given, as one encoded form value, without being checked here. User JSON
// that does not parse gives false at once and nothing is sent.
void FBLogic::pushUserData(const std::string& me, const std::string& udata, std::function<void(bool)> callback) {
    zub::FBInfors info;
    if (!parseUserInfo(me, info)) {
        if (callback) callback(false);
        return;
    }
    const std::string body = "&appid=" + FormValue::encode(appId()) + "&uid=" + FormValue::encode(info.id) +
                             "&udata=" + FormValue::encode(udata);
    send(cloudAddress("api/cloud/setUserData"), body,
         [callback](eng::network::HttpClient*, eng::network::HttpResponse* response) {
             if (response->getResponseCode() != 200 && !response->isSucceed()) return;
             if (!callback) return;
             rapidjson::Document document;
             if (!jsonObject(response->getResponseText(), document)) return callback(false);
             auto status = document.FindMember("status");
             // Only the integer 1 is a success here, unlike the pull, where 0 is also a valid
             // answer; "1" as a string or 1.0 gives false.
             callback(status != document.MemberEnd() && status->value.IsInt() && status->value.GetInt() == 1);
         });
}

void FBLogic::send(const std::string& url, const std::string& body, Sent callback) {
    // The time-out is set on the shared client, not on this one request, and uses the same 5 as
    // Http::send.
    eng::network::HttpClient::getInstance()->setTimeoutForConnect(Http::CONNECT_TIMEOUT);
    HttpSend::send(eng::network::HttpRequest::Type::POST, url, body, PUSH_REPLY_CAP, std::move(callback));
}

bool FBLogic::parseUserDefaultInfo(const std::string& json, zub::StorageDataKit& out) { return out.parse(json); }
