// The booster dispatch of the interaction controller: what each booster id puts on the board.
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "online/DcUtil.h"
#include "os/Random.h"
#include "resolve/MatchItemLogic.h"
#include "resolve/RefreshItemLogic.h"
#include "screens/UIFormGame.h"
#include "turn/BoosterAim.h"
#include "turn/FallingMatchState.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "turn/UsePropState.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Cells = std::vector<IntCoord>;
using Aim = bool (*)(GameBoardLogic*, const Cells&);

// INT_MIN marks a row whose record gets no value, which leaves 0 free as a real valueFrom: the
// 10040, 10050 and 10080 rows use 0, so their records carry the full booster id.
constexpr int NO_VALUE = INT_MIN;
constexpr int NO_TIMEOUT = Record::NO_TIMEOUT;

struct PropsRow;
// Makes the booster's change; false when it cannot act (nothing is changed then).
using Apply = bool (*)(InteractionController* controller, GameBoardLogic* logic, const PropsRow& row,
                       GamePropsType type, const Cells& cells, Record*& made);

// One line of the dispatch table: an inclusive id range, the test run on the cells, the function
// that acts, and the data of the record it queues. propsRow reads the range, useProps the test,
// the function and the ending, and boosterRecord the record data.
struct PropsRow {
    GamePropsType first;
    GamePropsType last;
    // The test of the aimed cells; null for a booster that reads none.
    Aim aim;
    Apply apply;
    // Ends with the used mark, the count and the booster state; otherwise the row ends itself.
    bool commonEnding;
    // The record of a booster that queues one on the booster list: type, frames,
    // cells taken from the aim, and its value as the id less valueFrom.
    T type = T::None;
    int frames = 0;
    size_t cells = 0;
    int valueFrom = NO_VALUE;
};

StateMachine* machineOf(GameBoardLogic* logic) {
    return logic->stateMachine;
}

void enterFallingMatch(GameBoardLogic* logic) {
    StateMachine* machine = machineOf(logic);
    machine->changeState(machine->fallingMatchState);
}

// Id 0 changes nothing itself; answering true lets useProps go on to the used mark, the count and
// the booster state.
bool noRecord(InteractionController*, GameBoardLogic*, const PropsRow&, GamePropsType, const Cells&, Record*&) {
    return true;
}

bool boosterRecord(InteractionController*, GameBoardLogic* logic, const PropsRow& row, GamePropsType type,
                   const Cells& cells, Record*& made) {
    Cells aimed(cells.begin(), cells.begin() + static_cast<long>(row.cells));
    Record* record = Record::create(row.type, static_cast<float>(row.frames), aimed);
    // Booster 10092 with valueFrom 10089 gives value 3, so the 10090 to 10098 row yields 1 to 9.
    // With valueFrom 0 booster 10052 keeps 10052.
    if (row.valueFrom != NO_VALUE) record->value = type - row.valueFrom;
    logic->actions.append(GameBoardActionArray::Booster, record);
    made = record;
    return true;
}

bool refresh(InteractionController*, GameBoardLogic* logic, const PropsRow&, GamePropsType, const Cells&,
             Record*&) {
    // Runs first because a board that cannot be shuffled must refuse the booster before an effect
    // plays.
    if (!RefreshItemLogic::tryRefresh(logic)) return false;
    if (logic->form) logic->form->playRefreshEffect(nullptr);
    RefreshItemLogic::runRefreshAction(logic, true, nullptr);
    return true;
}

// The row skips the common ending, so the used mark, the count and the state change happen here.
// The turn goes to the falling match state rather than the booster state, with the record on the
// main list instead of the booster list.
bool powerful(InteractionController*, GameBoardLogic* logic, const PropsRow&, GamePropsType type,
              const Cells& cells, Record*& made) {
    const IntCoord& at = cells.front();
    logic->takeSnapshot().propType = type;
    Record* record = Record::create(T::ItemColor, static_cast<float>(NO_TIMEOUT), Cells{at});
    record->color = MatchItemLogic::checkMostNeedOfColor(logic, at);
    logic->actions.append(GameBoardActionArray::Main, record);
    logic->propInUse = true;
    DcUtil::usePropInLevel(type);
    enterFallingMatch(logic);
    made = record;
    return true;
}

// The undo waits for the form's reshuffle effect; without a form it follows at once.
bool retreat(InteractionController*, GameBoardLogic* logic, const PropsRow&, GamePropsType type, const Cells&,
             Record*& made) {
    if (logic->snapshots.empty()) return false;
    // std::function needs a copyable closure, so the record's sole owner sits behind a shared
    // pointer. The holder keeps the record until the effect ends; if the callback never queues it,
    // the record is freed with the last copy.
    auto pending = std::make_shared<std::unique_ptr<Record>>(Record::create(T::Back, NO_TIMEOUT));
    made = pending->get();
    std::function<void()> done = [logic, pending, type]() {
        // Once only, and only for the level that asked.
        if (!*pending || GameBoardLogic::getCurrentLogic() != logic) return;
        logic->propInUse = true;
        logic->actions.append(GameBoardActionArray::Main, pending->release());
        DcUtil::usePropInLevel(type);
        if (logic->stateMachine) enterFallingMatch(logic);
    };
    if (logic->form) {
        logic->form->playRefreshEffect(done);
    } else {
        done();
    }
    return true;
}

bool birds(InteractionController*, GameBoardLogic* logic, const PropsRow&, GamePropsType type, const Cells&,
           Record*&) {
    // Ids 10060 to 10063 pass 1 to 4 here. The result goes straight back, so a refused change is
    // neither counted nor moves the turn on.
    return logic->usePropsChangeAnimal(Tile::Bird, type - 10059);
}

bool linesAndWraps(InteractionController*, GameBoardLogic* logic, const PropsRow&, GamePropsType type,
                   const Cells&, Record*&) {
    // The nine ids form a three by three grid: 10075 gives i = 5, so 5 / 3 + 1 = 2 for the lines
    // and 5 % 3 + 1 = 3 for the wraps.
    int i = type - 10070;
    // Without a free plain piece neither call can make a record.
    if (!logic->usePropsChangeAnimal(&UsePropState::randomLineKind, i / 3 + 1)) return false;
    logic->usePropsChangeAnimal(Tile::Wrap, i % 3 + 1);
    return true;
}

bool randomCrossHammer(InteractionController* controller, GameBoardLogic* logic, const PropsRow& row,
                       GamePropsType type, const Cells&, Record*& made) {
    // The row has no aim, so the cell is drawn here from all that a hammer could hit and handed to
    // boosterRecord as the one cell the row asks for.
    Cells targets;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && BoosterAim::hammerable(logic, cell->coord)) targets.push_back(cell->coord);
    }
    // Must come before the draw: with no targets, size() - 1 would wrap round to the largest
    // size_t and the pick would index an empty list.
    if (targets.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, targets.size() - 1);
    return boosterRecord(controller, logic, row, type, Cells{targets[pick(sys::sharedEngine())]}, made);
}

// Valid for 20001 to 20015 only, the range of its row. Up to 20010 the kind is arithmetic, 20001
// giving 65 and 20010 giving 74; from 20011 it indexes the table, 20013 giving LATER[2], the wrap.
TileConst combinationKind(GamePropsType type) {
    static const TileConst LATER[] = {Tile::Line, Tile::Column, Tile::Wrap, Tile::Bird, Tile::Butterfly};
    return type <= 20010 ? type - 19936 : LATER[type - 20011];
}

bool combination(InteractionController* controller, GameBoardLogic*, const PropsRow&, GamePropsType type,
                 const Cells& cells, Record*& made) {
    return controller->useCombs(combinationKind(type), cells, made);
}

// The ranges do not overlap, so the order of the rows does not affect the lookup. Ids in the gaps,
// such as 10003 or 10008, find no row and are refused by useProps.
const PropsRow PROPS[] = {
    {0, 0, nullptr, &noRecord, true},
    {10001, 10001, nullptr, &refresh, true},
    {10002, 10002, &BoosterAim::swapAim, &boosterRecord, true, T::PropSwap, NO_TIMEOUT, 2},
    {10004, 10004, &BoosterAim::hammerAim, &boosterRecord, true, T::PropsHammer, NO_TIMEOUT, 1},
    {10005, 10005, &BoosterAim::hammerAim, &boosterRecord, true, T::PropsCross, 30, 1},
    {10006, 10006, &BoosterAim::colourAim, &boosterRecord, true, T::PropsColor, 60, 1},
    {10007, 10007, &BoosterAim::hammerAim, &boosterRecord, true, T::PropsWrap, 110, 1},
    {10009, 10009, &BoosterAim::repaintAim, &powerful, false},
    {10010, 10010, nullptr, &retreat, false},
    {10040, 10043, nullptr, &boosterRecord, true, T::RandomGenerateWrap, NO_TIMEOUT, 0, 0},
    {10050, 10053, nullptr, &boosterRecord, true, T::RandomGenerateLine, NO_TIMEOUT, 0, 0},
    {10060, 10063, nullptr, &birds, true},
    {10070, 10078, nullptr, &linesAndWraps, true},
    {10080, 10088, nullptr, &randomCrossHammer, true, T::CrossHammerRandom, NO_TIMEOUT, 1, 0},
    {10090, 10098, &BoosterAim::hammerAim, &boosterRecord, true, T::CrossHammer, NO_TIMEOUT, 1, 10089},
    {10100, 10100, &BoosterAim::hammerAim, &boosterRecord, true, T::BigHammer, NO_TIMEOUT, 1},
    {20001, 20015, &BoosterAim::ordinaryAim, &combination, false},
};

const PropsRow* propsRow(GamePropsType type) {
    for (const PropsRow& row : PROPS) {
        if (type >= row.first && type <= row.last) return &row;
    }
    return nullptr;
}

}  // namespace

// Finds the booster's row, tests the aim, lets the row act and then ends the use. A step that
// answers false stops the ones after it, so a refused booster does not reach the common ending.
bool InteractionController::useProps(GamePropsType type, GameBoardActionDataSet*& made,
                                     const std::vector<IntCoord>& cells) {
    GameBoardLogic* logic = getBoardLogic();
    const PropsRow* row = propsRow(type);
    if (!logic || !logic->stateMachine || !row) return false;
    if (row->aim && !row->aim(logic, cells)) return false;
    if (!row->apply(this, logic, *row, type, cells, made)) return false;
    if (!row->commonEnding) return true;
    logic->propInUse = true;
    DcUtil::usePropInLevel(type);
    StateMachine* machine = machineOf(logic);
    machine->changeState(machine->usePropState);
    return true;
}

bool InteractionController::useProps(GamePropsType type, const std::vector<IntCoord>& cells) {
    GameBoardActionDataSet* made = nullptr;
    return useProps(type, made, cells);
}

bool InteractionController::useCombs(TileConst kind, const std::vector<IntCoord>& cells,
                                     GameBoardActionDataSet*& made) {
    GameBoardLogic* logic = getBoardLogic();
    if (!logic || !logic->stateMachine || !BoosterAim::ordinaryAim(logic, cells)) return false;
    // With cells given, only the first counts. Without one, the plain pieces of the board are
    // shuffled and the last is taken; a board with none refuses before anything is queued.
    IntCoord target = cells.empty() ? IntCoord::NPOS : cells.front();
    if (cells.empty()) {
        std::vector<GameItemData*> plain;
        for (GameItemData* cell : logic->book.view.items) {
            if (BoosterAim::ordinary(cell)) plain.push_back(cell);
        }
        if (plain.empty()) return false;
        sys::clockShuffle(plain);
        target = plain.back()->coord;
    }
    Record* record = Record::create(T::ItemTransform, static_cast<float>(NO_TIMEOUT), Cells{target});
    record->kind = kind;
    record->callback = [logic]() { logic->setNeedCheckFalling(false); };
    logic->actions.append(GameBoardActionArray::Main, record);
    made = record;
    enterFallingMatch(logic);
    return true;
}
