/*
 * Free helpers for the forms around a level: gift counts, skin name, title, statistics, touch,
 * fades and ads. They keep no state of their own; what they read or change lives in the engine and
 * in shared user, game and statistics objects. A null node, holder or form ends a helper quietly,
 * without an error.
 */
#include "screens/LevelFormSteps.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/DcUtil.h"
#include "player/ChangeSkinManager.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserProperties.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/Spine.h"

namespace zub::levelforms {

int topLevel() { return UserManager::getInstance()->getUserRef()->getTopLevelId(); }

bool adsRemoved() { return UserManager::getInstance()->getUserExtendRef()->isRemoveAd; }

bool levelScreenOpen() { return qz::UIManager::getInstance()->getFormByName(LEVEL_SCREEN, -1) != nullptr; }

void nextFrame(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

void dropSingleGifts() {
    // The entry is taken by reference, so the reset reaches the stored map. A count of 2 or more
    // stays as it is.
    for (auto& entry : GameData::getInstance()->prevProps)
        if (entry.second == 1) entry.second = 0;
}

std::string currentSkinName() {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    const SkinType* skin = skins->getDataBySkinIndex(skins->chosenSkin < 0 ? 0 : skins->chosenSkin);
    return skin ? skin->skinName : std::string();
}

qz::Spine* addTitle(qz::UIBase* holder, const std::string& first, const std::string& then) {
    if (!holder) return nullptr;
    qz::Spine* title = qz::Spine::create("standby_title");
    if (!title) return nullptr;
    title->setAnimation(0, first, false);
    // Queued on the same track 0, so the loop waits for the first animation to end instead of
    // replacing it.
    title->addAnimation(0, then, true);
    holder->addChild(title);
    return title;
}

void uploadLevelResult(int result) {
    DcUtil::levelInfo.endSecond = GameData::getInstance()->seconds;
    DcUtil::levelInfo.result = result;
    DcUtil::uploadLevelInfo(DcUtil::levelInfo);
}

void setUserTouch(qz::UIBase* form, const std::string& element, bool on) {
    if (qz::UIBase* control = form ? form->findChildByName(form->getUIFormName(), element) : nullptr)
        control->setEnableUserTouch(on);
}

void fadeInFromNothing(eng::Node* node, float seconds, std::function<void()> then) {
    if (!node) return;
    // The fade-out of no length runs before the show, so a hidden node does not flash up at full
    // opacity. With a null node the function is never called.
    node->runAction(eng::Sequence::create({eng::FadeOut::create(0.0f), eng::Show::create(),
                                           eng::FadeIn::create(seconds), eng::CallFunc::create(std::move(then))}));
}

void showLevelEndInterstitial(size_t rule) {
    const auto& rules = UserProperties::getInstance()->interstitials;
    // The size test must come first, as it guards the index. A rule of level 20 passes from top
    // level 20 on, not at 19.
    if (rule >= rules.size() || !rules[rule].show || rules[rule].level > topLevel() || adsRemoved()) return;
    if (!QuarvSDK::hasFullAd(QuarvSDK::AD_GAME_PASSLEVEL)) return;
    GameData::getInstance()->interstitialShown = true;
    QuarvSDK::showFullAd(QuarvSDK::AD_GAME_PASSLEVEL);
}

void runGameAction(eng::Node* node, int id) {
    if (!node) return;
    if (eng::FiniteTimeAction* action = qz::QuarvActionDataManager::getInstance()->getGameActionBy(id))
        node->runAction(action);
}

}  // namespace zub::levelforms
