/*
 * Applies the records of the Main list to the board, frame by frame. runActionList drops the
 * marker records, then lets GameBoardActionArray::play run the step that stepFor finds for a
 * record's type. A typical step waits for the status word "over", changes cells in logic->book,
 * queues cells for a match check and ends in _finish, which runs the callback and deletes the
 * record. Steps with several stages also react to words such as "step", "bomb" or "move" and clear
 * them once handled. A few methods, such as markCollected and crownCounts, do their work without
 * finishing the record.
 */
#include "board/GameBoardActionRunner.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/ActionTypeTable.h"
#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameMode.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/base/Log.h"
#include "resolve/BombItemLogic.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/SpecialCoverLogic.h"
#include "resolve/SwapItemLogic.h"
#include "screens/UIFormGame.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

using Type = GameItemActionType;

namespace {

// Gun grades by the directions they fire in; right and up use bit 2, left and down bit 1.
enum class Shot { Right, Up, Left, Down };

const std::map<TileConst, std::vector<Shot>> GUN_SHOTS = {
    {Tile::GunRight, {Shot::Right}},
    {Tile::GunUp, {Shot::Up}},
    {Tile::GunLeft, {Shot::Left}},
    {Tile::GunDown, {Shot::Down}},
    {Tile::GunRightLeft, {Shot::Right, Shot::Left}},
    {Tile::GunUpDown, {Shot::Up, Shot::Down}},
};

// Next grade of a gun turning with sense 1 and with sense -1.
const std::map<TileConst, TileConst> GUN_TURN_FORWARD = {
    {Tile::GunRight, Tile::GunUp},         {Tile::GunUp, Tile::GunLeft},
    {Tile::GunLeft, Tile::GunDown},        {Tile::GunDown, Tile::GunRight},
    {Tile::GunRightLeft, Tile::GunUpDown}, {Tile::GunUpDown, Tile::GunRightLeft}};
const std::map<TileConst, TileConst> GUN_TURN_BACK = {
    {Tile::GunDown, Tile::GunLeft},        {Tile::GunLeft, Tile::GunUp},
    {Tile::GunUp, Tile::GunRight},         {Tile::GunRight, Tile::GunDown},
    {Tile::GunUpDown, Tile::GunRightLeft}, {Tile::GunRightLeft, Tile::GunUpDown}};

// Two bits are enough to keep one gun's shots apart: no grade in GUN_SHOTS fires right and up
// together, or left and down. A right-left gun uses 2 and 1, and so does an up-down gun.
int shotBit(Shot shot) {
    return shot == Shot::Right || shot == Shot::Up ? 2 : 1;
}

Page<GameItemData*>::Slice shotCells(const Page<GameItemData*>& page, const IntCoord& from, Shot shot) {
    switch (shot) {
        case Shot::Right:
            return page.slice_right(from);
        case Shot::Up:
            return page.slice_top(from);
        case Shot::Left:
            return page.slice_left(from);
        case Shot::Down:
            return page.slice_bottom(from);
    }
    return {};
}

}  // namespace

// ---- the pass ----

void GameBoardActionRunner::runActionList(GameBoardLogic* logic) {
    // Done before the pass takes its snapshot, so the markers are not in it.
    _dropMarkers(logic);
    GameBoardActionArray::Player player;
    player.step = [logic](GameBoardActionDataSet* record) { runningGameItemAction(logic, record); };
    player.onDone = [logic](GameBoardActionDataSet* record) {
        // SpecialMix has no step in stepFor, so it leaves the list through the Done state and its
        // follow-up work belongs here. Records that a step ends through _finish are already erased
        // and never reach onDone.
        if (record->type == Type::SpecialMix) {
            _queue(logic, record->from);
            logic->needCheckFalling = true;
        }
        return true;
    };
    logic->actions.play(GameBoardActionArray::Main, player);
}

void GameBoardActionRunner::runningGameItemAction(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // A type without a step is left to its countdown.
    if (Step step = stepFor(record->type)) step(logic, record);
}

// A new record type that must act on the board needs an entry here. Most entries wait for a status
// word, but CollectFloor goes straight to _finish and so ends on its first running frame.
GameBoardActionRunner::Step GameBoardActionRunner::stepFor(GameItemActionType type) {
    static const ActionTypeTable<Step> STEPS = {
        {Type::PassRefreshItemFlying, &_finishOnOver},
        {Type::CrystalChange, &runningGameItem_Crystal_Change},
        {Type::VenomSpread, &runningGameItem_Venom_Spread},
        {Type::FurballTransfer, &_finishOnOver},
        {Type::BlackCuteBallUpdate, &runningGameItemActionBlackCuteBallUpdate},
        {Type::DestroyArea, &runningGameItemActionDestroyArea},
        {Type::GoldFloorProduct, &_goldFloorProduct},
        {Type::DyeFloor, &runningGameItemActionDye},
        {Type::CollectFloor, &_finish},
        {Type::ConveyorFloor, &runningGameItemActionConveyorFloor},
        {Type::FlipFloor, &runningGameItemActionFlipFloor},
        {Type::DandelionReplace, &runningGameItemActionDandelionReplace},
        {Type::CrystalBottleReplace, &runningGameItemActionCrystalBottleReplace},
        {Type::CrownBreak, &runningGameItemActionCrownBreak},
        {Type::MossInvade, &runningGameItemActionMossInvade},
        {Type::Explore, &runningGameItemActionExplore},
        {Type::WormHoleSwap, &runningGameItemActionWormHoleSwap},
        {Type::BatteryBomb, &runningGameItemActionBatteryBomb},
        {Type::MagicLampRecover, &runningGameItemActionMagicLampRecover},
        {Type::GunBomb, &runningGameItemActionGunBomb},
        {Type::GunRotate, &runningGameItemActionGunRotate},
        {Type::ItemTransform, &runningGameItemActionItemTransform},
        {Type::AddStep, &_addStep},
        {Type::ItemColor, &_itemColor},
        {Type::Back, &_back},
        {Type::BoardBoost, &_finishOnOver},
        {Type::Banger, &_banger},
        {Type::Lift, &_lift},
    };
    return STEPS.find(type);
}

// ---- helpers ----

// The furball hit markers are read by nobody and never started by the view;
// left in place they would pile up for the whole level.
void GameBoardActionRunner::_dropMarkers(GameBoardLogic* logic) {
    // The loop walks a snapshot, since erasing from the list itself would invalidate the iterator
    // in use.
    for (GameBoardActionDataSet* record :
         GameBoardActionArray::Pass(logic->actions, GameBoardActionArray::Main)) {
        if (record->type == Type::FurballHitBySpecial || record->type == Type::FurballHitByMatch)
            logic->actions.erase(record);
    }
}

// Ends a record: callback first, then deletion. The callback is copied out, so it survives even if
// it erases the record itself; the erase below then finds nothing and returns false. After this
// call the record must not be read, so callers copy what they still need beforehand.
void GameBoardActionRunner::_finish(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    std::function<void()> callback = record->callback;
    if (callback) callback();
    logic->actions.erase(record);
}

// A missing cell is logged and returned as null. Steps such as _banger then skip the board change
// but still finish their record, so that it does not stay in the list.
GameItemData* GameBoardActionRunner::_cell(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    if (!cell) eng::logWarn("action runner: no cell at %s", std::string(c).c_str());
    return cell;
}

void GameBoardActionRunner::_queue(GameBoardLogic* logic, const IntCoord& c) {
    logic->matchCheckQueue.push_back(c);
}

void GameBoardActionRunner::_exchangeAnimalLikeData(GameItemData* a, GameItemData* b) {
    // The copy is needed because a is overwritten before b reads from it.
    GameItemData copyOfA(*a);
    a->getAnimalLikeDataFrom(b);
    b->getAnimalLikeDataFrom(&copyOfA);
}

// ---- steps handled in the dispatch ----

void GameBoardActionRunner::_finishOnOver(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (record->isStatus("over")) _finish(logic, record);
}

void GameBoardActionRunner::_goldFloorProduct(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    logic->tryDoOrderList(record->from, {Tile::GoldFloor, 0}, 1, 0, ItemStatus::None);
    // Whoever handed over a callback waits for it like for any other record.
    _finish(logic, record);
}

void GameBoardActionRunner::_addStep(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    // The moves are added before _finish runs the callback.
    logic->addMoves(record->count);
    _finish(logic, record);
}

// Takes two words in turn: "step" puts the new colour on the cell while the record lives on, and
// "over" ends it.
void GameBoardActionRunner::_itemColor(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (record->isStatus("step")) {
        // Without this the same word would be handled again on the next frame.
        record->status.clear();
        if (GameItemData* cell = _cell(logic, record->from)) cell->property.color = record->color;
        return;
    }
    if (!record->isStatus("over")) return;
    // This does not go through _finish, because the refresh, the match check and the falling check
    // come between the callback and the erase. The callback and the coordinate are copied, so
    // neither depends on the record once the callback has run.
    std::function<void()> callback = record->callback;
    IntCoord at = record->from;
    if (callback) callback();
    if (logic->form) logic->form->refreshTopUI();
    _queue(logic, at);
    logic->setNeedCheckFalling(false);
    logic->actions.erase(record);
}

// Ends on "step", not "over". The snapshot goes back first, so the callback runs after the board
// is restored; keepBoard leaves the board as it is.
void GameBoardActionRunner::_back(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!record->isStatus("step")) return;
    if (!record->keepBoard) logic->useSnapshot();
    std::function<void()> callback = record->callback;
    if (callback) callback();
    logic->setNeedCheckFalling(false);
    logic->actions.erase(record);
}

void GameBoardActionRunner::_banger(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    if (GameItemData* cell = _cell(logic, record->from)) {
        // The cell is emptied before its block state is checked, and both come before the
        // callback.
        cell->cleanAnimalLikeData();
        logic->checkItemBlock(record->from);
    }
    _finish(logic, record);
}

void GameBoardActionRunner::_lift(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    GameItemData* cell = _cell(logic, record->to);
    // Taking the cell out makes this function its owner, so it is freed on return even when the
    // target cell is missing. It must happen before _finish, whose erase deletes whatever the
    // record still carries.
    std::unique_ptr<GameItemData> carried(record->takeItem());
    if (cell && carried) {
        cell->getAnimalLikeDataFrom(carried.get());
        cell->set(carried.get(), Tile::Lift);
        logic->checkItemBlock(record->to);
        _queue(logic, record->to);
    }
    _finish(logic, record);
}

// ---- floors, as their records start ----

void GameBoardActionRunner::markCollected(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // A null logic or a missing cell makes this do nothing, without the warning _cell would log.
    if (GameItemData* cell = logic ? logic->book.get(record->from) : nullptr) cell->addItemStatus(ItemStatus::Blasted);
}

// Sends content that carries a conveyor portal entrance to the portal's first coordinate by
// rewriting the record's target. It has to run while the record still holds its item, before
// runningGameItemActionConveyorFloor takes the item and reads the target.
void GameBoardActionRunner::conveyorPortalExit(GameBoardActionDataSet* record) {
    const GameItemData* content = record->item;
    if (!content || !content->has(Tile::ConveyorPortalEnter)) return;
    // The portal's data is the cell's own property when the portal is its main kind, and otherwise
    // sits in a layer.
    const GameItemProperty* portal = content->kind == Tile::ConveyorPortalEnter
                                         ? &content->property
                                         : content->layer(Tile::ConveyorPortalEnter);
    if (portal && !portal->coords.empty()) record->to = portal->coords.front();
}

// ---- one step per type ----

void GameBoardActionRunner::runningGameItem_Crystal_Change(GameBoardLogic* logic,
                                                           GameBoardActionDataSet* record) {
    // play lowers the countdown before each step. A countdown of 5 is seen here as 4, 3, 2 and 1;
    // at 1 the word is set, and the next step, at 0, applies the colour. Without that, the
    // countdown would end with the record erased and the colour unchanged.
    if (record->isStatus("over")) {
        // The new colour travels in value here, not in color as in runningGameItemActionDye.
        if (GameItemData* cell = _cell(logic, record->from)) cell->property.color = record->value;
        _finish(logic, record);
        return;
    }
    // The change must come even when the view never reports the end.
    if (record->frames == 1) record->status = "over";
}

void GameBoardActionRunner::runningGameItem_Venom_Spread(GameBoardLogic* logic,
                                                         GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    // Copied because the order call at the end comes after _finish has deleted the record.
    IntCoord from = record->from;
    if (GameItemData* target = _cell(logic, record->to)) {
        target->set(Tile::Poison);
        target->specialType = SpecialType::None;
        target->vacant = false;
        target->blocked = true;
    }
    // Runs after the target's vacant and blocked flags have changed, so that the update sees the
    // new state.
    FallingItemLogic::preUpdateHelpMap(logic);
    _finish(logic, record);
    logic->tryDoOrderList(from, {Tile::Poison, 0}, -1, 0, ItemStatus::None);
}

void GameBoardActionRunner::runningGameItemActionBlackCuteBallUpdate(GameBoardLogic* logic,
                                                                     GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    GameItemData* from = _cell(logic, record->from);
    // Without a target the ball stays where it is and its counter goes up by one. With a target it
    // moves there.
    if (from && record->to.isnpos()) {
        ++from->property.counter;
    } else if (GameItemData* to = from ? _cell(logic, record->to) : nullptr) {
        to->specialType = SpecialType::None;
        // The swap comes first; whatever it leaves in the old cell is then cleared.
        to->swap(from, from->kind);
        from->cleanAnimalLikeData();
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionDestroyArea(GameBoardLogic* logic,
                                                             GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    // Cells in the rectangle get the light-up, the bomb and the cover in the same order as in
    // _gunShotVisit. The results are ignored here, so nothing a cell returns cuts the area short.
    for (GameItemData* cell : logic->book.view.slice_rectangle(record->from, record->to)) {
        if (!cell) continue;
        IntCoord c = cell->coord;
        SpecialCoverLogic::specialCoverLightUpAtPos(logic, c, 1.0f, true);
        BombItemLogic::tryCoverByBomb(logic, c, true, 1.0f, false, false);
        SpecialCoverLogic::specialCoverAtPos(logic, c, 3, 1.0f, false, false, nullptr);
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionDye(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    if (GameItemData* cell = _cell(logic, record->from)) {
        cell->property.color = record->color;
        // The cell is queued because its new colour may complete a match.
        _queue(logic, record->from);
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionConveyorFloor(GameBoardLogic* logic,
                                                               GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    GameItemData* cell = _cell(logic, record->to);
    std::unique_ptr<GameItemData> carried(record->takeItem());
    if (cell) {
        // Emptied first, so a record that carried nothing leaves the target empty instead of with
        // its old content.
        cell->cleanAnimalLikeData();
        if (carried) {
            cell->getAnimalLikeDataFrom(carried.get());
            cell->setTransferAbleProperty(carried.get());
        }
        _queue(logic, record->to);
        logic->checkItemBlock(record->to);
        // The mode is told last, when the content is in place and the block check is done. A level
        // without a mode skips this.
        if (logic->mode) logic->mode->afterStable(record->to);
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionFlipFloor(GameBoardLogic* logic,
                                                           GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    // The cell's data is not written here; it is only queued for a match and checked for blocking.
    _queue(logic, record->from);
    logic->checkItemBlock(record->from);
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionDandelionReplace(GameBoardLogic* logic,
                                                                  GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    for (const IntCoord& c : record->targets) {
        // Takes the aimed mark off the targets now that the replacement is over.
        if (GameItemData* cell = _cell(logic, c)) cell->aimed = 0;
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionCrystalBottleReplace(GameBoardLogic* logic,
                                                                      GameBoardActionDataSet* record) {
    runningGameItemActionDandelionReplace(logic, record);
}

// Changes the board without looking at the status word or finishing the record. That is left to
// runningGameItemActionCrystalBottleReplace, which clears the aimed marks later.
void GameBoardActionRunner::crystalBottleLeaves(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    GameItemData* cell = logic->book.get(record->from);
    if (!cell) return;
    cell->layers.erase(Tile::CrystalBottle);
    cell->cleanAnimalLikeData();
    logic->matchCheckQueue.push_back(record->from);
    logic->checkItemBlock(record->from);
    logic->setNeedCheckFalling(false);
}

// The crown is counted here and removed in runningGameItemActionCrownBreak, which makes no order
// call, so one crown does not count twice.
void GameBoardActionRunner::crownCounts(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    logic->tryDoOrderList(record->from, {Tile::Crown, 0}, 1, 0, ItemStatus::None);
}

void GameBoardActionRunner::runningGameItemActionCrownBreak(GameBoardLogic* logic,
                                                            GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    if (GameItemData* cell = _cell(logic, record->from)) cell->cleanAnimalLikeData();
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionMossInvade(GameBoardLogic* logic,
                                                            GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    IntCoord to = record->to;
    if (GameItemData* cell = _cell(logic, to)) {
        // A cell that already has moss keeps its layer, while the order call below runs either
        // way.
        if (!cell->layer(Tile::Moss)) cell->insert(Tile::Moss);
        logic->tryDoOrderList(to, {Tile::Moss, 0}, -1, 0, ItemStatus::None);
    }
    _finish(logic, record);
}

// ---- explore ----

void GameBoardActionRunner::runningGameItemActionExplore(GameBoardLogic* logic,
                                                         GameBoardActionDataSet* record) {
    // The record's value says how many moves are left. Starting from 3, the word "move" takes it
    // to 2, 1 and 0, and at 0 the record finishes. The other words set it to 0, which ends the
    // record at once.
    static const std::map<std::string, Step> WORDS = {
        {"move", &_exploreMove},
        {"stand", [](GameBoardLogic*, GameBoardActionDataSet* r) { r->value = 0; }},
        {"attack", &_exploreAttack},
        {"achieve", &_exploreAchieve},
        {"attack_move", &_exploreAttackMove},
    };
    auto it = WORDS.find(record->status);
    // An empty or unknown word leaves the record waiting.
    if (it == WORDS.end()) return;
    // The handlers that fetch cells with book.get rely on this check and do not test for null
    // themselves. When a cell is missing the word is still used up.
    if (_cell(logic, record->from) && _cell(logic, record->to)) it->second(logic, record);
    record->status.clear();
    if (record->value == 0) _finish(logic, record);
}

void GameBoardActionRunner::_exploreMove(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    --record->value;
    _exchangeAnimalLikeData(logic->book.get(record->from), logic->book.get(record->to));
    logic->checkItemBlock(record->from);
    logic->checkItemBlock(record->to);
    // After the exchange, from holds what stood on to, so it is the cell to check for a match.
    _queue(logic, record->from);
}

void GameBoardActionRunner::_exploreAttack(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    record->value = 0;
    // The hit record starts empty for this blow, unlike the one _gunShotVisit takes from
    // logic->effectHitMap.
    SpecialCoverLogic::RafflesiaRecord hits;
    SpecialCoverLogic::doEffectRafflesia(logic, record->to, hits, nullptr);
    SpecialCoverLogic::specialCoverAtPos(logic, record->to, 0, 1.0f, false, false, nullptr);
}

void GameBoardActionRunner::_exploreAchieve(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    record->value = 0;
    GameItemData* from = logic->book.get(record->from);
    GameItemData* to = logic->book.get(record->to);
    // The data must be copied over before from is cleaned.
    to->getAnimalLikeDataFrom(from);
    from->cleanAnimalLikeData();
    logic->checkItemBlock(record->from);
    logic->checkItemBlock(record->to);
    _queue(logic, record->from);
    to->effectedKinds.insert(Tile::ExploreHero);
    logic->tryDoOrderList(record->to, {Tile::ExploreTarget, 0}, 1, 0, ItemStatus::None);
}

void GameBoardActionRunner::_exploreAttackMove(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // With the value at 0 the caller finishes the record right after this returns. The move below
    // may run later, so it captures copies of the coordinates and not the record.
    record->value = 0;
    IntCoord from = record->from;
    IntCoord to = record->to;
    // Runs when the blow lands, possibly frames later; by then the level may be gone.
    std::function<void()> move = [logic, from, to]() {
        // Only the pointer is compared here, and logic is not read until it is known to be the
        // current one.
        if (GameBoardLogic::getCurrentLogic() != logic) return;
        GameItemData* a = logic->book.get(from);
        GameItemData* b = logic->book.get(to);
        if (!a || !b) return;
        _exchangeAnimalLikeData(a, b);
        logic->checkItemBlock(from);
        logic->checkItemBlock(to);
        _queue(logic, from);
        // The board data is already exchanged at this point; the sprites follow only where a view
        // and both item views exist.
        if (!logic->view) return;
        ItemView* viewA = logic->view->getItemView(from);
        ItemView* viewB = logic->view->getItemView(to);
        if (viewA && viewB) viewA->swapItemSprite(TileLayer::Main, viewB);
    };
    SpecialCoverLogic::RafflesiaRecord hits;
    // The move goes to specialCoverAtPos only when doEffectRafflesia returned false. Running it
    // twice would exchange the two cells back again.
    if (!SpecialCoverLogic::doEffectRafflesia(logic, to, hits, move))
        SpecialCoverLogic::specialCoverAtPos(logic, to, 0, 1.0f, false, false, move);
}

// ---- worm hole, battery, lamp ----

void GameBoardActionRunner::runningGameItemActionWormHoleSwap(GameBoardLogic* logic,
                                                              GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    GameItemData* a = _cell(logic, record->from);
    GameItemData* b = _cell(logic, record->to);
    if (a && b) {
        // Read before the swap, because afterwards the flags may no longer show what was blocked.
        bool wasBlocked = a->blocked || b->blocked;
        SwapItemLogic::swapItemData(logic, record->from, record->to, false);
        a->swapTransferAbleProperty(b);
        if (wasBlocked) {
            logic->checkItemBlock(record->from);
            logic->checkItemBlock(record->to);
        }
        // A cell is queued when its new content could make a match that the old one did not. Red
        // against blue queues both cells, red against red queues neither, and a matchable item
        // against an unmatchable one queues just the cell where the matchable item now lies.
        bool matchA = a->isMatchable();
        bool matchB = b->isMatchable();
        bool sameColor = a->property.color == b->property.color;
        if (matchA && (!matchB || !sameColor)) _queue(logic, record->from);
        if (matchB && (!matchA || !sameColor)) _queue(logic, record->to);
        FallingItemLogic::preUpdateHelpMap(logic);
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionBatteryBomb(GameBoardLogic* logic,
                                                             GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    if (GameItemData* cell = _cell(logic, record->from)) {
        // Tells bombItemToChange whether the battery stood on gold floor, read before the cell is
        // changed.
        int gold = cell->has(Tile::GoldFloor) ? 1 : 0;
        BombItemLogic::bombItemToChange(logic, record->from, Tile::Wrap, 0, 1.0f, false, gold);
    }
    _finish(logic, record);
}

void GameBoardActionRunner::runningGameItemActionMagicLampRecover(GameBoardLogic* logic,
                                                                  GameBoardActionDataSet* record) {
    // No status word is awaited, so this happens on the first running frame. The place and the
    // grade are read before _finish, because the record is gone afterwards and its callback could
    // change the cell.
    IntCoord at = record->from;
    GameItemData* cell = _cell(logic, at);
    TileConst grade = cell ? cell->property.tile : 0;
    _finish(logic, record);
    // 81 line, 82 column, 83 wrap.
    if (grade >= Tile::MagicLamp && grade <= Tile::MagicLamp + 2)
        BombItemLogic::bombItemToChange(logic, at, grade - 27, 0, 1.0f, false, 0);
}

// ---- gun ----

void GameBoardActionRunner::runningGameItemActionGunBomb(GameBoardLogic* logic,
                                                         GameBoardActionDataSet* record) {
    if (record->isStatus("over")) {
        _finish(logic, record);
        return;
    }
    if (!record->isStatus("bomb")) return;
    // Cleared so that one "bomb" fires once. The record then stays until "over" arrives.
    record->status.clear();
    _fireGun(logic, record);
}

void GameBoardActionRunner::runningGameItemActionGunRotate(GameBoardLogic* logic,
                                                           GameBoardActionDataSet* record) {
    if (!record->isStatus("over")) return;
    if (GameItemData* gun = _cell(logic, record->from)) _rotateGun(gun);
    _finish(logic, record);
}

void GameBoardActionRunner::_fireGun(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    GameItemData* gun = _cell(logic, record->from);
    if (!gun) return;
    // A grade that is not in the table fires nothing.
    auto shots = GUN_SHOTS.find(gun->property.tile);
    if (shots == GUN_SHOTS.end()) return;
    for (Shot shot : shots->second) {
        for (GameItemData* cell : shotCells(logic->book.view, record->from, shot)) {
            // Ends this direction only; a gun with two directions still fires the other one.
            if (!_gunShotVisit(logic, record, cell, shotBit(shot))) break;
        }
    }
}

// Applies one shot to one cell and returns whether the shot flies on. A missing, non-existent or
// unsettled cell stops it untouched. A bomb result of 2 also stops it, but only after this cell
// has had all its effects.
bool GameBoardActionRunner::_gunShotVisit(GameBoardLogic* logic, GameBoardActionDataSet* record,
                                          GameItemData* cell, int bit) {
    if (!cell || !cell->exists || !cell->settled) return false;
    IntCoord c = cell->coord;
    float factor = record->factor;
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, c, factor, false);
    int hit = BombItemLogic::tryCoverByBomb(logic, c, false, factor, false, false);
    // Once a shot crosses gold floor in an unblocked cell, its bit stays set for the cells beyond.
    // If the right shot meets gold on its second cell, mode gains 2, and specialCoverAtPos gets
    // true from that cell on. The left shot uses bit 1 and is not affected. The bit must be set
    // before that call for the gold cell itself to count.
    if (!cell->blocked && cell->has(Tile::GoldFloor)) record->mode |= bit;
    logic->addItemEffectSide(c.row, c.column, 2, true);
    bool covered =
        SpecialCoverLogic::specialCoverAtPos(logic, c, 0, factor, false, (record->mode & bit) != 0, nullptr);
    // A rock takes the hit only when specialCoverAtPos reports that it did nothing here.
    if (!covered) _hitRock(logic, record, cell);
    SpecialCoverLogic::doEffectRafflesia(logic, c, logic->effectHitMap[c], nullptr);
    return hit != 2;
}

void GameBoardActionRunner::_hitRock(GameBoardLogic* logic, GameBoardActionDataSet* record,
                                     GameItemData* cell) {
    if (cell->kind != Tile::Rock) return;
    // A rock in another state, for instance one already marked as hit, is left alone.
    if (cell->status != ItemStatus::None && cell->status != ItemStatus::FallEnded) return;
    // The grade in property.tile is the rock's remaining strength. Rock + 1 drops to Rock and
    // survives; Rock drops below Tile::Rock and is broken. The cell's kind stays Rock in both
    // cases.
    --cell->property.tile;
    // A factor of 1.5 scores 150.
    logic->addScoreAction(cell, static_cast<int>(record->factor * 100.0f), 1.0f);
    GameBoardActionDataSet* brk =
        GameBoardActionDataSet::create(Type::Break, static_cast<float>(GameBoardActionDataSet::NO_TIMEOUT),
                                       std::vector<IntCoord>{cell->coord});
    brk->kind = cell->kind;
    if (cell->property.tile < Tile::Rock) {
        cell->addItemStatus(ItemStatus::Hit);
        brk->broken = true;
    }
    // This goes to the Destroy list, so the pass over the Main list does not meet it.
    logic->actions.append(GameBoardActionArray::Destroy, brk);
}

void GameBoardActionRunner::_rotateGun(GameItemData* gun) {
    // The first stored value is the turning sense: 1 takes GunRight to GunUp, -1 takes it to
    // GunDown. A two-way gun flips between its two grades either way. With no value stored, or
    // another number, the gun keeps its grade.
    int sense = gun->property.values.empty() ? 0 : gun->property.values.front();
    const std::map<TileConst, TileConst>* turn = sense == 1    ? &GUN_TURN_FORWARD
                                                 : sense == -1 ? &GUN_TURN_BACK
                                                               : nullptr;
    if (!turn) return;
    auto next = turn->find(gun->property.tile);
    if (next != turn->end()) gun->property.tile = next->second;
}

void GameBoardActionRunner::runningGameItemActionItemTransform(GameBoardLogic* logic,
                                                               GameBoardActionDataSet* record) {
    if (record->isStatus("over")) {
        _finish(logic, record);
        return;
    }
    if (!record->isStatus("step")) return;
    // The word is used up before the change, so the transformation is not repeated while the
    // record waits for "over".
    record->status.clear();
    GameItemData* cell = _cell(logic, record->from);
    if (!cell) return;
    // A plain animal of its colour first, then whatever the record turns it into.
    cell->kind = Tile::Animal;
    cell->property.tile = Tile::Animal;
    cell->specialType = SpecialType::None;
    // A kind that matches none of the cases below leaves the plain animal, with its colour kept.
    TileConst kind = record->kind;
    if (kind == Tile::Butterfly) {
        cell->kind = Tile::Butterfly;
        cell->property.tile = Tile::Butterfly;
    } else if (kind >= Tile::Line && kind <= Tile::Wrap) {
        // The offset carries over: Line + 1 gives SpecialType::Line + 1. Both series must
        // therefore keep the same order.
        cell->specialType = SpecialType::Line + (kind - Tile::Line);
    } else if (kind == Tile::Bird) {
        cell->specialType = SpecialType::Bird;
        // A bird has no colour of its own, so the animal's is dropped.
        cell->property.color = 0;
    } else if (kind >= Tile::AddStep && kind <= Tile::AddStep + 9) {
        // The main kind is the same for the whole series, and property.tile keeps the exact one:
        // AddStep + 4 gives kind AddStep and tile AddStep + 4.
        cell->kind = Tile::AddStep;
        cell->property.tile = kind;
    }
}
