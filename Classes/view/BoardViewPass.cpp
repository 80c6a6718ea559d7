/*
 * Plays the falling list on the board's sprites. The walk in runAllAction hands each record to
 * runGameItemActionPass, which looks its type up in a table built once and gives the entry found
 * to the view's clock, and the entry names the step function here to run. The step functions move
 * sprites between the two cells' ItemViews or build a piece in a cell's clip, reading the model
 * but not writing it.
 */
#include "view/BoardViewPass.h"

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/TileZOrder.h"
#include "engine/nodes/Node.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

void BoardViewPass::runAllAction(GameBoardView* view) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    if (!logic) return;
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Falling);
    for (GameBoardActionDataSet* record : records) {
        // The pass can go on after the arrays have changed, so from then on a record is played
        // only if the falling list still holds it. While nothing has changed the lookup is
        // skipped.
        if (!records.unchanged() && logic->actions.listOf(record) != GameBoardActionArray::Falling) continue;
        runGameItemActionPass(view, record);
    }
}

void BoardViewPass::runGameItemActionPass(GameBoardView* view, GameBoardActionDataSet* record) {
    const RecordSteps::Entry* entry = view && record ? entryFor(record->type) : nullptr;
    if (entry) view->getClock().play(*entry, record);
}

const RecordSteps::Entry* BoardViewPass::entryFor(GameItemActionType type) {
    using T = GameItemActionType;
    using E = RecordSteps::Entry;
    using S = RecordSteps::Start;
    using R = RecordSteps;
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::FallingUpDown, E{S::EmptyWord, {R::effect(0, &fallStraight, "step")}});
        table.put(T::FallingLeftRight, E{S::EmptyWord, {R::effect(0, &fallSideways, "step")}});
        table.put(T::FallingProduct, E{S::EmptyWord, {R::effect(0, &fallIntoClip)}});
        table.put(T::FallingPass, E{S::EmptyWord, {R::effect(0, &fallIntoClip)}});
        // The five combinations share one entry, tied to the word "Pass" where the falls above
        // start on the empty word.
        for (T type : {T::BombSpecialColor, T::BombSpecialColorSpreadLine, T::BombSpecialColorSpreadWrap,
                       T::BombButterflyButterfly, T::BombSpecialColorSpreadButterfly})
            table.put(type, E{S::OnWord, {R::effect(0, &exchangeMain)}, "Pass"});
        return table;
    }();
    return ENTRIES.find(type);
}

void BoardViewPass::handOverFall(GameBoardView* view, GameBoardActionDataSet* record) {
    ItemView* a = view->getItemView(record->from);
    ItemView* b = view->getItemView(record->to);
    if (!a || !b) return;
    // The chest and the crystal bottle are tried only when the cell has no main sprite, and they
    // are swapped, so what the target cell held in that layer comes back to the source cell. The
    // furball is handled apart, because it can travel together with a main piece.
    if (eng::Node* piece = a->takeItemSprite(TileLayer::Main)) {
        b->replaceItemSprite(TileLayer::Main, piece, true);
    } else if (a->getItemSprite(TileLayer::Chest)) {
        b->swapItemSprite(TileLayer::Chest, a);
    } else if (a->getItemSprite(TileLayer::CrystalBottle)) {
        b->swapItemSprite(TileLayer::CrystalBottle, a);
    }
    if (eng::Node* furball = a->takeItemSprite(TileLayer::Furball))
        b->replaceItemSprite(TileLayer::Furball, furball, true);
}

void BoardViewPass::fallStraight(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    if (!logic || logic->book.view.items.empty()) return;
    const Page<GameItemData*>& page = logic->book.view;
    // With the target on the page and the source off it, the piece is built first, from the model
    // data at the target cell but in the source cell's view, where handOverFall then finds it.
    // With both cells off the page there is nothing to show.
    if (page.contains(record->to) && !page.contains(record->from)) {
        // A piece falling into view from above is built in the cell it comes from.
        if (ItemView* above = view->getItemView(record->from)) {
            above->fallingDataIntoClipping(logic->book.get(record->to));
            above->takeClippingNodeToSprite();
        }
    } else if (!page.contains(record->from)) {
        return;
    }
    handOverFall(view, record);
}

void BoardViewPass::fallIntoClip(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    // A product appears in its source cell, while a piece leaving a pass appears in its target
    // cell.
    const IntCoord& c = record->type == GameItemActionType::FallingProduct ? record->from : record->to;
    if (!logic || !logic->book.view.contains(c)) return;
    if (ItemView* item = view->getItemView(c)) item->fallingDataIntoClipping(logic->book.get(c));
}

void BoardViewPass::fallSideways(GameBoardView* view, GameBoardActionDataSet* record) {
    handOverFall(view, record);
}

void BoardViewPass::exchangeMain(GameBoardView* view, GameBoardActionDataSet* record) {
    view->swapItemSprites(record->from, record->to, {TileLayer::Main});
}
