/*
 * Plays the looks of blockers for their action records: changes, jumps, breaks and the hero's
 * walk. Most methods fetch the sprite from the record's cell and start one of its states, and do
 * nothing while the board is not drawing. A sprite that stays in its cell is borrowed; one that is
 * finished is taken out of its slot first and plays on alone. The walk differs: its decisions and
 * status words run on the frame clock whether or not anything is drawn.
 */
#include "view/BoardViewBlocker.h"

#include <memory>
#include <vector>

#include "board/ExploreWalk.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "sprites/TileExploreHero.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "view/RecordClock.h"

namespace {

using Animation = TileSprite::Animation;

// The sprite of a layer of the record's first cell, only while the board draws.
TileSprite* spriteOf(GameBoardView* view, const GameBoardActionDataSet* record, TileZOrder layer) {
    return view && record && view->isDrawing() ? view->getTileSprite(record->from, layer) : nullptr;
}

// Unlike spriteOf this empties the slot at once, so the cell can take a new sprite while the old
// one still plays. Callers pair it with setCleanup(true), as the sprite no longer belongs to a
// cell.
TileSprite* takenOut(GameBoardView* view, const GameBoardActionDataSet* record, TileZOrder layer) {
    return view && record && view->isDrawing() ? view->eraseTileSprite(record->from, layer) : nullptr;
}

void playOnMain(GameBoardView* view, GameBoardActionDataSet* record,
                void (TileSprite::*state)(const Animation&), Animation request) {
    // The cell is held only once a sprite is found: the hold ends when the look calls back, and
    // without a sprite nothing would make that call.
    TileSprite* sprite = spriteOf(view, record, TileLayer::Main);
    if (!sprite) return;
    (sprite->*state)(request.setCallback(view->holdCellsUntilCalled({record->from})));
}

}  // namespace

void BoardViewBlocker::crystalChange(GameBoardView* view, GameBoardActionDataSet* record) {
    playOnMain(view, record, &TileSprite::color, Animation().setColor(record->value));
}

// The request names both cells, but only the first one, where the playing sprite stands, is held.
void BoardViewBlocker::venomSpread(GameBoardView* view, GameBoardActionDataSet* record) {
    playOnMain(view, record, &TileSprite::active,
               Animation().setCoord({record->from, record->to}).setLogic(view));
}

void BoardViewBlocker::furballTransfer(GameBoardView* view, GameBoardActionDataSet* record) {
    // The handed-over sprite jumps and is itself what the record's step puts into the target cell.
    TileSprite* furball = view && view->isDrawing() ? record->sprite : nullptr;
    if (furball) furball->active(Animation().setCoord({record->from, record->to}).setLogic(view));
}

void BoardViewBlocker::spiderUpdate(GameBoardView* view, GameBoardActionDataSet* record) {
    TileSprite* spider = spriteOf(view, record, TileLayer::Main);
    if (!spider) return;
    // No target cell means the spider stays: it plays its recovery in place and only its own cell
    // is held.
    if (record->to.isnpos()) {
        spider->recover(Animation().setCallback(view->holdCellsUntilCalled({record->from})));
        return;
    }
    // The spider belongs to its new cell from the start, as in the model a frame later: what
    // moves that cell's piece meanwhile (a fall) moves the spider, and no other look lands there.
    view->eraseTileSprite(record->from, TileLayer::Main);
    if (ItemView* target = view->getItemView(record->to)) target->replaceItemSprite(TileLayer::Main, spider, true);
    spider->setLocalZOrder(TileLayer::Flying);
    // Retained for the jump, because the target cell may give the spider up meanwhile and the
    // callback still uses it.
    spider->retain();
    std::function<void()> release = view->holdCellsUntilCalled({record->from, record->to});
    spider->active(Animation().setLogic(view).setCoord({record->from, record->to}).setCallback(
        [spider, release]() mutable {
            // The depth is put back before the release, which may be the last reference to the
            // spider. The two cells are let go at the very end.
            spider->setLocalZOrder(TileLayer::Main + spider->getLocalZOrderOffset());
            spider->release();
            release();
        }));
}

void BoardViewBlocker::tarotBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (TileSprite* tarot = takenOut(view, record, TileLayer::Tarot)) tarot->broken(Animation().setCleanup(true));
}

// The dandelion stays in its slot through both calls, so it is borrowed and not marked for
// cleanup, unlike the crystal bottle below.
void BoardViewBlocker::dandelionReplace(GameBoardView* view, GameBoardActionDataSet* record) {
    TileSprite* dandelion = spriteOf(view, record, TileLayer::Dandelion);
    if (!dandelion) return;
    dandelion->bomb();
    dandelion->recover(Animation().setLogic(view).setAction(record));
}

void BoardViewBlocker::crystalBottleReplace(GameBoardView* view, GameBoardActionDataSet* record) {
    // The bottle leaves its slot now: the model lets it go on the record's next step.
    TileSprite* bottle = takenOut(view, record, TileLayer::CrystalBottle);
    if (!bottle) return;
    bottle->bomb();
    bottle->recover(Animation().setLogic(view).setAction(record).setCleanup(true));
}

void BoardViewBlocker::mossInvade(GameBoardView* view, GameBoardActionDataSet* record) {
    ItemView* target = view && view->isDrawing() ? view->getItemView(record->to) : nullptr;
    TileSprite* moss = target ? target->buildTileItem(Tile::Moss, TileLayer::Moss) : nullptr;
    if (!moss) return;
    // The new moss belongs to the target cell before its look starts, and the look gets both cells
    // to show where it came from.
    view->setTileSprite(record->to, TileLayer::Moss, moss, eng::Vec2());
    moss->active(Animation().setCoord({record->from, record->to}).setLogic(view));
}

void BoardViewBlocker::batteryBomb(GameBoardView* view, GameBoardActionDataSet* record) {
    playOnMain(view, record, &TileSprite::bomb, Animation().setLogic(view));
}

void BoardViewBlocker::magicLampRecover(GameBoardView* view, GameBoardActionDataSet* record) {
    playOnMain(view, record, &TileSprite::recover, Animation().setLogic(view));
}

void BoardViewBlocker::gunBomb(GameBoardView* view, GameBoardActionDataSet* record) {
    playOnMain(view, record, &TileSprite::bomb, Animation().setLogic(view));
}

void BoardViewBlocker::gunRotate(GameBoardView* view, GameBoardActionDataSet* record) {
    playOnMain(view, record, &TileSprite::active, Animation().setLogic(view));
}

// The banger is out of its cell before it plays, so no cell has to be held for it.
void BoardViewBlocker::bangerBomb(GameBoardView* view, GameBoardActionDataSet* record) {
    if (TileSprite* banger = takenOut(view, record, TileLayer::Main))
        banger->bomb(Animation().setAction(record).setCleanup(true));
}

// Works whether or not the board is drawing, and needs a valid view and record.
void BoardViewBlocker::crownTakenOut(GameBoardView* view, GameBoardActionDataSet* record) {
    if (ItemView* item = view->getItemView(record->from)) item->removeItemSprite(TileLayer::Main, true);
}

// ---- explore ----

namespace {

// What a walk carries from step to step: the plays left and the step being played.
struct Walk {
    // Replaced after each decision by the count that decision returns; a walk with none left ends
    // after its step.
    int times = 0;
    ExploreWalk::Step step;
};
using WalkPtr = std::shared_ptr<Walk>;

// Declared ahead because reportStep and beginStep schedule each other.
void beginStep(GameBoardView* view, GameBoardActionDataSet* record, const WalkPtr& walk);

// Wraps one phase of the walk as a clock step. The step holds its own reference to the walk, so
// the state lives as long as a phase is waiting.
RecordSteps::Step later(int frames, void (*then)(GameBoardView*, GameBoardActionDataSet*, const WalkPtr&),
                        const WalkPtr& walk, bool afterConsumed = false) {
    RecordSteps::Step step = RecordSteps::effect(
        frames, [then, walk](GameBoardView* v, GameBoardActionDataSet* r) { then(v, r, walk); });
    step.afterConsumed = afterConsumed;
    return step;
}

void playOnHero(GameBoardView* view, const ExploreWalk::Step& step) {
    if (!view->isDrawing()) return;
    // If something other than the hero stands in the cell, the cast gives null and only the look
    // is missed; the step's timing comes from the clock, not from a callback.
    auto* hero = dynamic_cast<TileExploreHero*>(view->getTileSprite(step.from, TileLayer::Main));
    if (hero) hero->playStep(view->getLogic(), step, nullptr);
}

// The step's end: its word, and the cells' sprites follow the hero.
void reportStep(GameBoardView* view, GameBoardActionDataSet* record, const WalkPtr& walk) {
    const ExploreWalk::Step& step = walk->step;
    ItemView* from = view->getItemView(step.from);
    ItemView* to = view->getItemView(step.to);
    if (from && to && step.state == ExploreWalk::MOVING) from->swapItemSprite(TileLayer::Main, to);
    if (from && to && step.state == ExploreWalk::ARRIVING) {
        if (eng::Node* hero = from->takeItemSprite(TileLayer::Main)) to->replaceItemSprite(TileLayer::Main, hero, true);
    }
    const char* word = BoardViewBlocker::exploreWord(step.state);
    if (word) record->status = word;
    // Only a move goes on: the other states end the record.
    if (step.state != ExploreWalk::MOVING || walk->times <= 0) return;
    // The next step is marked to run after the word just reported has been consumed, so that
    // "move" is not overwritten by the following step's word.
    view->getClock().run(record, {later(0, &beginStep, walk, true)}, word);
}

void beginStep(GameBoardView* view, GameBoardActionDataSet* record, const WalkPtr& walk) {
    GameBoardLogic* logic = view->getLogic();
    if (!logic) return;
    // A gem still flying to the hero: it sets off once the gem has arrived.
    if (logic->explore.isLocked()) {
        // Tries again one frame later. Nothing of the walk has been changed yet, so waiting any
        // number of frames has no effect on the decision.
        view->getClock().run(record, {later(1, &beginStep, walk)});
        return;
    }
    // After a move the hero stands in the cell it entered.
    if (walk->step.state == ExploreWalk::MOVING) record->from = walk->step.to;
    // Example: a record with value 3 decides with 3 plays. If that yields a move from (4, 4) to
    // (4, 5) with 2 left, the next call sets the record's first cell to (4, 5) and decides with 2.
    walk->step = logic->explore.decide(logic, record->from, walk->times);
    walk->times = walk->step.times;
    record->to = walk->step.to;
    playOnHero(view, walk->step);
    view->getClock().run(record, {later(ExploreWalk::STEP_FRAMES, &reportStep, walk)});
}

}  // namespace

// The words form the record's status as others read it, so they must stay as they are. A state
// without a word gives null, and reportStep then leaves the status unchanged.
const char* BoardViewBlocker::exploreWord(int state) {
    switch (state) {
    case ExploreWalk::ATTACKING:
        return "attack";
    case ExploreWalk::MOVING:
        return "move";
    case ExploreWalk::ARRIVING:
        return "achieve";
    case ExploreWalk::STANDING:
        return "stand";
    case ExploreWalk::BREAKING:
        return "attack_move";
    default:
        return nullptr;
    }
}

void BoardViewBlocker::exciteHero(GameBoardView* view) {
    if (!view || !view->isDrawing()) return;
    // There is no record here, so the hero is looked up by its tile kind instead of by a cell.
    if (TileSprite* hero = view->getTileSprite(Tile::ExploreHero, TileLayer::Main))
        hero->active(Animation().setLogic(view->getLogic()));
}

// The record's value is the number of plays and its first cell is where the hero starts. The first
// step begins at once, in this call.
void BoardViewBlocker::explore(GameBoardView* view, GameBoardActionDataSet* record) {
    auto walk = std::make_shared<Walk>();
    walk->times = record->value;
    beginStep(view, record, walk);
}

// ---- destroy list ----

namespace {

// A repeat count of 0 leaves the request's own.
Animation repeated(const GameBoardActionDataSet* record) {
    Animation request;
    if (record->value != 0) request.setTimes(record->value);
    return request;
}

}  // namespace

void BoardViewBlocker::greyFurballBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (TileSprite* furball = takenOut(view, record, TileLayer::Furball)) furball->broken(Animation().setCleanup(true));
}

void BoardViewBlocker::rafflesiaBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    // The broken flag decides who owns the sprite. On the last hit it leaves the cell and cleans
    // up after itself; on an earlier hit it stays, and the cell is held until the look calls back.
    TileSprite* rafflesia =
        record->broken ? takenOut(view, record, TileLayer::Main) : spriteOf(view, record, TileLayer::Main);
    if (!rafflesia) return;
    Animation request = repeated(record).setCleanup(record->broken);
    if (!record->broken) request.setCallback(view->holdCellsUntilCalled({record->from}));
    rafflesia->broken(request);
}

// The sprite is only borrowed and the cell is not held, so the charge look does not keep the cell
// waiting.
void BoardViewBlocker::dandelionCharge(GameBoardView* view, GameBoardActionDataSet* record) {
    if (TileSprite* dandelion = spriteOf(view, record, TileLayer::Dandelion)) dandelion->active(repeated(record));
}

void BoardViewBlocker::crystalBottleCharge(GameBoardView* view, GameBoardActionDataSet* record) {
    if (TileSprite* bottle = spriteOf(view, record, TileLayer::CrystalBottle)) bottle->active(repeated(record));
}

void BoardViewBlocker::chestBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    // The crown inside is counted by the record's step, drawn or not.
    TileSprite* chest =
        record->broken ? takenOut(view, record, TileLayer::Chest) : spriteOf(view, record, TileLayer::Chest);
    if (chest) chest->broken(repeated(record).setLogic(view).setCoord(record->from).setCleanup(record->broken));
}

void BoardViewBlocker::itemBreak(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view || !view->isDrawing()) return;
    TileSprite* sprite = record->sprite;
    // A sprite handed over by the record comes first and the cell's own is the fallback. Only the
    // fallback concerns the cell, so only then is the slot emptied or the cell held.
    bool fromCell = !sprite;
    if (fromCell) sprite = view->getTileSprite(record->from, TileLayer::Main);
    if (!sprite) return;
    Animation request = repeated(record).setCoord({record->from, record->to}).setLogic(view).setCleanup(record->broken);
    if (record->broken) {
        // Raised by one so the breaking piece plays above sprites that share its former depth.
        sprite->setLocalZOrder(sprite->getLocalZOrder() + 1);
        // The piece plays on but no longer belongs to its cell.
        if (fromCell) view->eraseTileSprite(record->from, TileLayer::Main);
    } else if (fromCell) {
        request.setCallback(view->holdCellsUntilCalled({record->from}));
    }
    sprite->broken(request);
}
