/*
 * Declares the singleton that holds the ad rules and the shown-ad counters as public data. loadSDK
 * fills them, after which game code reads the fields directly. Counter changes should go through
 * setTimes or clearTimes, because writing to the map alone does not store it.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/Serialize.h"
#include "zubCore/SingletonT.h"

// How often and when interstitial ads may show: five rules from the remote configuration (each
// with a fallback file in the app's data) and the per-day counts of shown interstitials.
class UserProperties : public qz::SingletonT<UserProperties> {
public:
    static constexpr const char* kCountersKey = "UserDefault_EveryDayTimes";
    static constexpr const char* kOpenInterCount = "showOpenInter";
    static constexpr const char* kExitInterCount = "showExitInter";

    // The initial values matter: a member absent from the configuration keeps them, so a rule
    // without "show" stays off.
    class Ad : public rapidjson::Utils::Serialize {
    public:
        bool show = false;
        int level = 0;
        int percent = 0;
        int times = 0;
        bool read(const rapidjson::Value& value) override;
    };

    class OpenInter : public rapidjson::Utils::Serialize {
    public:
        bool show = false;
        int time = 0;
        int times = 0;
        bool read(const rapidjson::Value& value) override;
    };

    using Rule = std::pair<bool, int>;

    // Element 0 for a won level, element 1 for a failed one.
    std::vector<Ad> interstitials;
    Rule homecustom{false, 0};
    Rule exitInter{false, 0};
    OpenInter openInterRule;
    // Stored as one text under kCountersKey, so changing a single count rewrites the whole map.
    std::map<std::string, int> everyDayTimes;

    void loadSDK();
    void setTimes(const std::string& key, int count);
    void clearTimes();

    Ad getAd(const std::string& tag, const std::string& fallback);
    void homecustomData(const std::string& tag, const std::string& fallback, const std::string& flagName,
                        const std::string& countName, Rule& target);
    void openInter(const std::string& tag, const std::string& fallback, OpenInter& target);
    static void stringToPair(const std::string& text, const std::string& flagName, const std::string& countName,
                             Rule& target);

    // The type of `target` picks the overload and with it the accepted JSON type. If the text is
    // unusable, the member is missing or its type differs, `target` keeps the value it came with,
    // so set the default before the call.
    void readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name, bool& target);
    void readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name, int& target);
    void readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name, float& target);
    void readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name,
                             std::string& target);

private:
    // The constructor is private, so the singleton base needs friendship to create the instance.
    friend class qz::SingletonT<UserProperties>;
    UserProperties() = default;

    static std::string remoteText(const std::string& tag, const std::string& fallback);
    static std::string fallbackFile(const std::string& tag);
    void storeTimes();
};
