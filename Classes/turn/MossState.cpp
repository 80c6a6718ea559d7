/*
 * Queues at most one moss spread per entry and moves straight to the next state when there is
 * nothing to spread. isMatched collects the pairs of a moss cell and a neighbour it can invade,
 * play draws one of them, and the record's callback reports completion. isMatched has to run
 * before play, which reads the list it fills.
 */
#include "turn/MossState.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/RandomObject.h"
#include "board/TileConst.h"

const std::vector<IntCoord> MossState::OFFSETS = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

void MossState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    if (!isMatched()) {
        nextState();
        return;
    }
    play();
    // One record means one pending end; play cannot answer 0 here because isMatched found at least
    // one pair.
    pendingCount = 1;
}

void MossState::onComplete() {
    completeTurn();
}

void MossState::onExit() {
    exitTurn();
}

bool MossState::isMatched() {
    // A removal blocks exactly one spread.
    if (logic->mossHitInStep) {
        logic->mossHitInStep = false;
        return false;
    }
    invadePairs.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists || !cell->has(Tile::Moss)) continue;
        for (const IntCoord& offset : OFFSETS) {
            IntCoord target = cell->coord + offset;
            // A neighbour of two moss cells is listed twice: moss at (1, 1) and (3, 1) both list
            // (2, 1), which gives it two entries in the draw.
            if (isMossInvadeEnable(target)) invadePairs.emplace_back(cell->coord, target);
        }
    }
    return !invadePairs.empty();
}

bool MossState::isMossInvadeEnable(const IntCoord& target) const {
    GameItemData* cell = logic->book.view.get(target);
    if (!cell || !cell->exists) return false;
    if (cell->has(Tile::Moss) || !cell->isAvailable() || cell->has(Tile::Dandelion)) return false;
    if (cell->kind == Tile::PoisonBottle || cell->kind == Tile::Battery || cell->kind == Tile::Gun)
        return false;
    return cell->isProductGoldFloorEnable();
}

int MossState::play() {
    if (invadePairs.empty()) return 0;
    int last = static_cast<int>(invadePairs.size()) - 1;
    // Without a level generator the first candidate is taken, so the turn still ends.
    int pick = logic->random ? logic->random->rand(0, last) : 0;
    const std::pair<IntCoord, IntCoord>& pair = invadePairs[static_cast<size_t>(pick)];
    GameBoardActionDataSet* record =
        GameBoardActionDataSet::create(GameItemActionType::MossInvade, GameBoardActionDataSet::NO_TIMEOUT,
                                       std::vector<IntCoord>{pair.first, pair.second});
    record->callback = completion();
    logic->actions.append(GameBoardActionArray::Main, record);
    return 1;
}
