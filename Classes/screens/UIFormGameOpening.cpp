/*
 * Holds the steps that run between building a level and handing it to the player. A step takes the
 * rest of the chain as next and calls it at once when it has nothing to show, or later when its
 * guide, lesson or board animation ends. A step that drops next would leave the opening stuck.
 * Callbacks that can outlive the form check its self watcher first, and openingGoesOn lets the
 * chain notice a replay.
 */
#include "screens/UIFormGame.h"

#include <algorithm>
#include <memory>

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "screens/LevelTargetPanel.h"
#include "tutorial/UIFormTeach.h"
#include "view/GameBoardView.h"
#include "zubCore/TeachManager.h"
#include "zubCore/UIManager.h"

namespace zub {

namespace {

// Null both when the table is not loaded and when the level has no guide; doGuide treats the two
// alike.
const RDTeachData::Record* guideOf(int level) {
    const auto* guides = RunDataManager::getInstance()->find<RDTeachData>();
    return guides ? guides->getTeachData(level) : nullptr;
}

// A level missing from the map counts as not done.
bool guideDone(int level) {
    const std::map<int, bool>& done = UserManager::getInstance()->getUserRef()->teachVec;
    const auto found = done.find(level);
    return found != done.end() && found->second;
}

}  // namespace

// The fade runs on while the chain goes on.
void UIFormGame::setGameBoardViewVisibleTrue(Next next) {
    if (_boardView)
        _boardView->runAction(eng::Sequence::create({eng::DelayTime::create(0.0f), eng::FadeIn::create(0.8f)}));
    if (next) next();
}

void UIFormGame::showOpening(Next next) {
    // The skin's pieces are built before the board starts its opening, at each run of this step.
    initChangeSkinUI();
    if (_boardView)
        _boardView->showOpening(next);
    else if (next)
        next();
}

// A guide form that does not open (no layout) lets the level go on, and the guide stays due for
// the next opening.
void UIFormGame::doGuide(Next next) {
    const RDTeachData::Record* record = guideOf(_level);
    if (!record || guideDone(_level)) {
        if (next) next();
        return;
    }
    qz::UIManager* ui = qz::UIManager::getInstance();
    qz::UIBase* guide = ui->popUpFormByName(GUIDE_FORM, false);
    if (!guide) {
        if (next) next();
        return;
    }
    // Marked as it opens: a guide left by leaving the level is not shown again.
    UserManager::getInstance()->setIsCompleteTeachMap(_level, true);
    if (UIFormTeach* form = ui->getPopUpForm<UIFormTeach>(GUIDE_FORM)) form->initWithTeachData(record);
    // The chain waits here until the player closes the guide.
    guide->setOnExitCallback([next] {
        if (next) next();
    });
}

void UIFormGame::skinSkillTeach(Next next) {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    const int top = UserManager::getInstance()->getUserRef()->getTopLevelId();
    // The lesson needs the tutorial level to be both the level played and the top level, so
    // playing it again after advancing skips the lesson.
    if (_level != SKILL_TUTORIAL_LEVEL || top != SKILL_TUTORIAL_LEVEL || skins->skillTaught) {
        if (next) next();
        return;
    }
    // The lesson needs a live board and pause button; both are switched off again when it ends,
    // before the chain goes on.
    setPauseBtnEnable(true);
    if (_boardView) _boardView->setTouchEnabled(true);
    skins->setTeachSkinSkill(true);
    qz::TeachManager* teach = qz::TeachManager::getInstance();
    teach->runTeachByIndex(0);
    // The teach manager is shared and may still hold the callback after the form is gone, so the
    // form is touched only while its watcher lives.
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    teach->endCallback = [this, alive, next] {
        if (!alive.expired()) {
            setPauseBtnEnable(false);
            if (_boardView) _boardView->setTouchEnabled(false);
            if (next) next();
        }
        qz::TeachManager::getInstance()->endCallback = nullptr;
    };
}

void UIFormGame::usePrevProp(Next next) {
    const std::map<int, int>& chosen = GameData::getInstance()->prevProps;
    // Read before next runs, because the later steps may change the chosen props. The logic is
    // tested after next for the same reason.
    const bool any = std::any_of(chosen.begin(), chosen.end(), [](const auto& entry) { return entry.second > 0; });
    if (next) next();
    if (any && _logic) _logic->usePrevProps(nullptr);
}

std::function<bool()> UIFormGame::openingGoesOn() {
    const unsigned replays = _replays;
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    // The watcher is tested first, so _replays is never read from a dead form. A chain started at
    // count 2 stops as soon as a replay makes it 3.
    return [this, alive, replays] { return !alive.expired() && _replays == replays; };
}

void UIFormGame::runOpeningChain() {
    // The goal intro's pictures show the icons as they land; without it they show now.
    if (_targetPanel) _targetPanel->showTargets();
    LevelOpeningHost::runOpeningChain(this);
}

}  // namespace zub
