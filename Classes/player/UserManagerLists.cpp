// The profile's eight lists, their text forms, and the cloud-save JSON.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "app/Tools.h"
#include "engine/files/SettingsStore.h"
#include "player/UserManager.h"

// One row per list: the state that selects it, its settings key, and the member functions that
// turn it into text and back. load(), save() and saveList() all walk the same rows, so a new list
// needs a SaveState value, a row here and a larger array size in the header.
struct UserManager::ListKey {
    SaveState state;
    const char* key;
    std::string (UserManager::*write)() const;
    void (UserManager::*read)(const std::string&);
};

// In the order save() writes and load() reads them.
const UserManager::ListKey UserManager::LIST_KEYS[8] = {
    {SaveState::Props, "UserDefault_Props", &UserManager::propsVecDataToString,
     &UserManager::prasePropsVecDataFromString},
    {SaveState::Videos, "UserDefault_Videos", &UserManager::videosVecDataToString,
     &UserManager::praseVideosVecDataFromString},
    {SaveState::Score, "UserDefault_Score", &UserManager::scoreVecDataToString,
     &UserManager::praseScoreVecDataFromString},
    {SaveState::Teach, "UserDefault_Teach", &UserManager::teachVecDataToString,
     &UserManager::praseTeachVecDataFromString},
    {SaveState::NewTeach, "UserDefault_NewTeach", &UserManager::newTeachVecDataToString,
     &UserManager::praseNewTeachVecDataFromString},
    {SaveState::Dialog, "UserDefault_Dialog", &UserManager::dialogVecDataToString,
     &UserManager::praseDialogVecDataFromString},
    {SaveState::MapGift, "UserDefault_MapGift", &UserManager::mapGiftVecDataToString,
     &UserManager::praseMapGiftVecDataFromString},
    {SaveState::MapGiftTimer, "UserDefault_MapGiftTimer", &UserManager::mapGiftTimerVecDataToString,
     &UserManager::praseMapGiftTimerVecDataFromString},
};

namespace {

// The comma also follows the last entry, and an empty list gives an empty text. An entry's own
// text must hold no comma, since readEntries() cuts the text there.
template <class Entry>
std::string entriesText(const std::vector<Entry>& list) {
    std::string text;
    for (const Entry& entry : list) text += entry.toString() + ",";
    return text;
}

// Ids 3 and 7 give "3,7,", which readIds() takes apart again.
std::string idsText(const std::vector<int>& list) {
    std::string text;
    for (int id : list) text += std::to_string(id) + ",";
    return text;
}

template <class Entry>
void readEntries(const std::string& text, std::vector<Entry>& list) {
    for (const std::string& piece : Tools::split(text, ",")) {
        // A new entry for each piece, so no value carries over from the previous one.
        Entry entry;
        entry.prase(piece);
        list.push_back(entry);
    }
}

// Keeps the stored order and does not look for duplicates; only recordOnce() does that.
void readIds(const std::string& text, std::vector<int>& list) {
    for (const std::string& piece : Tools::split(text, ",")) list.push_back(Tools::leadingInt(piece));
}

bool holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The records are overwritten but the list readers append, so a second call on the same profile
// would leave boosters, timers and ids in their lists twice.
void UserManager::load() {
    _user.load();
    _extend.load();
    _counters.load();
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    // The reader is a member function pointer taken from the row, hence the call through this.
    for (const ListKey& list : LIST_KEYS) (this->*list.read)(store->getStringForKey(list.key, ""));
}

void UserManager::save() {
    // Stays open until the function returns and so spans all the saves below. It needs its name:
    // an unnamed temporary would be gone before the first of them.
    eng::SettingsStore::Batch batch;
    for (SaveState state : {SaveState::Core, SaveState::Extend, SaveState::Counters}) save(state);
    for (const ListKey& list : LIST_KEYS) save(list.state);
}

void UserManager::saveList(SaveState state) {
    for (const ListKey& list : LIST_KEYS) {
        // Writes the text of the whole list, however small the change. Each state has one row, so
        // at most one key is written.
        if (list.state == state) eng::SettingsStore::getInstance()->setStringForKey(list.key, (this->*list.write)());
    }
}

// Boosters.

const PropRef* UserManager::getUserProp(int id) const {
    // The pointer returned leads into _props, so use it at once: adding or removing a booster can
    // invalidate it.
    for (const PropRef& prop : _props) {
        if (prop.id == id) return &prop;
    }
    return nullptr;
}

int UserManager::getUserPropNumber(int id) const {
    const PropRef* prop = getUserProp(id);
    // 0 means either not held or held with a count of 0; getUserProp() tells the two apart.
    return prop ? prop->count : 0;
}

void UserManager::setUserPropNumber(int id, int count) {
    bool found = false;
    for (PropRef& prop : _props) {
        // The loop runs on after a match, so if loaded text held the same id twice, both entries
        // get the new count.
        if (prop.id != id) continue;
        prop.count = count;
        found = true;
    }
    // The count is stored as given: a 0 or negative one stays as an entry here, whereas
    // addUserPropNumber() removes the booster.
    if (!found) _props.push_back({id, count});
    saveList(SaveState::Props);
    raise("RefreshProp");
    raise("RefreshPrevProp");
}

void UserManager::addUserPropNumber(int id, int delta, bool refresh) {
    // An id not held starts from 0, so adding 2 creates it with 2. From 3 held, -3 gives 0 and -5
    // gives -2; both remove the entry, and no negative count is stored.
    const int count = Tools::saturatingAdd(getUserPropNumber(id), delta);
    if (count > 0) {
        setUserPropNumber(id, count);
    } else {
        removeUserProp(id);
        // removeUserProp() changes memory only, so the removal is written here; the other branch
        // saves inside setUserPropNumber().
        saveList(SaveState::Props);
    }
    // Decides whether a removal is announced; the branch that sets a count has already posted both
    // events whatever refresh says.
    if (refresh) {
        raise("RefreshProp");
        raise("RefreshPrevProp");
    }
}

// A booster already held keeps its count; the two are not summed. Nothing is saved or posted, so
// the caller follows up with save(SaveState::Props).
void UserManager::addUserProp(const PropRef& prop) {
    if (getUserProp(prop.id) == nullptr) _props.push_back(prop);
}

// Drops each entry with this id and does nothing when there is none. Memory only, like
// addUserProp().
void UserManager::removeUserProp(int id) {
    _props.erase(std::remove_if(_props.begin(), _props.end(), [id](const PropRef& p) { return p.id == id; }),
                 _props.end());
}

// Videos and map-gift timers.

void UserManager::setTime(std::vector<TimedRef>& list, int id, int time) {
    // Shared by videos and map-gift timers, which works only while VideoRef and MapGiftRef are the
    // same type as TimedRef. Saving is left to the callers, since only they know which list it
    // was.
    bool found = false;
    for (TimedRef& entry : list) {
        if (entry.id != id) continue;
        entry.time = time;
        found = true;
    }
    if (!found) list.emplace_back(id, time);
}

// The first match wins. The pointer leads into the list and can be invalidated when an entry is
// added.
const TimedRef* UserManager::findTime(const std::vector<TimedRef>& list, int id) {
    for (const TimedRef& entry : list) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

void UserManager::setUserVideoTime(int id, int time) {
    setTime(_videos, id, time);
    saveList(SaveState::Videos);
}
int UserManager::getUserVideoTime(int id) const {
    const VideoRef* video = getUserVideo(id);
    // An unknown id and a stored time of 0 both read as 0; getUserVideo() returns null only for
    // the former.
    return video ? video->time : 0;
}
const VideoRef* UserManager::getUserVideo(int id) const {
    return findTime(_videos, id);
}
void UserManager::addUserVideo(const VideoRef& video) {
    // Keeps the time of a video already listed, unlike setUserVideoTime(), which overwrites it.
    // The list is saved either way.
    if (getUserVideo(video.id) == nullptr) _videos.push_back(video);
    saveList(SaveState::Videos);
}

void UserManager::setUserMapGiftTime(int id, int time) {
    setTime(_mapGiftTimers, id, time);
    saveList(SaveState::MapGiftTimer);
}
int UserManager::getUserMapGiftTime(int id) const {
    const MapGiftRef* gift = getUserMapGift(id);
    return gift ? gift->time : 0;
}
const MapGiftRef* UserManager::getUserMapGift(int id) const {
    return findTime(_mapGiftTimers, id);
}
void UserManager::addUserMapGiftTime(const MapGiftRef& gift) {
    if (getUserMapGift(gift.id) == nullptr) _mapGiftTimers.push_back(gift);
    saveList(SaveState::MapGiftTimer);
}

// Best scores.

void UserManager::setUserScore(int level, int score) {
    // Replaces the old score even when it was higher: 300 followed by 200 leaves 200. A caller
    // that wants to keep the best compares with getUserScore() first.
    _scores[level] = score;
    saveList(SaveState::Score);
}
int UserManager::getUserScore(int level) const {
    // Uses find() because operator[] would insert the level, and isLevelPass() would then count it
    // as passed.
    auto it = _scores.find(level);
    return it == _scores.end() ? 0 : it->second;
}
bool UserManager::isLevelPass(int level) const {
    // An entry is enough, whatever its score: a level stored with 0 is passed.
    return _scores.count(level) > 0;
}

// Id lists.

bool UserManager::recordOnce(std::vector<int>& list, int id) {
    // The result tells the caller whether the list changed, so recording a known id costs no write
    // to the store.
    if (holds(list, id)) return false;
    list.push_back(id);
    return true;
}

void UserManager::setTeachList(int id) {
    if (recordOnce(_teach, id)) saveList(SaveState::Teach);
}
bool UserManager::isTeached(int id) const {
    return holds(_teach, id);
}
void UserManager::setNewTeachList(int id) {
    if (recordOnce(_newTeach, id)) saveList(SaveState::NewTeach);
}
bool UserManager::isNewTeached(int id) const {
    return holds(_newTeach, id);
}
void UserManager::setDialogList(int id) {
    if (recordOnce(_dialog, id)) saveList(SaveState::Dialog);
}
bool UserManager::isDialog(int id) const {
    return holds(_dialog, id);
}

// Text forms.

std::string UserManager::propsVecDataToString() const {
    return entriesText(_props);
}
std::string UserManager::videosVecDataToString() const {
    return entriesText(_videos);
}
std::string UserManager::mapGiftTimerVecDataToString() const {
    return entriesText(_mapGiftTimers);
}
std::string UserManager::scoreVecDataToString() const {
    std::string text;
    // Runs in ascending level order, as the map keeps it: scores 300 for level 2 and 150 for level
    // 1 give "1_150,2_300,". The underscore must match the one the score reader splits on.
    for (const auto& entry : _scores) text += std::to_string(entry.first) + "_" + std::to_string(entry.second) + ",";
    return text;
}
std::string UserManager::teachVecDataToString() const {
    return idsText(_teach);
}
std::string UserManager::newTeachVecDataToString() const {
    return idsText(_newTeach);
}
std::string UserManager::dialogVecDataToString() const {
    return idsText(_dialog);
}
std::string UserManager::mapGiftVecDataToString() const {
    return idsText(_mapGift);
}

void UserManager::prasePropsVecDataFromString(const std::string& text) {
    readEntries(text, _props);
}
void UserManager::praseVideosVecDataFromString(const std::string& text) {
    readEntries(text, _videos);
}
void UserManager::praseMapGiftTimerVecDataFromString(const std::string& text) {
    readEntries(text, _mapGiftTimers);
}
void UserManager::praseScoreVecDataFromString(const std::string& text) {
    for (const std::string& piece : Tools::split(text, ",")) {
        // "7_1200" sets level 7 to 1200. Both numbers are indexed directly, so this relies on
        // leadingInts() returning two. If a level appears twice, the later piece wins.
        const std::vector<int> pair = Tools::leadingInts(piece, "_", 2);
        _scores[pair[0]] = pair[1];
    }
}
void UserManager::praseTeachVecDataFromString(const std::string& text) {
    readIds(text, _teach);
}
void UserManager::praseNewTeachVecDataFromString(const std::string& text) {
    readIds(text, _newTeach);
}
void UserManager::praseDialogVecDataFromString(const std::string& text) {
    readIds(text, _dialog);
}
void UserManager::praseMapGiftVecDataFromString(const std::string& text) {
    readIds(text, _mapGift);
}

// Built from the values in memory, not from the settings store, and it carries only this selection
// of the profile.
std::string UserManager::buildUserDefaultInfoJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Kept in a local so that the pointer and the length handed to the writer below belong to the
    // same living string.
    const std::string scores = scoreVecDataToString();
    writer.StartObject();
    writer.Key("UserDefault_TopLevelId");
    writer.Int(_user.topLevelId);
    writer.Key("UserDefault_PrimaryCurrency");
    writer.Int(_user.primaryCurrency);
    writer.Key("UserDefault_SecondaryCurrency");
    writer.Int(_user.secondaryCurrency);
    writer.Key("UserDefault_isRemoveAd");
    writer.Bool(_extend.isRemoveAd);
    writer.Key("UserDefault_isLoginInFBFirstTime");
    writer.Bool(_extend.isLoginInFBFirstTime);
    writer.Key("UserDefault_Score");
    writer.String(scores.c_str(), static_cast<rapidjson::SizeType>(scores.size()));
    for (const PropRef& prop : _props) {
        // Each booster becomes a key of its own: id 3 with count 2 adds "Item_3":2. One that is
        // not held has no key at all, rather than a 0.
        const std::string name = "Item_" + std::to_string(prop.id);
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.Int(prop.count);
    }
    writer.EndObject();
    // Copies the text out, since the buffer ends with this function.
    return std::string(buffer.GetString(), buffer.GetSize());
}
