/*
 * Brings break records to their end on the model side. A step polls its record until the view is
 * through, told either by the word "over" in record->status or by the state Done, and then clears
 * or calms the cell, counts goals, asks for block, fall and match checks and drops the record
 * through finishBreak. Untimed general breaks pass through a middle word, "step", before "over";
 * timed ones wait for Done. With no view, breakWithoutView writes the same words, so the steps run
 * unchanged.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/ui/MessageBox.h"
#include "resolve/BombFrames.h"
#include "resolve/BombItemLogic.h"
#include "resolve/ButterflyAimLogic.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/SpecialCoverLogic.h"
#include "view/BoardViewBlocker.h"

namespace {

using T = GameItemActionType;
using Handler = void (*)(GameBoardLogic*, GameBoardActionDataSet*, GameItemData*);

// Compared with == against record->frames, so the release needs a step that sees exactly 14 while
// the record is alive.
constexpr int DIG_JEWEL_RELEASE_FRAMES = 14;

// The other end signal beside "over": it suits records that run on a countdown and get no closing
// word.
bool isDone(const GameBoardActionDataSet* r) {
    return r->state == GameBoardActionDataSet::Done;
}

// The "over" word, taken: true once when it is there.
bool takeOver(GameBoardActionDataSet* r) {
    if (!r->isStatus("over")) return false;
    r->status.clear();
    return true;
}

void dirty(GameBoardLogic* logic) {
    logic->setNeedCheckFalling(false);
}

// Asks for a fall check but leaves the block state alone; a caller whose item blocked the cell
// must also call checkItemBlock.
void empty(GameBoardLogic* logic, GameItemData* cell) {
    cell->cleanAnimalLikeData();
    dirty(logic);
}

// The counterpart of empty: it renews the block state but asks for no fall check, so callers add
// dirty themselves. The cell is cleared first, so that the block check sees it without the item.
void emptyAndReblock(GameBoardLogic* logic, GameItemData* cell) {
    cell->cleanAnimalLikeData();
    logic->checkItemBlock(cell->coord);
}

// A hit status that nothing else holds on to goes back to rest.
void calmUnlessHit(GameItemData* cell) {
    // Hit is the one status left standing; any other, such as Covered, becomes None.
    if (cell->status != ItemStatus::Hit) cell->status = ItemStatus::None;
}

}  // namespace

// ---- shared steps ----

void DestroyItemLogic::count(GameBoardLogic* logic, const IntCoord& c, TileConst kind) {
    // Break goals are told apart by kind alone: the colour passed is 0 even when the record has
    // one.
    logic->tryDoOrderList(c, GameBoardLogic::KindColor{kind, 0}, 1, 0, ItemStatus::None);
}

// A callback handed over with the hit runs once, when its record ends.
void DestroyItemLogic::finishBreak(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // The callback is moved out first because the record may not outlive erase. For the same
    // reason callers must not touch the record after finishBreak.
    std::function<void()> callback = std::move(record->callback);
    // A moved-from std::function has an unspecified value, so it is set to empty explicitly.
    record->callback = nullptr;
    logic->actions.erase(record);
    // Runs last, when the record is already off the list, so a callback that adds or looks through
    // actions does not meet it.
    if (callback) callback();
}

// ---- the members with a type of their own ----

void DestroyItemLogic::runningGameItemActionIceDec(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // No cell change is left for this step, and the goal for the last grade belongs to
    // countAtBreakStart.
    if (takeOver(record)) finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemSpecialLockDec(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!takeOver(record)) return;
    // A missing cell skips the model work only; the record must still end, or it would stay in the
    // action list.
    if (logic->book.get(record->from)) {
        logic->checkItemBlock(record->from);
        dirty(logic);
        // The freed content can be part of a match without having moved, so its cell is queued by
        // hand.
        logic->matchCheckQueue.push_back(record->from);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemSpecialGreyFurballDestroy(GameBoardLogic* logic,
                                                            GameBoardActionDataSet* record) {
    // The furball goal is not counted here, since countAtBreakStart does it when the look begins.
    if (!takeOver(record)) return;
    if (logic->book.get(record->from)) {
        logic->matchCheckQueue.push_back(record->from);
        dirty(logic);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemDigJewelDecLogic(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    GameItemData* cell = logic->book.get(record->from);
    // The jewel may be hit again once its look is past the blow.
    if (cell && record->frames == DIG_JEWEL_RELEASE_FRAMES) cell->effectedKinds.erase(Tile::DigJewel);
    // This type waits for Done and not for "over", because breakWithoutView writes no word for it.
    if (!isDone(record)) return;
    // A jewel that is hit but not broken stays in its cell, and no goal is counted.
    if (cell && record->broken) {
        count(logic, record->from, Tile::DigJewel);
        emptyAndReblock(logic, cell);
        dirty(logic);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemHoneyPuddleDec(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!takeOver(record)) return;
    // Counts whether or not the record is marked broken, unlike the jewel and the rafflesia.
    if (logic->book.get(record->from)) count(logic, record->from, Tile::HoneyPuddle);
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemFenceDec(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!takeOver(record)) return;
    GameItemData* cell = logic->book.get(record->from);
    if (cell && record->broken) {
        // The record's value names the side that was hit; only that side goes to 0, and the others
        // keep their fence. This comes before checkItemBlock, which has to see the new fence.
        cell->fence.setSide(TileSide(record->value), 0);
        // Falling paths change with the fence; the help map is rebuilt after the pass.
        logic->blockersChanged = true;
        logic->checkItemBlock(record->from);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemRafflesiaLevelup(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!takeOver(record)) return;
    if (logic->book.get(record->from) && record->broken) {
        // The rafflesia covers a 2 x 2 block from its top left cell.
        for (int dr = 0; dr <= 1; ++dr) {
            // From row 3, column 4 the loops reach (3,4), (3,5), (4,4) and (4,5) on the same page.
            // Cells the book does not have are passed over.
            for (int dc = 0; dc <= 1; ++dc) {
                IntCoord c{record->from.row + dr, record->from.column + dc, record->from.page};
                if (GameItemData* part = logic->book.get(c)) emptyAndReblock(logic, part);
            }
        }
        // One fall request serves the whole block, made after its cells are cleared.
        dirty(logic);
        // A different goal from RafflesiaHit, which countAtBreakStart counts when the look starts.
        count(logic, record->from, Tile::Rafflesia);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemDandelionLevelup(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (isDone(record)) finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemCrystalBottleLevelup(GameBoardLogic* logic,
                                                       GameBoardActionDataSet* record) {
    if (isDone(record)) finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemChestBreak(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (!takeOver(record)) return;
    GameItemData* cell = logic->book.get(record->from);
    if (cell && record->broken) {
        // Both chest layers are erased without asking which of them the cell had.
        cell->layers.erase(Tile::Chest);
        cell->layers.erase(Tile::Chest2);
        // A crown leaves with its chest, and a chest with nothing inside leaves a cleared cell.
        // Any other content stays, and loses only the Covered status.
        if (cell->kind == Tile::Crown || cell->kind == Tile::NoCell) {
            cell->cleanAnimalLikeData();
        } else if (cell->status == ItemStatus::Covered) {
            cell->status = ItemStatus::None;
        }
        logic->matchCheckQueue.push_back(record->from);
        logic->checkItemBlock(record->from);
        dirty(logic);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::runGameItemMossBreak(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    if (takeOver(record)) finishBreak(logic, record);
}

// ---- the general break ----

void DestroyItemLogic::runGameItemBreak(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // A view that finds no sprite retries every frame; past the limit the
    // record goes on as if the look had played, so the board can settle.
    if (record->isStatus("waitting") && ++record->wave >= SPRITE_WAIT_LIMIT)
        record->status = record->timed ? "" : "over";
    // With wave starting at 0, the 60th waiting call gives up. A timed record then has an empty
    // status and its countdown is no longer held; an untimed one has "over", which is taken
    // further down in this same call.
    if (record->timed) {
        breakTimed(logic, record);
        return;
    }
    if (record->isStatus("step")) {
        // Clearing the word makes the middle step run once. The empty status is also what
        // breakWithoutView looks for before it writes "over".
        record->status.clear();
        GameItemData* cell = logic->book.get(record->from);
        // The butterfly has left its cell for its flight.
        if (cell && record->kind == Tile::Butterfly) empty(logic, cell);
        // A power gem sets off for the hero: one step more, the hero waits for it and is excited.
        if (record->kind == Tile::ExplorePower && logic->explore.powerCollected(logic))
            BoardViewBlocker::exciteHero(logic->view);
        return;
    }
    if (takeOver(record)) breakOnOver(logic, record);
}

void DestroyItemLogic::breakTimed(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // The countdown waits with the view.
    if (record->isStatus("waitting")) ++record->frames;
    // A timed record ends by its state alone; its status word matters only for the wait above.
    if (!isDone(record)) return;
    record->status.clear();
    GameItemData* cell = logic->book.get(record->from);
    if (!cell) {
        finishBreak(logic, record);
        return;
    }
    TileConst kind = record->kind;
    // An unbroken item stays in its cell; of these kinds only the coins have their status put
    // back.
    if (!record->broken) {
        if (kind == Tile::Coin || kind == Tile::Coin2) calmUnlessHit(cell);
        finishBreak(logic, record);
        return;
    }
    // All broken kinds are emptied, but only snow and poison renew the block state. A kind outside
    // the four counted below goes without a goal.
    empty(logic, cell);
    if (kind == Tile::Snow || kind == Tile::Poison) logic->checkItemBlock(record->from);
    if (kind == Tile::Poison) logic->markVenomDestroyedInStep();
    if (kind == Tile::Coin || kind == Tile::Snow || kind == Tile::Poison || kind == Tile::Coin2)
        count(logic, record->from, kind);
    finishBreak(logic, record);
}

void DestroyItemLogic::breakOnOver(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // The default for kinds without an entry in BY_KIND, so a kind that must keep its cell needs
    // an entry of its own.
    static const Handler emptyItem = [](GameBoardLogic* l, GameBoardActionDataSet*, GameItemData* cell) {
        empty(l, cell);
    };
    // Being static, this handler can be called from the AddStep lambda without a capture; a
    // capture would prevent the conversion to the plain Handler pointer.
    static const Handler explorePower = [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
        // A gem whose cell a special took keeps the special.
        if (!r->flagA) cell->cleanAnimalLikeData();
        dirty(l);
    };
    static const Handler brokenOrCalm = [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
        if (r->broken) {
            emptyAndReblock(l, cell);
            dirty(l);
        } else {
            calmUnlessHit(cell);
        }
    };
    // Lamp, battery and gun are listed with this handler on purpose of the lookup: without an
    // entry they would fall to emptyItem and be cleared.
    static const Handler keep = [](GameBoardLogic*, GameBoardActionDataSet*, GameItemData*) {};
    static const std::map<TileConst, Handler> BY_KIND = {
        {Tile::Snow,
         [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
             if (!r->broken) return;
             emptyAndReblock(l, cell);
             count(l, r->from, Tile::Snow);
         }},
        {Tile::ExplorePower, explorePower},
        {Tile::Spider, brokenOrCalm},
        {Tile::Banger, brokenOrCalm},
        {Tile::Poison,
         [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
             // Does not ask for broken, unlike snow: once an untimed poison record is over, the
             // poison goes.
             count(l, r->from, Tile::Poison);
             emptyAndReblock(l, cell);
             l->markVenomDestroyedInStep();
             dirty(l);
         }},
        {Tile::AddStep,
         [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
             // The grade tells the moves: grade 64 + n adds n.
             l->addMoves(cell->property.tile - (Tile::AddStep - 1));
             // Comes after the grade is read, because it may clear the cell. A tile equal to
             // AddStep gives 1 move, AddStep + 4 gives 5.
             explorePower(l, r, cell);
         }},
        {Tile::MagicLamp, keep},
        {Tile::Battery, keep},
        {Tile::Gun, keep},
        {Tile::Chameleon,
         [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
             if (r->color == 0) {
                 empty(l, cell);
                 return;
             }
             // With colour 3 the chameleon becomes a plain animal of colour 3; colour 0 means that
             // it is removed instead. Kind and property.tile are set together so that they agree.
             cell->property.color = r->color;
             cell->status = ItemStatus::None;
             cell->kind = Tile::Animal;
             cell->property.tile = Tile::Animal;
             // The new colour can complete a match where the animal stands, so the cell is queued.
             l->matchCheckQueue.push_back(r->from);
         }},
        {Tile::HoneyJar,
         [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
             // The jar is cleared before the puddle is handled, so the clearing cannot take away a
             // puddle just inserted.
             empty(l, cell);
             if (cell->has(Tile::HoneyPuddle)) {
                 // A puddle already there is not added twice: the jar counts one for the puddle
                 // goal instead.
                 count(l, r->from, Tile::HoneyPuddle);
             } else {
                 cell->insert(Tile::HoneyPuddle);
             }
         }},
        {Tile::Rock,
         [](GameBoardLogic* l, GameBoardActionDataSet* r, GameItemData* cell) {
             if (!r->broken) return;
             emptyAndReblock(l, cell);
             dirty(l);
         }},
    };
    if (record->kind == Tile::NoCell) {
        eng::MessageBox::show("not itemtype", "no itemtype");
        finishBreak(logic, record);
        return;
    }
    // Handled apart from the table because the work is at record->to; the start cell was emptied
    // at "step".
    if (record->kind == Tile::Butterfly) {
        butterflyLands(logic, record);
        return;
    }
    if (GameItemData* cell = logic->book.get(record->from)) {
        auto it = BY_KIND.find(record->kind);
        (it == BY_KIND.end() ? emptyItem : it->second)(logic, record, cell);
    }
    finishBreak(logic, record);
}

void DestroyItemLogic::butterflyLands(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    const IntCoord to = record->to;
    // The target must lie in the visible area and exist in the book; otherwise the butterfly ends
    // without effect.
    GameItemData* target = logic->book.view.contains(to) ? logic->book.get(to) : nullptr;
    if (!target) {
        finishBreak(logic, record);
        return;
    }
    static const std::map<int, std::pair<T, int>> CARRIED = {
        {Tile::Wrap, {T::BombSpecialWrap, GameBoardActionDataSet::NO_TIMEOUT}},
        {Tile::Column, {T::BombSpecialColumn, BombFrames::Line}},
        {Tile::Line, {T::BombSpecialLine, BombFrames::Line}},
    };
    // The record's value tells what the butterfly carries. Tile::Column, for example, starts a
    // BombSpecialColumn action at the landing cell with the BombFrames::Line time, while a wrap
    // gets no timeout.
    auto carried = CARRIED.find(record->value);
    if (carried != CARRIED.end()) {
        GameBoardActionDataSet* fire = GameBoardActionDataSet::create(
            carried->second.first, static_cast<float>(carried->second.second), std::vector<IntCoord>{to});
        fire->factor = 1.0f;
        fire->color = record->color;
        fire->subColor = record->subColor;
        fire->mode = record->mode;
        logic->actions.append(GameBoardActionArray::Special, fire);
        // A column counts towards the line goal: both are line pieces.
        count(logic, to, record->value == Tile::Wrap ? Tile::Wrap : Tile::Line);
    } else {
        // Nothing from the table is carried, so the landing strikes this single cell directly.
        SpecialCoverLogic::specialCoverLightUpAtPos(logic, to, 1.0f, false);
        BombItemLogic::tryCoverByBomb(logic, to, true, 1.0f, false, false);
        SpecialCoverLogic::specialCoverAtPos(logic, to, 0, 1.0f, false, record->mode != 0, nullptr);
        // Made anew for each landing, so it holds no hits from earlier blows.
        SpecialCoverLogic::RafflesiaRecord hits;
        SpecialCoverLogic::doEffectRafflesia(logic, to, hits, nullptr);
        dirty(logic);
    }
    // The same cell may have been picked more than once.
    if (target->spreadCount > 0) --target->spreadCount;
    finishBreak(logic, record);
}

// ---- without a view ----

void DestroyItemLogic::countAtBreakStart(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // The other types count in their logic step; ice counts only its last grade.
    static const std::map<T, TileConst> COUNTED_AT_START = {
        {T::GreyFurballDestroy, Tile::Furball},
        {T::RafflesiaLevelup, Tile::RafflesiaHit},
        {T::MossBreak, Tile::Moss},
        {T::IceDec, Tile::Ice},
    };
    auto counted = COUNTED_AT_START.find(record->type);
    if (counted == COUNTED_AT_START.end() || !logic || !logic->book.get(record->from)) return;
    // Only ice asks for broken; furball, rafflesia and moss records count even when the blocker is
    // not marked broken.
    if (record->type == T::IceDec && !record->broken) return;
    count(logic, record->from, counted->second);
}

void DestroyItemLogic::countCrownInChest(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // Has to run before runGameItemChestBreak, which clears the cell's kind and with it the sign
    // of the crown.
    const GameItemData* cell = logic->book.get(record->from);
    if (cell && record->broken && record->type == T::ChestBreak && cell->kind == Tile::Crown)
        count(logic, record->from, Tile::Crown);
}

void DestroyItemLogic::breakWithoutView(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // These types end on Done, so they get no word. A type whose step waits for "over" must stay
    // off this list, or it would not end.
    static const std::vector<T> ON_COUNTDOWN = {T::DigJewelDec, T::DandelionLevelup, T::CrystalBottleLevelup};
    // An untimed general break takes two rounds: the first call writes "step", runGameItemBreak
    // clears it, and a later call finds the status empty and writes "over".
    if (record->state != GameBoardActionDataSet::New) {
        // A general break without a countdown ends once its first word is taken.
        if (record->type == T::Break && !record->timed && record->status.empty()) record->status = "over";
        return;
    }
    // Leaving New at once keeps later calls from counting the goals again.
    record->state = GameBoardActionDataSet::Running;
    countAtBreakStart(logic, record);
    countCrownInChest(logic, record);
    if (record->type == T::Break) {
        // Aim is taken before "step" is written, because that word empties the butterfly's cell.
        if (record->kind == Tile::Butterfly) ButterflyAimLogic::takeAim(logic, record);
        // Timed breaks get this word too, but breakTimed does not act on it and waits for Done.
        record->status = "step";
        return;
    }
    bool countdown = std::find(ON_COUNTDOWN.begin(), ON_COUNTDOWN.end(), record->type) != ON_COUNTDOWN.end();
    if (!countdown) record->status = "over";
}
