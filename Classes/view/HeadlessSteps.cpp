/*
 * Carries out what a board action record changes besides its look: the layer slots of the cell
 * views, the page of the logic's book and the calls of the in-level form. The handlers get the
 * view and the record and work on the cells named by record->from and record->to. Where the end
 * depends on the record's data or on a callback, a handler queues its own status words through
 * view->getClock(); elsewhere the table entry that names the handler supplies them. Both kinds of
 * fall end in handOverFall, which carries the contents from one cell view to the other.
 */
#include "view/HeadlessSteps.h"

#include <algorithm>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "engine/nodes/Node.h"
#include "screens/UIFormGame.h"
#include "sprites/TileSprite.h"
#include "turn/BoardBoostState.h"
#include "view/BoardViewAction.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"

namespace {

// A firecracker of a chain goes off 0.2 s after the one before.
constexpr int STEP_FRAMES = 12;
constexpr int NEXT = 1;

// Answers 0 past the end, so a record with fewer ints still gives addStepFly two numbers: with
// ints {120}, index 1 gives 0.
int intAt(const GameBoardActionDataSet* record, size_t i) {
    return i < record->ints.size() ? record->ints[i] : 0;
}

GameItemData* cellAt(GameBoardView* view, const IntCoord& c) {
    GameBoardLogic* logic = view->getLogic();
    return logic ? logic->book.get(c) : nullptr;
}

// For handlers that queue their own end: a single step that writes "over" when the frames have
// passed.
std::vector<RecordSteps::Step> overAfter(int frames) {
    return {RecordSteps::word(frames, "over")};
}

}  // namespace

void HeadlessSteps::count(GameBoardView* view, GameBoardActionDataSet* record, int kind) {
    if (GameBoardLogic* logic = view->getLogic())
        logic->tryDoOrderList(record->from, GameBoardLogic::KindColor{kind, 0}, 1, 0, ItemStatus::None);
}

// The sprite leaves its slot and its parent and is cleaned up. A cell without a view or with an
// empty layer is simply passed over.
void HeadlessSteps::takeOut(GameBoardView* view, GameBoardActionDataSet* record, int layer) {
    if (ItemView* item = view->getItemView(record->from)) item->removeItemSprite(layer, true);
}

// ---- main list ----

void HeadlessSteps::refreshScore(GameBoardView* view, GameBoardActionDataSet*) {
    if (zub::UIFormGame* form = view->getForm()) form->refreshScore();
}

void HeadlessSteps::reshuffleFlight(GameBoardView* view, GameBoardActionDataSet* record) {
    BoardViewAction::runGameItemActionPassRefreshItemFlying(view, record, false);
}

void HeadlessSteps::takeTarot(GameBoardView* view, GameBoardActionDataSet* record) {
    takeOut(view, record, TileLayer::Tarot);
}

// The hop has no look: the furball sprite the logic handed over goes straight
// to the target cell.
void HeadlessSteps::furballLands(GameBoardView* view, GameBoardActionDataSet* record) {
    ItemView* target = view->getItemView(record->to);
    // Without a target view the sprite stays with the record, which keeps pointing to it.
    if (!target || !record->sprite) return;
    target->setItemSprite(record->sprite, TileLayer::Furball, eng::Vec2());
    // From here the target's slot holds the node. Clearing the pointer makes a second call for
    // this record return early instead of placing the furball again.
    record->sprite = nullptr;
}

void HeadlessSteps::addStepFly(GameBoardView* view, GameBoardActionDataSet* record) {
    // Made before the form is looked up because both paths need it: the form gets it as its
    // callback, and without a form it is called at once, so the record still comes to its "over".
    std::function<void()> arrived = view->getClock().continuation(record, overAfter(NEXT));
    zub::UIFormGame* form = view->getForm();
    if (!form) {
        arrived();
        return;
    }
    form->playAddMoveFlyEffect(intAt(record, 0), intAt(record, 1), record->count, arrived);
}

void HeadlessSteps::boardScroll(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    if (!logic) return;
    // Origin, height and cell coordinates are copied before scrollPage changes the page, because
    // the loops below compare the old page with the new one.
    const IntCoord origin = logic->book.view.origin;
    const int height = logic->book.view.size.height;
    std::vector<IntCoord> leaving;
    for (GameItemData* cell : logic->book.view.items)
        if (cell) leaving.push_back(cell->coord);
    int rows = BoardBoostState::scrollPage(logic, record->value);
    // Nothing scrolled, so the views and the content offset stay as they are.
    if (rows <= 0) return;
    // The cells of the rows that left fade out, those of the rows that came in are built.
    for (const IntCoord& c : leaving) {
        ItemView* item = view->getItemView(c);
        // With an old origin row of 0, a height of 9 and 3 rows scrolled, the cells of rows 0 to 2
        // hide, while rows 3 to 8 keep their views.
        if (item && c.row < origin.row + rows) item->hide();
    }
    for (GameItemData* cell : logic->book.view.items) {
        // In the same example the old page ended at row 8, so only cells from row 9 on are built.
        // Cells that were already on the page must not be built a second time.
        ItemView* item = cell && cell->coord.row >= origin.row + height ? view->getItemView(cell->coord) : nullptr;
        if (!item) continue;
        // initView has to come before show, which fades in only the nodes it finds in the slots.
        item->initView(cell);
        item->show();
    }
    view->refreshItemView();
    view->setContentOffset(view->getContentOffset() + eng::Vec2(0.0f, rows * GameBoardView::CELL), true);
}

void HeadlessSteps::bangerFuse(GameBoardView* view, GameBoardActionDataSet* record) {
    takeOut(view, record, TileLayer::Main);
    // A value of 3 gives 36 frames before "over". A value of 0 would give none, so the wait is
    // raised to one frame.
    view->getClock().run(record, overAfter(std::max(NEXT, record->value * STEP_FRAMES)));
}

namespace {

// The moves the break adds come from the item's grade, not from its main kind.
int addedMoves(GameBoardView* view, const GameBoardActionDataSet* record) {
    GameItemData* cell = cellAt(view, record->from);
    TileConst grade = cell ? cell->property.tile : 0;
    // Grades 65 to 74 give 1 to 10 moves, so 67 gives 3. With no cell, or a tile outside that
    // range, the record's kind is used, which breakStarted has already checked against the same
    // range.
    if (grade < 65 || grade > 74) grade = record->kind;
    return grade - 64;
}

}  // namespace

void HeadlessSteps::breakStarted(GameBoardView* view, GameBoardActionDataSet* record) {
    bool addStep = record->kind >= 65 && record->kind <= 74;
    if (addStep && view->getForm()) {
        eng::Vec2 from = view->convertToWorld(view->getGameItemPosInView(record->from));
        // No callback is passed: the break does not wait for the flight of the moves, unlike
        // addStepFly.
        view->getForm()->playAddMoveFlyEffect(from, addedMoves(view, record), nullptr);
    }
    if (record->broken && !record->sprite) {
        // Only the slot is emptied here; the node is not removed from its parent as takeOut would
        // do.
        if (ItemView* item = view->getItemView(record->from)) item->takeItemSprite(TileLayer::Main);
    }
    // A break with a countdown ends by it; one without waits for the look (a butterfly's flight).
    const int look = record->kind == Tile::Butterfly ? BoardViewSpecial::BUTTERFLY_FLIGHT_FRAMES : NEXT;
    // A timed record gets no "over" from here, since its countdown ends it.
    if (!record->timed)
        view->getClock().run(record, {RecordSteps::wordAfterConsumed(look, "over")}, "step");
}

// ---- falling list and exchanges ----

void HeadlessSteps::handOverFall(GameBoardView* view, GameBoardActionDataSet* record) {
    ItemView* a = view->getItemView(record->from);
    ItemView* b = view->getItemView(record->to);
    if (!a || !b) return;
    // Taking the piece is test and transfer in one. Chest and bottle are tried only when there is
    // no main piece, and they are exchanged, so what b held in that layer goes to a instead of
    // being removed.
    if (eng::Node* piece = a->takeItemSprite(TileLayer::Main)) {
        b->replaceItemSprite(TileLayer::Main, piece, true);
    } else if (a->getItemSprite(TileLayer::Chest)) {
        b->swapItemSprite(TileLayer::Chest, a);
    } else if (a->getItemSprite(TileLayer::CrystalBottle)) {
        b->swapItemSprite(TileLayer::CrystalBottle, a);
    }
    // The furball lies in a layer of its own and moves along whichever branch ran above.
    if (eng::Node* furball = a->takeItemSprite(TileLayer::Furball))
        b->replaceItemSprite(TileLayer::Furball, furball, true);
}

void HeadlessSteps::fallStraight(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    if (!logic || logic->book.view.items.empty()) return;
    const Page<GameItemData*>& page = logic->book.view;
    // Three cases: a piece entering the page is built first and then handed over, a fall wholly
    // outside the page is skipped, and a piece that starts on the page is handed over as it is.
    if (page.contains(record->to) && !page.contains(record->from)) {
        // A piece falling into view from above is built in the cell it comes from.
        if (ItemView* above = view->getItemView(record->from)) {
            // The data comes from the target cell, though the piece is drawn in the cell it
            // leaves.
            above->fallingDataIntoClipping(logic->book.get(record->to));
            // Brings the new item out of the clip into the layer slots, where handOverFall looks
            // for it.
            above->takeClippingNodeToSprite();
        }
    } else if (!page.contains(record->from)) {
        return;
    }
    handOverFall(view, record);
}

void HeadlessSteps::fallIntoClip(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    const IntCoord& c = record->type == GameItemActionType::FallingProduct ? record->from : record->to;
    if (!logic || !logic->book.view.contains(c)) return;
    if (ItemView* item = view->getItemView(c)) item->fallingDataIntoClipping(logic->book.get(c));
}

void HeadlessSteps::fallSideways(GameBoardView* view, GameBoardActionDataSet* record) {
    handOverFall(view, record);
}

void HeadlessSteps::exchangeMain(GameBoardView* view, GameBoardActionDataSet* record) {
    // Only the main layer is named, so what the two cells hold in other layers is not part of this
    // exchange.
    view->swapItemSprites(record->from, record->to, {TileLayer::Main});
}

// ---- booster list ----

void HeadlessSteps::reshuffleFlightForBooster(GameBoardView* view, GameBoardActionDataSet* record) {
    // Takes the same path as reshuffleFlight; only the last argument differs.
    BoardViewAction::runGameItemActionPassRefreshItemFlying(view, record, true);
}
