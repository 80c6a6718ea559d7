/*
 * Turns marked cells into destroy records and runs the destroy list. Each update first decides the
 * marked cells and sets off their specials, then gives each listed record a logic step and a view
 * step, and last updates the falling state. A record is New until the view step takes it up; the
 * logic step then counts it down and makes it Done when its frames have run out, upon which its
 * handler changes the board and erases it. A handler may erase the record it was given, so the
 * list is asked before that record is used again.
 */
#include "resolve/DestroyItemLogic.h"

#include <map>
#include <string>
#include <vector>

#include "board/ActionTypeTable.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardEvent.h"
#include "board/CellWalk.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "board/TileZOrder.h"
#include "engine/base/Log.h"
#include "resolve/BombItemLogic.h"
#include "resolve/GameExtandPlayLogic.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/RecordPlayers.h"

namespace {

using T = GameItemActionType;
using LogicHandler = void (*)(GameBoardLogic*, GameBoardActionDataSet*);

// With frames at 12, thirteen running steps bring it to -1 and the fourteenth makes the record
// Done, because the test for a negative value comes before the countdown.
constexpr int DELETED_BY_MATCH_FRAMES = 12;

bool isRunning(const GameBoardActionDataSet* r) {
    return r->state == GameBoardActionDataSet::Running;
}

bool isDone(const GameBoardActionDataSet* r) {
    return r->state == GameBoardActionDataSet::Done;
}

// Takes a new record up; false when it was taken up before.
bool start(GameBoardActionDataSet* r) {
    if (r->state != GameBoardActionDataSet::New) return false;
    r->state = GameBoardActionDataSet::Running;
    return true;
}

}  // namespace

// The decision runs before the executor, so a record made from a mark gets its first step in the
// same update. The result is true if cells were decided or records were listed, even when the last
// record ended in this very update.
bool DestroyItemLogic::update(GameBoardLogic* logic) {
    int marked = _destroyDecision(logic);
    bool playing = _destroyExecutor(logic);
    logic->updateFallingAndBlockStatus();
    return marked > 0 || playing;
}

namespace {

bool isMarked(const GameItemData* cell) {
    return cell->status == ItemStatus::Matched || cell->status == ItemStatus::Blasted;
}

// A marked item under a chest or in a crystal bottle waits for its holder.
bool isDestroyedNow(const GameItemData* cell) {
    return isMarked(cell) && !cell->hasChest() && !cell->has(Tile::CrystalBottle);
}

}  // namespace

int DestroyItemLogic::_destroyDecision(GameBoardLogic* logic) {
    int count = 0;
    auto decide = [logic, &count](GameItemData* cell) {
        AnimalTypeConfig color = cell->property.color;
        // Colours 1 to 6 get the Hit status, a goal count and a record. A marked cell of another
        // colour gets none of these, but it still sets off its special and adds to the result.
        if (color >= 1 && color <= 6) {
            cell->addItemStatus(ItemStatus::Hit);
            bool counted = logic->tryDoOrderList(cell->coord, {Tile::Animal, color}, 1, 0, cell->status);
            GameBoardActionDataSet* record =
                GameBoardActionDataSet::create(T::DeletedByMatch, DELETED_BY_MATCH_FRAMES);
            record->from = cell->coord;
            record->value = color;
            // The order list's answer travels in the record to the item's destroy effect.
            record->keepBoard = counted;
            logic->actions.append(GameBoardActionArray::Destroy, record);
        }
        if (cell->specialType >= SpecialType::Line && cell->specialType <= SpecialType::Bird) {
            BombItemLogic::BombItem(logic, cell->coord, 1, 0.0f);
        }
        ++count;
    };
    int first = 0;
    int end = 0;
    // Without a run of indices for the visible cells the whole view is walked; both ways use the
    // same test and the same decision.
    if (!logic->book.viewRun(first, end)) {
        for (GameItemData* cell : logic->book.view.items)
            if (cell && isDestroyedNow(cell)) decide(cell);
        return count;
    }
    // Only a cell a mark reached since the last visit, or one still marked, can be marked.
    CellWalk::up(logic->cellChanges(), BoardChanges::Marked, "destroyDecision", logic->book.items, first, end,
                 isDestroyedNow, isMarked, decide);
    return count;
}

// Works on the records listed when the pass began, so one that a handler appends gets its first
// step in a later update. The result tells whether there were any at the start.
bool DestroyItemLogic::_destroyExecutor(GameBoardLogic* logic) {
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Destroy);
    for (GameBoardActionDataSet* record : records) {
        // A handler may have removed a later record of the copy.
        if (!records.unchanged() && !logic->actions.contains(record)) continue;
        runLogicAction(logic, record);
        // A record erased by its logic step must not be played. The lookup is skipped while the
        // list is unchanged.
        if (records.unchanged() || logic->actions.contains(record)) playView(logic, record);
    }
    return !records.empty();
}

// Counts a running record down, then calls its handler whatever the state, so the handlers test
// for Running or Done themselves.
void DestroyItemLogic::runLogicAction(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (isRunning(record)) {
        if (record->frames < 0) {
            record->state = GameBoardActionDataSet::Done;
        } else {
            --record->frames;
            if (record->type == T::CollectIngredient) runningGameItem_CollectIngredient(logic, record);
            // The ingredient handler erases a record that is over, so nothing may be read from it
            // after that.
            if (!logic->actions.contains(record)) return;
            if (record->type == T::BombSpecialColor_ItemDeleted) {
                // The first counted step sets Pass, the second sets doing, and later ones leave it
                // alone.
                if (record->status.empty()) {
                    record->status = "Pass";
                } else if (record->isStatus("Pass")) {
                    record->status = "doing";
                }
            }
        }
    }
    if (record->type == T::DeletedByMatch) {
        runGameItemDeletedByMatch(logic, record);
        return;
    }
    // CollectIngredient and DeletedByMatch are dealt with above and have no entry here; a type
    // that isn't found gets no handler call.
    static const ActionTypeTable<LogicHandler> HANDLERS = {
        {T::BombSpecialColor_ItemDeleted, &runGameItemSpecialBombColorAction_ItemDeleted},
        {T::BombSpecialColorColorDelay, &runGameItemSpecialBombColorColorAction_Delay},
        {T::BombSpecialColorColor_ItemDeleted, &runGameItemSpecialBombColorColorAction_ItemDeleted},
        {T::IceDec, &runningGameItemActionIceDec},
        {T::LockDec, &runGameItemSpecialLockDec},
        {T::GreyFurballDestroy, &runGameItemSpecialGreyFurballDestroy},
        {T::DigJewelDec, &runGameItemDigJewelDecLogic},
        {T::HoneyPuddleDec, &runGameItemHoneyPuddleDec},
        {T::FenceDec, &runGameItemFenceDec},
        {T::RafflesiaLevelup, &runGameItemRafflesiaLevelup},
        {T::DandelionLevelup, &runGameItemDandelionLevelup},
        {T::CrystalBottleLevelup, &runGameItemCrystalBottleLevelup},
        {T::ChestBreak, &runGameItemChestBreak},
        {T::MossBreak, &runGameItemMossBreak},
        {T::Break, &runGameItemBreak},
    };
    if (LogicHandler handler = HANDLERS.find(record->type)) handler(logic, record);
}

// With a view the record players play the records, as the board's sprites
// would; without one the records' model parts run here, never both.
void DestroyItemLogic::playView(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (logic->view) {
        runViewAction(logic->view, record);
    } else {
        viewStep(logic, nullptr, record);
    }
}

// A record player that accepts the record ends the step; otherwise, or without a view, viewStep
// takes over.
void DestroyItemLogic::runViewAction(GameBoardView* view, GameBoardActionDataSet* record) {
    if (view && RecordPlayers::play(view, GameBoardActionArray::Destroy, record)) return;
    viewStep(view ? view->getLogic() : nullptr, view, record);
}

// Takes new records up. Only a running record is counted down, so one that stays New would never
// time out.
void DestroyItemLogic::viewStep(GameBoardLogic* logic, GameBoardView* view, GameBoardActionDataSet* record) {
    switch (record->type) {
        case T::DeletedByMatch:
            if (record->state == GameBoardActionDataSet::New) runGameItemDeletedByMatchAction(view, record);
            break;
        case T::BombSpecialColor_ItemDeleted:
            if (record->state == GameBoardActionDataSet::New)
                runGameItemActionBombSpecialColor_ItemDeleted(view, record);
            break;
        case T::CollectIngredient:
            if (start(record)) collectIngredient(logic, view, record);
            break;
        case T::BombSpecialColorColorDelay:
        case T::BombSpecialColorColor_ItemDeleted:
            start(record);
            break;
        case T::IceDec:
        case T::LockDec:
        case T::GreyFurballDestroy:
        case T::DigJewelDec:
        case T::HoneyPuddleDec:
        case T::FenceDec:
        case T::RafflesiaLevelup:
        case T::DandelionLevelup:
        case T::CrystalBottleLevelup:
        case T::ChestBreak:
        case T::MossBreak:
        case T::Break:
            if (logic) breakWithoutView(logic, record);
            break;
        default:
            break;
    }
}

// The battery and the destroy handler get their turn on the first running step, while the cell
// still holds its piece, and flagA stops a repeat. The cell is emptied only once the record is
// Done.
void DestroyItemLogic::runGameItemDeletedByMatch(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (isRunning(record) && !record->flagA) {
        record->flagA = true;
        chargeBattery(logic, record->from);
        GameExtandPlayLogic::itemDestroyHandler(logic, record->from);
    }
    if (!isDone(record)) return;
    emptyCell(logic, record->from);
    logic->actions.erase(record);
}

void DestroyItemLogic::runGameItemSpecialBombColorAction_ItemDeleted(GameBoardLogic* logic,
                                                                     GameBoardActionDataSet* record) {
    if (!isDone(record)) return;
    // Equal row and column in from and to stand for the bird itself: its cell is not emptied here,
    // only a falling check is requested. For another cell the battery comes before emptyCell,
    // since chargeBattery reads the piece from the cell.
    bool bird = record->from.row == record->to.row && record->from.column == record->to.column;
    if (bird) {
        logic->setNeedCheckFalling(false);
    } else {
        chargeBattery(logic, record->from);
        GameExtandPlayLogic::itemDestroyHandler(logic, record->from);
        emptyCell(logic, record->from);
    }
    logic->actions.erase(record);
}

void DestroyItemLogic::runGameItemSpecialBombColorColorAction_Delay(GameBoardLogic* logic,
                                                                    GameBoardActionDataSet* record) {
    if (!isDone(record)) return;
    BombItemLogic::tryCoverByBirdBird(logic, record->from.row, record->from.column, record->factor,
                                      record->mode != 0);
    // Copied first, because the record's own callback can't be relied on after the erase. It runs
    // last, so a wave cell is reported only when its hit has been made and its delay is off the
    // list.
    std::function<void()> callback = record->callback;
    logic->actions.erase(record);
    if (callback) callback();
}

void DestroyItemLogic::runGameItemSpecialBombColorColorAction_ItemDeleted(GameBoardLogic* logic,
                                                                          GameBoardActionDataSet* record) {
    if (!isDone(record)) return;
    GameItemData* cell = logic->book.get(record->from);
    // Another hit may have emptied the cell meanwhile: a mark on nothing would never be cleared.
    if (cell && !cell->vacant) cell->addItemStatus(ItemStatus::Blasted);
    logic->actions.erase(record);
}

// collectIngredient sets over once the ingredient is counted; the next running step then empties
// the cell here.
void DestroyItemLogic::runningGameItem_CollectIngredient(GameBoardLogic* logic,
                                                         GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    emptyCell(logic, record->from);
    logic->actions.erase(record);
}

void DestroyItemLogic::runGameItemDeletedByMatchAction(GameBoardView* view, GameBoardActionDataSet* record) {
    start(record);
    ItemView* item = view ? view->getItemView(record->from) : nullptr;
    if (item) item->playAnimalDestroyEffect(view, record->value, record->keepBoard);
}

void DestroyItemLogic::runGameItemActionBombSpecialColor_ItemDeleted(GameBoardView* view,
                                                                     GameBoardActionDataSet* record) {
    start(record);
    TileSprite* sprite = view ? view->eraseTileSprite(record->from, TileLayer::Main) : nullptr;
    if (!sprite) return;
    // A piece counted toward a goal flies to the goal panel from the form; its cell shows nothing.
    if (record->keepBoard) {
        if (sprite->getParent()) sprite->removeFromParent();
        return;
    }
    sprite->broken(TileSprite::Animation().setCleanup(true).setType(Tile::Bird));
}

void DestroyItemLogic::runGameItemActionCollectIngredient(GameBoardView* view,
                                                          GameBoardActionDataSet* record) {
    // start() succeeds once per record, so the ingredient isn't counted a second time.
    if (start(record)) collectIngredient(view ? view->getLogic() : nullptr, view, record);
}

// Without a rabbit-hat animation to wait for, the ingredient is counted at
// once; a record that waited on it would never end.
void DestroyItemLogic::collectIngredient(GameBoardLogic* logic, GameBoardView* view,
                                         GameBoardActionDataSet* record) {
    TileSprite* sprite = view ? view->eraseTileSprite(record->from, TileLayer::Main) : nullptr;
    if (sprite && sprite->getParent()) sprite->removeFromParent();
    if (!logic) return;
    // Counted before over is set, because the handler for over empties the cell that
    // countIngredient reads.
    countIngredient(logic, record);
    record->status = "over";
}

void DestroyItemLogic::countIngredient(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    const GameItemData* cell = logic ? logic->book.get(record->from) : nullptr;
    if (!cell) return;
    // The variant comes from the cell, never from the sprite's look.
    const std::vector<int>& choice = cell->property.values;
    // No values or a leading 0 gives variant 2; any other leading value, such as 1 or 3, gives
    // variant 1.
    int variant = choice.empty() || choice.front() == 0 ? 2 : 1;
    // The goal is counted for a position TileRabbitHatOffset rows further on, not for the
    // ingredient's own cell.
    IntCoord below = record->from + IntCoord{GamePlayConfig::TileRabbitHatOffset, 0, 0};
    logic->tryDoOrderList(below, {Tile::Ingredient, 0}, 1, variant, ItemStatus::None);
}

// A missing cell is passed over without asking for a falling check.
void DestroyItemLogic::emptyCell(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    if (!cell) return;
    cell->cleanAnimalLikeData();
    logic->setNeedCheckFalling(false);
}

// Charges the batteries in view that share the removed piece's colour. The piece must still be in
// its cell, because kind, colour and property are read from there. A kind outside the four tested
// below charges nothing and sends no event.
void DestroyItemLogic::chargeBattery(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* removed = logic->book.get(c);
    if (!removed) return;
    TileConst kind = removed->kind;
    if (kind != Tile::Animal && kind != Tile::Butterfly && kind != Tile::ExplorePower &&
        kind != Tile::Crystal)
        return;
    // Butterfly and ExplorePower charge batteries without an event. The event is built only when
    // something listens for it.
    if ((kind == Tile::Animal || kind == Tile::Crystal) &&
        GameBoardEvent::isHeard(GameBoardEvent::EVENT_ITEM_BROKEN)) {
        GameBoardEvent event(GameBoardEvent::EVENT_ITEM_BROKEN);
        event.addItem(kind == Tile::Animal ? removed->getAnimalType() : kind) = removed->property;
        event.positions.push_back(logic->getGameItemWorldPosInView(c));
        event.dispatch();
    }
    std::vector<GameItemData*> batteries;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || cell->kind != Tile::Battery || !cell->isAvailable()) continue;
        // A battery without values, or with 0 as its first, is passed over.
        if (cell->property.values.empty() || cell->property.values[0] == 0) continue;
        if (cell->property.color == removed->property.color) batteries.push_back(cell);
    }
    // The batteries are gathered first and hit afterwards, so no hit changes a cell while the view
    // is still being walked.
    for (GameItemData* battery : batteries) {
        battery->destroy(0, 1);
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(
            T::Break, GameBoardActionDataSet::NO_TIMEOUT, std::vector<IntCoord>{battery->coord, c});
        record->value = 1;
        record->kind = battery->kind;
        // The executor may be going through this list right now; the new record is not in its copy
        // and waits for a later update.
        logic->actions.append(GameBoardActionArray::Destroy, record);
    }
}
