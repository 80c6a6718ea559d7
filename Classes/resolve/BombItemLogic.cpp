/*
 * Special pieces are turned into queued action records, and the cells they reach are marked rather
 * than cleared on the spot. BombItem and bombItemToChange pick an effect by kind and append its
 * record to the Special group; the cover functions then score a cell and add a status such as
 * Blasted or Hit. A bird's colour spread takes two stages: setSignOfBombResWithBirdSpread writes
 * the bird's coordinate into spreadFrom, and tryBombWithBombRes uses up one such mark at a time.
 * The cell flags bombed, effected and spreadFrom are shared by these paths and keep a piece from
 * going off or paying twice.
 */
#include "resolve/BombItemLogic.h"

#include <string>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardEvent.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/RandomObject.h"
#include "board/TileZOrder.h"
#include "resolve/BombFrames.h"
#include "resolve/CoverRecords.h"
#include "resolve/ProductItemLogic.h"
#include "resolve/ScoreCountLogic.h"
#include "resolve/SpecialCoverLogic.h"
#include "view/GameBoardView.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

constexpr int BIRD_STRIKE_FRAMES = 20;
constexpr int SPECIAL_POINTS = 200;
constexpr int SPREAD_STEP_FRAMES = 5;

// Reads through book.view, while the bird strikes and waves use book.get with page 0. The result
// can be null, so callers test it before use.
GameItemData* visibleCell(GameBoardLogic* logic, const IntCoord& c) {
    return logic->book.view.get(c);
}

// Relies on the order of the SpecialType values: whatever lies from Line to Bird counts, so a
// value added between them becomes special here too. BombByMatch tests the same range.
bool isSpecial(const GameItemData* cell) {
    return cell->specialType >= SpecialType::Line && cell->specialType <= SpecialType::Bird;
}

// Reports a single unit of the kind and colour pair. The special pieces pass colour 0, because
// their goals do not depend on colour.
void countGoal(GameBoardLogic* logic, const IntCoord& c, TileConst kind, AnimalTypeConfig color,
               GameItemStatusType cause) {
    logic->tryDoOrderList(c, {kind, color}, 1, 0, cause);
}

// The origin of a destroyed special gives its points once and drops its bird mark.
void takeUpByDestruction(GameBoardLogic* logic, GameItemData* cell, bool pay) {
    // tryBombWithBombRes searches for this mark, so clearing it keeps the bird from striking a
    // piece that has already gone off.
    cell->spreadFrom = IntCoord::NPOS;
    // bombItemToChange returns 0 for a bombed cell, which stops a second effect from the same
    // origin.
    cell->bombed = true;
    // The effected flag is shared with _removeGameItemBySpecialBomb, so whichever pays first is
    // the one that pays. When pay is false the flag stays as it was.
    if (pay && !cell->effected) {
        logic->addScoreAction(cell, SPECIAL_POINTS, 1.0f);
        cell->effected = true;
    }
}

Record* special(GameBoardLogic* logic, T type, float frames, const IntCoord& from) {
    return coverRecords::add(logic, type, frames, from, GameBoardActionArray::Special);
}

}  // namespace

int BombItemLogic::BombItem(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor) {
    GameItemData* cell = logic->book.get(c);
    if (!cell) return 0;
    int goldMode = 0;
    // The flag is used up by the first call, so gold mode 3 reaches one effect only. Line, column
    // and wrap records keep it in their mode; the bird and the butterfly are not given it.
    if (cell->newlyMixed) {
        cell->newlyMixed = false;
        goldMode = 3;
    }
    // A negative factor becomes 0, and 0 makes the record builders use their own default. A line
    // called with -1 therefore ends up with 1.5.
    return bombItemToChange(logic, c, cell->getAnimalType(), originMode, factor < 0.0f ? 0.0f : factor, false,
                            goldMode);
}

int BombItemLogic::bombItemToChange(GameBoardLogic* logic, const IntCoord& c, TileConst kind, int originMode,
                                    float factor, bool taken, int goldMode) {
    GameItemData* cell = visibleCell(logic, c);
    // The bird and the butterfly set bombed whenever they go off, but a line, column or wrap sets
    // it only in origin mode 1. In modes 0 and 2 this test alone does not stop a second call.
    if (!cell || cell->bombed) return 0;
    if (factor < 0.0f) factor = 0.0f;
    switch (kind) {
        case Tile::Line:
            _BombItemLine(logic, c, originMode, factor, taken, goldMode);
            break;
        case Tile::Column:
            _BombItemColumn(logic, c, originMode, factor, taken, goldMode);
            break;
        case Tile::Wrap:
            _BombItemWrap(logic, c, originMode, factor, taken, goldMode);
            break;
        case Tile::Bird:
            _BombItemColor(logic, c, factor);
            break;
        case Tile::Butterfly:
            _BombItemButterfly(logic, c, factor);
            break;
        // A battery gets no record, yet its kind is returned, unlike an unlisted kind, which gives
        // 0.
        case Tile::Battery:
            break;
        default:
            return 0;
    }
    return kind;
}

int BombItemLogic::_createLineRecord(GameBoardLogic* logic, GameItemData* cell, int type, int originMode,
                                     float factor, bool taken, int goldMode) {
    // Lines, columns and wraps share this builder; the wrap differs in its payment, its time limit
    // and its default factor.
    bool wrap = type == static_cast<int>(T::BombSpecialWrap);
    // A wrap is paid even when its creator has taken the piece, while a taken line or column gets
    // no points here. Other origin modes leave the cell's flags and score alone.
    if (originMode == 1) takeUpByDestruction(logic, cell, wrap || !taken);
    Record* record =
        special(logic, static_cast<T>(type), wrap ? Record::NO_TIMEOUT : BombFrames::Line, cell->coord);
    // Zero means "not given": a wrap then gets 2.0 and a line or column 1.5, while a passed 3.0 is
    // kept. A factor of exactly 0 can therefore not reach the record.
    record->factor = factor != 0.0f ? factor : (wrap ? 2.0f : 1.5f);
    record->mode = goldMode;
    record->special = taken ? 1 : 0;
    record->color = cell->property.color;
    // The sprite leaves the view's main layer and is handed to the record, which now has to
    // account for it. Without a view this is skipped and the rest of the logic runs the same.
    if (taken && logic->view) {
        record->sprite = logic->view->eraseTileSprite(cell->coord, TileLayer::Main);
    }
    return type;
}

int BombItemLogic::_BombItemLine(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor,
                                 bool taken, int goldMode) {
    GameItemData* cell = visibleCell(logic, c);
    if (!cell) return 0;
    _createLineRecord(logic, cell, static_cast<int>(T::BombSpecialLine), originMode, factor, taken, goldMode);
    countGoal(logic, c, Tile::Line, 0, ItemStatus::None);
    return Tile::Line;
}

int BombItemLogic::_BombItemColumn(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor,
                                   bool taken, int goldMode) {
    GameItemData* cell = visibleCell(logic, c);
    if (!cell) return 0;
    _createLineRecord(logic, cell, static_cast<int>(T::BombSpecialColumn), originMode, factor, taken,
                      goldMode);
    // Lines and columns share one goal key.
    countGoal(logic, c, Tile::Line, 0, ItemStatus::None);
    return Tile::Column;
}

int BombItemLogic::_BombItemWrap(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor,
                                 bool taken, int goldMode) {
    GameItemData* cell = visibleCell(logic, c);
    if (!cell) return 0;
    _createLineRecord(logic, cell, static_cast<int>(T::BombSpecialWrap), originMode, factor, taken, goldMode);
    // A wrap effect can also be made on a cell that holds another piece, since the kind is an
    // argument of bombItemToChange. The goal advances only if the cell really is a wrap; lines and
    // columns count without such a test.
    if (cell->specialType == SpecialType::Wrap) countGoal(logic, c, Tile::Wrap, 0, ItemStatus::None);
    return Tile::Wrap;
}

int BombItemLogic::_BombItemColor(GameBoardLogic* logic, const IntCoord& c, float factor) {
    GameItemData* cell = visibleCell(logic, c);
    if (!cell) return 0;
    cell->spreadFrom = IntCoord::NPOS;
    cell->bombed = true;
    // Both tryCoverByBomb and tryCoverByBird handle ColorMarked like None, so this status does not
    // shield the bird from other hits.
    cell->addItemStatus(ItemStatus::ColorMarked);
    Record* record = special(logic, T::BombSpecialColor, BombFrames::Color, c);
    record->factor = factor != 0.0f ? factor : 2.5f;
    countGoal(logic, c, Tile::Bird, 0, ItemStatus::None);
    return Tile::Bird;
}

int BombItemLogic::_BombItemButterfly(GameBoardLogic* logic, const IntCoord& c, float factor) {
    GameItemData* cell = visibleCell(logic, c);
    if (!cell) return 0;
    cell->spreadFrom = IntCoord::NPOS;
    cell->bombed = true;
    Record* record = special(logic, T::BombSpecialButterfly, BombFrames::Color, c);
    // Colour, animal type and gold floor are copied now, so the record still has them if the cell
    // changes during the flight. No goal is counted here, unlike for the other special pieces.
    record->color = cell->property.color;
    record->value = cell->getAnimalType();
    record->factor = factor != 0.0f ? factor : 2.5f;
    record->mode = cell->has(Tile::GoldFloor) ? 1 : 0;
    return Tile::Butterfly;
}

int BombItemLogic::tryCoverByBomb(GameBoardLogic* logic, const IntCoord& c, bool moving, float factor,
                                  bool force, bool silent) {
    GameItemData* cell = visibleCell(logic, c);
    if (!cell || !cell->exists || !cell->canBeEliminateBySpecial()) return 0;
    // The cast drops the fraction before the points are worked out: 1.5 scores as 1, 2.5 as 2, and
    // 0.5 as 0, which still marks the cell but pays nothing.
    int scoreFactor = static_cast<int>(factor);
    switch (cell->status) {
        case ItemStatus::Falling:
        case ItemStatus::Covered:
        case ItemStatus::FallEnded:
            // Cells with a piece in motion are touched only when the caller asks for it with
            // moving; otherwise their pieces keep falling unharmed.
            if (!moving) break;
            // A settled piece belongs to this cell and is hit here, and force skips that question.
            // Otherwise the piece may already be counted in the next row.
            if (cell->settled || force) {
                _removeGameItemBySpecialBomb(logic, cell, scoreFactor, silent);
            } else {
                // The piece falling out of this cell is the one the effect reaches.
                GameItemData* below = visibleCell(logic, IntCoord{c.row + 1, c.column, c.page});
                // The moveFrom test ties the piece to this cell. For a hit at row 3, the piece in
                // row 4 is taken only if it came from row 3 of the same column; one that arrived
                // from elsewhere is spared.
                if (below && below->canBeEliminateByBirdAnimal() && below->status == ItemStatus::Falling &&
                    !below->settled && below->moveFrom == c)
                    _removeGameItemBySpecialBomb(logic, below, scoreFactor, silent);
            }
            break;
        case ItemStatus::None:
        case ItemStatus::ColorMarked:
            _removeGameItemBySpecialBomb(logic, cell, scoreFactor, silent);
            break;
        default:
            break;
    }
    // The level is read after the hit. A coin that still has levels blocks the effect with 2,
    // while a coin at level 0 lets it go on.
    return cell->kind == Tile::Coin && cell->level(Tile::Coin) > 0 ? 2 : 1;
}

void BombItemLogic::_removeGameItemBySpecialBomb(GameBoardLogic* logic, GameItemData* cell, int scoreFactor,
                                                 bool silent) {
    if (cell->kind == Tile::Crown) return;
    // Special pieces are not paid here, because takeUpByDestruction gives them their fixed points
    // when they go off. A silent hit still sets effected, so the points are dropped for good and
    // not merely delayed.
    if (!cell->effected && cell->specialType == SpecialType::None) {
        if (!silent) {
            int points = scoreFactor * ScoreCountLogic::getItemDestroyBaseScore(cell->kind);
            logic->addScoreAction(cell, points, 10.0f);
        }
        cell->effected = true;
    }
    // This only marks the cell. The piece stays in place, so code running right after the hit can
    // still read its kind and colour.
    cell->addItemStatus(ItemStatus::Blasted);
    if (cell->getAnimalType() != Tile::Bird) return;
    eng::Vec2 at = logic->getGameItemWorldPosInView(cell->coord);
    // The event is sent later, when the waiting timers run. The position is captured by value and
    // the cell is not captured at all, so it does not matter what becomes of the cell in between.
    logic->waitingTimers.push_back([at]() {
        GameBoardEvent event(GameBoardEvent::EVENT_ITEM_BOMB, "");
        event.addItem(Tile::Bird);
        event.positions.push_back(at);
        event.dispatch();
    });
}

void BombItemLogic::tryCoverByBird(GameBoardLogic* logic, int row, int column, int birdRow, int birdColumn,
                                   float factor) {
    IntCoord c{row, column, 0};
    GameItemData* cell = logic->book.get(c);
    if (!cell || !cell->exists || !cell->canBeEliminateByBirdAnimal()) return;
    AnimalTypeConfig color = cell->property.color;
    switch (cell->status) {
        case ItemStatus::None:
        case ItemStatus::Covered:
        case ItemStatus::FallEnded:
        case ItemStatus::ColorMarked: {
            // A special piece is only marked: it earns no strike points and no colour goal here,
            // and it gets its own effect instead of the bird's.
            if (isSpecial(cell)) {
                cell->addItemStatus(ItemStatus::Blasted);
                return;
            }
            // Other kinds keep 0 points but still go through the score call. With factor 2.5 an
            // animal gives 25 and a crystal 250.
            int points = 0;
            if (cell->kind == Tile::Animal || cell->kind == Tile::AddStep) points = 10;
            if (cell->kind == Tile::Crystal) points = 100;
            logic->addScoreAction(cell, static_cast<int>(static_cast<float>(points) * factor), 10.0f);
            // The goal is reported under Tile::Animal with the cell's colour, whatever the kind.
            // The answer is kept because the strike record below needs it in keepBoard.
            bool counted = logic->tryDoOrderList(c, {Tile::Animal, color}, 1, 0, ItemStatus::Blasted);
            // Only plain animals get a strike record and the Hit status; the other kinds are left
            // as Blasted.
            if (cell->kind != Tile::Animal) {
                cell->addItemStatus(ItemStatus::Blasted);
                return;
            }
            // The order of the coordinates matters: the struck cell comes first, the bird second.
            Record* record = Record::create(T::BombSpecialColor_ItemDeleted, BIRD_STRIKE_FRAMES,
                                            std::vector<IntCoord>{c, IntCoord{birdRow, birdColumn, 0}});
            record->status = "kAnimal";
            record->keepBoard = counted;
            record->value = color;
            logic->actions.append(GameBoardActionArray::Destroy, record);
            cell->addItemStatus(ItemStatus::Hit);
            return;
        }
        case ItemStatus::Falling:
            if (isSpecial(cell)) {
                cell->addItemStatus(ItemStatus::Blasted);
                return;
            }
            logic->addScoreAction(cell, static_cast<int>(10.0f * factor), 1.0f);
            cell->addItemStatus(ItemStatus::Blasted);
            // The fall is ended where the piece is: speed and both move coordinates are cleared
            // and settled is set, so it no longer counts as travelling to another cell. noteChange
            // comes after these writes so that it covers them all.
            cell->fallSpeed = 0.0f;
            cell->vacant = false;
            cell->settled = true;
            cell->moveTo = IntCoord::NPOS;
            cell->moveFrom = IntCoord::NPOS;
            cell->noteChange();
            countGoal(logic, c, Tile::Animal, color, ItemStatus::None);
            return;
        // Blasted and Hit end up here, so a cell already carrying one of them takes no second
        // strike, score or goal.
        default:
            return;
    }
}

void BombItemLogic::tryCoverByBirdBird(GameBoardLogic* logic, int row, int column, float factor, bool gold) {
    GameItemData* cell = logic->book.get(IntCoord{row, column, 0});
    if (!cell) return;
    // The loop runs by reference and before the early returns, so each wave hit on an existing
    // cell raises these counters, even if nothing else applies.
    for (int64_t& side : cell->sideEffects) ++side;
    const GameItemProperty* rafflesia =
        cell->kind == Tile::Rafflesia ? &cell->property : cell->layer(Tile::Rafflesia);
    // A rafflesia can be the main piece or a layer over another one. It is triggered only while
    // its coordinate list is empty.
    if (rafflesia && rafflesia->coords.empty())
        SpecialCoverLogic::doEffectRafflesia(logic, cell->coord, logic->coveredCells, nullptr);
    if (cell->isItemCanBeCoverByBirdBrid()) {
        _birdBirdOnCoverable(logic, cell, factor, gold);
        return;
    }
    // Blockers take a full cover hit. Anything else that is not vacant only has the light-up step
    // run on it.
    if (cell->isBlockerCanBeCoverByBirdBrid()) {
        SpecialCoverLogic::specialCoverAtPos(logic, cell->coord, 0, factor, false, false, nullptr);
    } else if (!cell->vacant) {
        SpecialCoverLogic::specialCoverLightUpAtPos(logic, cell->coord, factor, false);
    }
}

namespace {

// A dandelion or crystal bottle below its highest grade grows by one.
bool levelUp(GameBoardLogic* logic, GameItemData* cell, TileConst kind, T type) {
    // The result tells the caller whether the hit was used up, not whether the piece grew: at the
    // highest grade it is still true, so the wave goes no further on this cell.
    if (!cell->has(kind)) return false;
    if (cell->isMaxGrade(kind)) return true;
    // The counter belongs to whichever property holds the kind, the main piece or the layer on top
    // of it.
    GameItemProperty* p = cell->kind == kind ? &cell->property : cell->layer(kind);
    if (p) ++p->counter;
    logic->addScoreAction(cell, 400, 1.0f);
    coverRecords::add(logic, type, 1, cell->coord)->value = 1;
    return true;
}

void waveEliminates(GameBoardLogic* logic, GameItemData* cell, float factor, bool gold) {
    // The order of these two lines matters. Zero stands for "not given" and becomes 1, while a
    // negative factor becomes 0 and pays nothing; swapped, a negative factor would end up as 1.
    if (factor == 0.0f) factor = 1.0f;
    if (factor < 0.0f) factor = 0.0f;
    bool crystal = cell->kind == Tile::Crystal;
    logic->addScoreAction(cell, static_cast<int>(factor * (crystal ? 100.0f : 10.0f)), 1.0f);
    Record* record = coverRecords::add(logic, T::BombSpecialColorColor_ItemDeleted, 1, cell->coord);
    record->status = "kAnimal";
    record->factor = factor;
    // The cell must not look as if its piece were still on the move once it has been eliminated.
    cell->moveTo = IntCoord::NPOS;
    cell->moveFrom = IntCoord::NPOS;
    cell->noteChange();
    if (crystal) ProductItemLogic::shoundCome(logic, Tile::Crystal);
    SpecialCoverLogic::specialCoverAtPos(logic, cell->coord, 0, factor, false, gold, nullptr);
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, cell->coord, factor, false);
}

void waveOnCoin(GameBoardLogic* logic, GameItemData* cell, float factor) {
    // The level is read only after this decrement. A coin going from level 2 to 1 gets just a
    // break record; the hit that brings it to 0 also pays, sets Hit and calls ProductItemLogic.
    --cell->property.tile;
    bool broken = cell->level(cell->kind) == 0;
    if (broken) {
        logic->addScoreAction(cell, static_cast<int>(factor * 100.0f), 1.0f);
        cell->addItemStatus(ItemStatus::Hit);
        ProductItemLogic::shoundCome(logic, cell->kind);
    }
    coverRecords::addBreak(logic, cell, 12, broken);
}

void waveOnSpider(GameBoardLogic* logic, GameItemData* cell, float factor) {
    cell->destroy(cell->kind, 1);
    bool broken = cell->level(Tile::Spider) == 0;
    // A spider with levels left is not marked Hit; its kind is noted in effectedKinds instead.
    // Each hit pays, broken or not: factor 2.5 gives 12 after the fraction is cut.
    if (broken)
        cell->addItemStatus(ItemStatus::Hit);
    else
        cell->effectedKinds.insert(Tile::Spider);
    logic->addScoreAction(cell, static_cast<int>(factor * 5.0f), 1.0f);
    coverRecords::addBreak(logic, cell, Record::NO_TIMEOUT, broken);
}

void waveOnHoneyJar(GameBoardLogic* logic, GameItemData* cell, float factor) {
    cell->destroy(cell->kind, 1);
    cell->addItemStatus(ItemStatus::Hit);
    logic->addScoreAction(cell, static_cast<int>(factor * 100.0f), 1.0f);
    // The jar is recorded as broken after this one hit, without reading its level again, and its
    // sprite passes to the record if there is a view.
    Record* record = coverRecords::addBreak(logic, cell, Record::NO_TIMEOUT, true);
    if (logic->view) record->sprite = logic->view->eraseTileSprite(cell->coord, TileLayer::Main);
}

}  // namespace

void BombItemLogic::_birdBirdOnCoverable(GameBoardLogic* logic, GameItemData* cell, float factor, bool gold) {
    // The order of the tests is the priority. Growing pieces come first and end the call, then
    // covers that protect what lies beneath, then pieces the wave eliminates outright, and last
    // the kinds that lose one level per hit.
    if (levelUp(logic, cell, Tile::Dandelion, T::DandelionLevelup)) return;
    if (levelUp(logic, cell, Tile::CrystalBottle, T::CrystalBottleLevelup)) return;
    if (cell->has(Tile::Locker) || cell->hasChest() || cell->has(Tile::Furball)) {
        SpecialCoverLogic::specialCoverAtPos(logic, cell->coord, 0, factor, false, false, nullptr);
        return;
    }
    if (cell->isItemCanBeEliminateByBridBird()) {
        waveEliminates(logic, cell, factor, gold);
        return;
    }
    bool coin = cell->kind == Tile::Coin || cell->kind == Tile::Coin2;
    // The level tests here and below keep a piece that is already used up from being lowered
    // again.
    if (coin && cell->level(cell->kind) > 0) {
        waveOnCoin(logic, cell, factor);
    } else if (cell->kind == Tile::Spider && cell->level(Tile::Spider) > 0) {
        waveOnSpider(logic, cell, factor);
    } else if (cell->kind == Tile::HoneyJar && cell->level(Tile::HoneyJar) > 0) {
        waveOnHoneyJar(logic, cell, factor);
    }
}

void BombItemLogic::setSignOfBombResWithBirdSpread(GameBoardLogic* logic, const IntCoord& bird,
                                                   TileConst kind, const std::vector<IntCoord>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        GameItemData* cell = logic->book.get(cells[i]);
        if (!cell) continue;
        T type = T::None;
        if (kind == Tile::Line || kind == Tile::Column) type = T::BombBirdSpreadFlyingLine;
        if (kind == Tile::Wrap) type = T::BombBirdSpreadFlyingWrap;
        if (kind == Tile::Butterfly) {
            // The raised count also makes ButterflyAimLogic skip this cell as a target.
            type = T::BombBirdSpreadFlyingButterfly;
            ++cell->spreadCount;
        }
        if (type != T::None) {
            // The records are staggered along the list: cells 0, 1 and 2 get 1, 6 and 11 frames. A
            // null cell is skipped but keeps its index, so the later ones are not moved forward.
            float frames = static_cast<float>(1 + SPREAD_STEP_FRAMES * static_cast<int>(i));
            Record* record = Record::create(type, frames, std::vector<IntCoord>{cells[i], bird});
            record->flagB = !cell->has(Tile::Locker) && !cell->has(Tile::Furball);
            logic->actions.append(GameBoardActionArray::Special, record);
        }
        // The mark is set for any kind, including those without a flying record.
        // tryBombWithBombRes finds it by comparing with the same bird coordinate.
        cell->spreadFrom = bird;
    }
    // Pieces under a grey furball are not set off later.
    for (const IntCoord& c : cells) {
        GameItemData* cell = logic->book.get(c);
        if (cell && cell->has(Tile::Furball, Tile::Furball)) cell->spreadFrom = IntCoord::NPOS;
    }
}

bool BombItemLogic::tryBombWithBombRes(GameBoardLogic* logic, const IntCoord& bird, bool, float factor) {
    GameItemData* origin = logic->book.get(bird);
    bool gold = origin && origin->has(Tile::GoldFloor);
    GameItemData* marked = nullptr;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && cell->spreadFrom == bird) {
            marked = cell;
            break;
        }
    }
    if (!marked) return false;
    GameItemStatusType s = marked->status;
    // True here means "not finished": the mark stays and nothing is hit, so the caller has to come
    // back later. A loop waiting for false within one step would not end while the status stays
    // the same.
    if (s != ItemStatus::None && s != ItemStatus::FallEnded && s != ItemStatus::ColorMarked) return true;
    // Cleared before the hits, so the next call moves on to another piece.
    marked->spreadFrom = IntCoord::NPOS;
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, marked->coord, factor, false);
    tryCoverByBird(logic, marked->coord.row, marked->coord.column, bird.row, bird.column, factor);
    SpecialCoverLogic::specialCoverAtPos(logic, marked->coord, 0, factor, false, gold, nullptr);
    return true;
}

void BombItemLogic::BombByMatch(GameBoardLogic* logic) {
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || cell->matchSign < 1 || cell->bombed) continue;
        if (cell->specialType < SpecialType::Line || cell->specialType > SpecialType::Bird) continue;
        cell->bombCoords = logic->getMatchCoords(cell->coord);
    }
}

namespace {

bool bonusCandidate(const GameItemData* cell) {
    if (!cell || !cell->exists) return false;
    if (!cell->isSpecialAnimal() && cell->kind != Tile::Butterfly) return false;
    if (!cell->isAvailable()) return false;
    return !cell->hasAny({Tile::Dandelion, Tile::Locker, Tile::CrystalBottle}) && !cell->hasChest();
}

bool passMatches(int pass, int specialType) {
    static const int WRAP_PASS = 0, LINE_PASS = 1;
    if (pass == WRAP_PASS) return specialType == SpecialType::Wrap;
    if (pass == LINE_PASS) return specialType == SpecialType::Line || specialType == SpecialType::Column;
    return specialType == SpecialType::Bird;
}

void hitBlocker(GameBoardLogic* logic, GameItemData* cell) {
    SpecialCoverLogic::effectBlockerAt(logic, cell->coord, 1.0f, false, false, nullptr);
}

}  // namespace

bool BombItemLogic::_bonusFireCell(GameBoardLogic* logic, GameItemData* cell, int pass, bool fire,
                                   bool& fired) {
    // Read before the hit, because the test for a free piece below needs the state from the start
    // of the call. The hit happens even when fire is false, and again in a later pass if the
    // furball is still there.
    bool furball = cell->has(Tile::Furball);
    if (furball) hitBlocker(logic, cell);
    if (!fire || cell->status != ItemStatus::None) return false;
    // Butterflies ignore the pass number, so they compete with the wraps in the first pass, in
    // cell order.
    if (cell->kind == Tile::Butterfly) {
        hitBlocker(logic, cell);
        fired = true;
        return true;
    }
    // A piece that had a furball at the start is free only if it still matches the plain Furball
    // grade after the hit.
    bool free = !furball || cell->has(Tile::Furball, Tile::Furball);
    if (!free || !passMatches(pass, cell->specialType)) return false;
    cell->addItemStatus(ItemStatus::Blasted);
    logic->setNeedCheckFalling(false);
    fired = true;
    // Birds all go off together; the others one per call.
    return pass < 2;
}

bool BombItemLogic::bonusTime_RandomBombOne(GameBoardLogic* logic, bool fire) {
    bool fired = false;
    // Wraps go first, then lines and columns, then birds. A wrap, line or butterfly ends the call
    // at once; birds only set fired, so the loop reaches all of them. False means nothing was set
    // off.
    for (int pass = 0; pass < 3; ++pass) {
        for (GameItemData* cell : logic->book.view.items) {
            if (!bonusCandidate(cell)) continue;
            if (_bonusFireCell(logic, cell, pass, fire, fired)) return true;
        }
    }
    return fired;
}

void BombItemLogic::initRandomAnimalChangeList(GameBoardLogic* logic) {
    // The list is a snapshot for getRandomAnimalChangeToLineSpecial, which does not test the cells
    // again. It has to be rebuilt if the board changes between the draws.
    logic->lineChangeCandidates.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || cell->kind != Tile::Animal || cell->property.color <= 0) continue;
        if (cell->specialType != SpecialType::None || cell->hasChest()) continue;
        if (cell->hasAny({Tile::Furball, Tile::Locker, Tile::Dandelion, Tile::CrystalBottle})) continue;
        if (cell->isAvailable()) logic->lineChangeCandidates.push_back(cell->coord);
    }
}

IntCoord BombItemLogic::getRandomAnimalChangeToLineSpecial(GameBoardLogic* logic) {
    std::vector<IntCoord>& candidates = logic->lineChangeCandidates;
    if (candidates.empty() || !logic->random) return IntCoord::NPOS;
    int n = static_cast<int>(candidates.size());
    int i = logic->random->rand(0, n - 1);
    // An index outside the list falls back to the first entry, so the access and the erase below
    // stay in range.
    if (i < 0 || i >= n) i = 0;
    IntCoord picked = candidates[static_cast<size_t>(i)];
    // Drawn without replacement: repeated calls give different cells until the list is empty, then
    // NPOS.
    candidates.erase(candidates.begin() + i);
    return picked;
}

bool BombItemLogic::canBeBombByBirdBird(GameBoardLogic*, GameItemData* cell) {
    return cell && cell->kind == Tile::Animal && isSpecial(cell) && cell->isAvailable();
}

void BombItemLogic::bombAll(GameBoardLogic* logic) {
    for (GameItemData* cell : logic->book.view.items) {
        if (!canBeBombByBirdBird(logic, cell) || cell->has(Tile::Locker)) continue;
        // A furball takes a cover hit with factor 4 instead of the piece being blasted directly.
        if (cell->has(Tile::Furball))
            SpecialCoverLogic::specialCoverAtPos(logic, cell->coord, 0, 4.0f, false, false, nullptr);
        else
            cell->addItemStatus(ItemStatus::Blasted);
    }
}

int BombItemLogic::getNumSpecialBomb(GameBoardLogic* logic) {
    int n = 0;
    for (GameItemData* cell : logic->book.view.items) {
        // Pieces under a black furball are left out, but locked ones are counted, though bombAll
        // passes over them.
        if (canBeBombByBirdBird(logic, cell) && !cell->has(Tile::Furball, Tile::FurballBlack)) ++n;
    }
    return n;
}
