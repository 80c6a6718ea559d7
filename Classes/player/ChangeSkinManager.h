#pragma once

#include <map>
#include <string>
#include <vector>

#include "zubCore/component/animation/AnimationID.h"
#include "zubCore/SingletonT.h"

namespace zub {
struct Prop;
}

// How a skin is obtained: 0 owned from the start, 1 by reaching a level, 2 by consecutive
// sign-in days; other values are never unlocked here.
using SkinGetPath = int;

// One level of a skin (a row of table 16).
struct SkinLevelType {
    int number = 0;
    int expToNext = 0;
    int secondNumber = 0;
    int fourthNumber = 0;
    int skillPropId = 0;
};

// One skin (a row of table 15).
struct SkinType {
    int skinIndex = 0;
    int listIndex = 0;
    int unlockLevel = 0;
    int unlockSignDays = 0;
    std::string skinName;
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;
    qz::AnimationID animationA;
    qz::AnimationID animationB;
    SkinGetPath getPath = 0;
    std::vector<SkinLevelType> levels;
};

// The player's state of one skin.
struct SkinState {
    bool owned = false;
    int exp = 0;
    // From 1.
    int level = 1;
    SkinType skin;
};

// The skins: the table, each skin's saved state, the unlock rules (by level, by consecutive
// sign-in days), the hint lists and the first-appearance flags. Every change is written at once.
class ChangeSkinManager : public qz::SingletonT<ChangeSkinManager> {
public:
    void loadAllData();
    void loadEditorData();
    void loadUserData();
    bool judgeSkinLockState();
    void judgeSignDay();
    void unlockSignSkin();
    void unLockSkinByIndex(int index);
    void addSkinExp(int added);

    const SkinType* getDataBySkinIndex(int index) const;
    const SkinType* getDataByListIndex(int index) const;
    SkinState& getSkinState(int index);
    const SkinLevelType* getNowSkinLevelData() const;
    const zub::Prop* getSkinPropData(int index) const;
    std::vector<int> getListIndex(bool owned) const;
    std::vector<SkinType> getDiffSkinGet(SkinGetPath path) const;
    bool isNeedStandbyShowTouch(int index) const;

    std::string getNeedTouchString() const;
    static std::vector<int> getVectorNeedTouchByString(const std::string& text);
    std::string dataToString() const;
    void getDataFromString(const std::string& text);

    void setIsUnlockSkin(bool on);
    void setHasFirstShowSkin(bool on);
    void setTeachSkinSkill(bool on);
    void setNeedShowSkinUnlockIndex(int index);
    void setNeedSeeSkinUI(bool on);
    void setStandbyNeedShow(int index);
    void removeStandbyNeedTouch(int index);
    void saveAll();

    std::map<int, SkinType> skinBook;
    std::map<int, SkinType> listBook;
    std::map<int, SkinState> states;
    std::map<SkinGetPath, std::vector<SkinType>> pathLists;
    std::vector<int> standbyTouch;
    std::vector<int> ownedList;
    std::vector<int> lockedList;
    bool needSeeSkinIcon = false;
    bool skinSystemUnlocked = false;
    bool firstShowDone = false;
    bool skillTaught = false;
    // Not stored: read and cleared by the map form.
    bool unlockedAtStart = false;
    int pendingUnlockForm = 0;
    // Not stored: the skin in use.
    int chosenSkin = 0;
    int lastSignDay = 0;
    int signDayCount = 1;

private:
    friend class qz::SingletonT<ChangeSkinManager>;
    ChangeSkinManager() = default;

    static SkinType readSkin(int row);
    // The level entry of a state; the last one for a level beyond the list, null for none.
    static const SkinLevelType* levelEntry(const SkinState& state);
    void placeInLists(int index, bool owned);
};
