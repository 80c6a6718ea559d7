/*
 * Turns a drag between two cells into a swap, and finds and shows swap hints. A touch stores the
 * first cell, moving to another cell that trySwap does not refuse completes the selection, and
 * onUse queues the visible swap. When a plain swap's record ends, completeSwap rates the pair
 * again and swapAfterAction either queues the way back or exchanges the pieces and sends the turn
 * on to matching. Hints go separately: hasSuggest must fill the list before showSuggest can show
 * it, and hideSuggest empties it.
 */
#include "turn/NormalSwapInteraction.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardEvent.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "board/TileZOrder.h"
#include "os/Random.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "sprites/TileSprite.h"
#include "turn/FallingMatchState.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "turn/SwapState.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

constexpr float SWAP_FRAMES = 6.0f;
constexpr float SWAP_BACK_FRAMES = 8.0f;

}  // namespace

NormalSwapInteraction::NormalSwapInteraction() {
    suggestRepeat = -1;
    suggestInterval = SUGGEST_INTERVAL;
    suggestCountdown = 0.0f;
    needsTouch = true;
}

bool NormalSwapInteraction::onTouchBegan(const eng::Vec2& world) {
    refreshLogic();
    // Cleared before the tests, so a refused touch leaves no cell and onTouchMoved ignores the
    // drag.
    selection.coords.clear();
    IntCoord c = cellAt(world);
    if (!isItemVisible(c) || !isSwapEnabled(c)) return false;
    selection.coords.push_back(c);
    runAnimalTouchAction(TOUCH_SCALE, false);
    runRabbitTouchAction(c);
    return true;
}

void NormalSwapInteraction::onTouchMoved(const eng::Vec2& world) {
    refreshLogic();
    // Exactly one cell means a drag in progress: none is a refused touch, and two means the swap
    // was already made, so further movement cannot trigger it again.
    if (selection.coords.size() != 1 || !logic) return;
    IntCoord c = cellAt(world);
    if (c == selection.coords.front() || !isItemVisible(c)) return;
    SwapItemResultType r = SwapItemLogic::trySwap(logic, {selection.coords.front(), c}, false);
    if (r == 0) return;
    selection.coords.push_back(c);
    runAnimalTouchAction(1.0f, true);
    onCompleted(true);
}

void NormalSwapInteraction::onTouchEnded(const eng::Vec2& /*world*/) {
    runAnimalTouchAction(1.0f, false);
}

void NormalSwapInteraction::runAnimalTouchAction(float scale, bool immediately) {
    if (selection.coords.empty() || !boardView) return;
    if (ItemView* view = boardView->getItemView(selection.coords.front()))
        view->playAnimalTouchEffect(scale, immediately);
}

void NormalSwapInteraction::runRabbitTouchAction(const IntCoord& c) {
    TileSprite* sprite = boardView ? boardView->getTileSprite(c, TileLayer::Main) : nullptr;
    if (sprite && sprite->getKind() == Tile::Ingredient) sprite->active();
}

void NormalSwapInteraction::addSwapAction(GameBoardActionDataSet* record) {
    refreshLogic();
    if (!logic || !record) return;
    logic->actions.append(GameBoardActionArray::Swap, record);
    if (logic->stateMachine) logic->stateMachine->onSwapBegan();
}

void NormalSwapInteraction::queueSwap(GameItemActionType type, float frames,
                                      const std::array<IntCoord, 2>& pair) {
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(type, frames, pair);
    // Only the plain swap is followed by completeSwap. The way back gets no callback, since that
    // would rate the same pair and queue another way back.
    if (type == GameItemActionType::SwapItem) {
        record->callback = [this, pair]() { completeSwap(pair); };
    }
    logic->actions.append(GameBoardActionArray::Swap, record);
    if (logic->stateMachine) logic->stateMachine->onSwapBegan();
}

void NormalSwapInteraction::onUse(const std::vector<IntCoord>& cells) {
    refreshLogic();
    if (!logic || cells.size() < 2) return;
    std::array<IntCoord, 2> pair = {cells[0], cells[1]};
    SwapItemResultType r = SwapItemLogic::trySwap(logic, pair, false);
    if (r == -1) queueSwap(GameItemActionType::SwapItemFun, SWAP_FRAMES, pair);
    if (r == 1) queueSwap(GameItemActionType::SwapItem, SWAP_FRAMES, pair);
}

void NormalSwapInteraction::completeSwap(const std::array<IntCoord, 2>& pair) {
    SwapItemInfo info(pair, true);
    SwapItemResultType r = SwapItemLogic::trySwap(logic, info, true);
    // Captures the result and the info by value, so it still works when called after this method
    // has returned. When onSwaped answers true the decision is left to the controller; otherwise
    // the swap is accepted here.
    auto proceed = [this, r, info](bool accepted) { swapAfterAction(accepted, r, info); };
    if (controller && controller->onSwaped(r, {pair[0], pair[1]}, proceed)) return;
    proceed(true);
}

void NormalSwapInteraction::swapAfterAction(bool accepted, SwapItemResultType r, const SwapItemInfo& info) {
    if (r < 2 || !accepted) {
        queueSwap(GameItemActionType::SwapItemFailed, SWAP_BACK_FRAMES, info.cells);
        return;
    }
    // Results 2 to 16 send one event per side that has a kind, each placed at its own cell. A
    // result of 17 or more sends a single event with the kinds of both sides at the second cell.
    if (r <= 16) {
        for (size_t side = 0; side < 2; ++side) {
            if (info.kinds[side] == 0) continue;
            GameBoardEvent event(GameBoardEvent::EVENT_SWAP_COMPOUND_EFFECTS);
            event.addItem(info.kinds[side]);
            event.positions.push_back(logic->getGameItemWorldPosInView(info.cells[side]));
            event.dispatch();
        }
    } else {
        GameBoardEvent event(GameBoardEvent::EVENT_SWAP_SPECIAL_EFFECTS);
        for (size_t side = 0; side < 2; ++side) {
            if (info.kinds[side] != 0) event.addItem(info.kinds[side]);
        }
        event.positions.push_back(logic->getGameItemWorldPosInView(info.cells[1]));
        event.dispatch();
    }
    logic->swapedItemAndMatch(info.cells);
    swapBoardView(info.cells);
    logic->setNeedCheckFalling(false);
    StateMachine* machine = logic->stateMachine;
    if (machine && machine->swapState) machine->swapState->nextState = machine->fallingMatchState;
}

void NormalSwapInteraction::swapBoardView(const std::array<IntCoord, 2>& pair) {
    if (boardView)
        boardView->swapItemSprites(pair[0], pair[1],
                                   {TileLayer::Main, TileLayer::Chest, TileLayer::CrystalBottle});
}

bool NormalSwapInteraction::hasSuggest(InteractionSuggestType type) {
    refreshLogic();
    // Hints found earlier are kept until hideSuggest clears them, so repeated calls do not pick a
    // new swap.
    if (!suggestions.empty()) return true;
    if (!logic) return false;
    SwapItemInfo chosen;
    chosen.recording = true;
    bool found = false;
    // Once the type has goal groups, only a swap that moves a goal item will do; the general
    // search serves type 0 without groups.
    if (controller && !controller->getSuggestGrouper(type).entries.empty())
        found = pickTargetSwap(controller->getSuggestGrouper(type), chosen);
    else if (type == 0)
        found = SwapItemLogic::mostSwap(logic, chosen, SwapItemLogic::Scorer());
    if (!found) return false;
    Property hint;
    hint.coords = {chosen.cells[0], chosen.cells[1]};
    hint.extraCoords = chosen.actors(1);
    suggestions.push_back(hint);
    return true;
}

bool NormalSwapInteraction::pickTargetSwap(const TargetLogic::Grouper& goals, SwapItemInfo& chosen) {
    TargetLogic::ItemSet targets;
    goals.targets(targets);
    SwapItemLogic::Grouper swaps;
    SwapItemLogic::groupTrySwap(logic, swaps, true, {});
    SwapItemLogic::Grouper::Enumeration groups;
    swaps.enumerate_descending(groups);
    auto isTarget = [this, &targets](const IntCoord& c) { return targets.count(logic->book.get(c)) != 0; };
    std::vector<const SwapItemInfo*> candidates;
    for (const auto& group : groups) {
        // Groups come in descending order of result. Pair groups are all collected; the walk stops
        // after the first match group that ends with candidates on the list, so lower results are
        // not considered once something was found.
        if (group.first < SwapResult::FirstMatch) continue;
        bool pair = group.first >= SwapResult::FirstPair;
        for (const SwapItemInfo& info : group.second) {
            // The piece on side 0 lands on side 1, hence matched(1 - side). A swap where both
            // sides qualify is listed twice and is twice as likely to be drawn.
            for (unsigned long side = 0; side < 2; ++side) {
                // The goal item itself has to move into the match.
                if (isTarget(info.cells[side]) && (pair || info.matched(1 - side)))
                    candidates.push_back(&info);
            }
        }
        if (!pair && !candidates.empty()) break;
    }
    if (candidates.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    // Copied out because the candidates point into the local groups, which die with this method.
    chosen = *candidates[pick(sys::sharedEngine())];
    return true;
}

void NormalSwapInteraction::showSuggest() {
    refreshLogic();
    suggestCountdown = suggestInterval;
    if (suggestions.empty() || !logic) return;
    const Property& hint = suggestions.front();
    if (hint.coords.size() < 2) return;
    logic->adviseCells = hint.extraCoords;
    logic->adviseCells.push_back(hint.coords[0]);
    // From (3, 4) to (4, 4) the direction is (1, 0), the way the first piece should move.
    logic->adviseDirection = hint.coords[1] - hint.coords[0];
    logic->showEliminateAdvise();
}

void NormalSwapInteraction::hideSuggest() {
    refreshLogic();
    suggestions.clear();
    if (logic) logic->hideEliminateAdvise();
}
