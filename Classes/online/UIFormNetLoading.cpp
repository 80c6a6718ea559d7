/*
 * Runs a waiting pop-up that can bind a request tag to its button, wait for its animation to end,
 * or watch a login through flags in GameData. The watch goes from registerFBAndStorageCallback
 * through the timed watchLogin to endLoginWatch, which closes the form and, on a conflict, hands
 * the cloud record to UIFormConflict. initWithTag should run before the watch can fail, because a
 * failed login withdraws its request by the stored tag.
 */
#include "online/UIFormNetLoading.h"

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/DataServerManager.h"
#include "online/Http.h"
#include "online/QuarvSDK.h"
#include "online/UIFormConflict.h"
#include "player/GameData.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {
const char* const NO_PLAYER_KEY = "netLoadingNoPlayer";
}

void UIFormNetLoading::registerForm() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(FORM_NAME, qz::CreateSimpleT<UIFormNetLoading>::create);
}

UIFormNetLoading* UIFormNetLoading::popUp() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (!ui->popUpFormByName(FORM_NAME, false)) return nullptr;
    return ui->getPopUpForm<UIFormNetLoading>(FORM_NAME);
}

// The fallback timer's lambda holds a raw pointer to this form, so it must not outlive it.
UIFormNetLoading::~UIFormNetLoading() {
    eng::Director::getInstance()->getScheduler()->unschedule(NO_PLAYER_KEY, this);
}

void UIFormNetLoading::initWithTag(const std::string& tag) {
    _tag = tag;
    // The tap only withdraws the request; this callback neither closes the form nor stops the
    // login watch.
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt2"))
        button->setTouchEndCallback([tag](qz::UIBase*) { Http::removeTag(tag); });
}

void UIFormNetLoading::registerTickEndCallBack(std::function<void()> callback) {
    _endCallback = std::move(callback);
    auto* box = findChildByName<qz::UIAniBox>(FORM_NAME, "or3");
    qz::AniPlayer* player = box ? box->getAniPlayer() : nullptr;
    if (!player || !player->getPlayer()) {
        eng::logWarn("loading_3: no \"or3\" animation; the end callback runs next frame");
        // Deferred by a frame so that the callback does not run inside the caller's own setup
        // code.
        eng::Director::getInstance()->getScheduler()->schedule([this](float) { finish(); }, this, 0.0f, 0, 0.0f,
                                                               false, NO_PLAYER_KEY);
        return;
    }
    player->getPlayer()->setActionID(0, true, 0);
    player->setPlayOverFunction([this](void*) { finish(); });
}

void UIFormNetLoading::registerFBAndStorageCallback() {
    GameData* game = GameData::getInstance();
    // The first two flags start true because false is their sign of failure; the two conflict
    // flags start false because true is their answer.
    game->registerFlag = true;
    game->cloudPullFlag = true;
    game->cloudConflictFlag = false;
    game->cloudNoConflictFlag = false;
    _watchedSeconds = 0;
    // Removes a watch left by an earlier call, so that calling again restarts the count from zero.
    unschedule(WATCH_KEY);
    schedule([this](float) { watchLogin(); }, 1.0f, WATCH_KEY);
}

// Failure is tested before the two answers, and the time limit last, so an answer that is present
// on the 20th check still counts.
void UIFormNetLoading::watchLogin() {
    ++_watchedSeconds;
    const GameData* game = GameData::getInstance();
    if (!game->registerFlag || !game->cloudPullFlag) return endLoginWatch(LoginEnd::Failed);
    if (game->cloudConflictFlag) return endLoginWatch(LoginEnd::Conflict);
    if (game->cloudNoConflictFlag) return endLoginWatch(LoginEnd::NoConflict);
    if (_watchedSeconds >= WATCH_SECONDS) endLoginWatch(LoginEnd::Failed);
}

void UIFormNetLoading::endLoginWatch(LoginEnd end) {
    unschedule(WATCH_KEY);
    if (end == LoginEnd::Failed) {
        // A late answer must not finish a login the player was told has failed.
        if (!_tag.empty()) Http::removeTag(_tag);
        if (QuarvSDK::isLogin()) QuarvSDK::logout();
    }
    // Copied to a local before the form is removed. Nothing after the removal touches a member, as
    // this object may no longer exist by then.
    const StorageDataKit cloud =
        end == LoginEnd::Conflict ? DataServerManager::getInstance()->getCloudData() : StorageDataKit();
    qz::UIManager::getInstance()->removePopUpFormByName(FORM_NAME);
    if (end != LoginEnd::Conflict) return;
    if (UIFormConflict* conflict = UIFormConflict::popUp()) {
        conflict->initCloudData(cloud);
        conflict->initButton(cloud);
    }
}

// Moving the callback into a local keeps it alive while it runs, even if it registers a new one on
// this form. It runs before the form closes.
void UIFormNetLoading::finish() {
    std::function<void()> callback;
    callback.swap(_endCallback);  // runs once
    if (callback) callback();
    qz::UIManager::getInstance()->removePopUpFormByName(FORM_NAME);
}

}  // namespace zub
