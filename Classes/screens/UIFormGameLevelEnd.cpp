#include <algorithm>

#include "app/RuntimeConfigManager.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/render/MotionStreak.h"
#include "online/DataServerManager.h"
#include "online/DcUtil.h"
#include "online/FBLogic.h"
#include "online/QuarvSDK.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelFormSteps.h"
#include "screens/LevelTargetPanel.h"
#include "screens/MoveOrTimeCounter.h"
#include "screens/NewScoreProgress.h"
#include "screens/UIFormGame.h"
#include "screens/UIFormMore5.h"
#include "screens/UIFormRetry.h"
#include "view/GameBoardView.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {

constexpr int WORLD_MAP = 3;
constexpr int HUD_UP = 27;
constexpr int HUD_DOWN = 28;
constexpr int LAST_ADVANCING_LEVEL = 9999;
constexpr int WON_RULE = 0;
constexpr float AUTO_ATTACK_DELAY = 0.5f;
constexpr float STREAK_SECONDS = 0.3f;
constexpr const char* REVIVE_VIDEO = "freevideo";

UserManager* profile() { return UserManager::getInstance(); }

// Past the teaching levels by two: the loss counts for analytics and may show an interstitial.
bool wellPastTeaching() { return !ScrollMap::withinTeachingLevels(levelforms::topLevel(), 1); }

void toWorldMap() {
    levelforms::showLevelEndInterstitial(WON_RULE);
    levelforms::nextFrame([] { RuntimeConfigManager::enterToNextScene(WORLD_MAP, false); });
}

int starsOf(Level* level, int score) {
    const GameScoreBook* scores = level ? level->getScores() : nullptr;
    return scores ? scores->rate(score) : 0;
}

// The level after this one in a test run: the next number, or the entry after it in the list.
int nextTestLevel(int level) {
    const std::vector<int>& levels = GamePlayConfig::attack.levels;
    if (levels.empty()) return level + 1;
    auto it = std::find(levels.begin(), levels.end(), level);
    return it == levels.end() || it + 1 == levels.end() ? 0 : *(it + 1);
}

}  // namespace

void UIFormGame::passLevel(int score) {
    DcUtil::levelInfo.result = LevelInfo::WON;
    DcUtil::levelInfo.endSecond = GameData::getInstance()->seconds;
    QuarvSDK::closeBanner();
    if (_boardView) _boardView->unscheduleUpdate();
    recordBest(score);
    if (!checkAutoAttack()) leaveLevel();
    advanceTopLevel();
    GameData* game = GameData::getInstance();
    if (game->mapId == profile()->getUserRef()->mapId) {
        profile()->setTopMapId(game->mapId + 1);
        game->newMapUnlocked = true;
    }
}

// A new best is stored, and the stars it earns over the best before the pass are added. A first
// pass below the first star still counts one star, once: a later best still below it adds
// nothing. Called again with a skip's points, it records the pass as if it had held them.
void UIFormGame::recordBest(int score) {
    if (!_pass.made) _pass = {true, profile()->getUserScore(_level), !profile()->isLevelPass(_level), 0};
    if (profile()->getUserScore(_level) >= score || _pass.oldBest >= score) return;
    profile()->setUserScore(_level, score);
    Level* level = LevelManager::getInstance()->get(_level);
    const int oldStars = starsOf(level, _pass.oldBest);
    const int newStars = starsOf(level, score);
    const int earned = oldStars == 0 && newStars == 0 ? (_pass.firstPass ? 1 : 0) : newStars - oldStars;
    profile()->addStarCount(earned - _pass.starsAdded);
    _pass.starsAdded = earned;
    if (oldStars < newStars) {
        GameData::getInstance()->prevStars = oldStars;
        GameData::getInstance()->starsImproved = true;
    }
}

// The first game and a teaching top level go back to the map; any other pass closes the board
// and opens "win".
void UIFormGame::leaveLevel() {
    UserRef* user = profile()->getUserRef();
    if (user->isFirstTimeEnterGame) {
        profile()->setIsFirstTimeEnterGame(false);
        toWorldMap();
        return;
    }
    if (ScrollMap::withinTeachingLevels(user->getTopLevelId()) && _level == user->getTopLevelId()) {
        toWorldMap();
        return;
    }
    winCloseUpAndDown();
    if (!_boardView) return;
    _boardView->showClosing([this] {
        // The win form shows and sends the pass as it stands: no skip's points after it.
        endSkip();
        qz::SoundManager::getInstance()->setMusicPause();
        qz::UIManager::getInstance()->popUpFormByName("win", false);
    });
}

void UIFormGame::advanceTopLevel() {
    if (_level != profile()->getUserRef()->getTopLevelId() || _level > LAST_ADVANCING_LEVEL) return;
    judgeSkinIsUnlockByLevel(_level);
    profile()->setTopLevelId(_level + 1);
    GameData::getInstance()->newLevelUnlocked = true;
    if (!QuarvSDK::isLogin()) return;
    DataServerManager::getInstance()->syncLocalToCloud([](bool, const std::string&) {});
    FBLogic::pushUserData(QuarvSDK::me(), profile()->buildUserDefaultInfoJson(), [](bool) {});
}

void UIFormGame::judgeSkinIsUnlockByLevel(int level) {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    for (const SkinType& skin : skins->getDiffSkinGet(1)) {
        if (skin.unlockLevel != level + 1) continue;
        skins->unLockSkinByIndex(skin.skinIndex);
        skins->setNeedShowSkinUnlockIndex(skin.skinIndex);
        skins->setStandbyNeedShow(skin.skinIndex);
        skins->setNeedSeeSkinUI(true);
    }
}

void UIFormGame::winCloseUpAndDown() {
    if (_skinSpine && _skillBaseSpine && _skillBarControl)
        for (eng::Node* node : skinNodes()) levelforms::runGameAction(node, HUD_DOWN);
    levelforms::runGameAction(element("or37"), HUD_UP);
    qz::UIBase* left = element("or10");
    qz::UIBase* right = element("or4");
    if (left && right) {
        levelforms::runGameAction(left, HUD_DOWN);
        levelforms::runGameAction(right, HUD_DOWN);
    }
    levelforms::runGameAction(element("or60"), HUD_DOWN);
}

// ---- bonus ----

void UIFormGame::showBonusTime(const Next& done) {
    qz::Spine* banner = qz::Spine::create(VICTORY);
    if (!banner || !banner->setAnimation(0, VICTORY, false)) {
        // Never inside this call: the logic adds the bonus points after it, and the pass must
        // see them.
        qz::postGuarded(_life, [this, done] { bannerEnded(done); });
        return;
    }
    banner->setCompleteListener([](skel::TrackEntry*) {}, [this, banner, done](skel::TrackEntry*) {
        banner->setCompleteListener(nullptr, nullptr);
        bannerEnded(done);
        banner->removeFromParent();
    });
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    banner->setPosition(convertToNodeSpace(eng::Vec2(visible.width / 2, visible.height / 2)));
    if (qz::ParticleGroup* magic = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName("magictime")) {
        magic->setPosition(eng::Vec2::ZERO);
        banner->addChild(magic, -1);
    }
    qz::SoundManager::getInstance()->playSound("sounds/you_win.mp3");
    addChild(banner, EFFECT_Z);
}

void UIFormGame::bannerEnded(const Next& done) {
    if (done) done();
    if (_skipHint) _skipHint->setVisible(true);
    if (_skipButton) _skipButton->setEnableUserTouch(true);
}

void UIFormGame::endSkip() {
    if (_skipButton) _skipButton->setEnableUserTouch(false);
    if (_skipHint) _skipHint->setVisible(false);
}

void UIFormGame::skipBonus(qz::UIBase* /*button*/) {
    endSkip();
    qz::postGuarded(_life, [this] {
        if (!_logic) return;
        // The banner's end passed the level before the skip was possible: the settled points
        // come after the pass and are recorded into it.
        const bool passed = _pass.made;
        _logic->settle();
        if (passed) recordBest(_logic->score);
        if (_scoreProgress) _scoreProgress->setScore(_logic->score);
        removeMoveEffect();
        setMoveOrTimeCountCallback(0);
    });
}

// A streak from the move counter to the cell that turns into a bonus piece.
void UIFormGame::playBonusStepAnimation(const IntCoord& at, const Next& done) {
    if (!_logic) {
        if (done) done();
        return;
    }
    const eng::Vec2 from = convertToNodeSpace(_moveCounter ? _moveCounter->convertToWorldSpace(eng::Vec2::ZERO)
                                                           : convertToWorldSpace(eng::Vec2::ZERO));
    const eng::Vec2 to = convertToNodeSpace(_logic->getGameItemWorldPosInView(at));
    eng::MotionStreak* streak = eng::MotionStreak::create(1.0f, 3.0f, 40.0f, eng::Color3B(255, 255, 255), STREAK_PICTURE);
    streak->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
    streak->setPosition(from);
    addChild(streak, EFFECT_Z);
    Next then = done;
    streak->runAction(eng::Sequence::create({eng::MoveTo::create(STREAK_SECONDS, to), eng::CallFunc::create([then] {
                                                 if (then) then();
                                             }),
                                             eng::RemoveSelf::create()}));
}

// ---- the lost level ----

void UIFormGame::popupFormRevive() {
    QuarvSDK::closeBanner();
    if (wellPastTeaching()) QuarvSDK::trackEvent("lose_times");
    if (!_targetPanel) {
        qz::postGuarded(_life, [this] { offerRevive(); });
        return;
    }
    _targetPanel->registerTargetFlyOverCallBack([this] { offerRevive(); });
}

void UIFormGame::popupFormFail() {
    popupFormRevive();
}

// Once the last collected piece has landed: more moves for a video when one is ready, else retry.
// The handlers reach the logic through the form when they run: a replay replaces the logic, and
// a second registration by this owner keeps the first handler.
void UIFormGame::offerRevive() {
    if (QuarvSDK::hasRewardAd(REVIVE_VIDEO)) {
        UIFormMore5::popUp(this);
        qz::UIManager* ui = qz::UIManager::getInstance();
        ui->registerUIRefreshFunctionWithName("Refresh_closeReviveVideoToRevive", this, [this] { addMoreMove(); });
        ui->registerUIRefreshFunctionWithName("Refresh_popRetryWhenVideoFailed", this,
                                              [this] { UIFormRetry::popUp(_level); });
        return;
    }
    if (wellPastTeaching() && !levelforms::adsRemoved() && QuarvSDK::hasFullAd(QuarvSDK::AD_GAME_PASSLEVEL))
        QuarvSDK::showFullAd(QuarvSDK::AD_GAME_PASSLEVEL);
    UIFormRetry::popUp(_level);
}

void UIFormGame::addMoreMove() {
    if (_logic) _logic->resurrect(REVIVE_MOVES);
}

// ---- the test run ----

bool UIFormGame::checkAutoAttack() {
    if (!GamePlayConfig::attack.enabled) return false;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(AUTO_ATTACK_DELAY), eng::CallFunc::create([this] { nextAutoAttackLevel(); })}));
    return true;
}

// The same level again while the run's count asks for it, then the next level of the run; a
// level without a record ends it.
void UIFormGame::nextAutoAttackLevel() {
    if (++_autoAttackCount < GamePlayConfig::attack.repeats) {
        replayGame();
        return;
    }
    const int next = nextTestLevel(_level);
    if (!LevelManager::getInstance()->get(next)) return;
    _autoAttackCount = 0;
    _level = next;
    GameData::getInstance()->levelId = next;
    replayGame();
}

}  // namespace zub
