/*
 * Loads ad rules from remote configuration text and keeps the counts of shown ads in the settings
 * store. For each rule, loadSDK reads a bundled JSON file, hands its text to the SDK as the
 * fallback, and parses whatever text comes back. Ad and OpenInter records go through parseInto,
 * while plain flag-and-count rules go through stringToPair. The readSdkRemoteConfig overloads
 * fetch a single member of a tag's text by way of readMember. Counters take a separate path:
 * setTimes and clearTimes change the map in memory and store it whole at once.
 */
#include "player/UserProperties.h"

#include <rapidjson/document.h>

#include "app/Tools.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "online/QuarvSDK.h"

namespace {

// A missing member, or one of another type, leaves `out` alone, so the caller's initial value acts
// as the default. `value` must already be known to be an object, because FindMember requires one.
void readBool(const rapidjson::Value& value, const char* name, bool& out) {
    auto it = value.FindMember(name);
    if (it != value.MemberEnd() && it->value.IsBool()) out = it->value.GetBool();
}

// IsInt looks at how the number was parsed: 3 is taken, while 3.0 is a double and "3" a string, so
// both leave `out` unchanged.
void readInt(const rapidjson::Value& value, const char* name, int& out) {
    auto it = value.FindMember(name);
    if (it != value.MemberEnd() && it->value.IsInt()) out = it->value.GetInt();
}

// The shared reader's rule: a null document leaves the record as it is.
bool parseInto(const std::string& text, rapidjson::Utils::Serialize& record) {
    if (text.empty()) return false;
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    // The record is touched only after the whole text has parsed, so malformed JSON cannot leave
    // it half filled.
    if (document.HasParseError()) return false;
    if (document.IsObject()) record.read(document);
    return true;
}

// The result points into `document`, which is why the caller supplies it: the pointer is valid
// only while that document lives unchanged. Null covers malformed text, a root that is not an
// object and an absent member alike.
const rapidjson::Value* memberOf(const std::string& text, const std::string& name, rapidjson::Document& document) {
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) return nullptr;
    auto it = document.FindMember(name.c_str());
    return it == document.MemberEnd() ? nullptr : &it->value;
}

}  // namespace

// Members are read one by one, so one of the wrong type keeps its old value while the others are
// still taken. A value that is not an object changes nothing and still counts as read.
bool UserProperties::Ad::read(const rapidjson::Value& value) {
    if (!value.IsObject()) return true;
    readBool(value, "show", show);
    readInt(value, "level", level);
    readInt(value, "times", times);
    readInt(value, "percent", percent);
    return true;
}

bool UserProperties::OpenInter::read(const rapidjson::Value& value) {
    if (!value.IsObject()) return true;
    readBool(value, "show", show);
    readInt(value, "time", time);
    readInt(value, "times", times);
    return true;
}

// The tag doubles as the file name: show_openinter is looked up as data/show_openinter.json. A
// missing file gives an empty string rather than an error.
std::string UserProperties::fallbackFile(const std::string& tag) {
    auto* files = eng::FileUtils::getInstance();
    const std::string name = "data/" + tag + ".json";
    return files->isFileExist(name) ? files->getStringFromFile(name) : std::string();
}

std::string UserProperties::remoteText(const std::string& tag, const std::string& fallback) {
    const std::string text = QuarvSDK::getRemoteConfigString(tag, fallback);
    eng::logDebug("========tag : %s --> configFull : %s===", tag.c_str(), text.c_str());
    return text;
}

void UserProperties::loadSDK() {
    // Order matters here, since readers of `interstitials` rely on the position. getAd returns a
    // record even for unreadable text, so a bad victory rule cannot shift the fail rule to element
    // 0. Each call appends two more elements.
    interstitials.push_back(getAd("show_inter_victory", fallbackFile("show_inter_victory")));
    interstitials.push_back(getAd("show_inter_fail", fallbackFile("show_inter_fail")));
    homecustomData("show_homecustom", fallbackFile("show_homecustom"), "show", "times", homecustom);
    homecustomData("show_exitinter", fallbackFile("show_exitinter"), "show", "times", exitInter);
    openInter("show_openinter", fallbackFile("show_openinter"), openInterRule);
    Tools::praseString(eng::SettingsStore::getInstance()->getStringForKey(kCountersKey, ""), everyDayTimes);
}

// `count` replaces the stored number instead of being added to it, so callers pass the new total.
void UserProperties::setTimes(const std::string& key, int count) {
    everyDayTimes[key] = count;
    storeTimes();
}

void UserProperties::clearTimes() {
    everyDayTimes.clear();
    // Storing the empty map as well keeps the old counts from coming back at the next loadSDK.
    storeTimes();
}

void UserProperties::storeTimes() {
    eng::SettingsStore::getInstance()->setStringForKey(kCountersKey, Tools::toString(everyDayTimes));
}

UserProperties::Ad UserProperties::getAd(const std::string& tag, const std::string& fallback) {
    // Starts from the defaults, so empty or malformed text yields a rule with show false, which is
    // why the result of parseInto can be ignored.
    Ad ad;
    parseInto(remoteText(tag, fallback), ad);
    return ad;
}

void UserProperties::homecustomData(const std::string& tag, const std::string& fallback, const std::string& flagName,
                                    const std::string& countName, Rule& target) {
    stringToPair(remoteText(tag, fallback), flagName, countName, target);
}

void UserProperties::stringToPair(const std::string& text, const std::string& flagName, const std::string& countName,
                                  Rule& target) {
    // Empty text keeps the target as it was, but any other text replaces it whole, even when it is
    // malformed. For example, {"show":true} read with "show" and "times" gives (true, 0), and
    // broken JSON gives (false, 0).
    if (text.empty()) return;
    bool flag = false;
    int count = 0;
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError() && document.IsObject()) {
        readBool(document, flagName.c_str(), flag);
        readInt(document, countName.c_str(), count);
    }
    target = Rule(flag, count);
}

void UserProperties::openInter(const std::string& tag, const std::string& fallback, OpenInter& target) {
    // Unlike stringToPair, this overwrites just the members that are found; the rest of `target`
    // keeps its earlier values.
    parseInto(remoteText(tag, fallback), target);
}

// One member of a tag's remote text into `target` when `take` accepts its type; logs the result.
template <typename T, typename Take, typename Shown>
void readMember(const std::string& tag, const std::string& text, const std::string& name, T& target, Take take,
                const char* format, Shown shown) {
    // Declared here so that it outlives `value`, which points into it.
    rapidjson::Document document;
    const rapidjson::Value* value = memberOf(text, name, document);
    if (value) take(*value, target);
    eng::logDebug(format, tag.c_str(), text.c_str(), name.c_str(), shown(target));
}

void UserProperties::readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name,
                                         bool& target) {
    readMember(tag, remoteText(tag, fallback), name, target,
               [](const rapidjson::Value& v, bool& out) { if (v.IsBool()) out = v.GetBool(); },
               "========tag : %s --> configFull : %s = key : %s=%d=", [](bool b) { return b ? 1 : 0; });
}

// The number is converted to double because the format prints it with %f; passing an int there
// would be undefined behaviour. A value of 5 is logged as 5.000000.
void UserProperties::readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name,
                                         int& target) {
    readMember(tag, remoteText(tag, fallback), name, target,
               [](const rapidjson::Value& v, int& out) { if (v.IsInt()) out = v.GetInt(); },
               "========tag : %s --> configFull : %s = key : %s=%f=", [](int n) { return static_cast<double>(n); });
}

// IsNumber also accepts whole numbers, so a configured 2 is read as 2.0.
void UserProperties::readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name,
                                         float& target) {
    readMember(tag, remoteText(tag, fallback), name, target,
               [](const rapidjson::Value& v, float& out) { if (v.IsNumber()) out = static_cast<float>(v.GetDouble()); },
               "========tag : %s --> configFull : %s = key : %s=%f=", [](float f) { return static_cast<double>(f); });
}

void UserProperties::readSdkRemoteConfig(const std::string& tag, const std::string& fallback, const std::string& name,
                                         std::string& target) {
    readMember(tag, remoteText(tag, fallback), name, target,
               [](const rapidjson::Value& v, std::string& out) {
                   // Copying by length keeps any zero characters inside the string, at which a
                   // plain C string copy would stop.
                   if (v.IsString()) out.assign(v.GetString(), v.GetStringLength());
               },
               "========tag : %s --> configFull : %s = key : %s=%s=", [](const std::string& t) { return t.c_str(); });
}
