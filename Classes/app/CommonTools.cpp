/*
 * Gathers shared helpers for the login dialogs, nicknames, animations and node actions. The
 * loading form is found by its form name, so showing, asking and removing need no stored pointer.
 * The animation helpers go through getAnimation, which yields null for a control that is not an
 * animation box, and pass that null on to their caller.
 */
#include "app/CommonTools.h"

#include "app/Tools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "online/QuarvSDK.h"
#include "online/UIFormNetLoading.h"
#include "os/Random.h"
#include "zubCore/MultiLanguageManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"

// Puts the loading form up before the login starts and does not take it down; removeNetLoading
// does that.
void CommonTools::login() {
    showNetLoading(LOGIN_TAG);
    QuarvSDK::login();
}

zub::UIFormNetLoading* CommonTools::showNetLoading(const std::string& tag) {
    zub::UIFormNetLoading* form = zub::UIFormNetLoading::popUp();
    if (form) form->initWithTag(tag);
    return form;
}

bool CommonTools::hasNetLoading() {
    return qz::UIManager::getInstance()->isPopUpFormExit(zub::UIFormNetLoading::FORM_NAME);
}

void CommonTools::removeNetLoading() {
    qz::UIManager::getInstance()->removePopUpFormByName(zub::UIFormNetLoading::FORM_NAME);
}

qz::UIBase* CommonTools::showTip(bool success, std::function<void()> callback) {
    // A failed login that still left a session is logged out, so the failure tip never stands over
    // a logged-in state.
    if (!success && QuarvSDK::isLogin()) QuarvSDK::logout();
    qz::UIBase* tip = qz::UIManager::getInstance()->popUpFormByName(LOGIN_TIP, false);
    if (!tip) {
        eng::logWarn("%s: cannot open", LOGIN_TIP);
        // Without a tip there is no exit to wait for, so a success calls back at once. After a
        // failure the callback is never run, with or without a tip.
        if (success && callback) callback();
        return nullptr;
    }
    if (qz::UIBase* good = tip->findChildByName(LOGIN_TIP, "tb1")) good->setVisible(success);
    if (qz::UIBase* bad = tip->findChildByName(LOGIN_TIP, "tb2")) bad->setVisible(!success);
    if (success) tip->setOnExitCallback(std::move(callback));
    return tip;
}

std::string CommonTools::formatNickname(const std::string& name, uint8_t width) {
    return Tools::shortenNickname(name, width);
}

std::string CommonTools::defaultNickname() {
    // Adding 100000 gives six digits without padding: a remainder of 42 becomes "player100042".
    return "player" + std::to_string(sys::rand() % 100000 + 100000);
}

qz::AniPlayer* CommonTools::getAnimation(qz::UIBase* control) {
    auto* box = dynamic_cast<qz::UIAniBox*>(control);
    return box ? box->getAniPlayer() : nullptr;
}

qz::AniPlayer* CommonTools::changeAnimation(qz::UIBase* control, const qz::AnimationID& id) {
    // Refused before the control is looked at, so null here can also mean a negative id and not
    // only a missing player.
    if (id.animationId < 0 || id.actionId < 0) return nullptr;
    qz::AniPlayer* player = getAnimation(control);
    if (player) player->resetAnimation(id);
    return player;
}

qz::AniPlayer* CommonTools::createAniPlayer(const qz::AnimationID& id) {
    qz::AniPlayer* player = qz::AniPlayer::create(id);
    if (!player) return nullptr;
    qz::MultiLanguageManager* texts = qz::MultiLanguageManager::getInstance();
    // The font path is looked up through the lambda whenever the player asks, while the language
    // is the one current at creation.
    player->setCheckI18nFunc([texts](const std::string& font) { return texts->getCurrentLanguageFontPath(font); },
                             texts->getCurrentLanguage());
    return player;
}

void CommonTools::runAction(eng::Node* node, int actionId) {
    qz::QuarvActionDataManager::getInstance()->runActionByNode(node, actionId, -1);
}

void CommonTools::delayTimeDo(eng::Node* node, float delay, std::function<void()> callback) {
    if (!node) return;
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), eng::CallFunc::create([callback] {
             if (callback) callback();
         })}));
}

qz::AniPlayer* CommonTools::changeAniAction(qz::UIBase* control, int actionId) {
    qz::AniPlayer* player = getAnimation(control);
    // The box's player may have no inner player yet; the action is then skipped, but the outer
    // player is still returned.
    if (player && player->getPlayer()) player->getPlayer()->setActionID(actionId, true, 0);
    return player;
}
