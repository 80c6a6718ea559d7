/*
 * Turns the JSON text of a cloud save into a StorageDataKit. parse reads the fixed members by
 * name, hands the score string to readScores, which also adds up the stars, and then scans the
 * members for "Item_" keys that hold prop counts. Everything is gathered in a local kit that
 * replaces this object only at the end.
 */
#include "online/StorageDataKit.h"

#include <rapidjson/document.h>

#include <vector>

#include "app/Tools.h"
#include "board/LevelManager.h"
#include "zubCore/Tools.h"

namespace zub {

namespace {

// A missing member, a fraction or a number outside the int range leaves the field as it was.
void takeInt(const rapidjson::Value& root, const char* name, int& field) {
    auto found = root.FindMember(name);
    if (found != root.MemberEnd() && found->value.IsInt()) field = found->value.GetInt();
}

void takeBool(const rapidjson::Value& root, const char* name, bool& field) {
    auto found = root.FindMember(name);
    if (found != root.MemberEnd() && found->value.IsBool()) field = found->value.GetBool();
}

int starsOf(int level, int score) {
    Level* found = LevelManager::getInstance()->get(level);
    return found ? found->getScores()->rate(score) : 0;
}

}  // namespace

StorageDataKit StorageDataKit::fromJson(const std::string& json) {
    StorageDataKit kit;
    kit.parse(json);
    return kit;
}

bool StorageDataKit::parse(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    // Starting from a fresh kit means that members absent from the text come out as defaults, not
    // as leftovers of an earlier parse.
    StorageDataKit kit;
    takeInt(document, "UserDefault_TopLevelId", kit.topLevelId);
    takeInt(document, "UserDefault_PrimaryCurrency", kit.primaryCurrency);
    takeInt(document, "UserDefault_SecondaryCurrency", kit.secondaryCurrency);
    takeBool(document, "UserDefault_isRemoveAd", kit.isRemoveAd);
    takeBool(document, "UserDefault_isLoginInFBFirstTime", kit.isLoginInFBFirstTime);
    auto score = document.FindMember("UserDefault_Score");
    if (score != document.MemberEnd() && score->value.IsString())
        kit.readScores(std::string(score->value.GetString(), score->value.GetStringLength()));
    for (auto& entry : document.GetObject()) {
        const std::string name(entry.name.GetString(), entry.name.GetStringLength());
        if (name.compare(0, 5, "Item_") != 0 || !entry.value.IsInt()) continue;
        const std::string digits = name.substr(5);
        // The limit of five digits keeps stoi from overflowing, and the digit test keeps it from
        // throwing. "Item_10063" is accepted, while "Item_10064" passes here and is dropped by the
        // id check below.
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const int id = std::stoi(digits);
        // Only the decimal spelling of the id names it ("Item_07" is not id 7).
        if (id > MAX_PROP_ID || std::to_string(id) != digits) continue;
        kit.props[id] = entry.value.GetInt();
    }
    *this = kit;
    return true;
}

// "3_1200,4_900," stores 1200 for level 3 and 900 for level 4, and adds the stars each score earns
// to totalStars.
void StorageDataKit::readScores(const std::string& text) {
    for (const std::string& piece : ::Tools::split(text, ",")) {
        const std::vector<std::string> parts = ::Tools::split(piece, "_");
        if (parts.size() < 2) continue;
        const int level = qz::Tools::toInt(parts[0]);
        const int score = qz::Tools::toInt(parts[1]);
        scores[level] = score;
        totalStars += starsOf(level, score);
    }
}

}  // namespace zub
