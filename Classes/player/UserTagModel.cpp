/*
 * Keeps a history of launches, payments, used props and failed attempts in a JSON file and derives
 * numeric player tags from it. Each event method records the event in memory, recomputes the tags
 * that depend on it where there are any, and saves the whole history. Tags live in a map by group
 * and subgroup and are not written to the file, so they are unset after load until an event sets
 * them again. load should run before the first event, because it discards what is held in memory.
 */
#include "player/UserTagModel.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "board/JsonUtils.h"
#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "os/Clock.h"

namespace {

// Times in this code are in seconds, so a day is 86400 and the 30-day window 2592000.
const int64_t kDay = 86400;
// Besides limiting the launch history, this is the length of the monthly window in _updatePayTag;
// changing it affects both.
const int64_t kLaunchKept = 30 * kDay;
const size_t kFailRecordKept = 5;

// A member that is missing or unreadable counts as 0.
int intMember(const rapidjson::Value& value, const char* name) {
    int x = 0;
    auto it = value.FindMember(name);
    if (it != value.MemberEnd() && it->value.IsInt()) x = it->value.GetInt();
    return x;
}

float floatMember(const rapidjson::Value& value, const char* name) {
    auto it = value.FindMember(name);
    if (it != value.MemberEnd() && it->value.IsNumber()) return static_cast<float>(it->value.GetDouble());
    return 0;
}

// StringRef keeps the pointer without copying the characters, so `name` must outlive the document;
// string literals do. The value is moved into the object, so its memory has to come from the same
// document's allocator.
void addMember(rapidjson::Value& object, const char* name, rapidjson::Value value,
               rapidjson::Utils::Allocator& allocator) {
    object.AddMember(rapidjson::StringRef(name), value, allocator);
}

// Plain ints are pushed directly; any other element type must offer write(value, allocator).
template <class T>
rapidjson::Value arrayOf(const std::vector<T>& list, rapidjson::Utils::Allocator& allocator) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (const T& x : list) {
        if constexpr (std::is_same_v<T, int>) {
            array.PushBack(x, allocator);
        } else {
            rapidjson::Value element(rapidjson::kObjectType);
            x.write(element, allocator);
            array.PushBack(element, allocator);
        }
    }
    return array;
}

// A present member that cannot be read whole keeps what was read before the bad element.
template <class T>
bool readList(const rapidjson::Value& root, const char* name, std::vector<T>& out) {
    auto it = root.FindMember(name);
    // An absent list is not damage: the vector stays as it is and the file still counts as whole.
    if (it == root.MemberEnd()) return true;
    return rapidjson::Utils::read(it->value, out);
}

// The thresholds of the windowed pay tags; exactly `mid` or `high` set nothing.
void windowTag(float paid, float high, float mid, int& tag) {
    if (paid > high) tag = 1;
    else if (paid > mid && paid < high) tag = 2;
    else if (paid < mid) tag = 3;
    // Has to run last: 0 is also below `mid` and has just set 3. With high 10 and mid 5, a sum of
    // 12 gives 1, 7 gives 2, 3 gives 3 and 0 gives 4.
    if (paid == 0) tag = 4;
}

}  // namespace

// Only a value that is not an object is refused. A missing or mistyped field becomes 0 and the
// record is kept.
bool PayRecord::read(const rapidjson::Value& value) {
    if (!value.IsObject()) return false;
    payId = intMember(value, "payId");
    payTime = intMember(value, "payTime");
    cash = floatMember(value, "cash");
    return true;
}

bool PayRecord::write(rapidjson::Value& value, Allocator& allocator) const {
    value.SetObject();
    addMember(value, "payId", rapidjson::Value(payId), allocator);
    addMember(value, "payTime", rapidjson::Value(payTime), allocator);
    addMember(value, "cash", rapidjson::Value(static_cast<double>(cash)), allocator);
    return true;
}

bool PropRecord::read(const rapidjson::Value& value) {
    if (!value.IsObject()) return false;
    time = intMember(value, "time");
    propId = intMember(value, "propId");
    return true;
}

bool PropRecord::write(rapidjson::Value& value, Allocator& allocator) const {
    value.SetObject();
    addMember(value, "time", rapidjson::Value(time), allocator);
    addMember(value, "propId", rapidjson::Value(propId), allocator);
    return true;
}

const char* const UserTagModel::FILE_NAME = "LDA.json";

std::string UserTagModel::path() { return eng::FileUtils::getInstance()->getWritablePath() + FILE_NAME; }

void UserTagModel::_removeTemporaries() const {
    if (temporariesRemoved_) return;
    // Set before the work, so the cleanup is tried once per model whatever its outcome.
    temporariesRemoved_ = true;
    const int stale = eng::AtomicFile::removeTemporaries(path());
    if (stale > 0) eng::logInfo("UserTagModel: removed %d unfinished temporary files of %s", stale, FILE_NAME);
}

void UserTagModel::load() {
    _removeTemporaries();
    // The history is the file's: a second load must not add the file to what is held.
    const bool removed = temporariesRemoved_;
    *this = UserTagModel();
    // The reset above also cleared this flag; restoring it keeps later saves from repeating the
    // cleanup.
    temporariesRemoved_ = removed;
    const std::string file = path();
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, as on a first start, means an empty history and is not
    // reported as damage. An empty file is treated the same way below.
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty() || _read(text.str())) return;
    // Kept aside before the next save replaces it, so a damaged history is never lost.
    std::string aside;
    if (eng::AtomicFile::moveAside(file, aside))
        eng::logError("UserTagModel: %s is damaged; kept as %s", file.c_str(), aside.c_str());
    else
        eng::logError("UserTagModel: %s is damaged and cannot be moved aside", file.c_str());
}

// Returns false if any part was unreadable, yet keeps every part that could be read. After damage,
// load therefore continues with the rescued entries, and the next save writes those.
bool UserTagModel::_read(const std::string& text) {
    rapidjson::Document document;
    if (!rapidjson::Utils::read(text, document) || !document.IsObject()) return false;
    bool whole = true;
    auto count = document.FindMember("topLevelFailCount");
    if (count != document.MemberEnd()) {
        if (count->value.IsInt()) topLevelFailCount_ = count->value.GetInt();
        else whole = false;
    }
    // readList stands before `&& whole` on purpose: the other way round, one damaged part would
    // short-circuit the call and the lists after it would never be read.
    whole = readList(document, "launchRecord", launchRecord_) && whole;
    whole = readList(document, "payRecord", payRecord_) && whole;
    whole = readList(document, "topLevelFailRecord", topLevelFailRecord_) && whole;
    whole = readList(document, "usePropRecord", usePropRecord_) && whole;
    return whole;
}

void UserTagModel::_save() const {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    addMember(document, "launchRecord", arrayOf(launchRecord_, allocator), allocator);
    addMember(document, "payRecord", arrayOf(payRecord_, allocator), allocator);
    addMember(document, "topLevelFailRecord", arrayOf(topLevelFailRecord_, allocator), allocator);
    addMember(document, "usePropRecord", arrayOf(usePropRecord_, allocator), allocator);
    addMember(document, "topLevelFailCount", rapidjson::Value(topLevelFailCount_), allocator);
    std::string text;
    const std::string file = path();
    // Needed here too, since an event may be saved on a model that was never loaded.
    _removeTemporaries();
    // A failed write loses nothing in memory, and because each save writes the full history, the
    // next successful one makes up for it.
    if (!rapidjson::Utils::write(text, document) || !eng::AtomicFile::write(file, text.data(), text.size()))
        eng::logError("UserTagModel: cannot write %s; the history stays in memory", file.c_str());
}

void UserTagModel::launch() {
    const int64_t now = sys::time();
    // Old launches are dropped first and the new one is added before the tags are computed, so the
    // tag code sees at least one record.
    _checkLaunch(now);
    launchRecord_.push_back(static_cast<int>(now));
    _updateUserTag(now);
    _save();
}

void UserTagModel::pay(int payId, float cash) {
    const int64_t now = sys::time();
    PayRecord record;
    record.payId = payId;
    record.payTime = static_cast<int>(now);
    record.cash = cash;
    payRecord_.push_back(record);
    _updatePayTag(now);
    _save();
}

void UserTagModel::useProp(int propId) {
    PropRecord record;
    record.time = static_cast<int>(sys::time());
    record.propId = propId;
    usePropRecord_.push_back(record);
    _updatePropTag();
    _save();
}

void UserTagModel::passTopLevel() {
    _checkFailLevel();
    // Stores how many failures preceded this pass, then restarts the count for the next level.
    // Passing at the first try adds a 0, which lowers the sum used in _updateDifficultyTag.
    topLevelFailRecord_.push_back(topLevelFailCount_);
    topLevelFailCount_ = 0;
    _save();
}

void UserTagModel::failTopLevel() {
    _checkFailLevel();
    ++topLevelFailCount_;
    _updateDifficultyTag();
    _save();
}

// Returns -1 for a tag that has not been set; _updatePayTag depends on that value to recognise
// unset tags.
int UserTagModel::getUserTag(int group, int subgroup) const {
    auto g = tags_.find(group);
    if (g == tags_.end()) return -1;
    auto s = g->second.find(subgroup);
    return s == g->second.end() ? -1 : s->second;
}

// Relies on launches being in the order they were added, oldest first, and stops at the first one
// still inside the window. A launch exactly 30 days old is kept.
void UserTagModel::_checkLaunch(int64_t now) {
    size_t old = 0;
    while (old < launchRecord_.size() && launchRecord_[old] + kLaunchKept < now) ++old;
    launchRecord_.erase(launchRecord_.begin(), launchRecord_.begin() + static_cast<long>(old));
}

// Trims before the caller adds anything, so the list can hold six entries after a pass: six are
// cut to the newest five, then the new one is appended. In failTopLevel nothing is added, so the
// tag sums at most five.
void UserTagModel::_checkFailLevel() {
    if (topLevelFailRecord_.size() > kFailRecordKept)
        topLevelFailRecord_.erase(topLevelFailRecord_.begin(),
                                  topLevelFailRecord_.end() - static_cast<long>(kFailRecordKept));
}

void UserTagModel::_updateUserTag(int64_t now) {
    const int today = sys::localTime(now).tm_yday;
    int weekend = 0, weekday = 0, today_count = 0;
    int parts[3] = {0, 0, 0};  // morning, afternoon, evening
    for (int record : launchRecord_) {
        const std::tm local = sys::localTime(record);
        (local.tm_wday == 0 || local.tm_wday == 6 ? weekend : weekday)++;
        // Hours 6-11 go to slot 0, 12-17 to slot 1 and 18-23 to slot 2. The check is essential:
        // hour 0 would index slot -1, and hour 5 would round to slot 0 and count as morning.
        // Launches before 6 are left out.
        if (local.tm_hour >= 6) parts[(local.tm_hour - 6) / 6]++;
        // Comparing the day of the year is enough without the year, because _checkLaunch has
        // already dropped launches older than 30 days.
        if (local.tm_yday == today) ++today_count;
    }
    const size_t n = launchRecord_.size();
    const int64_t days = n ? (now - launchRecord_.front()) / kDay : 0;
    // Six to ten launches match no branch, so the tag keeps its earlier value.
    if (n > 30) setTag(1, 1, 5);
    else if (n >= 11) setTag(1, 1, 4);
    else if (n <= 5) setTag(1, 1, 1);
    // Needs a strict winner: {4, 2, 1} sets tag 1, while a tie such as {3, 3, 0} leaves the
    // earlier tag in place.
    for (int i = 0; i < 3; ++i)
        if (parts[i] > parts[(i + 1) % 3] && parts[i] > parts[(i + 2) % 3]) setTag(1, 3, i + 1);
    if (std::abs(weekday - weekend) <= 4) {
        setTag(1, 2, 3);
        if (weekday > weekend) setTag(1, 2, 1);
        if (weekday < weekend) setTag(1, 2, 2);
    }
    if (today_count >= 3) setTag(1, 4, 1);
    if (today_count >= 2 && today_count <= 4) setTag(1, 4, 2);
    else if (today_count <= 1) setTag(1, 4, 3);
    // Comes after the count-based choice because it writes the same tag and must win: 12 launches
    // within two days first set 4, then end as 3.
    if (days <= 3) setTag(1, 1, 3);
}

void UserTagModel::_updatePayTag(int64_t now) {
    float total = 0, month = 0, week = 0;
    for (const PayRecord& record : payRecord_) {
        total += record.cash;
        const int64_t age = std::llabs(now - record.payTime);
        // Equivalent to an age of 30 days or more. Such payments still count in `total`, but in
        // neither window. The age is absolute, so a payment dated ahead of the clock is judged by
        // its distance from now.
        if (age > kLaunchKept - 1) continue;
        month += record.cash;
        if (age < 7 * kDay) week += record.cash;
    }
    // Starting from the current tags means that a sum exactly on a threshold, such as a total of
    // 6, keeps the previous tag. A single payment of 12 made now gives week and month tag 1 and
    // overall tag 2.
    int weekTag = getUserTag(3, 1), monthTag = getUserTag(3, 2), allTag = getUserTag(3, 3);
    windowTag(week, 10, 5, weekTag);
    windowTag(month, 10, 5, monthTag);
    if (total >= 30) allTag = 1;
    else if (total > 6 && total < 30) allTag = 2;
    else if (total < 6) allTag = 3;
    if (total == 0) allTag = 4;
    // -1 means still unset: an exact threshold sets nothing.
    if (weekTag != -1) setTag(3, 1, weekTag);
    if (monthTag != -1) setTag(3, 2, monthTag);
    if (allTag != -1) setTag(3, 3, allTag);
}

void UserTagModel::_updateDifficultyTag() {
    static const int kByFails[] = {10, 10, 1, 2, 3, 4};
    // Failure counts 0 and 1 give 10, counts 2 to 5 give 1 to 4, and 6 or more give 5. The count
    // can come from the file, so a negative one is read as 0 to keep the index inside the table.
    setTag(2, 1, topLevelFailCount_ >= 6 ? 5 : kByFails[topLevelFailCount_ < 0 ? 0 : topLevelFailCount_]);
    long sum = 0;
    for (int fails : topLevelFailRecord_) sum += fails;
    // Rates the failures before recent passes: {4, 0, 3, 2, 1} sums to 10 and gives 2. An empty
    // list sums to 0 and gives 1.
    setTag(2, 3, sum > 15 ? 3 : sum >= 9 ? 2 : 1);
}

// Nothing sets the counters yet; without plays there is no ratio to tag.
void UserTagModel::_updateLevelTag() {
    if (levelCounters_[1] == 0) return;
    const double r1 = 100.0 * levelCounters_[0] / levelCounters_[1];
    const double r2 = 100.0 * levelCounters_[2] / (levelCounters_[1] * 3.0);
    setTag(5, 1, r1 >= 50 ? 3 : r1 >= 20 ? 2 : 1);
    setTag(5, 3, r2 >= 80 ? 3 : r2 >= 60 ? 2 : 1);
}
