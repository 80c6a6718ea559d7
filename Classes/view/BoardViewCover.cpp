/*
 * Looks up the player for a destroy-list record type. Each player first asks the view's clock to
 * take the record up and returns at once when it is refused. Sprites come through two helpers that
 * give null on a board that does not draw, so the look is skipped while counts and status words go
 * on. Ice and lock records get "over" in the same call; ingredient, honey puddle, fence and moss
 * records get it through the clock with a wait of one frame; a gem record gets no word here. For
 * ice, gem and fence, record->broken decides whether the sprite leaves its cell or stays in it.
 */
#include "view/BoardViewCover.h"

#include <memory>
#include <vector>

#include "board/ActionTypeTable.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "board/TileZOrder.h"
#include "resolve/DestroyItemLogic.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "view/RecordSteps.h"

namespace {

using Animation = TileSprite::Animation;

constexpr int NEXT = 1;
constexpr TileZOrder HONEY_PUDDLE = 12;

TileSprite* spriteOf(GameBoardView* view, const GameBoardActionDataSet* record, TileZOrder layer) {
    // The sprite stays in its cell's slot. Callers must test the result, since it is null when
    // nothing is drawn.
    return view->isDrawing() ? view->getTileSprite(record->from, layer) : nullptr;
}

// Out of its cell: the sprite plays on and goes when its look ends.
TileSprite* takenOut(GameBoardView* view, const GameBoardActionDataSet* record, TileZOrder layer) {
    return view->isDrawing() ? view->eraseTileSprite(record->from, layer) : nullptr;
}

// Takes null, so a player can pass on what takenOut gave without checking whether the board draws.
void breakAndGo(TileSprite* sprite) {
    if (sprite) sprite->broken(Animation().setCleanup(true));
}

// The word, unless the model change before it ended the level and with it the record.
void write(GameBoardView* view, GameBoardActionDataSet* record, const char* word) {
    GameBoardLogic* logic = view->getLogic();
    // The list is asked by pointer before the record is written to, because a record that has left
    // it may no longer exist.
    if (logic && logic->actions.contains(record)) record->status = word;
}

void overNext(GameBoardView* view, GameBoardActionDataSet* record) {
    view->getClock().run(record, {RecordSteps::word(NEXT, "over")});
}

}  // namespace

BoardViewCover::Player BoardViewCover::playerFor(GameItemActionType type) {
    using T = GameItemActionType;
    static const ActionTypeTable<Player> PLAYERS = {
        {T::IceDec, &iceBreak},         {T::LockDec, &lockBreak},
        {T::CollectIngredient, &collectIngredient}, {T::DigJewelDec, &digJewelBreak},
        {T::HoneyPuddleDec, &honeyPuddleBreak},     {T::FenceDec, &fenceBreak},
        {T::MossBreak, &mossBreak},
    };
    return PLAYERS.find(type);
}

void BoardViewCover::iceBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    TileSprite* ice = record->broken ? takenOut(view, record, TileLayer::Ice) : spriteOf(view, record, TileLayer::Ice);
    // Ice that is hit but not broken plays its look without cleanup, so its sprite is still in the
    // cell afterwards.
    if (ice) ice->broken(Animation().setLogic(view).setCleanup(record->broken));
    DestroyItemLogic::countAtBreakStart(view->getLogic(), record);
    // Must come after the count: the guard in write tests whether the count has ended the record.
    write(view, record, "over");
}

void BoardViewCover::lockBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    // A lock has no partial break: its sprite leaves the cell whatever record->broken says.
    breakAndGo(takenOut(view, record, TileLayer::Locker));
    write(view, record, "over");
}

void BoardViewCover::collectIngredient(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    if (TileSprite* ingredient = takenOut(view, record, TileLayer::Main)) {
        // The model lets the ingredient go when the record ends.
        view->holdCells(record, {record->from});
        // The ingredient plays no look of its own. A rabbit hat in the same cell, if there is one,
        // reacts in its place.
        ingredient->removeFromParent();
        if (TileSprite* hat = spriteOf(view, record, GamePlayConfig::getRabbitHatItemType()))
            hat->active(Animation().setLogic(view).setCoord(record->from));
    }
    // Stands outside the sprite branch, so the ingredient is counted and the word written on a
    // board that does not draw too.
    view->getClock().run(record, {RecordSteps::effect(
                                     NEXT,
                                     [](GameBoardView* board, GameBoardActionDataSet* collected) {
                                         DestroyItemLogic::countIngredient(board->getLogic(), collected);
                                     },
                                     "over")});
}

void BoardViewCover::digJewelBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    TileSprite* gem = record->broken ? takenOut(view, record, TileLayer::Main) : spriteOf(view, record, TileLayer::Main);
    // Without a sprite there is no look and no cell to hold; the record is left to its countdown.
    if (!gem) return;
    Animation request = Animation().setCleanup(record->broken);
    if (record->broken) {
        // The model empties the cell when the record's countdown ends.
        view->holdCells(record, {record->from});
    } else {
        // The cell stays in the model here, so the hold follows the look, not the record. The
        // callback's copy keeps it past the end of this method and is dropped when the look calls
        // back.
        std::shared_ptr<int> hold = view->holdCellsForLook({record->from});
        request.setCallback([hold]() mutable { hold.reset(); });
    }
    gem->broken(request);
}

void BoardViewCover::honeyPuddleBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    breakAndGo(takenOut(view, record, HONEY_PUDDLE));
    overNext(view, record);
}

void BoardViewCover::fenceBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    // Each side of a cell has its own fence layer, picked by the record's value: value 2 means the
    // slot Fence + 2.
    const TileZOrder side = TileLayer::Fence + record->value;
    TileSprite* fence = record->broken ? takenOut(view, record, side) : spriteOf(view, record, side);
    if (fence) fence->broken(Animation().setCleanup(record->broken));
    overNext(view, record);
}

void BoardViewCover::mossBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view->getClock().takeUp(record)) return;
    if (TileSprite* moss = takenOut(view, record, TileLayer::Moss))
        moss->broken(Animation().setCoord(record->from).setLogic(view).setCleanup(true));
    // The moss is counted now, though "over" waits for the next frame.
    DestroyItemLogic::countAtBreakStart(view->getLogic(), record);
    overNext(view, record);
}
