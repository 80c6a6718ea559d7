/*
 * Checks whether the settled board needs a shuffle and picks one of three ends: play goes on, the
 * pieces are shuffled, or the level is closed. With a form the flights start after a delay,
 * without one at once; both ways share the same one-time callback, which hands play back through
 * the logic.
 */
#include "turn/NeedRefreshState.h"

#include "board/GameBoardLogic.h"
#include "board/GameMode.h"
#include "engine/actions/Actions.h"
#include "resolve/RefreshItemLogic.h"
#include "screens/UIFormGame.h"

namespace {
// A shuffle that left every piece in place makes no flight to end the phase.
void flyPieces(GameBoardLogic* logic, const std::function<void()>& done) {
    // The count is taken first so only this shuffle's flights show: 3 records before and 3 after
    // call done now, while 3 before and 5 after leave it to the flights.
    size_t before = logic->actions.list(GameBoardActionArray::Main).size();
    RefreshItemLogic::runRefreshAction(logic, false, done);
    if (logic->actions.list(GameBoardActionArray::Main).size() == before) done();
}
}  // namespace

void NeedRefreshState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    tryRefresh();
}

void NeedRefreshState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}

void NeedRefreshState::tryRefresh() {
    if (!RefreshItemLogic::checkNeedRefresh(logic)) {
        logic->refreshComplete();
        return;
    }
    if (RefreshItemLogic::tryRefresh(logic)) {
        playShuffle();
    } else {
        endUnshufflable();
    }
}

void NeedRefreshState::refreshComplete() {
    logic->refreshComplete();
}

std::function<void()> NeedRefreshState::onceRefreshComplete() {
    // The flag is shared by all copies of the callback; a plain bool captured by value would let
    // each copy fire once.
    auto handed = std::make_shared<bool>(false);
    GameBoardLogic* owner = logic;
    std::weak_ptr<int> alive = _alive;
    return [owner, alive, handed] {
        // A second settled-phase end would hand play back twice.
        if (*handed || alive.expired()) return;
        *handed = true;
        owner->refreshComplete();
    };
}

void NeedRefreshState::playShuffle() {
    std::function<void()> done = onceRefreshComplete();
    if (logic->form == nullptr) {
        // A board without a screen plays the flights headless and goes on.
        flyPieces(logic, done);
        return;
    }
    logic->form->playRefreshEffect(nullptr);
    GameBoardLogic* owner = logic;
    std::weak_ptr<int> alive = _alive;
    auto* fly = eng::CallFunc::create([owner, alive, done] {
        if (!alive.expired()) flyPieces(owner, done);
    });
    logic->form->runAction(eng::Sequence::create({eng::DelayTime::create(FLIGHT_DELAY), fly}));
}

void NeedRefreshState::endUnshufflable() {
    // Finished goals take precedence, so a board that cannot be shuffled fails the level only
    // while they are unfinished.
    if (logic->targets.finished()) {
        if (logic->mode != nullptr) logic->mode->endReached = true;
        logic->refreshComplete();
        return;
    }
    logic->setGamePlayStatus(GamePlayStatusFailed);
}
