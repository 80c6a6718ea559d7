/*
 * Fills eight string members from a JSON file through one table of keys and member pointers, which
 * both the clearing and the filling walk.
 */
#include "online/OnlineConfig.h"

#include <rapidjson/document.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

void OnlineConfig::load() {
    const std::map<std::string, std::string OnlineConfig::*> MEMBERS = {
        {"appId", &OnlineConfig::appId},
        {"levelFileBase", &OnlineConfig::levelFileBase},
        {"statisticsBase", &OnlineConfig::statisticsBase},
        {"dataServerBase", &OnlineConfig::dataServerBase},
        {"cloudSaveBase", &OnlineConfig::cloudSaveBase},
        {"geolocation", &OnlineConfig::geolocation},
        {"supportMail", &OnlineConfig::supportMail},
        {"socialPage", &OnlineConfig::socialPage},
    };
    // Clearing comes first, so a second load cannot keep an old value when the file is damaged or
    // a key has gone.
    for (const auto& member : MEMBERS) this->*(member.second) = std::string();
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(FILE_NAME);
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        eng::logError("%s: not a JSON object; every online address stays empty", FILE_NAME);
        return;
    }
    for (const auto& member : MEMBERS) {
        auto found = document.FindMember(member.first.c_str());
        // A missing key or a value of another type, such as a number, leaves that member empty
        // without a log line.
        if (found != document.MemberEnd() && found->value.IsString())
            this->*(member.second) = std::string(found->value.GetString(), found->value.GetStringLength());
    }
}
