/*
 * Advances the staged bomb effects on the board by one frame per call. A pass takes each special
 * record, counts down its frames, runs the logic step that the table gives for its type, then lets
 * the view play it, or plays it here when no view does. Both halves meet in the record's status
 * word: the view side writes "step" or "over" and the logic side acts on it, while lines and
 * columns write words of their own. Steps may erase their own record, so it is checked again
 * before each further use.
 */
#include "resolve/DestructionPlanLogic.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "board/ActionTypeTable.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileSide.h"
#include "resolve/BombItemLogic.h"
#include "resolve/ButterflyAimLogic.h"
#include "resolve/SpecialCoverLogic.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Step = void (*)(GameBoardLogic*, Record*);

constexpr int WRAP_WRAP_RADIUS = 3;
// Compared with frames after runLogicAction has lowered it, so the blast falls on the one step
// that turns 2 into 1.
constexpr int WRAP_WRAP_BLAST_AT = 1;
constexpr float WRAP_WRAP_FACTOR = 4.0f;

// Which way a line or column runs: the origin's side marks, the two
// directions with their sides, stop words and gold bits.
struct Axis {
    int originSide;
    // Index 0 points toward smaller rows or columns, index 1 toward larger ones. The sides, the
    // words and the gold bits in the record's mode share this index.
    int sides[2];
    const char* words[2];
    bool vertical;
};

const Axis LINE_AXIS{TileSideAll, {TileSideLeft, TileSideRight}, {"left", "right"}, false};
const Axis COLUMN_AXIS{TileSideTopBottom, {TileSideTop, TileSideBottom}, {"up", "down"}, true};

bool inPath(const Record* record, const IntCoord& c) {
    return std::find(record->path.begin(), record->path.end(), c) != record->path.end();
}

// A missing cell counts as having no gold, so callers can pass a book lookup unchecked.
bool hasGold(const GameItemData* cell) {
    return cell && cell->has(Tile::GoldFloor);
}

void lightUp(GameBoardLogic* logic, const IntCoord& c, float factor) {
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, c, factor, false);
}

void cover(GameBoardLogic* logic, const IntCoord& c, float factor, bool gold) {
    SpecialCoverLogic::specialCoverAtPos(logic, c, 0, factor, false, gold, nullptr);
}

// The hit entry is keyed by the effect's origin, not by the cell, so the cells of one blast share
// it. Each blast clears the entry before its first call here.
void rafflesia(GameBoardLogic* logic, const IntCoord& c, const IntCoord& origin) {
    SpecialCoverLogic::doEffectRafflesia(logic, c, logic->effectHitMap[origin], nullptr);
}

// The ray from the origin through a cell, as the smallest whole step.
std::pair<int, int> direction(const IntCoord& origin, const IntCoord& c) {
    int dr = c.row - origin.row;
    int dc = c.column - origin.column;
    // std::gcd(0, n) is n, so straight rays shrink too: two rows down gives (2, 0), g is 2 and the
    // step is (1, 0). Signs survive, so up and down are different rays, and (2, 1) stays as it is.
    int g = std::gcd(std::abs(dr), std::abs(dc));
    // Both differences are zero only for the origin itself, where the division below would be by
    // zero.
    if (g == 0) return {0, 0};
    return {dr / g, dc / g};
}

// Gathers the rays on which at least one existing cell has gold. It must run before the covering
// loop, because a cell's gold also depends on cells that come later in the slice.
std::set<std::pair<int, int>> goldDirections(const IntCoord& origin,
                                             const std::vector<GameItemData*>& cells) {
    std::set<std::pair<int, int>> rays;
    for (const GameItemData* cell : cells) {
        if (cell && cell->exists && hasGold(cell)) rays.insert(direction(origin, cell->coord));
    }
    return rays;
}

// A gold blast covers everything with gold; otherwise the whole ray through a gold cell counts.
// Gold two rows below the origin therefore also marks the cell one row below, which lies nearer
// than the gold itself.
bool goldFor(bool blastGold, const std::set<std::pair<int, int>>& rays, const IntCoord& origin,
             const IntCoord& c) {
    return blastGold || rays.count(direction(origin, c)) != 0;
}

// Clears only the colour mark; an origin in another status keeps it.
void takeOriginMark(GameItemData* cell) {
    if (cell && cell->status == ItemStatus::ColorMarked) cell->status = ItemStatus::None;
}

// Waits for the view's "over", then drops the record and tells whoever staged the collision.
void collide(GameBoardLogic* logic, Record* record) {
    if (!record->isStatus("over")) return;
    // The callback is moved out first because the record must not be touched after the erase. It
    // runs last, so it finds the list without this record.
    std::function<void()> callback = std::move(record->callback);
    record->callback = nullptr;
    logic->actions.erase(record);
    if (callback) callback();
}

// Built on first use and then shared. An entry is a plain function pointer, so only static methods
// and lambdas without captures fit; the flying entries use such lambdas to add the tile kind.
const ActionTypeTable<Step>& logicSteps() {
    static const ActionTypeTable<Step> STEPS = {
        {T::BombSpecialLine, &DestructionPlanLogic::runingGameItemSpecialBombLineAction},
        {T::BombSpecialColumn, &DestructionPlanLogic::runingGameItemSpecialBombColumnAction},
        {T::BombSpecialWrap, &DestructionPlanLogic::runingGameItemSpecialBombWrapAction},
        {T::BombSpecialColor, &DestructionPlanLogic::runingGameItemSpecialBombColorAction},
        {T::BombSpecialColorSpreadLine, &DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction},
        {T::BombSpecialColorSpreadWrap, &DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction},
        {T::BombSpecialColorSpreadButterfly,
         &DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction},
        {T::BombBirdSpreadFlyingLine,
         [](GameBoardLogic* l, Record* r) {
             DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction_flying(l, r, Tile::Line);
         }},
        {T::BombBirdSpreadFlyingWrap,
         [](GameBoardLogic* l, Record* r) {
             DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction_flying(l, r, Tile::Wrap);
         }},
        {T::BombBirdSpreadFlyingButterfly,
         [](GameBoardLogic* l, Record* r) {
             DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction_flying(l, r, Tile::Butterfly);
         }},
        {T::BombBirdBird, &DestructionPlanLogic::runingGameItemSpecialBombColorColorAction},
        {T::BombSpecialWrapWrap, &DestructionPlanLogic::runingGameItemSpecialBombWrapWrapAction},
        {T::BombSpecialCollide, &collide},
        {T::BombSpecialButterfly, &DestructionPlanLogic::runingGameItemSpecialBombButterflyAction},
        {T::BombButterflyButterfly, &DestructionPlanLogic::runingGameItemSpecialBombButterflyButterflyAction},
        {T::BombWrapButterfly, &DestructionPlanLogic::runingGameItemSpecialBombLineOrWrapButterflyAction},
        {T::BombLineButterfly, &DestructionPlanLogic::runingGameItemSpecialBombLineOrWrapButterflyAction},
    };
    return STEPS;
}

}  // namespace

bool DestructionPlanLogic::update(GameBoardLogic* logic) {
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Special);
    // A record erased in this pass may leave its address to one appended in
    // it; what a record was at the start tells the two apart.
    std::vector<std::pair<int32_t, T>> seen;
    seen.reserve(records.size());
    for (Record* record : records) seen.emplace_back(record->state, record->type);
    for (size_t i = 0; i < records.size(); ++i) {
        Record* record = records[i];
        if (!_isSame(logic, record, seen[i])) continue;
        // A record that ran out of frames in one pass is erased in the next, so its view step
        // still gets a turn in between.
        if (record->state == Record::Done) {
            logic->actions.erase(record);
            continue;
        }
        runLogicAction(logic, record);
        // The logic step may have erased the record, so it is checked again before the view reads
        // it.
        if (!_isSame(logic, record, seen[i])) continue;
        if (logic->view)
            runViewAction(logic->view, record);
        else
            _playWithoutView(logic, record);
    }
    return !records.empty();
}

// Membership is tested first because the pointer may be stale and must not be read before that. A
// record seen as Running that is now New, or that changed its type, is taken for another one and
// skipped.
bool DestructionPlanLogic::_isSame(GameBoardLogic* logic, Record* record, const std::pair<int32_t, T>& seen) {
    if (!logic->actions.contains(record)) return false;
    // Steps never put a record back to new, so a new one that was not new is another.
    bool renewed = record->state == Record::New && seen.first != Record::New;
    return !renewed && record->type == seen.second;
}

void DestructionPlanLogic::runLogicAction(GameBoardLogic* logic, Record* record) {
    if (record->state == Record::Running) {
        if (record->frames < 0) {
            record->state = Record::Done;
        } else {
            // The countdown comes before the step, so steps see the lowered value. Starting from 2
            // they run with 1, 0 and -1, and the following pass marks the record Done.
            --record->frames;
            runningGameItemAction(logic, record);
            if (!logic->actions.contains(record)) return;
        }
    }
    // Covers have no entry in the step table. They run here in each pass, even while the record is
    // still New or has just become Done.
    if (record->type == T::CoverBySpecial) runGameItemSpecialCoverAction(logic, record);
}

// A type without an entry only counts down its frames.
void DestructionPlanLogic::runningGameItemAction(GameBoardLogic* logic, Record* record) {
    if (Step step = logicSteps().find(record->type)) step(logic, record);
}

void DestructionPlanLogic::runViewAction(GameBoardView* view, Record* record) {
    // A record no step plays would never start its countdown and keep the board busy.
    if (!BoardViewSpecial::runViewAction(view, record)) _playWithoutView(view->getLogic(), record);
}

// Plays the view's part for a record: one call starts it, later calls supply the words its logic
// step waits for.
void DestructionPlanLogic::_playWithoutView(GameBoardLogic* logic, Record* record) {
    if (record->state == Record::New) {
        record->state = Record::Running;
        // The butterfly's target is a rule: it is picked with or without a view.
        if (record->type == T::BombSpecialButterfly) ButterflyAimLogic::takeAim(logic, record);
        return;
    }
    // A word that the logic step has not consumed yet must not be overwritten.
    if (record->state != Record::Running || !record->status.empty()) return;
    // Records that wait for the view's words get them at once, in order.
    switch (record->type) {
        case T::BombSpecialWrap:
            // The first word triggers the blast and the second ends the record. The logic step
            // clears "step" in the next pass, which leaves the status empty again for "over".
            record->status = record->count++ == 0 ? "step" : "over";
            break;
        case T::BombSpecialCollide:
        case T::BombSpecialButterfly:
            record->status = "over";
            break;
        default:
            break;
    }
}

std::function<void(int, int)> DestructionPlanLogic::wrapSpriteCallback(GameBoardLogic* logic,
                                                                       Record* record) {
    // The sprite can call back after the record was erased, so the list is asked before the
    // pointer is used. The logic itself is held by plain pointer and must outlive the sprite.
    return [logic, record](int, int value) {
        if (!logic->actions.contains(record)) return;
        record->status = value != 0 ? "step" : "over";
    };
}

bool DestructionPlanLogic::existInSpecialBombLightUpPos(GameBoardLogic*, const IntCoord& c,
                                                        const std::vector<IntCoord>& coords) {
    return std::find(coords.begin(), coords.end(), c) != coords.end();
}

void DestructionPlanLogic::runingGameItemSpecialBombLineAction(GameBoardLogic* logic, Record* record) {
    _lineStep(logic, record, false);
}

void DestructionPlanLogic::runingGameItemSpecialBombColumnAction(GameBoardLogic* logic, Record* record) {
    _lineStep(logic, record, true);
}

// Handles the origin once, before the two sides start running.
void DestructionPlanLogic::_lineStart(GameBoardLogic* logic, Record* record, bool vertical) {
    const Axis& axis = vertical ? COLUMN_AXIS : LINE_AXIS;
    const IntCoord origin = record->from;
    GameItemData* cell = logic->book.get(origin);
    takeOriginMark(cell);
    // Cells listed in the origin's bombCoords are not lit up again by this effect.
    if (cell) record->path = cell->bombCoords;
    record->wave = 0;
    // Gold at the origin sets both side bits, so both runs carry gold from their first cell.
    if (cell && !cell->blocked && hasGold(cell)) record->mode |= 3;
    if (!inPath(record, origin)) lightUp(logic, origin, record->factor);
    if (record->special == 0) BombItemLogic::tryCoverByBomb(logic, origin, true, 0.0f, true, false);
    logic->addItemEffectSide(origin.row, origin.column, axis.originSide, true);
    cover(logic, origin, 0.0f, record->mode != 0);
    logic->effectHitMap[origin].clear();
}

// One frame of a line or column. The record's value counts the calls and must start at 0, since
// that is what triggers the origin's part.
void DestructionPlanLogic::_lineStep(GameBoardLogic* logic, Record* record, bool vertical) {
    if (record->isStatus("over")) return;
    if (record->value == 0) _lineStart(logic, record, vertical);
    ++record->value;
    const Page<GameItemData*>& page = logic->book.view;
    // The number of view cells before the origin. With a width of 9 and at = 4 the effect ends
    // once wave is 6, as 4 + 6 exceeds 9; with at = 8 it ends at wave 8, when the near side
    // reaches the first cell.
    const int at = vertical ? record->from.row - page.origin.row : record->from.column - page.origin.column;
    const int extent = vertical ? page.size.height : page.size.width;
    // The far side runs two steps past the last cell before the effect ends.
    if (record->wave >= at && at + record->wave > extent) {
        record->status = "over";
        return;
    }
    const Axis& axis = vertical ? COLUMN_AXIS : LINE_AXIS;
    // The front trails the call count by two: the first call does the origin, the third reaches
    // distance 1, and each later call adds one cell per side.
    for (int d = record->wave + 1; d <= record->value - 2; ++d) {
        for (int side = 0; side < 2; ++side) {
            // A side whose word stands in the status was stopped by a cell and runs no further.
            if (record->isStatus(axis.words[side])) continue;
            int step = side == 0 ? -d : d;
            IntCoord c = record->from;
            (vertical ? c.row : c.column) += step;
            if (_lineSide(logic, record, c, side, vertical)) return;
        }
        record->wave = d;
    }
}

// Hits one cell of one side. Returns true only when this cell stops the second side too, which
// ends the effect.
bool DestructionPlanLogic::_lineSide(GameBoardLogic* logic, Record* record, const IntCoord& c, int side,
                                     bool vertical) {
    const Axis& axis = vertical ? COLUMN_AXIS : LINE_AXIS;
    GameItemData* cell = logic->book.get(c);
    // Gaps and unsettled cells are passed over without stopping the run.
    if (!cell || !cell->settled) return false;
    if (vertical && (!logic->book.view.contains(c) || !cell->exists)) return false;
    if (!inPath(record, c)) lightUp(logic, c, record->factor);
    int hit = BombItemLogic::tryCoverByBomb(logic, c, false, record->factor, false, false);
    const int bit = 1 << side;
    // The bit is set before the cover below, so the gold cell itself is covered with gold and so
    // is the rest of this side, but not the cells already passed.
    if (!cell->blocked && hasGold(cell) && (record->mode & bit) == 0) record->mode |= bit;
    logic->addItemEffectSide(c.row, c.column, axis.sides[side], true);
    cover(logic, c, record->factor, (record->mode & bit) != 0);
    rafflesia(logic, c, record->from);
    // A result of 2 stops this side after its cell has been hit and covered. The status holds one
    // word, so the first stopped side leaves its name and the second turns it into "over".
    if (hit != 2) return false;
    if (record->isStatus(axis.words[1 - side])) {
        record->status = "over";
        return true;
    }
    if (record->status.empty()) record->status = axis.words[side];
    return false;
}

// The word is cleared as it is consumed, so one "step" gives one blast.
void DestructionPlanLogic::runingGameItemSpecialBombWrapAction(GameBoardLogic* logic, Record* record) {
    if (record->isStatus("step")) {
        record->status.clear();
        _wrapBlast(logic, record);
    } else if (record->isStatus("over")) {
        record->status.clear();
        logic->actions.erase(record);
    }
}

void DestructionPlanLogic::_wrapBlast(GameBoardLogic* logic, Record* record) {
    const IntCoord origin = record->from;
    GameItemData* center = logic->book.get(origin);
    if (center) record->path = center->bombCoords;
    takeOriginMark(center);
    logic->effectHitMap[origin].clear();
    // Gold can come with the record or from the origin's own cell; either makes the whole blast
    // gold.
    const bool gold = record->mode != 0 || hasGold(center);
    std::vector<GameItemData*> cells = logic->book.view.slice_rhombus(origin, WRAP_RADIUS);
    const std::set<std::pair<int, int>> rays = goldDirections(origin, cells);
    for (GameItemData* cell : cells) {
        if (!cell || !cell->exists || !cell->settled) continue;
        const IntCoord c = cell->coord;
        const bool isOrigin = c == origin;
        if (!inPath(record, c)) lightUp(logic, c, record->factor);
        // The origin is hit only when special is 0, and with factor 0 in place of the record's
        // factor.
        if (!isOrigin)
            BombItemLogic::tryCoverByBomb(logic, c, true, record->factor, false, false);
        else if (record->special == 0)
            BombItemLogic::tryCoverByBomb(logic, c, true, 0.0f, true, false);
        logic->addItemEffectSide(c.row, c.column, TileSideAll, true);
        // A lamp or battery under the origin keeps its own charge rule.
        if (!isOrigin || !cell->hasAny({Tile::Battery, Tile::MagicLamp}))
            cover(logic, c, record->factor, goldFor(gold, rays, origin, c));
        rafflesia(logic, c, origin);
    }
}

// Blasts once during the countdown, over a wider area and with a fixed factor. The origin is hit
// like the other cells, and the path and mode of the record are not consulted.
void DestructionPlanLogic::runingGameItemSpecialBombWrapWrapAction(GameBoardLogic* logic, Record* record) {
    if (record->frames != WRAP_WRAP_BLAST_AT) return;
    const IntCoord origin = record->from;
    const bool gold = hasGold(logic->book.get(origin));
    std::vector<GameItemData*> cells = logic->book.view.slice_rhombus(origin, WRAP_WRAP_RADIUS);
    const std::set<std::pair<int, int>> rays = goldDirections(origin, cells);
    logic->effectHitMap[origin].clear();
    for (GameItemData* cell : cells) {
        if (!cell || !cell->exists || !cell->settled) continue;
        const IntCoord c = cell->coord;
        lightUp(logic, c, WRAP_WRAP_FACTOR);
        BombItemLogic::tryCoverByBomb(logic, c, true, WRAP_WRAP_FACTOR, false, false);
        logic->addItemEffectSide(c.row, c.column, TileSideAll, true);
        cover(logic, c, WRAP_WRAP_FACTOR, goldFor(gold, rays, origin, c));
        rafflesia(logic, c, origin);
    }
}

// Public entry to the same step that the table calls directly.
void DestructionPlanLogic::runingGameItemSpecialBombCollideAction(GameBoardLogic* logic, Record* record) {
    collide(logic, record);
}
