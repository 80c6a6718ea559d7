/*
 * Lets the player choose between the cloud save and the local progress. initWith fills the local
 * figures; the caller then has to pass the cloud record to initCloudData and initButton, because
 * the buttons get their actions only there. One choice runs keepCloud, which overwrites the
 * profile, settles the first-time flags and enters the next scene or closes the form. The other
 * runs keepLocal, which starts the uploads and closes the form.
 */
#include "online/UIFormConflict.h"

#include <memory>

#include "app/RuntimeConfigManager.h"
#include "engine/files/SettingsStore.h"
#include "online/DataServerManager.h"
#include "online/FBLogic.h"
#include "online/QuarvSDK.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

const char* const MAP_FORM = "map";

void post(const char* event) { qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(event, true); }

bool mapOpen() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    return ui->getFormByName(MAP_FORM, -1) != nullptr || ui->isPopUpFormExit(MAP_FORM);
}

// Writes the format StorageDataKit::readScores takes apart, in ascending level order and with a
// trailing comma: scores 500 for level 1 and 800 for level 2 give "1_500,2_800,".
std::string scoreText(const std::map<int, int>& scores) {
    std::string text;
    for (const auto& entry : scores) text += std::to_string(entry.first) + "_" + std::to_string(entry.second) + ",";
    return text;
}

}  // namespace

void UIFormConflict::registerForm() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(FORM_NAME, qz::CreateSimpleT<UIFormConflict>::create);
}

UIFormConflict* UIFormConflict::popUp() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (!ui->popUpFormByName(FORM_NAME, false)) return nullptr;
    return ui->getPopUpForm<UIFormConflict>(FORM_NAME);
}

bool UIFormConflict::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!UICustomBase::initWith(parameters)) return false;
    initLocalData();
    // Set on the form's exit, so the refresh does not depend on which button was used. The lambda
    // captures nothing and so needs no living form when it runs.
    setOnExitCallback([] { post("Refresh_LoginFBSuccess_CoverMaxLevel"); });
    return true;
}

void UIFormConflict::setLabel(const char* element, int value) {
    if (auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, element)) label->setString(value);
}

void UIFormConflict::initLocalData() {
    UserManager* user = UserManager::getInstance();
    setLabel("tb1", user->getUserRef()->getTopLevelId());
    setLabel("tb2", user->getUserRef()->totalStarCount);
}

void UIFormConflict::initCloudData(const StorageDataKit& kit) {
    setLabel("tb5", kit.topLevelId);
    setLabel("tb6", kit.totalStars);
}

void UIFormConflict::initButton(const StorageDataKit& kit) {
    // Each button works once; the flag, not a cleared callback, since the callback is running.
    if (auto* cloud = findChildByName<qz::UIButton>(FORM_NAME, "bt1")) {
        // Each button has its own flag. The shared pointer makes copies of the callback share it,
        // and the kit is captured by value because the caller's record may be gone by the time of
        // the tap.
        auto used = std::make_shared<bool>(false);
        cloud->setTouchEndCallback([this, kit, used](qz::UIBase*) {
            if (*used) return;
            *used = true;
            keepCloud(kit);
        });
    }
    if (auto* local = findChildByName<qz::UIButton>(FORM_NAME, "bt2")) {
        auto used = std::make_shared<bool>(false);
        local->setTouchEndCallback([this, used](qz::UIBase*) {
            if (*used) return;
            *used = true;
            keepLocal();
        });
    }
}

// Replaces the local values instead of merging them, apart from the ad removal. Props missing from
// the kit are therefore lost locally, as the old list is emptied before the new counts are set.
void UIFormConflict::syncCloudToLocal(const StorageDataKit& kit) {
    UserManager* user = UserManager::getInstance();
    user->setTopLevelId(kit.topLevelId);
    user->setPrimaryCurrency(kit.primaryCurrency);
    user->setSecondaryCurrency(kit.secondaryCurrency);
    // A purchase made on this device is never taken back by an older cloud save.
    user->setIsRemoveAd(user->getUserExtendRef()->isRemoveAd || kit.isRemoveAd);
    // Walks a copy of the list, since removing props while iterating over the live one could
    // invalidate the loop.
    for (const PropRef& prop : std::vector<PropRef>(user->getUserProps())) user->removeUserProp(prop.id);
    if (!kit.props.empty()) {
        for (const auto& prop : kit.props) user->setUserPropNumber(prop.first, prop.second);
    } else {
        // With no props in the kit the loop above never runs, so the emptied list is written to
        // the settings here; otherwise the old props could remain stored.
        eng::SettingsStore::getInstance()->setStringForKey("UserDefault_Props", user->propsVecDataToString());
    }
    // One text serves both the settings entry and the in-memory score list, which keeps the two in
    // agreement.
    const std::string scores = scoreText(kit.scores);
    eng::SettingsStore::getInstance()->setStringForKey("UserDefault_Score", scores);
    user->setIsLoginInFBFirstTime(kit.isLoginInFBFirstTime);
    user->setTotalStarCount(kit.totalStars);
    user->praseScoreVecDataFromString(scores);
}

void UIFormConflict::keepCloud(const StorageDataKit& kit) {
    syncCloudToLocal(kit);
    UserManager* user = UserManager::getInstance();
    const UserRef* profile = user->getUserRef();
    // Read after the sync, so this is the cloud save's top level. The introductory flags below
    // follow from it: level 7 passes both limits, level 3 only the lower one, and level 1 neither.
    const int top = profile->getTopLevelId();
    if (profile->isNewPlayer) user->setIsNewPlayer(false);
    if (top >= 6) {
        if (profile->isFirstTimeCreatePrePropNode) user->setIsFirstTimeCreatePrePropNode(false);
        if (!profile->isFirstMapTeachingComplete) user->setIsFirstMapTeachingComplete(true);
    }
    if (top >= 2 && profile->isFirstTimeEnterMapCover) {
        user->setIsFirstTimeEnterMapCover(false);
        user->setIsFirstTimeEnterGame(false);
    }
    if (ChangeSkinManager::getInstance()->judgeSkinLockState()) {
        // No skin book form exists yet: the notice waits for the map.
        ChangeSkinManager::getInstance()->unlockedAtStart = true;
    }
    // Has to follow the sync, which may just have copied a true flag from the cloud save.
    if (user->getUserExtendRef()->isLoginInFBFirstTime) user->setIsLoginInFBFirstTime(false);
    GameData::getInstance()->levelId = top;
    // With the map open the scene change takes over and the explicit removal of this pop-up is
    // skipped.
    if (mapOpen()) {
        RuntimeConfigManager::enterToNextScene(3, true);
        return;
    }
    qz::UIManager::getInstance()->removePopUpFormByName(FORM_NAME);
}

// Starts both uploads without waiting for their results; the form closes straight after.
void UIFormConflict::keepLocal() {
    UserManager* user = UserManager::getInstance();
    DataServerManager::getInstance()->syncLocalToCloud(nullptr);
    FBLogic::pushUserData(QuarvSDK::me(), user->buildUserDefaultInfoJson(), nullptr);
    // Clearing the flag together with setting the present makes this branch run once per first
    // login. keepCloud clears the flag without setting the present.
    if (user->getUserExtendRef()->isLoginInFBFirstTime) {
        user->setIsLoginInFBFirstTime(false);
        user->setIsPresentCoinNext_FB(true);
    }
    qz::UIManager::getInstance()->removePopUpFormByName(FORM_NAME);
}

}  // namespace zub
