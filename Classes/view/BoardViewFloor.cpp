/*
 * Runs the main list's floor records: each player has the view's clock take its record up, starts
 * the floor sprite's look if the board draws, and puts the status words on the clock with fixed
 * waits. The words therefore come at the same frames with or without sprites. While a look shows
 * something the model does not yet hold, the cells are held, by the record, by a callback the
 * sprite gets, or by both. The conveyor is the longest path: its target is settled first, the look
 * carries the sprites out of their cells, and the arrival step puts them into the target cell
 * before "over".
 */
#include "view/BoardViewFloor.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "board/ActionTypeTable.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardActionRunner.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "view/RecordSteps.h"

namespace {

using Animation = TileSprite::Animation;
using Steps = std::vector<RecordSteps::Step>;

// The frames the records wait, drawn or not: a floor's look without artwork 0.2 s, a conveyor
// transfer 1.0 s, a lift 0.2 s per cell of its path.
constexpr int LOOK = 12;
constexpr int NEXT = 1;
constexpr int CONVEYOR_TRANSFER = GameBoardView::getActionFrames(1.0);
constexpr int LIFT_STEP = 12;

constexpr TileZOrder CONVEYOR_PORTAL_ENTRANCE = 35;
constexpr TileZOrder CONVEYOR_PORTAL_EXIT = 36;

// Gives the view back while it draws and null otherwise, so one test covers both a missing view
// and a board without sprites.
GameBoardView* drawnBoard(GameBoardView* view) {
    return view && view->isDrawing() ? view : nullptr;
}

TileSprite* spriteOf(GameBoardView* view, const IntCoord& c, TileZOrder layer) {
    return drawnBoard(view) ? view->getTileSprite(c, layer) : nullptr;
}

void then(GameBoardView* view, GameBoardActionDataSet* record, const Steps& steps) {
    view->getClock().run(record, steps);
}

// The grade of the belt under a cell; 0 without one.
TileConst beltGrade(GameBoardLogic* logic, const IntCoord& c) {
    const GameItemData* cell = logic ? logic->book.get(c) : nullptr;
    if (!cell) return 0;
    // The belt can be the cell's own main item or one of its layers, so both places are looked at.
    const GameItemProperty* belt = cell->kind == Tile::ConveyorFloor ? &cell->property : cell->layer(Tile::ConveyorFloor);
    return belt ? belt->tile : 0;
}

}  // namespace

BoardViewFloor::Player BoardViewFloor::playerFor(GameItemActionType type) {
    using T = GameItemActionType;
    // Built once, at the first call, and shared by all later ones.
    static const ActionTypeTable<Player> PLAYERS = {
        {T::GoldFloorProduct, &goldFloorProduct}, {T::DyeFloor, &dyeFloor}, {T::CollectFloor, &collectFloor},
        {T::ConveyorFloor, &conveyorFloor},       {T::FlipFloor, &flipFloor}, {T::Lift, &lift},
    };
    return PLAYERS.find(type);
}

eng::Vec2 BoardViewFloor::cellOffset(const IntCoord& a, const IntCoord& b) {
    // Rows grow downward while y grows upward, so the row difference is taken the other way round.
    // From column 2, row 3 to column 3, row 5 the result is (1, -2) times CELL.
    return eng::Vec2(static_cast<float>(b.column - a.column) * GameBoardView::CELL,
                     static_cast<float>(a.row - b.row) * GameBoardView::CELL);
}

// ---- gold, dye, collect, flip ----

void BoardViewFloor::goldFloorProduct(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    ItemView* item = drawnBoard(view) ? view->getItemView(record->from) : nullptr;
    TileSprite* gold = item ? item->buildTileItem(Tile::GoldFloor, TileLayer::GoldFloor) : nullptr;
    if (gold) {
        // The sprite goes into its slot before it is refreshed and started.
        view->setTileSprite(record->from, TileLayer::GoldFloor, gold, eng::Vec2());
        GameBoardLogic* logic = view->getLogic();
        // The cell's data is looked up afresh; without logic the sprite gets null for both.
        gold->refreshWithLogic(logic, logic ? logic->book.get(record->from) : nullptr);
        gold->active(Animation().setCoord(record->from).setLogic(view));
        gold->show();
    }
    then(view, record, {RecordSteps::word(NEXT, "over")});
}

void BoardViewFloor::dyeFloor(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    if (TileSprite* floor = spriteOf(view, record->from, TileLayer::DyeFloor)) {
        // Cell and colour are copied because the look may call back after the record has gone.
        const IntCoord at = record->from;
        const AnimalTypeConfig colour = record->color;
        // The piece shows its new colour before the model gives it: held while the record lives.
        view->holdCells(record, {at});
        // A second hold that belongs to the look: it lasts until the floor's sprite reports 0,
        // even if the record ends sooner.
        std::function<void()> release = view->holdCellsUntilCalled({at});
        floor->active(Animation().setLogic(view).setCoord(at).setCallback([view, at, colour, release](int, int value) mutable {
            // The look calls back more than once: 0 marks its end and lets the cell go, another
            // value is the moment to recolour. The piece is fetched at that moment, so an emptied
            // cell is passed over.
            if (value == 0) {
                release();
                return;
            }
            // The piece on the floor takes the record's colour midway.
            if (TileSprite* piece = view->getTileSprite(at, TileLayer::Main)) piece->color(colour);
        }));
    }
    then(view, record, {RecordSteps::word(LOOK, "over")});
}

void BoardViewFloor::collectFloor(GameBoardView* view, GameBoardActionDataSet* record) {
    // Nothing is drawn and no step is put on the clock here; the marking happens within this call.
    if (view->getClock().takeUp(record)) GameBoardActionRunner::markCollected(view->getLogic(), record);
}

void BoardViewFloor::flipFloor(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    // The cell is held by the look alone, through the callback. Without a sprite nothing is held
    // and just the word is left to come.
    if (TileSprite* flip = spriteOf(view, record->from, TileLayer::FlipFloor))
        flip->active(Animation().setLogic(view).setCoord(record->from).setCallback(view->holdCellsUntilCalled({record->from})));
    then(view, record, {RecordSteps::word(LOOK, "over")});
}

// ---- lift ----

void BoardViewFloor::lift(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    // The lift's sprite is taken out of its slot because it leaves the first cell.
    if (TileSprite* lift = drawnBoard(view) ? view->eraseTileSprite(record->from, TileLayer::Floor) : nullptr) {
        // The lift carries the cells' sprites itself and lands them in the second cell.
        view->holdCells(record, {record->from, record->to});
        // Both cells are held twice, by the record and by the look, so neither one ending first
        // frees them too soon.
        lift->active(Animation().setAction(record).setLogic(view).setCallback(view->holdCellsUntilCalled({record->from, record->to})));
    }
    // The wait grows with the path: 5 cells take 5 * 12 = 60 frames. An empty path would give 0
    // and is raised to one frame.
    int cells = static_cast<int>(record->cells.size());
    then(view, record, {RecordSteps::word(std::max(NEXT, cells * LIFT_STEP), "over")});
}

// ---- conveyor ----

IntCoord BoardViewFloor::conveyorEntryPoint(GameBoardLogic* logic, const IntCoord& exit) {
    // Belt grades by the side their content leaves the cell from.
    static const std::map<TileConst, IntCoord> BACK_ALONG_BELT = {
        {131, {-1, 0, 0}}, {136, {-1, 0, 0}}, {138, {-1, 0, 0}}, {132, {0, 1, 0}},  {135, {0, 1, 0}},
        {139, {0, 1, 0}},  {133, {0, -1, 0}}, {137, {0, -1, 0}}, {141, {0, -1, 0}}, {130, {1, 0, 0}},
        {134, {1, 0, 0}},  {140, {1, 0, 0}},
    };
    // The grade under the exit picks the step back: grade 131 adds {-1, 0, 0}. Without a belt the
    // grade is 0, which is not in the map, so the exit itself is returned.
    auto back = BACK_ALONG_BELT.find(beltGrade(logic, exit));
    return back == BACK_ALONG_BELT.end() ? exit : exit + back->second;
}

void BoardViewFloor::conveyorFloor(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    // Copied before conveyorPortalExit runs, since that call can change record->to. Comparing the
    // two afterwards tells whether the content goes through a portal.
    const IntCoord next = record->to;
    GameBoardActionRunner::conveyorPortalExit(record);
    const bool throughPortal = record->to != next;
    if (drawnBoard(view)) conveyorLook(view, record, next);
    // The flag is captured by value: by the time of the arrival the first target is no longer
    // known, and record->to alone does not tell a portal move from a plain one.
    RecordSteps::Effect arrive = [throughPortal](GameBoardView* board, GameBoardActionDataSet* moved) {
        conveyorArrival(board, moved, throughPortal);
    };
    // "moveOver" comes when the transfer time is up. The sprites land in the step after it, the
    // same one that writes "over".
    then(view, record,
         {RecordSteps::word(CONVEYOR_TRANSFER, "moveOver"), RecordSteps::effect(NEXT, arrive, "over")});
}

void BoardViewFloor::conveyorLook(GameBoardView* view, GameBoardActionDataSet* record, const IntCoord& next) {
    ItemView* from = view->getItemView(record->from);
    // Without the starting cell's view there is no look, but the steps in conveyorFloor still run.
    if (!from) return;
    // The carried sprites ride outside every cell's slot until they arrive.
    view->holdCells(record, {record->from, next, record->to});
    const eng::Vec2 d = cellOffset(record->from, next);
    const bool throughPortal = record->to != next;
    ItemView* exit = throughPortal ? view->getItemView(record->to) : nullptr;
    // Through a portal the content is shown twice: it slides out of the starting cell towards the
    // next one, and slides into the exit cell from the side its belt comes from. A plain step, or
    // an exit cell without a view, takes the other branch.
    if (exit) {
        from->transToOut(d);
        const IntCoord entry = conveyorEntryPoint(view->getLogic(), record->to);
        // The slide in covers the way from the entry point to the exit. With no belt under the
        // exit both are the same cell and the offset is zero.
        exit->transToIn(from, cellOffset(entry, record->to), nullptr);
        if (TileSprite* entrance = from->getTileSprite(CONVEYOR_PORTAL_ENTRANCE)) entrance->active();
    } else {
        from->transToNext(d, nullptr);
        const GameItemData* content = record->item;
        if (content && content->has(Tile::ConveyorPortalExit))
            if (TileSprite* portal = from->getTileSprite(CONVEYOR_PORTAL_EXIT)) portal->active();
    }
    if (TileSprite* belt = from->getTileSprite(TileLayer::Conveyor)) belt->show();
}

void BoardViewFloor::conveyorArrival(GameBoardView* view, GameBoardActionDataSet* record, bool throughPortal) {
    ItemView* from = drawnBoard(view) ? view->getItemView(record->from) : nullptr;
    ItemView* to = from ? view->getItemView(record->to) : nullptr;
    // Also ends the call on a board that does not draw, as from and to are both null then.
    if (!to) return;
    const eng::Vec2 at = view->getGameItemPosInView(record->to);
    if (eng::Node* riding = from->getItemSprite(TileLayer::Transfer)) {
        // The list is copied because taking a child from its parent changes the parent's own list
        // during the loop.
        const std::vector<eng::Node*> children = riding->getChildren();
        for (eng::Node* child : children) {
            // A riding child's z-order doubles as its slot in the target cell, so it must be the
            // plain layer while it rides.
            const TileZOrder layer = child->getLocalZOrder();
            // Keeps the child alive between its old parent and its new one; the release below
            // balances it once the view holds it.
            child->retain();
            child->removeFromParentAndCleanup(false);
            // The position is in the view's coordinates, because the child hangs directly under
            // the view from here on.
            child->setPosition(at);
            view->addChild(child, layer);
            to->replaceItemSprite(layer, child, true);
            child->release();
            // The drawing order gets the sprite's own offset last, after the plain layer has
            // served as the slot: layer 10 with offset 2 is drawn at 12.
            if (auto* sprite = dynamic_cast<TileSprite*>(child))
                sprite->setLocalZOrder(layer + sprite->getLocalZOrderOffset());
        }
    }
    // Removed after the loop, when the children have moved out and cannot go with it.
    from->removeItemSprite(TileLayer::Transfer, true);
    from->removeItemSprite(TileLayer::TransferClip, true);
    // The copies that slid into a portal exit go with their clip, so later moves find it empty. A
    // plain step leaves the next cell's clip alone: an entrance's own content may ride in it.
    if (throughPortal) to->removeItemSprite(TileLayer::TransferClip, true);
}
