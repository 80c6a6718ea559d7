/*
 * Reads a JSON object into a fresh script through a table with one reader per key, and replaces
 * the current script only when every member has been accepted. A reader checks the type, writes
 * into the fresh script, or fills in the reason and returns false, which ends the parse at the
 * first bad member. Loading a file feeds its text to the same parse, and applying is a separate
 * step for the caller. Keys left out of the JSON take the defaults of a new script, so nothing
 * carries over from an earlier parse.
 */
#include "java/QuarvScript.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace jvm {

namespace {

using Json = rapidjson::Value;
using Text = std::optional<std::string>;
using Settings = ScriptedQuarv::Settings;

// Null is a valid value here and clears the text, which differs from an empty text. Any other type
// returns false and leaves the output untouched.
bool readText(const Json& value, Text& out) {
    if (value.IsNull()) out.reset();
    else if (value.IsString()) out = std::string(value.GetString(), value.GetStringLength());
    else return false;
    return true;
}

bool readInt(const Json& value, int& out) {
    // Holds only for whole numbers that fit an int: 5 passes, while 5.0 and 3000000000 are
    // refused.
    if (!value.IsInt()) return false;
    out = value.GetInt();
    return true;
}

// JSON member names are texts, so numeric keys such as config indexes and pay ids have to be
// converted here.
bool readIntKey(const char* key, int& out) {
    char* end = nullptr;
    const long number = std::strtol(key, &end, 10);
    // The first test refuses an empty key and the second refuses leftover characters: "12" gives
    // 12, but "12a" stops at the "a" and fails.
    if (!*key || *end) return false;
    out = static_cast<int>(number);
    return true;
}

bool readSwitches(const Json& value, Settings& settings, std::string& reason) {
    // Maps each JSON name to a member of Settings, so one loop can set any switch. The names need
    // not match the members: "login" writes loggedIn.
    static const std::map<std::string, bool Settings::*> SWITCHES = {
        {"network", &Settings::network},         {"rewardAd", &Settings::rewardAd},
        {"fullAd", &Settings::fullAd},           {"banner", &Settings::banner},
        {"mirefenBanner", &Settings::mirefenBanner}, {"mirefenIcon", &Settings::mirefenIcon},
        {"login", &Settings::loggedIn},
    };
    // The comma operator stores the reason first and then yields false as the return value. The
    // other readers report failure the same way.
    if (!value.IsObject()) return reason = "\"switches\" is not an object", false;
    for (auto& member : value.GetObject()) {
        auto found = SWITCHES.find(member.name.GetString());
        if (found == SWITCHES.end()) return reason = std::string("unknown switch \"") + member.name.GetString() + "\"", false;
        if (!member.value.IsBool()) return reason = std::string("switch \"") + member.name.GetString() + "\" is not a bool", false;
        settings.*(found->second) = member.value.GetBool();
    }
    return true;
}

bool readConfig(const Json& value, Settings& settings, std::string& reason) {
    if (!value.IsObject()) return reason = "\"config\" is not an object", false;
    for (auto& member : value.GetObject()) {
        int index = 0;
        Text text;
        if (!readIntKey(member.name.GetString(), index)) return reason = "a \"config\" key is not a number", false;
        if (!readText(member.value, text)) return reason = "a \"config\" value is not a text or null", false;
        // A null is stored as an entry without text, so {"3": null} still records index 3 instead
        // of leaving it out. A repeated index keeps the last value.
        settings.config[index] = text;
    }
    return true;
}

bool readRemote(const Json& value, Settings& settings, std::string& reason) {
    if (!value.IsObject()) return reason = "\"remote\" is not an object", false;
    for (auto& member : value.GetObject()) {
        Text text;
        if (!readText(member.value, text)) return reason = "a \"remote\" value is not a text or null", false;
        settings.remote[member.name.GetString()] = text;
    }
    return true;
}

bool readPayResults(const Json& value, Settings& settings, std::string& reason) {
    if (!value.IsObject()) return reason = "\"payResults\" is not an object", false;
    for (auto& member : value.GetObject()) {
        int payId = 0, result = 0;
        // Both sides must be ints, though the key is written as a text: {"7": 2} gives pay id 7
        // the result 2.
        if (!readIntKey(member.name.GetString(), payId) || !readInt(member.value, result))
            return reason = "\"payResults\" maps pay ids to int results", false;
        settings.payResults[payId] = result;
    }
    return true;
}

bool readMissing(const Json& value, Settings& settings, std::string& reason) {
    if (!value.IsArray()) return reason = "\"missing\" is not an array", false;
    for (auto& name : value.GetArray()) {
        if (!name.IsString()) return reason = "a \"missing\" entry is not a text", false;
        settings.missing.insert(name.GetString());
    }
    return true;
}

bool readIconClicks(const Json& value, std::vector<ScriptedQuarv::IconClick>& clicks, std::string& reason) {
    if (!value.IsArray()) return reason = "\"iconClicks\" is not an array", false;
    for (auto& entry : value.GetArray()) {
        ScriptedQuarv::IconClick click;
        // The order of these tests matters: members can be looked up only on an object, and
        // indexing is valid only for a member known to exist. "afterFrames" may be left out, which
        // keeps the default frame of a new IconClick; when given, 0 is refused and 1 is the lowest
        // value.
        const bool ok = entry.IsObject() && entry.HasMember("path") && entry.HasMember("target") &&
                        readText(entry["path"], click.path) && readText(entry["target"], click.target) &&
                        (!entry.HasMember("afterFrames") || (readInt(entry["afterFrames"], click.frame) && click.frame >= 1));
        if (!ok) return reason = "an \"iconClicks\" entry needs \"path\", \"target\" and \"afterFrames\" of 1 or more", false;
        clicks.push_back(click);
    }
    return true;
}

}  // namespace

bool QuarvScript::parse(const std::string& text, std::string& reason) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        reason = std::string("not JSON (") + rapidjson::GetParseError_En(document.GetParseError()) + ")";
        return false;
    }
    if (!document.IsObject()) return reason = "the script is not a JSON object", false;
    // All readers write here and not into this object, so a failure halfway through leaves no
    // partly changed settings.
    QuarvScript script;
    Settings& s = script.settings;
    using Reader = std::function<bool(const Json&)>;
    // Makes a reader bound to one field. It keeps references to the field and to the reason, so it
    // must not be used after this call returns.
    auto boolMember = [&reason](bool& out, const char* name) {
        return Reader([&out, &reason, name](const Json& v) {
            if (!v.IsBool()) return reason = std::string("\"") + name + "\" is not a bool", false;
            out = v.GetBool();
            return true;
        });
    };
    auto textMember = [&reason](Text& out, const char* name) {
        return Reader([&out, &reason, name](const Json& v) {
            return readText(v, out) || (reason = std::string("\"") + name + "\" is not a text or null", false);
        });
    };
    // Built anew for each parse and not static, because the readers refer to this call's script
    // and reason. A new script key needs an entry here, or the loop below rejects it.
    const std::map<std::string, Reader> READERS = {
        {"answerFrames",
         [&](const Json& v) { return (readInt(v, s.answerFrames) && s.answerFrames >= 1) ||
                                     (reason = "\"answerFrames\" is not an int of 1 or more", false); }},
        {"answerThread", boolMember(s.answerThread, "answerThread")},
        {"rewardSuccess", boolMember(s.rewardSuccess, "rewardSuccess")},
        {"loginSuccess", boolMember(s.loginSuccess, "loginSuccess")},
        {"paymentDatas", textMember(s.paymentDatas, "paymentDatas")},
        {"me", textMember(s.me, "me")},
        {"switches", [&](const Json& v) { return readSwitches(v, s, reason); }},
        {"config", [&](const Json& v) { return readConfig(v, s, reason); }},
        {"remote", [&](const Json& v) { return readRemote(v, s, reason); }},
        {"payResults", [&](const Json& v) { return readPayResults(v, s, reason); }},
        {"missing", [&](const Json& v) { return readMissing(v, s, reason); }},
        {"iconClicks", [&](const Json& v) { return readIconClicks(v, script.iconClicks, reason); }},
    };
    for (auto& member : document.GetObject()) {
        auto found = READERS.find(member.name.GetString());
        // An unknown key fails the whole script, so a misspelled name is reported and not silently
        // ignored.
        if (found == READERS.end()) return reason = std::string("unknown key \"") + member.name.GetString() + "\"", false;
        // The reader has already filled in the reason.
        if (!found->second(member.value)) return false;
    }
    *this = script;
    return true;
}

bool QuarvScript::load(const std::string& path, std::string& reason) {
    // Binary mode passes the bytes on without line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return reason = "cannot be read", false;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file reaches the parser as empty text and is refused there as not JSON.
    return parse(text.str(), reason);
}

void QuarvScript::apply() const {
    ScriptedQuarv* quarv = ScriptedQuarv::get();
    quarv->apply(settings);
    // The taps are queued after the settings have been applied, in the order the script lists
    // them.
    for (const auto& click : iconClicks) quarv->clickIcon(click.path, click.target, click.frame);
}

}  // namespace jvm
