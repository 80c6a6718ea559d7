// Frame loop, moves, play status and undo of the level logic.
#include <string>
#include <vector>

#include "board/GameBoardActionRunner.h"
#include "board/GameBoardLogic.h"
#include "board/GameMode.h"
#include "board/GamePlayConfig.h"
#include "board/GenerateCondition.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/MessageBox.h"
#include "player/GameData.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/DestructionPlanLogic.h"
#include "resolve/FallingItemExecutorLogic.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/ItemHalfStableCheckLogic.h"
#include "resolve/MatchItemLogic.h"
#include "resolve/ProductItemLogic.h"
#include "resolve/ScoreCountLogic.h"
#include "resolve/SwapItemLogic.h"
#include "screens/UIFormGame.h"
#include "turn/FallingMatchState.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"

namespace {

constexpr float BONUS_DELAY = 0.8f;
constexpr float BONUS_TICK = 0.05f;
// Paid by bonusStep for each move left when the bonus runs, so 5 moves give 7500 points.
constexpr int BONUS_POINTS_PER_MOVE = 1500;
// Paid by settleBonus for each move left when the bonus is skipped, so 5 moves give 8500 points.
constexpr int SETTLE_POINTS_PER_MOVE = 1700;
constexpr int AUTO_PLAY_NOTICE_EVERY = 200;

// Points of the pieces left on the page when the bonus is skipped, by special type.
int settlePoints(int specialType) {
    switch (specialType) {
        case SpecialType::None:
            return 10;
        case SpecialType::Line:
        case SpecialType::Column:
        case SpecialType::Wrap:
            return 200;
        case SpecialType::Bird:
            return 300;
        default:
            return 0;
    }
}

}  // namespace

// The change record moves on to a new frame first, so what the state machine and the mode do below
// belongs to this frame and not to the last.
void GameBoardLogic::updateGame(float dt) {
    cellChanges().nextFrame();
    explore.tick();
    if (stateMachine) stateMachine->update(dt);
    if (mode) mode->update(dt);
}

// Counts are refreshed before the conditions are set up, so a condition that reads countsOnBoard
// gets numbers for the present page.
void GameBoardLogic::setup() {
    updateElemCountsOnBoard();
    productCounter = 0;
    for (auto& entry : generateConditions) {
        for (GenerateCondition* condition : entry.second) {
            if (condition) condition->setup();
        }
    }
}

// One frame of resolving the board. Queued actions run even when the board is at rest, so a check
// they ask for is done in the same frame. While a pass still finds work, needCheckFalling stays
// set and the next frame makes another pass.
void GameBoardLogic::fallingMatchUpdate(float /*dt*/) {
    GameBoardActionRunner::runActionList(this);
    if (needCheckFalling) {
        bool effects = DestructionPlanLogic::update(this);
        ItemHalfStableCheckLogic::checkAllMap(this);
        MatchItemLogic::checkPossibleMatch(this);
        bool destroying = DestroyItemLogic::update(this);
        bool checking = false;
        bool falling = false;
        // With falling on hold both results stay false, so the board can still become stable once
        // effects and destruction are done.
        if (!holdFalling) {
            checking = FallingItemLogic::FallingGameItemCheck(this);
            falling = FallingItemExecutorLogic::update(this);
            ItemHalfStableCheckLogic::checkElasticAnimation(this);
        }
        // A new pass means a new stable report is due. When the pass finds nothing,
        // tryStableHandle reports once; in the following frames the pass is skipped and the flag
        // holds back further reports.
        stableBegan = false;
        stable = !(effects || destroying || checking || falling);
        needCheckFalling = !stable;
        if (!stable) return;
    }
    tryStableHandle();
}

void GameBoardLogic::tryStableHandle() {
    if (!stable || stableBegan) return;
    // Set before the state machine is told, so a call that comes back here from the handler does
    // not report the same rest twice.
    stableBegan = true;
    cascadeRounds = 0;
    if (stateMachine) stateMachine->onBoardStableBegan();
}

// With switchState false the check waits until fallingMatchUpdate next runs. With true the falling
// state is also entered, unless it is already current, which avoids entering it a second time.
void GameBoardLogic::setNeedCheckFalling(bool switchState) {
    needCheckFalling = true;
    if (!switchState || !stateMachine) return;
    GameState* falling = stateMachine->fallingMatchState;
    if (stateMachine->currentState != falling) stateMachine->changeState(falling);
}

// checkItemBlock raises the flag as cells change, so many changed blockers cost a single rebuild
// of the help map here.
void GameBoardLogic::updateFallingAndBlockStatus() {
    if (!blockersChanged) return;
    FallingItemLogic::updateHelpMapByDeleteBlock(this);
    blockersChanged = false;
}

// Decides after a refresh whether play goes on. Only a level in play is tested, so a finished one
// cannot end twice, and without a mode no end is found.
void GameBoardLogic::checkEndAfterRefresh() {
    if (playStatus != GamePlayStatusPlaying) return;
    bool ended = mode && (mode->endReached || mode->reachEndCondition());
    if (ended) {
        // The state machine hears of the end while playStatus is still Playing; setGamePlayStatus
        // may go straight on to the bonus or the failure.
        if (stateMachine) stateMachine->afterRefreshStable();
        setGamePlayStatus(GamePlayStatusEndReached);
    } else if (stateMachine) {
        stateMachine->onBoardStableEnded();
    }
}

// Closes the move that useMoves opened by raising moveRulesPending. The combo ends last, after the
// end of the level has been decided.
void GameBoardLogic::refreshComplete() {
    moveRulesPending = false;
    checkEndAfterRefresh();
    ScoreCountLogic::endCombo(this);
}

void GameBoardLogic::swapedItemAndMatch(const std::array<IntCoord, 2>& pair) {
    lastActionCells.assign(pair.begin(), pair.end());
    // Has to come before the swap and before useMoves, so that an undo brings back both the board
    // and the move counts from before this move.
    takeSnapshot();
    SwapItemLogic::SwapedItemAndMatch(this, pair);
    useMoves();
}

void GameBoardLogic::reportPass() {
    if (_passReported) return;
    // Set before the form is called, so the pass reaches the form at most once even if the call
    // leads back here.
    _passReported = true;
    if (form) form->passLevel(score);
}

// Ends in Passed from whatever status it finds. A level whose pass was not yet reported goes
// through PassReported first, and the flag in reportPass keeps the form from being told again.
void GameBoardLogic::passFinal() {
    if (playStatus != GamePlayStatusPassReported) {
        reportPass();
        stopWaitingOperation();
        playStatus = GamePlayStatusPassReported;
    }
    stopWaitingOperation();
    playStatus = GamePlayStatusPassed;
}

void GameBoardLogic::failLevel() {
    if (!mode || _failing) return;
    // setGamePlayStatus stores the new status only after failLevel returns, so its test for an
    // equal status would not stop a nested failure coming out of afterFail. This flag does.
    _failing = true;
    mode->afterFail();
    _failing = false;
}

void GameBoardLogic::setGamePlayStatus(GamePlayStatus status) {
    if (status == playStatus) return;
    switch (status) {
        case GamePlayStatusPlaying:
            playStatus = status;
            return;
        case GamePlayStatusEndReached:
            if (form) form->setAllTouchEnable(false);
            if (targets.finished()) {
                // Keeps the number of moves at the win, because the bonus count-down lowers
                // movesLeft later.
                bonusMoves = movesLeft;
                setGamePlayStatus(GamePlayStatusGoalsMet);
            } else {
                failLevel();
            }
            break;
        case GamePlayStatusGoalsMet:
            startBonus();
            break;
        case GamePlayStatusPassed:
            passFinal();
            return;
        case GamePlayStatusPassReported:
            reportPass();
            break;
        case GamePlayStatusFailed:
            failLevel();
            break;
        default:
            break;
    }
    stopWaitingOperation();
    // Stored after the work of the case, so code called from there still sees the earlier status.
    // Playing and Passed return before this point because their status is already set.
    playStatus = status;
}

// Only queues bonusStep, after a short delay. With neither form nor view there is nothing to run
// it on and no bonus starts.
void GameBoardLogic::startBonus() {
    // Without a form the board view runs the bonus, so a level won without a screen still counts it.
    eng::Node* host = form ? static_cast<eng::Node*>(form) : static_cast<eng::Node*>(view);
    if (!host) return;
    std::weak_ptr<int> alive = _lifeToken;
    auto* step = eng::CallFunc::create([this, alive] {
        if (!alive.expired()) bonusStep();
    });
    eng::Action* delayed = eng::Sequence::create({eng::DelayTime::create(BONUS_DELAY), step});
    delayed->setTag(BONUS_TAG);
    host->runAction(delayed);
}

// Pays for the moves left and counts them down on screen. The points go in at once while the
// count-down runs on: 3 moves add 4500 points here, then fall to 0 in three ticks of 0.05.
void GameBoardLogic::bonusStep() {
    eng::Node* host = form ? static_cast<eng::Node*>(form) : static_cast<eng::Node*>(view);
    if (!host) return;
    std::weak_ptr<int> alive = _lifeToken;
    auto passed = [this, alive] {
        // The test of the status makes a second call do nothing, and the token covers a call that
        // arrives after the logic is gone.
        if (alive.expired() || playStatus == GamePlayStatusPassed) return;
        passFinal();
    };
    if (form) form->showBonusTime(passed);
    // Read once, because the ticks lower movesLeft while the repeat count and the points both need
    // the starting number.
    int moves = movesLeft;
    std::vector<eng::FiniteTimeAction*> countDown;
    if (moves > 0) {
        auto* tick = eng::CallFunc::create([this, alive] {
            // settle can set movesLeft to 0 while ticks are pending; the test keeps the count from
            // going below zero.
            if (alive.expired() || movesLeft <= 0) return;
            --movesLeft;
            if (form) form->setMoveCountCallback(movesLeft);
        });
        countDown.push_back(
            eng::Repeat::create(eng::Sequence::create({eng::DelayTime::create(BONUS_TICK), tick}), moves));
    }
    // Without a form's bonus display the level passes when the count-down has run.
    if (!form) countDown.push_back(eng::CallFunc::create(passed));
    // Empty only with a form and no moves left. Without a form the list holds at least the final
    // call, so the level passes even with 0 moves.
    if (!countDown.empty()) {
        eng::Action* action = eng::Sequence::create(countDown);
        action->setTag(BONUS_COUNTDOWN_TAG);
        host->runAction(action);
    }
    ScoreCountLogic::addScoreToTotal(this, moves * BONUS_POINTS_PER_MOVE);
    if (form) form->refreshScore();
}

// Adds up the points for a skipped bonus and changes nothing. Two moves, one line piece and three
// plain animals on the page give 3400 + 200 + 30 = 3630.
int GameBoardLogic::settleBonus() const {
    int points = movesLeft * SETTLE_POINTS_PER_MOVE;
    for (GameItemData* cell : book.view.items) {
        if (cell && cell->exists && cell->kind == Tile::Animal) points += settlePoints(cell->specialType);
    }
    return points;
}

void GameBoardLogic::settle() {
    // Worked out before movesLeft is cleared, since the moves left are part of the sum.
    int bonus = settleBonus();
    movesLeft = 0;
    // The count-down would otherwise go on lowering the moves already paid for.
    if (form) form->stopAllActionsByTag(BONUS_COUNTDOWN_TAG);
    // bonusStep uses the form as host, or the view when there is no form, so the count-down is
    // stopped on both.
    if (view) view->stopAllActionsByTag(BONUS_COUNTDOWN_TAG);
    ScoreCountLogic::addScoreToTotal(this, bonus);
    bonusPhase = false;
    if (playStatus != GamePlayStatusPassReported && playStatus != GamePlayStatusPassed) {
        // Comes after the bonus points were added, because reportPass hands the current score to
        // the form.
        reportPass();
        stopWaitingOperation();
        playStatus = GamePlayStatusPassReported;
    }
    if (!stateMachine) return;
    stateMachine->changeState(stateMachine->fallingMatchState);
    stateMachine->onBoardStableEnded();
}

// Books one move. The step flags are reset here, so a mark left by markVenomDestroyedInStep does
// not carry over from the previous move.
void GameBoardLogic::useMoves() {
    ++movesUsed;
    if (mode) mode->useMove();
    ProductItemLogic::addStep(this);
    venomDestroyedInStep = false;
    moveRulesPending = true;
    // movesUsed was raised above, so the first notice comes at move 200 and the next at 400, and
    // only while auto play is on.
    if (GamePlayConfig::attack.enabled && movesUsed % AUTO_PLAY_NOTICE_EVERY == 0) {
        std::string text = std::to_string(movesUsed) + " step !";
        eng::MessageBox::show(text, text);
    }
}

// Resets the same two flags as useMoves, but counts no move.
void GameBoardLogic::resetStepRecords() {
    moveRulesPending = true;
    venomDestroyedInStep = false;
}

void GameBoardLogic::addMoves(int moves) {
    if (mode) mode->addSteps(moves);
    // Undo puts back the stored count, so the stored counts grow too. With 4 moves in a snapshot
    // and 5 added, an undo gives 9 and the added moves are not lost.
    for (GameBoardSnapshot& entry : snapshots) entry.movesLeft += moves;
}

// Sets the moves left to the given number instead of adding to them. Without a form that is all it
// does, and the level stays in its present status.
void GameBoardLogic::resurrect(int moves) {
    movesLeft = moves;
    if (!form) return;
    form->setMoveOrTimeCountCallback(moves);
    form->playAddMoveEffect();
    // Must come before refreshComplete, whose end check returns at once in any status but Playing
    // and would not let the state machine go on.
    playStatus = GamePlayStatusPlaying;
    form->setAllTouchEnable(true);
    refreshComplete();
    GameData::getInstance()->reviveCount += 1;
}

void GameBoardLogic::markVenomDestroyedInStep() {
    venomDestroyedInStep = true;
}

// The total rises at once, while the queued record carries place, kind, colour and points for the
// action runner. Fewer than 1 point, or no cell, adds nothing and queues nothing.
void GameBoardLogic::addScoreAction(GameItemData* cell, int points, float frames) {
    if (points < 1 || !cell) return;
    ScoreCountLogic::addScoreToTotal(this, points);
    GameBoardActionDataSet* record =
        GameBoardActionDataSet::create(GameItemActionType::Score, frames, std::vector<IntCoord>{cell->coord});
    record->kind = cell->kind;
    record->color = cell->property.color;
    record->value = points;
    actions.append(GameBoardActionArray::Main, record);
}

// Stores a copy of the level for undo. The returned reference leads to the newest entry, so a
// caller can fill in what is not set here, such as propType; do not hold it past the next change
// of the list.
GameBoardSnapshot& GameBoardLogic::takeSnapshot() {
    GameBoardSnapshot entry;
    entry.cells.reserve(book.items.size());
    // Cells are copied by value. A null cell gets a default entry, which keeps positions in the
    // copy equal to those in the book.
    for (GameItemData* cell : book.items) entry.cells.push_back(cell ? *cell : GameItemData());
    entry.targets = targets.targets;
    entry.score = score;
    entry.movesLeft = movesLeft;
    entry.movesUsed = movesUsed;
    entry.productCounter = productCounter;
    entry.ingredientDue = ingredientDue;
    entry.ingredientsCollected = ingredientsCollected;
    entry.producerLists = producerLists;
    entry.elementCounts = elementCounts;
    entry.keepGenerated = keepGenerated;
    entry.blockRules = blockRules;
    snapshots.push_back(std::move(entry));
    return snapshots.back();
}

void GameBoardLogic::restoreSnapshot(const GameBoardSnapshot& entry) {
    size_t n = std::min(entry.cells.size(), book.items.size());
    for (size_t i = 0; i < n; ++i) {
        // Writes into the existing cell objects and leaves the pointers alone, so other holders of
        // a cell pointer see the restored data.
        if (book.items[i]) *book.items[i] = entry.cells[i];
    }
    targets.targets = entry.targets;
    // Without a form there is nobody to hand the booster back to.
    if (entry.propType != 0 && form) form->rollbackProps(entry.propType);
    score = entry.score;
    movesLeft = entry.movesLeft;
    movesUsed = entry.movesUsed;
    productCounter = entry.productCounter;
    ingredientDue = entry.ingredientDue;
    ingredientsCollected = entry.ingredientsCollected;
    producerLists = entry.producerLists;
    elementCounts = entry.elementCounts;
    keepGenerated = entry.keepGenerated;
    blockRules = entry.blockRules;
}

// Undoes the last recorded move and drops its entry, so calling again goes one further back.
// Returns false when nothing is stored.
bool GameBoardLogic::useSnapshot() {
    if (snapshots.empty()) {
        eng::logWarn("level %d: nothing to undo", levelNumber);
        return false;
    }
    // Moved out first because pop_back destroys the entry in the list.
    GameBoardSnapshot entry = std::move(snapshots.back());
    snapshots.pop_back();
    restoreSnapshot(entry);
    // The blockers are tested again on the restored cells, so the falling help map is rebuilt if
    // one changed. The item views follow, since they have to show the restored cells.
    checkItemBlock();
    if (view) {
        view->cleanItemView();
        view->initItemView();
    }
    if (form) form->refreshTopUI();
    return true;
}
