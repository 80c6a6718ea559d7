/*
 * Shows the result of a won level and leads back to the map. initWith reads the level and its best
 * score, and initUI turns the score into stars, sends them and hooks onStarPlayed to the end of
 * each star action. That method steps through the sequence nextStarAction gives and brings in the
 * continue button with the last action. onContinue then stores the next level and leaves the
 * scene.
 */
#include "screens/UIFormWin.h"

#include "app/RuntimeConfigManager.h"
#include "board/LevelManager.h"
#include "online/ADsLogic.h"
#include "online/DcUtil.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelFormSteps.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {
constexpr int FIRST_STAR_ACTION = 2;
constexpr int WON_RULE = 0;
constexpr int BANNER_LEVEL = 14;
// Per shown star count: the action after the first, then the last one.
constexpr int STAR_ACTIONS[4][2] = {{0, 0}, {6, 3}, {7, 4}, {8, 5}};
}  // namespace

// Clamps to the range 1 to 3 that the table and the sound names cover: 2 stays 2, 5 becomes 3.
int UIFormWin::shownStars(int stars) { return stars <= 1 ? 1 : (stars >= 3 ? 3 : 2); }

int UIFormWin::nextStarAction(int shown, int ended, bool* last) {
    *last = false;
    // Guards the table index, whose row 0 is only a filler.
    if (shown < 1 || shown > 3) return 0;
    // For three stars, the end of action 2 leads to 8, and the end of 8 to 5, which is reported as
    // the last.
    if (ended == FIRST_STAR_ACTION) return STAR_ACTIONS[shown][0];
    if (ended == STAR_ACTIONS[shown][0]) {
        *last = true;
        return STAR_ACTIONS[shown][1];
    }
    return 0;
}

bool UIFormWin::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // The level and score have to be set before initUI, which rates them.
    _level = GameData::getInstance()->levelId;
    _bestScore = UserManager::getInstance()->getUserScore(_level);
    initUI();
    const bool pastBanner = !ScrollMap::withinTeachingLevels(levelforms::topLevel(), 2);
    if (pastBanner) QuarvSDK::trackEvent("victory_times");
    qz::UIBase* bannerArea = findChildByName(FORM_NAME, "or18");
    if (bannerArea && QuarvSDK::hasMirefenBannerAd() && levelforms::topLevel() >= BANNER_LEVEL)
        ADsLogic::showMirefenBannerAd(bannerArea);
    return true;
}

void UIFormWin::initUI() {
    if (qz::Spine* title = levelforms::addTitle(findChildByName(FORM_NAME, "or19"), "win_show", "win_stand"))
        title->setSkin(levelforms::currentSkinName());
    _continueButton = findChildByName<qz::UIButton>(FORM_NAME, "bt2");
    if (_continueButton) {
        // Hidden and dead until the stars have played; showContinueButton undoes both.
        _continueButton->setVisible(false);
        _continueButton->setEnableUserTouch(false);
        _continueButton->setTouchEndCallback([this](qz::UIBase*) { onContinue(); });
    }
    Level* level = LevelManager::getInstance()->get(_level);
    // A level that cannot be found rates 0. The statistics get this unclamped number, while the
    // screen still shows one star.
    const int stars = level ? level->getScores()->rate(_bestScore) : 0;
    DcUtil::levelInfo.stars = stars;
    DcUtil::uploadLevelInfo(DcUtil::levelInfo);
    _shown = shownStars(stars);
    qz::SoundManager::getInstance()->playSound("sounds/winstar_" + std::to_string(_shown) + ".mp3");
    auto* box = findChildByName<qz::UIAniBox>(FORM_NAME, "or10");
    qz::AniPlayer* player = box ? box->getAniPlayer() : nullptr;
    if (player && player->getPlayer()) {
        player->setPlayOverFunction([this, player](void*) { onStarPlayed(player->getPlayer()->getActionID()); });
    } else {
        // No star art: nothing to wait for.
        showContinueButton(true);
    }
    if (!ScrollMap::withinTeachingLevels(levelforms::topLevel(), 2) && findChildByName(FORM_NAME, "or18"))
        QuarvSDK::closeBanner();
}

void UIFormWin::onStarPlayed(int ended) {
    bool last = false;
    const int next = nextStarAction(_shown, ended, &last);
    // The last action's own end also gives 0, so the sequence stops there.
    if (next == 0) return;
    auto* box = findChildByName<qz::UIAniBox>(FORM_NAME, "or10");
    qz::BaseAniPlayer* player = box->getAniPlayer()->getPlayer();
    player->setActionID(next, true, 0);
    if (!last) return;
    // The last stars play once and hold.
    player->setPlayState(qz::ANI_PLAY_ONCE, true);
    showContinueButton(true);
}

void UIFormWin::showContinueButton(bool show) {
    if (!show || !_continueButton) return;
    qz::UIButton* button = _continueButton;
    // Touches are accepted only when the half-second fade has finished.
    levelforms::fadeInFromNothing(button, 0.5f, [button] { button->setEnableUserTouch(true); });
}

void UIFormWin::onContinue() {
    // Prevents a second press from showing the interstitial and switching the scene twice.
    _continueButton->setEnableUserTouch(false);
    QuarvSDK::closeMirefenBannerAd();
    GameData::getInstance()->levelId = _level + 1;
    levelforms::showLevelEndInterstitial(WON_RULE);
    // Captures nothing of the form, so the switch does not rely on it a frame later.
    levelforms::nextFrame([] { RuntimeConfigManager::enterToNextScene(3, true); });
}

}  // namespace zub
