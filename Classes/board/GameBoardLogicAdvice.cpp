// Hints, booster advice and booster placement of the level logic.
#include <algorithm>
#include <random>
#include <string>

#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "board/InteractionSuggestType.h"
#include "engine/actions/Actions.h"
#include "engine/ui/MessageBox.h"
#include "os/Random.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormGame.h"
#include "turn/AutoAttackLogic.h"
#include "turn/FallingMatchState.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"
#include "zubCore/TeachManager.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

// Tag shared by startAIPropAdvise, stopAIPropAdvise and showSuggest, so the advice sequence can be
// ended by tag without keeping a pointer to it.
constexpr int ADVICE_TAG = 9528;
constexpr int ADVICE_OTHER_TAG = 9527;
// With one delay of 0.5 and two of 1.5, the three advice steps come 0.5, 2.0 and 3.5 after the
// sequence starts.
constexpr float ADVICE_FIRST_DELAY = 0.5f;
constexpr float ADVICE_NEXT_DELAY = 1.5f;

bool tutorialRunning() {
    // Id 0 already counts as a running tutorial; a negative id means there is none.
    return qz::TeachManager::getInstance()->getCurrentTeachId() >= 0;
}

}  // namespace

// Opens the player's turn. The flag goes up before anything else because showSuggest turns hints
// down while waiting is false; stopWaitingOperation is the counterpart.
void GameBoardLogic::startWaitingOperation() {
    waiting = true;
    startAIPropAdvise();
    // Calls queued while these run wait for the next wait.
    std::vector<std::function<void()>> due;
    // The swap empties the member before the first call runs, so a call that queues another one
    // does not change the list being looped over.
    due.swap(waitingTimers);
    for (auto& call : due) {
        if (call) call();
    }
    due.clear();
    // Cleared after the queued calls, which therefore still see the earlier value.
    propInUse = false;
    if (GamePlayConfig::attack.enabled) startAutoAttack();
}

// Makes the next automatic move from a settled page. One view cell with a status other than None
// is enough to stop auto play and show that cell's coordinate.
void GameBoardLogic::startAutoAttack() {
    for (const GameItemData* cell : book.view.items) {
        if (cell && cell->status != ItemStatus::None) {
            // The switch sits in the shared configuration, so later waits start no automatic move
            // either until it is turned on again.
            GamePlayConfig::attack.enabled = false;
            eng::MessageBox::show("unstable coord", std::string(cell->coord));
            return;
        }
    }
    // A delay below 1 attacks inside this call and needs no view; a longer one is left to the
    // view's timer.
    if (GamePlayConfig::attack.delay < 1) {
        AutoAttackLogic::attack(this);
        return;
    }
    if (!view) return;
    std::weak_ptr<int> alive = _lifeToken;
    view->scheduleOnce(
        [this, alive](float) {
            // The lambda holds a bare pointer to the logic and may run much later, so it asks the
            // life token first and does nothing once that has expired.
            if (!alive.expired()) AutoAttackLogic::attack(this);
        },
        static_cast<float>(GamePlayConfig::attack.delay), std::to_string(sys::rand()));
}

// Ends the wait: hints asked for from here on are refused, the queued advice steps are dropped,
// and a hint already on screen is hidden. Without a view only the flag changes.
void GameBoardLogic::stopWaitingOperation() {
    waiting = false;
    stopAIPropAdvise();
    if (!view) return;
    if (InteractionController* controller = view->getInteractionController()) controller->hideSuggest();
}

// Each step asks for a stronger kind of hint first. Steps 2 and 3 try a second choice when the
// first shows nothing, while step 1 simply leaves the turn to step 2. A hint that is shown cancels
// the steps still to come.
void GameBoardLogic::runAdvice(int step) {
    switch (step) {
        case 1:
            showSuggest({SuggestType::Finishing}, {10004, 10005, 10006, 10007});
            break;
        case 2:
            if (!showSuggest({SuggestType::UntouchedGoals}, {bestPropsTypeForSuggest()}))
                showSuggest({SuggestType::MatchableGoals}, {0});
            break;
        default:
            if (!showSuggest({SuggestType::Special}, {bestPropsTypeForSuggest()}))
                showSuggest({SuggestType::Any}, {10004, 10009, 10002, 0});
            break;
    }
}

// Queues the three steps as one sequence on the view. The tutorial test here covers the start of
// the wait; showSuggest repeats it, because a tutorial can begin during the delays.
void GameBoardLogic::startAIPropAdvise() {
    if (tutorialRunning() || !view) return;
    std::weak_ptr<int> alive = _lifeToken;
    auto advice = [this, alive](int step) {
        return eng::CallFunc::create([this, alive, step] {
            if (!alive.expired()) runAdvice(step);
        });
    };
    eng::Action* sequence = eng::Sequence::create({eng::DelayTime::create(ADVICE_FIRST_DELAY), advice(1),
                                                   eng::DelayTime::create(ADVICE_NEXT_DELAY), advice(2),
                                                   eng::DelayTime::create(ADVICE_NEXT_DELAY), advice(3)});
    sequence->setTag(ADVICE_TAG);
    view->runAction(sequence);
}

void GameBoardLogic::stopAIPropAdvise() {
    if (!view) return;
    view->stopAllActionsByTag(ADVICE_OTHER_TAG);
    view->stopAllActionsByTag(ADVICE_TAG);
}

// Returns true when a hint was shown. It also returns true during a tutorial, although nothing is
// shown, so that runAdvice does not go on to its second choice.
bool GameBoardLogic::showSuggest(const std::vector<InteractionSuggestType>& types,
                                 const std::vector<GamePropsType>& props) {
    if (tutorialRunning()) return true;
    if (!view || !view->isTouchEnabled()) return false;
    // Tested when the hint is due and not when it was queued, since the player may have touched
    // the board or ended the wait in between.
    if (view->isTouching() || !waiting) return false;
    InteractionController* controller = view->getInteractionController();
    // A missing controller gives the same 0 as a controller that found nothing to suggest, so both
    // count as not shown.
    GamePropsType shown = controller ? controller->showSuggest(types, props) : 0;
    if (shown == 0) return false;
    if (form) form->onShowSuggest(shown);
    // One hint per wait: if step 1 shows something, steps 2 and 3 do not run. The next
    // startWaitingOperation queues all three again.
    view->stopAllActionsByTag(ADVICE_TAG);
    return true;
}

// Picks between two booster types by stock. With none of 28 and three of 29 the answer is 10005;
// with one of 28 it is 10004 whatever the other count; with nothing in stock it is 10004 as well.
GamePropsType GameBoardLogic::bestPropsTypeForSuggest() {
    UserManager* user = UserManager::getInstance();
    int a = user->getUserPropNumber(28);
    int b = user->getUserPropNumber(29);
    // Props 5 and 6 are looked at only when both 28 and 29 are used up; one of either is enough to
    // leave them out.
    if (a == 0 && b == 0) {
        a = user->getUserPropNumber(5);
        b = user->getUserPropNumber(6);
    }
    return (a == 0 && b != 0) ? 10005 : 10004;
}

bool GameBoardLogic::hasTeacher() {
    return false;
}

// The order of adviseCells matters: the last cell gets adviseDirection and the others its
// opposite. With three cells and a direction of row 0, column 1, the first two get column -1 and
// the third column 1.
void GameBoardLogic::showEliminateAdvise() {
    for (size_t i = 0; i < adviseCells.size(); ++i) {
        ItemView* item = view ? view->getItemView(adviseCells[i]) : nullptr;
        if (!item) continue;
        bool last = i + 1 == adviseCells.size();
        item->showAdviseEffect(view, last ? adviseDirection : IntCoord::ZERO - adviseDirection, last);
    }
    qz::SoundManager::getInstance()->playSound("sounds/battle_hint.mp3", false, 1.0f, nullptr);
}

// Goes through the same list that showEliminateAdvise used, so the list may be cleared only after
// the effects have been stopped.
void GameBoardLogic::hideEliminateAdvise() {
    for (const IntCoord& c : adviseCells) {
        if (ItemView* item = view ? view->getItemView(c) : nullptr) item->stopAdviseEffect();
    }
    adviseCells.clear();
    adviseDirection = IntCoord::NPOS;
}

// Returns true once at least one animal was chosen, even if there are fewer than count. Asking for
// five with three fitting animals queues three records. A count of zero or less, or no fitting
// animal, changes nothing and returns false.
bool GameBoardLogic::usePropsChangeAnimal(const std::function<TileConst(int)>& kindOf, int count) {
    if (count <= 0) return false;
    std::vector<GameItemData*> cells;
    for (GameItemData* cell : book.view.items) {
        if (cell && cell->exists && cell->canBeSwap() && cell->isNormalAnimal() && !cell->bombed)
            cells.push_back(cell);
    }
    if (cells.empty()) return false;
    sys::clockShuffle(cells);
    for (int i = 0; i < count && !cells.empty(); ++i) {
        GameItemData* cell = cells.back();
        cells.pop_back();
        // Marked at once although the change itself is only queued, so a second call before the
        // queue has run passes this animal over.
        cell->bombed = true;
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(
            GameItemActionType::PrevPropsChange, 1.0f, std::vector<IntCoord>{cell->coord});
        // The function gets the running number of the booster unit, from 0, which lets each unit
        // have its own kind. An empty function gives kind 0.
        record->kind = kindOf ? kindOf(i) : 0;
        actions.append(GameBoardActionArray::Booster, record);
    }
    return true;
}

bool GameBoardLogic::usePropsChangeAnimal(TileConst kind, int count) {
    return usePropsChangeAnimal([kind](int) { return kind; }, count);
}

bool GameBoardLogic::usePropsChangeAnimal(std::initializer_list<TileConst> kinds) {
    return usePropsChangeAnimal(std::vector<TileConst>(kinds));
}

bool GameBoardLogic::usePropsChangeAnimal(const std::vector<TileConst>& kinds) {
    // The count passed on is the size of the list, so the index stays in range. The list is
    // captured by copy, and an empty one ends in false.
    return usePropsChangeAnimal([kinds](int i) { return kinds.at(static_cast<size_t>(i)); },
                                static_cast<int>(kinds.size()));
}

// The falling state has to be current before it is switched to its booster step. Without a state
// machine or that state, the callback is not run from here.
void GameBoardLogic::usePrevProps(const std::function<void()>& callback) {
    if (!stateMachine || !stateMachine->fallingMatchState) return;
    stateMachine->changeState(stateMachine->fallingMatchState);
    stateMachine->fallingMatchState->switchToPrevPropsState(callback);
    // Reports the stable board directly instead of waiting for tryStableHandle to do it in a later
    // frame.
    stateMachine->onBoardStableBegan();
}

bool GameBoardLogic::isSwappableAnimalOnPage() const {
    return std::any_of(book.view.items.begin(), book.view.items.end(), [](const GameItemData* cell) {
        return cell && cell->canBeSwap() && cell->isNormalAnimal();
    });
}

// Type 0 asks whether at least one of the boosters in stock can be used; the other types ask about
// that one booster. 10021 to 10023 need a swappable normal animal on the page.
bool GameBoardLogic::canUsePrevProps(GamePropsType prop) const {
    switch (prop) {
        case 10020:
            return true;
        case 10021:
        case 10022:
        case 10023:
            return isSwappableAnimalOnPage();
        case 0:
            // Skipping type 0 in the list keeps the recursion one level deep; a listed 0 would
            // otherwise enter this case again without end.
            for (const auto& entry : GameData::getInstance()->prevProps) {
                // The answer does not depend on the unit, so one test per listed booster will do.
                if (entry.first != 0 && entry.second > 0 && canUsePrevProps(entry.first)) return true;
            }
            return false;
        default:
            return false;
    }
}
