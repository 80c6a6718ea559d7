#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "online/FBInfors.h"
#include "online/StorageDataKit.h"

namespace eng::network {
class HttpClient;
class HttpResponse;
}  // namespace eng::network

// The social login: the Java side's answer starts registration, the avatar download and the
// cloud pull; a cloud save ahead of the local progress opens "conflict". The cloud-save service
// is "<cloudSaveBase>api/cloud/getUserData" and ".../setUserData".
class FBLogic {
public:
    using Sent = std::function<void(eng::network::HttpClient*, eng::network::HttpResponse*)>;
    // The cloud push answers with a status.
    static constexpr size_t PUSH_REPLY_CAP = 16 * 1024;

    static void init();
    static void onLogin(int operation, bool success, int extra);
    static bool parseUserInfo(const std::string& json, zub::FBInfors& out);
    static std::string getFBImagePath(const std::string& id);
    static void downloadFBIcon(const std::string& me);
    static void pullUserData(const std::string& me, const std::string& tag,
                             std::function<void(bool ok, const std::string& data)> callback);
    static void pushUserData(const std::string& me, const std::string& udata, std::function<void(bool ok)> callback);
    static void send(const std::string& url, const std::string& body, Sent callback);
    static bool parseUserDefaultInfo(const std::string& json, zub::StorageDataKit& out);

private:
    static void onCloudPulled(bool ok, const std::string& data);
    static void afterLoginTip(const std::string& data);
    static std::string appId();
};
