/*
 * Steps the records of the swap list once per frame, logic first and view second. The view step
 * starts a new record's movement and sets it running; the logic step counts its frames down and
 * then finishes it. A valid swap ends with its callback, while an invalid one plays a bump, is
 * replaced by a move back, and then returns the machine to waiting. The countdown does not depend
 * on the sprites, so a swap completes even when there is nothing to animate.
 */
#include "turn/SwapState.h"

#include <array>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "engine/actions/MoveTo.h"
#include "sprites/TileSprite.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

constexpr int SWAP_FRAMES = 6;
// An invalid swap bumps the pieces this far towards each other.
constexpr float BUMP_SHARE = 0.25f;
// Both the sprite lookup for the move and the later hand-over use this one list, so they work on
// the same layers.
const std::vector<TileZOrder> SWAP_LAYERS = {18, 23, 25};

void attachMoveParticle(TileSprite* sprite) {
    qz::ParticleGroup* particle =
        qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName("element_move");
    // The particle is decoration only; when it cannot be created the sprite moves without it.
    if (particle == nullptr) return;
    const eng::Size& size = sprite->getContentSize();
    particle->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(particle, -1, "element_move");
}

}  // namespace

void SwapState::onEnter() {
    nextState = nullptr;
}

void SwapState::onExit() {
    nextState = nullptr;
}

GameBoardView* SwapState::currentView() const {
    // The machine is built before the view, so the view is looked up when needed.
    return boardView != nullptr ? boardView : logic->view;
}

void SwapState::update(float) {
    GameBoardActionArray& actions = logic->actions;
    const GameBoardActionArray::Pass records(actions, GameBoardActionArray::Swap);
    for (GameBoardActionDataSet* record : records) {
        // A record erased by an earlier step of this pass is not touched again.
        if (!records.unchanged() && actions.listOf(record) != GameBoardActionArray::Swap) continue;
        // False means the record is no longer in the list, so it must not reach the view step.
        if (!runSwapActionLogic(record)) continue;
        runSwapActionView(record);
    }
}

bool SwapState::runSwapActionLogic(GameBoardActionDataSet* record) {
    if (record->state == GameBoardActionDataSet::Running) {
        // The count runs to below zero. A record started with 6 frames is lowered on seven passes,
        // from 6 to -1, and the eighth marks it done and finishes it in the same pass.
        if (record->frames >= 0) {
            --record->frames;
        } else {
            record->state = GameBoardActionDataSet::Done;
        }
    }
    if (record->state != GameBoardActionDataSet::Done) return true;
    GameBoardActionArray& actions = logic->actions;
    switch (record->type) {
        case GameItemActionType::SwapItemFun: {
            // The bump becomes the move back, played from the next frame in the same place.
            std::array<IntCoord, 2> pair = {record->from, record->to};
            actions.replace(record, GameBoardActionDataSet::create(GameItemActionType::SwapItemFailed,
                                                                   SWAP_FRAMES, pair));
            return false;
        }
        case GameItemActionType::SwapItemFailed:
            actions.erase(record);
            // Only the request is made here; StateMachine::update performs the switch in the next
            // frame.
            nextState = machine->waitingState;
            return false;
        case GameItemActionType::SwapItem:
            // The callback belongs to the record, so it has to run before the record is erased.
            if (record->callback) record->callback();
            actions.erase(record);
            return false;
        default:
            return true;
    }
}

bool SwapState::playsRecord(GameItemActionType type) {
    return type == GameItemActionType::SwapItem || type == GameItemActionType::SwapItemFailed ||
           type == GameItemActionType::SwapItemFun;
}

void SwapState::runSwapActionView(GameBoardActionDataSet* record) {
    // Only a new record starts a movement. Without this test the sprites would be given another
    // move in every frame.
    if (record->state != GameBoardActionDataSet::New) return;
    switch (record->type) {
        case GameItemActionType::SwapItemFun:
            record->state = GameBoardActionDataSet::Running;
            moveSprites(record, BUMP_SHARE, SWAP_FRAMES);
            break;
        case GameItemActionType::SwapItemFailed:
            moveSprites(record, 0.0f, record->frames);
            qz::SoundManager::getInstance()->playSound("sounds/battle_nochange.mp3", false, 1.0f, nullptr);
            record->state = GameBoardActionDataSet::Running;
            break;
        case GameItemActionType::SwapItem:
            runSwapItemAction(record);
            record->state = GameBoardActionDataSet::Running;
            break;
        default:
            break;
    }
}

void SwapState::runSwapItemAction(GameBoardActionDataSet* record) {
    moveSprites(record, 1.0f, SWAP_FRAMES);
}

// share 0 sends each sprite to its own cell, 1 to the other cell.
void SwapState::moveSprites(GameBoardActionDataSet* record, float share, int frames) {
    GameBoardView* view = currentView();
    if (view == nullptr) return;
    TileSprite* first = view->getTileSpriteIn(record->from, SWAP_LAYERS);
    TileSprite* second = view->getTileSpriteIn(record->to, SWAP_LAYERS);
    // Either both sprites move or neither does.
    if (first == nullptr || second == nullptr) return;
    const eng::Vec2 a = view->getGameItemPosInView(record->from);
    const eng::Vec2 b = view->getGameItemPosInView(record->to);
    const float seconds = GameBoardView::getActionTime(static_cast<float>(frames));
    // With the cells at x 0 and 80, a share of 0.25 sends the sprites to 20 and 60, a share of 1
    // to 80 and 0, and a share of 0 back to 0 and 80.
    first->runAction(eng::MoveTo::create(seconds, a + (b - a) * share));
    second->runAction(eng::MoveTo::create(seconds, b + (a - b) * share));
    attachMoveParticle(first);
}

void SwapState::runSwapItemActionComplete(GameBoardActionDataSet* record) {
    if (GameBoardView* view = currentView()) view->swapItemSprites(record->from, record->to, SWAP_LAYERS);
}
