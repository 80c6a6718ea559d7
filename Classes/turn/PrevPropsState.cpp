/*
 * Turns the stored pre-level booster counts into board records, either extra moves or plain pieces
 * changed into specials. play collects and shuffles the free pieces, useProps spends one unit at a
 * time through pendingActions, and the finished records then go on the main list. Once none is
 * pending, handOver moves to the next state and runs the callback.
 */
#include "turn/PrevPropsState.h"

#include <map>
#include <utility>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "online/DcUtil.h"
#include "os/Random.h"
#include "player/GameData.h"
#include "turn/BoosterAim.h"
#include "turn/UsePropState.h"
#include "zubCore/TeachManager.h"

namespace {

using Record = GameBoardActionDataSet;

// What a pre-level booster gives: moves, or one piece of a kind.
struct PrevProp {
    // A value above zero makes this a moves booster, and kind is then ignored.
    int moves;
    TileConst kind;
    // When set, the piece comes from UsePropState::randomLineKind and the kind in the table is not
    // used.
    bool randomLine;
};

const std::map<GamePropsType, PrevProp>& prevProps() {
    static const std::map<GamePropsType, PrevProp> table = {
        {10003, {5, 0, false}},         {10008, {10, 0, false}},        {10020, {3, 0, false}},
        {10021, {0, Tile::Line, true}}, {10022, {0, Tile::Bird, false}}, {10023, {0, Tile::Wrap, false}},
    };
    return table;
}

}  // namespace

void PrevPropsState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    pendingCount = play();
    // With nothing queued, no record will report completion, so the state must hand over here.
    if (pendingCount == 0) handOver();
}

void PrevPropsState::onComplete() {
    BaseStableState::onComplete();
    // Earlier records of the run stop here; only the one that leaves pendingCount at zero hands
    // over.
    if (pendingCount != 0) return;
    handOver();
    logic->setNeedCheckFalling(false);
}

void PrevPropsState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}

int PrevPropsState::play() {
    // A tutorial keeps the board as it teaches it; the counts wait.
    if (qz::TeachManager::getInstance()->getCurrentTeachId() >= 0) return 0;
    animalCells.clear();
    pendingActions.clear();
    logic->forEachItems(
        [this](GameItemData* cell) {
            if (BoosterAim::ordinary(cell)) animalCells.push_back(cell);
        },
        true);
    // Pieces are later taken from the back, so this shuffle decides which ones change.
    if (animalCells.size() >= 2) sys::clockShuffle(animalCells);
    // The counts as they stand before the first booster goes on.
    const std::map<int, int> counts = GameData::getInstance()->prevProps;
    // useProps lowers the live counts, so the loop needs the copy: with a live count of 3 it would
    // stop after two units. Keys come in ascending order, so if one piece is left for 10021 and
    // 10023, 10021 gets it.
    for (const auto& entry : counts) {
        for (int i = 0; i < entry.second; ++i) useProps(entry.first, {});
    }
    const int total = static_cast<int>(pendingActions.size());
    for (int i = 0; i < total; ++i) {
        Record* record = pendingActions[static_cast<size_t>(i)];
        // Written after all records exist because the total is not known earlier; three records
        // carry {0, 3}, {1, 3} and {2, 3}.
        record->ints = {i, total};
        logic->actions.append(GameBoardActionArray::Main, record);
    }
    return total;
}

bool PrevPropsState::useProps(GamePropsType type, const std::vector<IntCoord>& /*cells*/) {
    auto found = prevProps().find(type);
    if (found == prevProps().end()) return false;
    const PrevProp& prop = found->second;
    bool applied = false;
    if (prop.moves > 0) {
        applied = usePropsAddStep(prop.moves);
    } else if (!animalCells.empty()) {
        applied = usePropsChangeAnimal(prop.randomLine ? UsePropState::randomLineKind(0) : prop.kind);
    }
    // A booster that found no piece returns before its count is lowered, so the unit stays for a
    // later turn.
    if (!applied) return false;
    GameData::getInstance()->prevProps[type] -= 1;
    logic->propInUse = true;
    DcUtil::usePropInLevel(type);
    return true;
}

bool PrevPropsState::usePropsAddStep(int moves) {
    Record* record = Record::create(GameItemActionType::AddStep, static_cast<float>(Record::NO_TIMEOUT));
    record->count = moves;
    record->callback = completion();
    pendingActions.push_back(record);
    return true;
}

bool PrevPropsState::usePropsChangeAnimal(TileConst kind) {
    if (animalCells.empty()) return false;
    GameItemData* cell = animalCells.back();
    // Removing the piece keeps two boosters of one run off the same cell.
    animalCells.pop_back();
    Record* record = Record::create(GameItemActionType::ItemTransform, static_cast<float>(Record::NO_TIMEOUT),
                                    std::vector<IntCoord>{cell->coord});
    record->kind = kind;
    record->callback = completion();
    pendingActions.push_back(record);
    return true;
}

void PrevPropsState::handOver() {
    nextState();
    if (!callback) return;
    // Cleared before the call, so a callback that re-enters the state cannot run twice.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    done();
}
