/*
 * Moves the player's record between memory and the settings through one table that ties each key
 * to a field. The tutorial map has no table entry of its own: it travels as text in teachVecText,
 * so save builds that text before the table is written and load parses it after the table is read.
 */
#include "player/UserRef.h"

#include "app/Tools.h"
#include "os/Clock.h"
#include "player/StoredFields.h"

namespace {

// Built on the first call and shared by save and load, so both use the same keys. The numbers
// repeat the initial values in the class; change both together. Renaming a key cuts players off
// from the value stored under the old one.
const zub::StoredFields<UserRef>& fields() {
    using F = zub::StoredFields<UserRef>::Field;
    static const zub::StoredFields<UserRef> table({
        F{"UserDefault_MapId", &UserRef::mapId, 0, ""},
        F{"UserDefault_TopLevelId", &UserRef::topLevelId, 1, ""},
        F{"UserDefault_Energy", &UserRef::energy, 5, ""},
        F{"UserDefault_UpdateTime", &UserRef::updateTime, 0, ""},
        F{"UserDefault_PrimaryCurrency", &UserRef::primaryCurrency, 0, ""},
        F{"UserDefault_SecondaryCurrency", &UserRef::secondaryCurrency, 1000, ""},
        F{"UserDefault_IsNewPlayer", &UserRef::isNewPlayer, 1, ""},
        F{"UserDefault_isFirstMapTeachingComplete", &UserRef::isFirstMapTeachingComplete, 0, ""},
        F{"UserDefault_isFirstTimeEnterGame", &UserRef::isFirstTimeEnterGame, 1, ""},
        F{"UserDefault_isFirstTimeEnterMapCover", &UserRef::isFirstTimeEnterMapCover, 1, ""},
        F{"UserDefault_totalStarCount", &UserRef::totalStarCount, 0, ""},
        F{"UserDefault_isCalculateStarCount", &UserRef::isCalculateStarCount, 1, ""},
        F{"UserDefault_TeachVec", &UserRef::teachVecText, 0, ""},
        F{"UserDefault_isFirstTimeCreatePrePropNode", &UserRef::isFirstTimeCreatePrePropNode, 1, ""},
        F{"UserDefault_nextPopRateLevelCount", &UserRef::nextPopRateLevelCount, 7, ""},
        F{"UserDefault_isRateOver", &UserRef::isRateOver, 0, ""},
        F{"UserDefault_hasTrackDayTwoTopLevel", &UserRef::hasTrackDayTwoTopLevel, 0, ""},
        F{"UserDefault_dateOfFirstPlay", &UserRef::dateOfFirstPlay, 0, ""},
    });
    return table;
}

}  // namespace

UserRef::UserRef() : updateTime(static_cast<int>(sys::time())) {}

void UserRef::save() {
    // Must come before the table is saved, or the text stored would miss the latest changes to
    // teachVec.
    teachVecText = teachVecDataToString();
    fields().save(*this);
}

void UserRef::load() {
    teachVecText = teachVecDataToString();
    fields().load(*this);
    parseTeachVecDataFromString(teachVecText);
}

std::string UserRef::teachVecDataToString() const {
    std::string text;
    for (const auto& entry : teachVec) {
        // Every entry ends with a comma, the last one too: {3: true, 7: false} becomes "3_1,7_0,".
        text += std::to_string(entry.first) + "_" + (entry.second ? "1" : "0") + ",";
    }
    return text;
}

void UserRef::parseTeachVecDataFromString(const std::string& text) {
    for (const std::string& piece : Tools::split(text, ",")) {
        const std::vector<int> pair = Tools::leadingInts(piece, "_", 2);
        teachVec[pair[0]] = pair[1] != 0;
    }
}
