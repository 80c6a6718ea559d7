/*
 * Loads the skin table, lays the player's saved state over it and unlocks skins by level or by
 * consecutive sign-in days. The table must be read first, because restoring the state looks each
 * skin up in skinBook. Afterwards a known skin stands in either ownedList or lockedList, in line
 * with its owned flag in states. Unlocks and experience gains change states and then rewrite the
 * whole saved text through saveAll(). The hints and flags have their own keys, written by their
 * setters.
 */
#include "player/ChangeSkinManager.h"

#include <algorithm>

#include "app/Tools.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/files/SettingsStore.h"
#include "player/DayNumber.h"
#include "player/RDPropData.h"
#include "player/RDTable.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"

namespace {

constexpr int SKIN_TABLE = 15;
constexpr int LEVEL_TABLE = 16;
// The top level past which the skin system opens.
constexpr int SKIN_SYSTEM_LEVEL = 6;
// Whose game mode names the booster list of the skill boosters.
constexpr int SKILL_MODE_LEVEL = 10;

eng::SettingsStore* store() {
    return eng::SettingsStore::getInstance();
}

// Leaves the list as it is when the index is absent.
void eraseFirst(std::vector<int>& list, int index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end()) list.erase(it);
}

bool holds(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

SkinType ChangeSkinManager::readSkin(int row) {
    const zub::RDTable t(SKIN_TABLE);
    SkinType skin;
    skin.skinIndex = t.integer(row, 4);
    skin.listIndex = t.integer(row, 3);
    skin.unlockLevel = t.integer(row, 10);
    skin.unlockSignDays = t.integer(row, 11);
    skin.skinName = t.text(row, 0);
    skin.textA = t.text(row, 8);
    skin.textB = t.text(row, 2);
    skin.textC = t.text(row, 5);
    skin.textD = t.text(row, 9);
    skin.animationA = t.animation(row, 6);
    skin.animationB = t.animation(row, 7);
    skin.getPath = t.integer(row, 1);
    const zub::RDTable levels(LEVEL_TABLE);
    // Each linked row of the level table becomes one entry, in link order. The fields are filled
    // by position, so column 4 goes to fourthNumber and column 3 to skillPropId, which is declared
    // last.
    for (int linked : t.linkRows(row)) {
        skin.levels.push_back({levels.integer(linked, 0), levels.integer(linked, 1), levels.integer(linked, 2),
                               levels.integer(linked, 4), levels.integer(linked, 3)});
    }
    return skin;
}

void ChangeSkinManager::loadAllData() {
    loadEditorData();
    loadUserData();
    // Runs last because it reads the owned flags restored just before.
    if (judgeSkinLockState()) unlockedAtStart = true;
}

void ChangeSkinManager::loadEditorData() {
    const zub::RDTable table(SKIN_TABLE);
    for (int row = 0; row < table.rows(); ++row) {
        const SkinType skin = readSkin(row);
        // emplace keeps the first row when an index occurs twice, while pathLists below takes
        // every row.
        skinBook.emplace(skin.skinIndex, skin);
        listBook.emplace(skin.listIndex, skin);
        // A default state for each skin lets dataToString() produce a valid starting text when
        // nothing is saved.
        states.emplace(skin.skinIndex, SkinState());
        pathLists[skin.getPath].push_back(skin);
    }
}

void ChangeSkinManager::loadUserData() {
    skinSystemUnlocked = store()->getBoolForKey("HasUnlockSkinSystem", false);
    firstShowDone = store()->getBoolForKey("HasFirstShowSkin", false);
    skillTaught = store()->getBoolForKey("HasTeachSkinSkill", false);
    needSeeSkinIcon = store()->getBoolForKey("NeedSeeSkinIconUI", false);
    // Without saved values the streak starts today at day 1.
    lastSignDay = store()->getIntegerForKey("LastSkinSignDay", DayNumber::today());
    signDayCount = store()->getIntegerForKey("AllSkinSignDay", 1);
    pendingUnlockForm = store()->getIntegerForKey("NeedPopUnlockForm", 0);
    standbyTouch = getVectorNeedTouchByString(store()->getStringForKey("StandbyNeedTouch", getNeedTouchString()));
    // On a first run this parses the text of the default states, which also fills the two lists
    // and grants the skins with path 0.
    getDataFromString(store()->getStringForKey("UserSkinData", dataToString()));
    // Skins the table gained since the text was saved.
    for (const auto& entry : skinBook) {
        if (holds(ownedList, entry.first) || holds(lockedList, entry.first)) continue;
        SkinState& state = getSkinState(entry.first);
        // The state made while reading the table has no skin data yet, so it is copied in here;
        // levelEntry() would otherwise find no levels.
        state.skin = entry.second;
        if (entry.second.getPath == 0) state.owned = true;
        placeInLists(entry.first, state.owned);
    }
}

// Removes the index from both lists before adding it, so repeated calls neither duplicate it nor
// leave it in the wrong list.
void ChangeSkinManager::placeInLists(int index, bool owned) {
    eraseFirst(ownedList, index);
    eraseFirst(lockedList, index);
    (owned ? ownedList : lockedList).push_back(index);
}

// Unlocks each path 1 skin whose level has been reached and that is not yet owned; reaching
// exactly unlockLevel is enough. Returns true only if this call unlocked something.
bool ChangeSkinManager::judgeSkinLockState() {
    const int top = UserManager::getInstance()->getUserRef()->getTopLevelId();
    bool unlocked = false;
    auto path = pathLists.find(1);
    if (path != pathLists.end()) {
        for (const SkinType& skin : path->second) {
            if (top < skin.unlockLevel || getSkinState(skin.skinIndex).owned) continue;
            unLockSkinByIndex(skin.skinIndex);
            unlocked = true;
        }
    }
    // The skin system opens at top level 7. The flags are tested first, so the setters write only
    // on the first pass.
    if (top > SKIN_SYSTEM_LEVEL) {
        if (!firstShowDone) setHasFirstShowSkin(true);
        if (!skinSystemUnlocked) setIsUnlockSkin(true);
    }
    return unlocked;
}

void ChangeSkinManager::judgeSignDay() {
    if (!skinSystemUnlocked) return;
    const int today = DayNumber::today();
    // Subtracted as long long, so two distant day numbers cannot overflow an int.
    const long long days = static_cast<long long>(today) - lastSignDay;
    if (days == 0) return;
    lastSignDay = today;
    // With last day 100 and a count of 3, day 101 gives 4, while day 103 starts again at 1. An
    // earlier day, after the clock was set back, also restarts the count.
    signDayCount = days == 1 ? Tools::saturatingAdd(signDayCount, 1) : 1;
    {
        eng::SettingsStore::Batch batch;
        store()->setIntegerForKey("LastSkinSignDay", lastSignDay);
        store()->setIntegerForKey("AllSkinSignDay", signDayCount);
    }
    if (days == 1) unlockSignSkin();
}

void ChangeSkinManager::unlockSignSkin() {
    auto path = pathLists.find(2);
    if (path == pathLists.end()) return;
    for (const SkinType& skin : path->second) {
        // The day count must match exactly, so a skin for day 7 is granted when the streak is 7,
        // not on day 8.
        if (skin.unlockSignDays != signDayCount || getSkinState(skin.skinIndex).owned) continue;
        unLockSkinByIndex(skin.skinIndex);
        // Holds a single index, so if two skins unlock on the same day the later one replaces the
        // earlier. The standby list below keeps both.
        setNeedShowSkinUnlockIndex(skin.skinIndex);
        setNeedSeeSkinUI(true);
        setStandbyNeedShow(skin.skinIndex);
    }
}

void ChangeSkinManager::unLockSkinByIndex(int index) {
    // Missing from the locked list, it still joins the owned list once.
    if (holds(lockedList, index) || !holds(ownedList, index)) placeInLists(index, true);
    getSkinState(index).owned = true;
    saveAll();
}

// Adds experience to the skin in use and raises its level as far as the total allows. With needs
// of 100 and 50, a level 1 skin at 80 that gains 90 has 170: it becomes level 2 with 70 left, then
// level 3 with 20 left. Nothing happens if the skin has no state, no levels, or no further step.
void ChangeSkinManager::addSkinExp(int added) {
    auto it = states.find(chosenSkin);
    if (it == states.end()) return;
    SkinState& state = it->second;
    const SkinLevelType* entry = levelEntry(state);
    const bool top = entry == nullptr || state.level - 1 >= static_cast<int>(state.skin.levels.size());
    // An expToNext below 1 marks a level that cannot be left. It also keeps need at 1 or more, so
    // every level gained uses up experience.
    if (top || entry->expToNext < 1) return;
    const int need = entry->expToNext;
    const int total = Tools::saturatingAdd(state.exp, added);
    if (total < need) {
        state.exp = total;
        saveAll();
        return;
    }
    state.level += 1;
    state.exp = total - need;
    saveAll();
    const SkinLevelType* next = levelEntry(state);
    const bool beyond = state.level - 1 >= static_cast<int>(state.skin.levels.size());
    // Calling again with 0 spends the remainder on the next level; each round saves its own
    // result.
    if (!beyond && next != nullptr && next->expToNext > 0 && state.exp >= next->expToNext) addSkinExp(0);
}

// Levels count from 1 and entries from 0. With 5 entries, level 2 gives entry 1, level 7 gives
// entry 4, and level 0 is treated as level 1.
const SkinLevelType* ChangeSkinManager::levelEntry(const SkinState& state) {
    const std::vector<SkinLevelType>& levels = state.skin.levels;
    if (levels.empty()) return nullptr;
    const size_t at = static_cast<size_t>(std::max(state.level, 1) - 1);
    return &levels[std::min(at, levels.size() - 1)];
}

const SkinType* ChangeSkinManager::getDataBySkinIndex(int index) const {
    auto it = skinBook.find(index);
    return it == skinBook.end() ? nullptr : &it->second;
}

// The list index is a separate numbering from the skin index, so the two lookups are not
// interchangeable.
const SkinType* ChangeSkinManager::getDataByListIndex(int index) const {
    auto it = listBook.find(index);
    return it == listBook.end() ? nullptr : &it->second;
}

// Creates a default state for an unknown index, and dataToString() would then save it. Lookups
// that must not add an entry use find on states instead.
SkinState& ChangeSkinManager::getSkinState(int index) {
    return states[index];
}

// Null when the skin in use has no state or no levels.
const SkinLevelType* ChangeSkinManager::getNowSkinLevelData() const {
    auto it = states.find(chosenSkin);
    return it == states.end() ? nullptr : levelEntry(it->second);
}

const zub::Prop* ChangeSkinManager::getSkinPropData(int index) const {
    if (skinBook.count(index) == 0) return nullptr;
    auto state = states.find(index);
    if (state == states.end()) return nullptr;
    const std::vector<SkinLevelType>& levels = state->second.skin.levels;
    // Unlike levelEntry(), a level beyond the list gives null here. A level of 0 turns into a huge
    // unsigned value and is caught by the same test.
    const size_t at = static_cast<size_t>(state->second.level - 1);
    if (at >= levels.size()) return nullptr;
    Level* level = LevelManager::getInstance()->get(SKILL_MODE_LEVEL);
    const auto* props = zub::RunDataManager::getInstance()->find<zub::RDPropData>();
    if (level == nullptr || props == nullptr) return nullptr;
    return props->getProp(level->modeName, levels[at].skillPropId);
}

// Takes skin indices from the chosen list and returns their list indices in ascending order,
// whatever order the skins were obtained in.
std::vector<int> ChangeSkinManager::getListIndex(bool owned) const {
    std::vector<int> indices;
    for (int index : owned ? ownedList : lockedList) {
        const SkinType* skin = getDataBySkinIndex(index);
        if (skin != nullptr) indices.push_back(skin->listIndex);
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

std::vector<SkinType> ChangeSkinManager::getDiffSkinGet(SkinGetPath path) const {
    auto it = pathLists.find(path);
    // Returns a copy, empty for an unknown path, so changing it does not touch the table data.
    return it == pathLists.end() ? std::vector<SkinType>() : it->second;
}

bool ChangeSkinManager::isNeedStandbyShowTouch(int index) const {
    return holds(standbyTouch, index);
}

// The indices 3 and 7 become "3_7_", the form getVectorNeedTouchByString() splits again.
std::string ChangeSkinManager::getNeedTouchString() const {
    std::string text;
    for (int index : standbyTouch) text += std::to_string(index) + "_";
    return text;
}

std::vector<int> ChangeSkinManager::getVectorNeedTouchByString(const std::string& text) {
    std::vector<int> indices;
    for (const std::string& piece : Tools::split(text, "_")) indices.push_back(Tools::leadingInt(piece));
    return indices;
}

// Writes index, owned, experience and level per skin: skin 4, owned, with 30 experience at level
// 2, becomes "4_1_30_2,". getDataFromString() relies on this order.
std::string ChangeSkinManager::dataToString() const {
    std::string text;
    for (const auto& entry : states) {
        const SkinState& s = entry.second;
        text += std::to_string(entry.first) + "_" + (s.owned ? "1" : "0") + "_" + std::to_string(s.exp) + "_" +
                std::to_string(s.level) + ",";
    }
    return text;
}

void ChangeSkinManager::getDataFromString(const std::string& text) {
    for (const std::string& piece : Tools::split(text, ",")) {
        const std::vector<std::string> parts = Tools::split(piece, "_");
        // Pieces with too few parts are skipped, including an empty one after the closing comma.
        if (parts.size() < 4) continue;
        const int index = Tools::leadingInt(parts[0]);
        SkinState state;
        state.owned = Tools::leadingInt(parts[1]) != 0;
        state.exp = Tools::leadingInt(parts[2]);
        // Level - 1 indexes the level list.
        state.level = std::max(Tools::leadingInt(parts[3]), 1);
        const SkinType* skin = getDataBySkinIndex(index);
        if (skin != nullptr) {
            state.skin = *skin;
            // A skin with path 0 is owned even if the saved text says otherwise.
            if (skin->getPath == 0) state.owned = true;
        }
        states[index] = state;
        // An index the table no longer holds keeps its saved state but stands in no list.
        if (skin != nullptr) placeInLists(index, state.owned);
    }
}

void ChangeSkinManager::setIsUnlockSkin(bool on) {
    skinSystemUnlocked = on;
    eng::SettingsStore::Batch batch;
    store()->setBoolForKey("HasUnlockSkinSystem", on);
    store()->setIntegerForKey("LastSkinSignDay", DayNumber::today());
}

void ChangeSkinManager::setHasFirstShowSkin(bool on) {
    firstShowDone = on;
    store()->setBoolForKey("HasFirstShowSkin", on);
}

void ChangeSkinManager::setTeachSkinSkill(bool on) {
    skillTaught = on;
    store()->setBoolForKey("HasTeachSkinSkill", on);
}

void ChangeSkinManager::setNeedShowSkinUnlockIndex(int index) {
    pendingUnlockForm = index;
    store()->setIntegerForKey("NeedPopUnlockForm", index);
}

void ChangeSkinManager::setNeedSeeSkinUI(bool on) {
    needSeeSkinIcon = on;
    store()->setBoolForKey("NeedSeeSkinIconUI", on);
}

// Does not check for duplicates, so an index added twice is stored twice; removeStandbyNeedTouch()
// removes every copy.
void ChangeSkinManager::setStandbyNeedShow(int index) {
    standbyTouch.push_back(index);
    store()->setStringForKey("StandbyNeedTouch", getNeedTouchString());
}

void ChangeSkinManager::removeStandbyNeedTouch(int index) {
    standbyTouch.erase(std::remove(standbyTouch.begin(), standbyTouch.end(), index), standbyTouch.end());
    store()->setStringForKey("StandbyNeedTouch", getNeedTouchString());
}

// Rewrites the text for all skins, so it has to run after the change in states, not before.
void ChangeSkinManager::saveAll() {
    store()->setStringForKey("UserSkinData", dataToString());
}
