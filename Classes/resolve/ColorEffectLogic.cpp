/*
 * Steps the staged records of the bird and butterfly effects: a call reads the record's status,
 * does that stage's work and names the next stage. The waiting stages share the record's count, so
 * the stage before a wait sets it to zero, and the cells gathered at init stay in items until the
 * hit. Hits go through BombItemLogic and SpecialCoverLogic, while later work is appended to
 * logic->actions as new records: strikes to the main list, wave delays to the destroy list,
 * butterflies and the bird's own cell to the special list. The two-bird wave also holds falling
 * until its delays have reported back.
 */
#include "resolve/ColorEffectLogic.h"

#include <cstdlib>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileSide.h"
#include "os/Random.h"
#include "resolve/BombFrames.h"
#include "resolve/BombItemLogic.h"
#include "resolve/CoverRecords.h"
#include "resolve/GameExtandPlayLogic.h"
#include "resolve/SpecialCoverLogic.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

constexpr int WAIT1_STEPS = 11;
constexpr int COLOR_WAIT_BASE = 60;
// The same constant spaces the strikes and lengthens wait2, so the wait outlasts the last strike
// however many cells there are.
constexpr int COLOR_STRIKE_GAP = 3;
constexpr int SPREAD_STRIKE_GAP = 5;
constexpr int SPREAD_BOMB_GAP = 20;
constexpr int BIRD_POINTS = 300;
constexpr int PAIR_POINTS = 5000;
constexpr int WAVE_GAP = 5;

bool isEmptyOrPass(const Record* record) {
    return record->status.empty() || record->isStatus("Pass");
}

GameItemData* visibleCell(GameBoardLogic* logic, const IntCoord& c) {
    return logic->book.view.get(c);
}

// Accepts null, since a view lookup may find no cell; isBusy and isStrikeProof need a checked
// pointer.
bool hasGold(const GameItemData* cell) {
    return cell && cell->has(Tile::GoldFloor);
}

IntCoord onFirstPage(const IntCoord& c) {
    return IntCoord{c.row, c.column, 0};
}

void lightUp(GameBoardLogic* logic, const IntCoord& c, float factor) {
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, c, factor, false);
}

void cover(GameBoardLogic* logic, const IntCoord& c, int reach, float factor, bool gold) {
    SpecialCoverLogic::specialCoverAtPos(logic, c, reach, factor, false, gold, nullptr);
}

// A cell in one of these states is left out when a bird gathers its colour, so a cell already
// ColorMarked for one bird is not taken by another. Covered is not among them.
bool isBusy(const GameItemData* cell) {
    const int s = cell->status;
    return s == ItemStatus::Blasted || s == ItemStatus::Falling || s == ItemStatus::ColorMarked ||
           s == ItemStatus::Hit;
}

bool isStrikeProof(const GameItemData* cell) {
    return cell->has(Tile::Locker) || cell->hasFurball();
}

// Counts frames of a waiting stage; true once the stage is over.
bool waited(Record* record, int limit) {
    // The test comes before the count, so a limit of 11 lets eleven calls pass and ends the stage
    // on the twelfth.
    return record->count++ >= limit;
}

Record* appendSpecial(GameBoardLogic* logic, T type, int frames, const IntCoord& from) {
    return coverRecords::add(logic, type, static_cast<float>(frames), from, GameBoardActionArray::Special);
}

// The bird's own cell is played by a record of its own.
void coverBird(GameBoardLogic* logic, GameItemData* bird, int frames) {
    logic->addScoreAction(bird, BIRD_POINTS, 1.0f);
    Record* own = appendSpecial(logic, T::CoverBySpecial, frames, bird->coord);
    // runGameItemSpecialCoverAction looks for this status: once the record is done, it empties the
    // bird's cell and erases the record.
    own->status = "kAnimal";
    own->value = bird->property.color;
    bird->moveTo = IntCoord::NPOS;
    bird->moveFrom = IntCoord::NPOS;
    bird->vacant = false;
    bird->noteChange();
}

eng::Vec2 midpoint(GameBoardLogic* logic, const Record* record) {
    return (logic->getGameItemWorldPosInView(record->from) + logic->getGameItemWorldPosInView(record->to)) *
           0.5f;
}

// Queues a flight that starts midway between the pair's cells. Only the factor and the start point
// are set here, so the caller fills in value, colours and mode on the returned record;
// butterflyLands depends on them.
Record* butterfly(GameBoardLogic* logic, const Record* pair) {
    Record* fly = Record::create(T::BombSpecialButterfly, static_cast<float>(BombFrames::Color));
    fly->factor = pair->factor;
    fly->point = midpoint(logic, pair);
    logic->actions.append(GameBoardActionArray::Special, fly);
    return fly;
}

// Gathers without changing any status. The marks are set in a second walk, so taking one cell
// can't affect the choice of the next.
void collectColorCells(GameBoardLogic* logic, Record* record, AnimalTypeConfig color) {
    record->items.clear();
    logic->forEachItems(
        [record, color](GameItemData* cell) {
            if (!isBusy(cell) && cell->property.color == color && cell->canBeCoverByBirdAnimal())
                record->items.push_back(cell);
        },
        false);
}

// Specials from Line to Wrap and the listed kinds get Covered unless a locker holds them; the rest
// get ColorMarked unless a locker or a furball does. So a line piece with a furball is still
// marked, while a plain piece with one gets no mark. Either way the cell stays in items and is hit
// with the others.
void markColorCells(Record* record) {
    for (GameItemData* cell : record->items) {
        const bool special = cell->specialType >= SpecialType::Line && cell->specialType <= SpecialType::Wrap;
        const TileConst k = cell->kind;
        const bool strong = special || k == 23 || k == 24 || k == 34 || k == 65 || k == 81;
        if (strong && !cell->has(Tile::Locker))
            cell->addItemStatus(ItemStatus::Covered);
        else if (!strong && !isStrikeProof(cell))
            cell->addItemStatus(ItemStatus::ColorMarked);
    }
}

void colorInit(GameBoardLogic* logic, Record* record) {
    record->count = 0;
    // Zero means that no colour was given, so the logic is asked for one. If that is zero too,
    // items stays empty: the record still passes through all its stages, without strikes or hits,
    // and ends with the bird's own cell.
    if (record->value == 0) record->value = logic->getBirdEliminateColor();
    record->items.clear();
    if (record->value == 0) return;
    collectColorCells(logic, record, static_cast<AnimalTypeConfig>(record->value));
    markColorCells(record);
}

void colorStrikes(GameBoardLogic* logic, Record* record) {
    record->count = 0;
    for (size_t i = 0; i < record->items.size(); ++i) {
        GameItemData* cell = record->items[i];
        // Each strike starts with three frames more than the one before: four cells get 1, 4, 7
        // and 10.
        Record* strike = Record::create(T::AnimalSpreadBySpecialColor,
                                        static_cast<float>(1 + COLOR_STRIKE_GAP * static_cast<int>(i)),
                                        std::vector<IntCoord>{cell->coord, record->from});
        strike->flagB = !isStrikeProof(cell);
        logic->actions.append(GameBoardActionArray::Main, strike);
    }
}

// Hits the cells as they were gathered at init, without testing colour or status again. The factor
// is cut to a whole number, so 1.5 counts as 1 here, while colorOver lights the bird's cell with
// the uncut value.
void colorBomb(GameBoardLogic* logic, Record* record) {
    record->count = 0;
    if (record->items.empty()) return;
    GameItemData* origin = visibleCell(logic, record->from);
    const bool gold = hasGold(origin);
    const int factor = static_cast<int>(record->factor);
    // Every cell gets its effect sides before the first one is hit, so no hit runs while a later
    // cell still lacks them.
    for (GameItemData* cell : record->items)
        logic->addItemEffectSide(cell->coord.row, cell->coord.column, TileSideAll, true);
    for (GameItemData* cell : record->items) {
        const IntCoord c = cell->coord;
        lightUp(logic, c, static_cast<float>(factor));
        BombItemLogic::tryCoverByBird(logic, c.row, c.column, record->from.row, record->from.column,
                                      static_cast<float>(factor));
        cover(logic, c, SpecialCoverLogic::REACH_CROSS, static_cast<float>(factor), gold);
    }
}

// The bird's cell is not emptied here; coverBird queues a record that does so later. Until then
// ColorMarked counts as busy, which keeps other birds from gathering the cell.
void colorOver(GameBoardLogic* logic, Record* record) {
    if (GameItemData* origin = visibleCell(logic, record->from)) {
        if (origin->status == ItemStatus::ColorMarked) origin->status = ItemStatus::None;
        coverBird(logic, origin, 10);
        origin->addItemStatus(ItemStatus::ColorMarked);
    }
    const IntCoord c = onFirstPage(record->from);
    lightUp(logic, c, record->factor);
    cover(logic, c, SpecialCoverLogic::REACH_CROSS, 1.0f, false);
    logic->actions.erase(record);
}

void spreadInit(GameBoardLogic* logic, Record* record) {
    record->count = 0;
    if (GameItemData* origin = visibleCell(logic, record->from))
        origin->addItemStatus(ItemStatus::ColorMarked);
    // The colour comes from color here, not from value as in colorInit, because spreadConvert
    // passes value on for another use.
    AnimalTypeConfig color = record->color != 0 ? record->color : logic->getBirdEliminateColor();
    record->items.clear();
    if (color == 0) return;
    logic->forEachItems(
        [record, color](GameItemData* cell) {
            // A cell under a locker is gathered even when the bird test refuses it.
            if (!isBusy(cell) && cell->property.color == color &&
                (cell->isItemCanBeEliminateByBridBird() || cell->has(Tile::Locker)))
                record->items.push_back(cell);
        },
        false);
}

void spreadConvert(GameBoardLogic* logic, Record* record) {
    record->count = 0;
    std::vector<IntCoord> cells;
    for (GameItemData* cell : record->items) cells.push_back(cell->coord);
    BombItemLogic::setSignOfBombResWithBirdSpread(logic, record->from, record->value, cells);
}

// Runs once, on the call that ends wait2, so the bird's cell is covered before this record tries
// its first bomb.
void spreadBombTimeBegins(GameBoardLogic* logic, Record* record) {
    if (GameItemData* origin = visibleCell(logic, record->from)) coverBird(logic, origin, 1);
    lightUp(logic, onFirstPage(record->from), record->factor);
}

// Makes a try only when frames is a positive multiple of 20: at 40 it does, at 41 it returns at
// once. While tryBombWithBombRes returns true the record stays in bombTime; the first false leads
// to wait3, with count at zero for that wait.
void spreadBombTime(GameBoardLogic* logic, Record* record) {
    if (record->frames <= 0 || record->frames % SPREAD_BOMB_GAP != 0) return;
    if (!BombItemLogic::tryBombWithBombRes(logic, record->from, true, record->factor)) {
        record->count = 0;
        record->status = "wait3";
    }
}

// The pair's cells give way to the butterflies; each is covered with the other's gold floor.
void clearPairCell(GameBoardLogic* logic, const IntCoord& c, const IntCoord& other, bool light) {
    GameItemData* cell = visibleCell(logic, c);
    const bool gold = hasGold(visibleCell(logic, other));
    // A missing cell skips only the cleaning; the cover still goes out at its coordinate.
    if (cell) cell->cleanAnimalLikeData();
    if (light) lightUp(logic, c, 3.0f);
    cover(logic, c, 0, 1.0f, gold);
}

// The record's value decides the landing. Wrap, Column and Line queue a bomb record at the target,
// with subColor as its colour and the gold flag in mode; the wrap has no timeout, the other two
// run for BombFrames::Line. Any other value, such as the Butterfly of a butterfly pair, hits the
// target cell at once.
void butterflyLands(GameBoardLogic* logic, Record* record, GameItemData* target) {
    const IntCoord to = record->to;
    T carried = T::None;
    int frames = BombFrames::Line;
    if (record->value == Tile::Wrap) {
        carried = T::BombSpecialWrap;
        frames = Record::NO_TIMEOUT;
    } else if (record->value == Tile::Column) {
        carried = T::BombSpecialColumn;
    } else if (record->value == Tile::Line) {
        carried = T::BombSpecialLine;
    }
    if (carried != T::None) {
        Record* effect = appendSpecial(logic, carried, frames, to);
        effect->factor = 1.0f;
        effect->color = static_cast<AnimalTypeConfig>(record->subColor);
        effect->mode = record->mode;
    } else {
        lightUp(logic, to, 1.0f);
        BombItemLogic::tryCoverByBomb(logic, to, true, 1.0f, false, false);
        cover(logic, onFirstPage(to), 0, 1.0f, record->mode != 0);
        SpecialCoverLogic::RafflesiaRecord fresh;
        SpecialCoverLogic::doEffectRafflesia(logic, onFirstPage(to), fresh, nullptr);
        logic->setNeedCheckFalling(false);
    }
    // Gives back the reservation made by ButterflyAimLogic::takeAim; the test keeps the count from
    // dropping below zero.
    if (target->spreadCount > 0) --target->spreadCount;
}

}  // namespace

// One stage per call, in the order init, wait1, spread, wait2, bomb, wait3, over. The stage wait3
// only lets one call go by.
void ColorEffectLogic::runingGameItemSpecialBombColorAction(GameBoardLogic* logic, Record* record) {
    if (isEmptyOrPass(record)) {
        record->status = "init";
    } else if (record->isStatus("init")) {
        colorInit(logic, record);
        record->status = "wait1";
    } else if (record->isStatus("wait1")) {
        if (waited(record, WAIT1_STEPS)) record->status = "spread";
    } else if (record->isStatus("spread")) {
        colorStrikes(logic, record);
        record->status = "wait2";
    } else if (record->isStatus("wait2")) {
        // Four cells give the limit 3 * 4 + 60 + 1 = 73, so the 74th call moves on to bomb.
        if (waited(record, COLOR_STRIKE_GAP * static_cast<int>(record->items.size()) + COLOR_WAIT_BASE + 1))
            record->status = "bomb";
    } else if (record->isStatus("bomb")) {
        colorBomb(logic, record);
        record->status = "wait3";
    } else if (record->isStatus("wait3")) {
        record->status = "over";
    } else if (record->isStatus("over")) {
        colorOver(logic, record);
    }
}

void ColorEffectLogic::runingGameItemSpecialBombColorSpreadAction(GameBoardLogic* logic, Record* record) {
    if (isEmptyOrPass(record)) {
        record->status = "init";
    } else if (record->isStatus("init")) {
        spreadInit(logic, record);
        record->status = "wait1";
    } else if (record->isStatus("wait1")) {
        if (waited(record, WAIT1_STEPS)) record->status = "spread";
    } else if (record->isStatus("spread")) {
        spreadConvert(logic, record);
        record->status = "wait2";
    } else if (record->isStatus("wait2")) {
        // Four cells give the limit 5 * 4 + 60 + 1 = 81. The call that ends the wait also runs the
        // first bomb step, which does nothing unless frames is a positive multiple of 20 at that
        // moment.
        if (waited(record,
                   SPREAD_STRIKE_GAP * static_cast<int>(record->items.size()) + COLOR_WAIT_BASE + 1)) {
            record->status = "bombTime";
            spreadBombTimeBegins(logic, record);
            spreadBombTime(logic, record);
        }
    } else if (record->isStatus("bombTime")) {
        spreadBombTime(logic, record);
    } else if (record->isStatus("wait3")) {
        if (waited(record, 1)) record->status = "over";
    } else if (record->isStatus("over")) {
        logic->actions.erase(record);
    }
}

void ColorEffectLogic::runingGameItemSpecialBombColorSpreadAction_flying(GameBoardLogic* logic,
                                                                         Record* record, TileConst kind) {
    // An empty status means the record has not been handled yet. Over is set below whether or not
    // the cell was changed, so a second call does nothing.
    if (!record->status.empty()) return;
    GameItemData* cell = visibleCell(logic, record->from);
    // Only an ordinary piece is turned; one that is already special or a butterfly stays as it is.
    if (cell && cell->canBeEliminateByBirdAnimal() && cell->specialType == SpecialType::None &&
        cell->kind != Tile::Butterfly) {
        // Runs first, while the cell still holds its old piece.
        GameExtandPlayLogic::itemDestroyHandler(logic, record->from);
        if (kind == Tile::Butterfly) {
            cell->kind = Tile::Butterfly;
            cell->specialType = SpecialType::None;
        } else {
            cell->kind = Tile::Animal;
            // For a kind other than Wrap or Butterfly, the remainder 0 or 1 picks
            // SpecialType::Line or the value after it, whichever kind was passed.
            cell->specialType = kind == Tile::Wrap ? SpecialType::Wrap : SpecialType::Line + sys::rand() % 2;
        }
    }
    record->status = "Over";
}

namespace {

// The wave's notification; the bird record may be gone by the time a cell reports back.
std::function<void()> waveReport(GameBoardLogic* logic, Record* bird) {
    // Takes one cell off the count. With three cells out, value goes 3, 2, 1, 0, and the last
    // report sets the status that lets falling start again.
    return [logic, bird]() {
        if (!logic->actions.contains(bird)) return;
        if (bird->value > 0 && --bird->value == 0) bird->status = "finished";
    };
}

void birdBirdWave(GameBoardLogic* logic, Record* record) {
    GameItemData* first = visibleCell(logic, record->from);
    GameItemData* second = visibleCell(logic, record->to);
    const bool gold = hasGold(first) || hasGold(second);
    logic->addScoreAction(first, PAIR_POINTS, 1.0f);
    logic->coveredCells.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell) continue;
        // Rows plus columns from the first bird: a cell two rows and one column away waits 5 * 3 =
        // 15 frames, the first bird's own cell 0.
        const int distance =
            std::abs(cell->coord.row - record->from.row) + std::abs(cell->coord.column - record->from.column);
        Record* delay = Record::create(T::BombSpecialColorColorDelay, static_cast<float>(WAVE_GAP * distance),
                                       std::vector<IntCoord>{cell->coord});
        delay->factor = record->factor;
        delay->mode = (gold || hasGold(cell)) ? 1 : 0;
        delay->callback = waveReport(logic, record);
        logic->actions.append(GameBoardActionArray::Destroy, delay);
        // The delays run from the destroy pass, not from this loop, so value can't be counted down
        // to zero before all of them are appended.
        ++record->value;
    }
    if (second) second->cleanAnimalLikeData();
    if (first) first->cleanAnimalLikeData();
    const bool firstGold = hasGold(first);
    cover(logic, record->from, 0, 1.0f, firstGold);
    cover(logic, record->to, 0, 1.0f, firstGold);
    // A page without cells has nothing to report back.
    if (record->value == 0) record->status = "finished";
}

}  // namespace

void ColorEffectLogic::runingGameItemSpecialBombColorColorAction(GameBoardLogic* logic, Record* record) {
    if (record->isStatus("step")) {
        record->status.clear();
        // Falling stays held from here to the finished stage, so cells keep their places while the
        // wave is out.
        logic->holdFalling = true;
        lightUp(logic, record->from, 3.0f);
        lightUp(logic, record->to, 3.0f);
    } else if (record->isStatus("over")) {
        // Cleared before the wave goes out, because birdBirdWave itself sets finished on a page
        // without cells. Clearing afterwards would lose that status and leave falling held.
        record->status.clear();
        // The wave goes out once, however often the meeting is reported.
        if (!record->flagA) {
            record->flagA = true;
            birdBirdWave(logic, record);
        }
    } else if (record->isStatus("finished")) {
        logic->holdFalling = false;
        logic->actions.erase(record);
    }
}

// Waits until the flight's status is over. A target that is missing or off the visible page gets
// no effect, but the record is erased all the same.
void ColorEffectLogic::runingGameItemSpecialBombButterflyAction(GameBoardLogic* logic, Record* record) {
    if (!record->isStatus("over")) return;
    GameItemData* target = logic->isGridVisible(record->to) ? visibleCell(logic, record->to) : nullptr;
    if (target) butterflyLands(logic, record, target);
    logic->actions.erase(record);
}

void ColorEffectLogic::runingGameItemSpecialBombLineOrWrapButterflyAction(GameBoardLogic* logic,
                                                                          Record* record) {
    if (isEmptyOrPass(record)) {
        record->status = "start";
        logic->addScoreAction(visibleCell(logic, record->from), PAIR_POINTS, 1.0f);
        lightUp(logic, record->from, 3.0f);
        lightUp(logic, record->to, 3.0f);
        for (const IntCoord* c : {&record->from, &record->to}) {
            GameItemData* cell = visibleCell(logic, *c);
            if (!cell) continue;
            // The colours go into the record before clearPairCell cleans the cell, because the
            // start stage needs them one call later. color is the butterfly's, subColor its
            // partner's.
            if (cell->kind == Tile::Butterfly)
                record->color = cell->property.color;
            else
                record->subColor = cell->property.color;
            clearPairCell(logic, *c, *c == record->from ? record->to : record->from, false);
        }
        logic->setNeedCheckFalling(false);
    } else if (record->isStatus("start")) {
        record->status = "Over";
        Record* fly = butterfly(logic, record);
        fly->color = record->color;
        fly->subColor = record->subColor;
        // value and mode travel with the butterfly, so butterflyLands knows which bomb to queue
        // and whether gold goes with it.
        fly->value = record->value;
        fly->mode = record->mode;
    } else if (record->isStatus("Over")) {
        logic->actions.erase(record);
    }
}

void ColorEffectLogic::runingGameItemSpecialBombButterflyButterflyAction(GameBoardLogic* logic,
                                                                         Record* record) {
    if (isEmptyOrPass(record)) {
        record->status = "start";
        logic->addScoreAction(visibleCell(logic, record->from), PAIR_POINTS, 1.0f);
        clearPairCell(logic, record->from, record->to, true);
        logic->setNeedCheckFalling(false);
        clearPairCell(logic, record->to, record->from, true);
        logic->setNeedCheckFalling(false);
    } else if (record->isStatus("start")) {
        record->status = "Over";
        const bool gold =
            hasGold(visibleCell(logic, record->from)) || hasGold(visibleCell(logic, record->to));
        // All three leave from the same midpoint. The value Butterfly matches none of the carried
        // bombs, so each hits a target cell directly. The colour lies in 1 to 6: a random 13
        // leaves the remainder 1 and gives 2.
        for (int i = 0; i < 3; ++i) {
            Record* fly = butterfly(logic, record);
            fly->value = Tile::Butterfly;
            fly->color = static_cast<AnimalTypeConfig>(1 + sys::rand() % 6);
            fly->mode = gold ? 1 : 0;
        }
    } else if (record->isStatus("Over")) {
        logic->actions.erase(record);
    }
}

// The destroy handler runs once, on the first running step, guarded by flagA; the clean-up waits
// for Done. A cell that no longer holds an Animal, or has a furball, is not emptied, though its
// record still goes. A record without the kAnimal status is not erased here.
void ColorEffectLogic::runGameItemSpecialCoverAction(GameBoardLogic* logic, Record* record) {
    if (record->state == Record::Running && !record->flagA) {
        record->flagA = true;
        GameExtandPlayLogic::itemDestroyHandler(logic, record->from);
    }
    if (record->state != Record::Done || !record->isStatus("kAnimal")) return;
    GameItemData* cell = visibleCell(logic, record->from);
    if (cell && cell->kind == Tile::Animal && !cell->hasFurball()) {
        cell->cleanAnimalLikeData();
        logic->setNeedCheckFalling(false);
    }
    logic->actions.erase(record);
}
