/*
 * Builds a level's logic, board view and HUD, rebuilds them on replay, and passes score, move,
 * goal and touch calls on to them. The logic comes first, the board view is made from it, and the
 * HUD takes its moves, score and goals from it. The form owns the logic through a plain pointer,
 * so each path that replaces it must first remove the view and then delete it. Parts may be null
 * after a failed set-up or with a sparse layout, so the forwarding calls test for them and do
 * nothing without them.
 */
#include "screens/UIFormGame.h"

#include "app/CinderpodBible.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/labels/Label.h"
#include "online/DcUtil.h"
#include "online/QuarvSDK.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelEndForms.h"
#include "screens/LevelTargetPanel.h"
#include "screens/MoveOrTimeCounter.h"
#include "screens/NewScoreProgress.h"
#include "screens/PropItemPanel.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelFNT.h"

namespace zub {

namespace {

constexpr int PAUSE_ACTION = 22;
// Shared by all forms and read when a board view is created, so a change leaves the present board
// alone but takes effect at the next replay.
bool drawingBoards = false;

int starScore(Level* level, size_t i) {
    const GameScoreBook* scores = level ? level->getScores() : nullptr;
    // A missing level, a missing score book or one that is too short gives 0: with two scores in
    // the book, index 2 yields 0.
    return scores && i < scores->size() ? (*scores)[i] : 0;
}

// A HUD piece stands in the middle of its holder.
void centreIn(eng::Node* node) {
    eng::Node* holder = node ? node->getParent() : nullptr;
    // A node without a parent keeps its position, which is why addToHolder adds the node before
    // centring it.
    if (!holder) return;
    const eng::Size& size = holder->getContentSize();
    node->setPosition(eng::Vec2(size.width / 2, size.height / 2));
}

void addToHolder(qz::UIBase* holder, eng::Node* node) {
    if (!holder || !node) return;
    holder->addChild(node);
    centreIn(node);
}

}  // namespace

void registerLevelScreenForms() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(UIFormGame::FORM_NAME,
                                                           qz::CreateSimpleT<UIFormGame>::create);
    registerLevelEndForms();
}

void UIFormGame::setDrawing(bool on) {
    drawingBoards = on;
}

bool UIFormGame::isDrawing() {
    return drawingBoards;
}

// The view goes before the logic it shows.
UIFormGame::~UIFormGame() {
    if (_boardView) _boardView->removeFromParent();
    // Null after a failed set-up, and deleting null does nothing.
    delete _logic;
}

qz::UIBase* UIFormGame::element(const char* name) const {
    return findChildByName(FORM_NAME, name);
}

qz::UIButton* UIFormGame::pauseButton() const {
    return findChildByName<qz::UIButton>(FORM_NAME, "bt1");
}

bool UIFormGame::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    _level = GameData::getInstance()->levelId;
    // Everything that can refuse comes before the base joins the form to its parent: a refused
    // form must leave nothing behind.
    if (!createLogic()) {
        eng::logError("battleui: level %d cannot be set up", _level);
        return false;
    }
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // Must come before initUI, which reads the moves left from the logic: this call may still drop
    // the logic.
    createBoardView();
    initUI();
    registerUI();
    // Lets a replay be asked for by name, without a pointer to the form.
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName("Refresh_replayGame", this, [this] { replayGame(); });
    if (qz::UIBase* hidden = element("or55")) hidden->setVisible(false);
    // Tested again because createBoardView clears the logic when no view can be made. The HUD is
    // already built here, so calls the logic makes to the form find their pieces.
    if (_logic) _logic->onGameInit();
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    if (skins->skinSystemUnlocked)
        QuarvSDK::trackEvent("skin" + std::to_string(skins->chosenSkin + 1) + "_times");
    attachDeveloperEvents();
    return true;
}

// The statistics record and the level's logic; false when the level has no record or its logic
// refuses it.
bool UIFormGame::createLogic() {
    Level* level = LevelManager::getInstance()->get(_level);
    if (!level) return false;
    DcUtil::levelInfo.reset(_level, level->version, GameData::getInstance()->seconds);
    GameData::getInstance()->reviveCount = 0;
    qz::SoundManager::getInstance()->playMusic(MUSIC, true, 1.0f);
    _pass = PassRecord();
    _logic = GameBoardLogic::create(level, 0);
    return _logic != nullptr;
}

void UIFormGame::createBoardView() {
    if (!_logic) return;
    _boardView = GameBoardView::create(_logic, this, drawingBoards);
    if (!_boardView) {
        eng::logError("battleui: level %d has no board view", _level);
        // A logic without a view is not kept, so after this method a non-null _logic means that
        // the board view exists too.
        delete _logic;
        _logic = nullptr;
        return;
    }
    // The link back to the form is set only once the view exists; from here the logic can reach
    // the HUD.
    _logic->form = this;
    addChild(_boardView, BOARD_Z);
    // The board joins the form fully transparent, so it is in place before it can be seen.
    _boardView->setOpacity(0);
}

// Expects the old view and logic to be gone already, as replayGame sees to: both pointers are
// overwritten here without being released.
void UIFormGame::initGame() {
    ++_replays;
    Level* level = LevelManager::getInstance()->get(_level);
    GameData::getInstance()->reviveCount = 0;
    qz::SoundManager::getInstance()->playMusic(MUSIC, true, 1.0f);
    // With no level record the logic is null, createBoardView returns at once, and replayGame sees
    // the failure by testing _logic.
    _logic = level ? GameBoardLogic::create(level, 0) : nullptr;
    createBoardView();
}

void UIFormGame::initUI() {
    updateLevel();
    if (qz::UIButton* pause = pauseButton()) {
        if (UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame) {
            pause->setEnableUserTouch(false);
            pause->setVisible(false);
        }
        pause->setTouchEndCallback([this, pause](qz::UIBase*) {
            // A tap counts only with no pop-up form open and the logic waiting; at other times it
            // is dropped, not kept for later.
            if (qz::UIManager::getInstance()->isPopUpFormExit() || !_logic || !_logic->waiting) return;
            if (eng::FiniteTimeAction* open = qz::QuarvActionDataManager::getInstance()->getGameActionBy(PAUSE_ACTION))
                pause->runAction(open);
        });
    }
    _skipHint = element("or40");
    _skipButton = findChildByName<qz::UIButton>(FORM_NAME, "bt2");
    if (_skipButton) _skipButton->setEnableUserTouch(false);
    // The bonus: the hint shows and the button takes taps once the banner has played.
    if (_skipHint) _skipHint->setVisible(false);
    if (_skipButton) _skipButton->setTouchEndCallback([this](qz::UIBase* button) { skipBonus(button); });
    resetProgress();
    resetTargets();
    _moveHolder = element("or33");
    _moveCounter = MoveOrTimeCounter::create(_level, MoveOrTimeCounter::MOVES, _logic ? _logic->movesLeft : 0);
    addToHolder(_moveHolder, _moveCounter);
    // Comes last because the effects take the counter and its holder, both set just above.
    _effects.attach(this, _moveCounter, _moveHolder);
}

// The holders take their places once the form is ready, after its construction.
void UIFormGame::beforeRunEnterAction() {
    qz::UICustomBase::beforeRunEnterAction();
    centreIn(_scoreProgress);
    centreIn(_targetPanel);
    centreIn(_moveCounter);
}

void UIFormGame::registerUI() {
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName("ClearBlackBottom", this, [this] { clearBlackBottom(); });
}

void UIFormGame::updateLevel() {
    auto* label = findChildByName<qz::UILabelFNT>(FORM_NAME, "tb2");
    if (!label) return;
    // Level 12 is written as "~12~".
    label->setString("~" + std::to_string(_level) + "~");
    CinderpodBible::registTouchListenerForUse(label->getLabel());
}


void UIFormGame::resetProgress() {
    // The old bar leaves its holder first, so a replay does not stack a second one on it; on the
    // first call there is none.
    if (_scoreProgress) _scoreProgress->removeFromParent();
    Level* level = LevelManager::getInstance()->get(_level);
    _scoreProgress = NewScoreProgress::create(starScore(level, 0), starScore(level, 1), starScore(level, 2));
    addToHolder(element("or20"), _scoreProgress);
}

void UIFormGame::resetTargets() {
    if (_targetPanel) _targetPanel->removeFromParent();
    // The new panel has no goals yet; refreshTopUI fills it from the logic.
    _targetPanel = LevelTargetPanel::create();
    addToHolder(element("or31"), _targetPanel);
}

void UIFormGame::replayGame() {
    if (_boardView) _boardView->removeFromParent();
    // Cleared at once, as initGame may fail and the touch and HUD calls would otherwise follow a
    // dead pointer.
    _boardView = nullptr;
    delete _logic;
    _logic = nullptr;
    setPauseBtnEnable(true);
    initGame();
    if (!_logic) {
        eng::logError("battleui: level %d cannot be set up again", _level);
        return;
    }
    resetProgress();
    resetTargets();
    resetSkinProgress();
    if (_moveCounter) _moveCounter->setCount(_moveCounter->getInitialCount());
    updateLevel();
    // Has to follow the resets above: it puts the new logic's score, goals and moves into the
    // pieces they have just made, replacing the counter's initial count.
    refreshTopUI();
    // Runs after the HUD is rebuilt, in the same order as in initWith.
    _logic->onGameInit();
    registerInteraction();
    if (_skipHint) _skipHint->setVisible(false);
    if (_skipButton) _skipButton->setEnableUserTouch(false);
    if (_propPanel) {
        _propPanel->setVisible(true);
        _propPanel->hideFinger(0);
    }
}

// ---- HUD ----

void UIFormGame::refreshTopUI() {
    if (!_logic) return;
    if (_moveCounter) _moveCounter->setCount(_logic->movesLeft);
    refreshScore();
    // Moves and score are already up to date here, even when there is no goal panel.
    if (!_targetPanel) return;
    _targetPanel->clearTargets();
    _targetPanel->setTargets(_logic->targets);
    _targetPanel->showTargets();
}

void UIFormGame::refreshScore() {
    if (_scoreProgress && _logic) _scoreProgress->setScore(_logic->score);
}

void UIFormGame::setMoveOrTimeCountCallback(int moves) {
    if (_moveCounter) _moveCounter->setCount(moves);
}

void UIFormGame::setMoveCountCallback(int moves) {
    // Goes through the virtual setter, as showRemainStepsBlock does, so a subclass that overrides
    // that one setter receives all three calls.
    setMoveOrTimeCountCallback(moves);
}

void UIFormGame::showRemainStepsBlock(int moves) {
    setMoveOrTimeCountCallback(moves);
}

void UIFormGame::setMoveEffect() {
    if (_moveCounter) _moveCounter->setMoveEffect();
}

void UIFormGame::removeMoveEffect() {
    if (_moveCounter) _moveCounter->removeMoveEffect();
}

void UIFormGame::setTargetNumber(const KindColor& goal, int remaining, const eng::Vec2& from, int variant) {
    if (_targetPanel) _targetPanel->setTargetNumber(goal, remaining, from, this, variant, nullptr);
}

void UIFormGame::playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& next) {
    if (_targetPanel && _logic) _targetPanel->setTargets(_logic->targets);
    // The continuation runs even when there is no panel and then receives null, so it must check
    // its argument.
    if (next) next(_targetPanel);
}

// ---- input ----

void UIFormGame::setPauseBtnEnable(bool on) {
    if (qz::UIButton* pause = pauseButton()) pause->setEnableUserTouch(on);
}

void UIFormGame::setAllTouchEnable(bool on) {
    // Recorded even without a board view. setPauseBtnEnable alone does not change it, so isTouchOn
    // follows only this method's calls.
    _touchOn = on;
    setPauseBtnEnable(on);
    if (_boardView) _boardView->setTouchEnabled(on);
}

void UIFormGame::handleTouchBegin(const eng::Vec2& point) {
    if (_boardView) _boardView->handleTouchBegin(point);
}

void UIFormGame::handleTouchMove(const eng::Vec2& point) {
    if (_boardView) _boardView->handleTouchMove(point);
}

void UIFormGame::handleTouchEnd(const eng::Vec2& point) {
    if (_boardView) _boardView->handleTouchEnd(point);
}

eng::Vec2 UIFormGame::convertIntCoordToPos(const IntCoord& cell) const {
    return _logic ? _logic->getGameItemWorldPosInView(cell) : eng::Vec2();
}

IntCoord UIFormGame::covertPosToIntCoord(const eng::Vec2& point) const {
    // Without a view the answer is NPOS, which callers must tell apart from a real cell.
    return _boardView ? _boardView->touchAt(point) : IntCoord::NPOS;
}

}  // namespace zub
