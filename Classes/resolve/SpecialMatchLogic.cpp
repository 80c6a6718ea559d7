/*
 * Turns two swapped cells into records on the board's special action list, or, for a wrap with a
 * line, into six line bombs handed to BombItemLogic. The order of the pair matters: combinations
 * that clear or spread a colour expect the bird in pair[0] and its partner in pair[1]. Records are
 * appended first and filled in afterwards through the returned pointer, so their fields must be
 * set before the list next runs. Goals are counted at once, not when the effect plays out.
 */
#include "resolve/SpecialMatchLogic.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "resolve/BombFrames.h"
#include "resolve/BombItemLogic.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/SpecialCoverLogic.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Pair = SpecialMatchLogic::Pair;

constexpr int BUTTERFLY_FRAMES = 10000;
constexpr int WRAP_WRAP_FRAMES = 20;

// Goal keys of the combinations.

GameItemData* cellAt(GameBoardLogic* logic, const IntCoord& c) {
    return logic->book.get(c);
}

// Reports n as n separate calls of one, so a pair of birds counts Tile::Bird twice at the same
// cell.
void countGoal(GameBoardLogic* logic, const IntCoord& c, TileConst kind, int n = 1) {
    for (int i = 0; i < n; ++i) logic->tryDoOrderList(c, {kind, 0}, 1, 0, 0);
}

Record* appendSpecial(GameBoardLogic* logic, T type, int frames, const Pair& pair) {
    Record* record = Record::create(type, static_cast<float>(frames), pair);
    logic->actions.append(GameBoardActionArray::Special, record);
    return record;
}

bool hasGoldFloor(GameItemData* cell) {
    return cell && cell->has(Tile::GoldFloor);
}

AnimalTypeConfig colorOf(GameItemData* cell) {
    return cell ? cell->property.color : 0;
}

// The swapped piece's colour, or the level's choice when it has none.
AnimalTypeConfig colorToClear(GameBoardLogic* logic, GameItemData* cell) {
    AnimalTypeConfig color = colorOf(cell);
    return color != 0 ? color : logic->getBirdEliminateColor();
}

void markBombed(GameBoardLogic* logic, const Pair& pair) {
    for (const IntCoord& c : pair) {
        if (GameItemData* cell = cellAt(logic, c)) cell->bombed = true;
    }
}

// A bird turning one colour into the swapped special.
Record* colorSpread(GameBoardLogic* logic, const Pair& pair, T type, float factor) {
    // The partner's colour picks the pieces to change and its animal type goes into value. With no
    // cell there, value is 0 and the level chooses the colour.
    GameItemData* second = cellAt(logic, pair[1]);
    Record* record = appendSpecial(logic, type, BombFrames::Color, pair);
    record->status = "Pass";
    record->color = colorToClear(logic, second);
    record->value = second ? second->getAnimalType() : 0;
    record->factor = factor;
    return record;
}

Record* butterflyPair(GameBoardLogic* logic, const Pair& pair, T type, int value, float factor) {
    Record* record = appendSpecial(logic, type, BUTTERFLY_FRAMES, pair);
    record->status = "Pass";
    record->value = value;
    record->factor = factor;
    record->mode = hasGoldFloor(cellAt(logic, pair[0])) ? 3 : 0;
    return record;
}

// Used by the three butterfly combinations without a bird, none of which sets the bombed mark
// here.
void chargeBoth(GameBoardLogic* logic, const Pair& pair) {
    DestroyItemLogic::chargeBattery(logic, pair[0]);
    DestroyItemLogic::chargeBattery(logic, pair[1]);
}

// The row line takes the colour of the row piece, the column line that of the column piece.
void lineColors(GameItemData* first, GameItemData* second, AnimalTypeConfig& row, AnimalTypeConfig& column) {
    // With a row piece of colour 2 first and a column piece of colour 5 second, row is 2 and
    // column is 5. In the opposite order the last branch gives the same result.
    AnimalTypeConfig c1 = colorOf(first);
    AnimalTypeConfig c2 = colorOf(second);
    if (c1 == c2) {
        row = column = c1;
    } else if (second && second->specialType == SpecialType::Column) {
        row = c1;
        column = c2;
    } else {
        // Two row pieces also land here: the second colours the row line and the first the column
        // line, so both colours are used.
        row = c2;
        column = c1;
    }
}

// One line bomb, placed by its offset from the first cell. originMode is 0 for the lines through
// that cell and 2 for those beside it.
struct LineShot {
    int dRow;
    int dColumn;
    TileConst kind;
    int originMode;
};

// Three row lines and three column lines centred on the first cell.
constexpr LineShot WRAP_LINE_SHOTS[] = {
    {1, 0, Tile::Line, 2},    {0, 0, Tile::Line, 0},   {-1, 0, Tile::Line, 2},
    {0, -1, Tile::Column, 2}, {0, 0, Tile::Column, 0}, {0, 1, Tile::Column, 2},
};

}  // namespace

void SpecialMatchLogic::birdAndBird(GameBoardLogic* logic, const Pair& pair) {
    Record* record = appendSpecial(logic, T::BombBirdBird, Record::NO_TIMEOUT, pair);
    record->factor = GamePlayConfig::ScoreScaleSwapBirdBird;
    countGoal(logic, pair[0], Tile::BirdBird);
    countGoal(logic, pair[0], Tile::Bird, 2);
}

void SpecialMatchLogic::birdAndWrap(GameBoardLogic* logic, const Pair& pair) {
    colorSpread(logic, pair, T::BombSpecialColorSpreadWrap, GamePlayConfig::ScoreScaleSwapBirdWrap);
    countGoal(logic, pair[0], Tile::BirdWrap);
    countGoal(logic, pair[0], Tile::Bird);
    countGoal(logic, pair[0], Tile::Wrap);
}

void SpecialMatchLogic::birdAndLine(GameBoardLogic* logic, const Pair& pair) {
    colorSpread(logic, pair, T::BombSpecialColorSpreadLine, GamePlayConfig::ScoreScaleSwapBirdMissle);
    countGoal(logic, pair[0], Tile::BirdLine);
    countGoal(logic, pair[0], Tile::Bird);
    countGoal(logic, pair[0], Tile::Line);
}

void SpecialMatchLogic::birdAndColor(GameBoardLogic* logic, const Pair& pair) {
    GameItemData* bird = cellAt(logic, pair[0]);
    if (bird) bird->addItemStatus(ItemStatus::ColorMarked);
    Record* record = appendSpecial(logic, T::BombSpecialColor, BombFrames::Color, pair);
    record->status = "Pass";
    // The colour travels in value here, whereas colorSpread puts it in color, so code handling
    // this action must read value.
    record->value = colorToClear(logic, cellAt(logic, pair[1]));
    record->factor = GamePlayConfig::ScoreScaleSwapBirdAnimal;
}

void SpecialMatchLogic::birdAndButterfly(GameBoardLogic* logic, const Pair& pair) {
    colorSpread(logic, pair, T::BombSpecialColorSpreadButterfly, GamePlayConfig::ScoreScaleSwapBirdButterfly);
}

void SpecialMatchLogic::lineAndLine(GameBoardLogic* logic, const Pair& pair) {
    logic->addScoreAction(cellAt(logic, pair[0]), 500, 1.0f);
    GameItemData* second = cellAt(logic, pair[1]);
    // A second piece that is already bombed adds no new lines, while the points and goals still
    // count.
    if (second && !second->bombed) {
        second->spreadFrom = IntCoord::NPOS;
        second->bombed = true;
        AnimalTypeConfig row = 0;
        AnimalTypeConfig column = 0;
        lineColors(cellAt(logic, pair[0]), second, row, column);
        const Pair start{pair[1], IntCoord::NPOS};
        Record* line = appendSpecial(logic, T::BombSpecialLine, BombFrames::Line, start);
        line->factor = GamePlayConfig::ScoreScaleSwapMissleMissle;
        line->color = row;
        Record* col = appendSpecial(logic, T::BombSpecialColumn, BombFrames::Line, start);
        col->factor = GamePlayConfig::ScoreScaleSwapMissleMissle;
        col->color = column;
    }
    countGoal(logic, pair[1], Tile::LineLine);
    countGoal(logic, pair[1], Tile::Line, 2);
    // Must stay after the test above: marking the second cell earlier would make it look already
    // bombed, and neither line would be appended.
    markBombed(logic, pair);
}

void SpecialMatchLogic::wrapAndLine(GameBoardLogic* logic, const Pair& pair) {
    logic->addScoreAction(cellAt(logic, pair[0]), 1000, 1.0f);
    // Gold floor under either cell is enough. It is read once before the first bomb, so all six
    // lines get the same mode.
    const bool gold = hasGoldFloor(cellAt(logic, pair[0])) || hasGoldFloor(cellAt(logic, pair[1]));
    const IntCoord& c = pair[0];
    for (const LineShot& shot : WRAP_LINE_SHOTS) {
        // With the first cell at row 4, column 5, the row lines go through rows 5, 4 and 3 and the
        // column lines through columns 4, 5 and 6.
        BombItemLogic::bombItemToChange(logic, IntCoord{c.row + shot.dRow, c.column + shot.dColumn, c.page},
                                        shot.kind, shot.originMode, GamePlayConfig::ScoreScaleSwapWrapMissle,
                                        false, gold ? 3 : 0);
    }
    countGoal(logic, pair[0], Tile::Line);
    countGoal(logic, pair[0], Tile::Wrap);
    markBombed(logic, pair);
    countGoal(logic, pair[1], Tile::WrapLine);
    countGoal(logic, pair[1], Tile::Line);
    countGoal(logic, pair[1], Tile::Wrap);
}

void SpecialMatchLogic::wrapAndWrap(GameBoardLogic* logic, const Pair& pair) {
    logic->addScoreAction(cellAt(logic, pair[0]), 1500, 1.0f);
    markBombed(logic, pair);
    Record* record = appendSpecial(logic, T::BombSpecialWrapWrap, WRAP_WRAP_FRAMES, pair);
    // Two wraps can differ in colour, so the record keeps both, with 0 for a missing cell.
    record->color = colorOf(cellAt(logic, pair[0]));
    record->subColor = colorOf(cellAt(logic, pair[1]));
    countGoal(logic, pair[1], Tile::WrapWrap);
    countGoal(logic, pair[1], Tile::Wrap, 2);
}

void SpecialMatchLogic::wrapAndButterfly(GameBoardLogic* logic, const Pair& pair) {
    butterflyPair(logic, pair, T::BombWrapButterfly, Tile::Wrap, GamePlayConfig::ScoreScaleSwapWrapButterfly);
    chargeBoth(logic, pair);
}

void SpecialMatchLogic::butterflyAndButterfly(GameBoardLogic* logic, const Pair& pair) {
    // Built without butterflyPair, so value and mode keep what the record was created with.
    Record* record = appendSpecial(logic, T::BombButterflyButterfly, BUTTERFLY_FRAMES, pair);
    record->status = "Pass";
    record->factor = GamePlayConfig::ScoreScaleSwapButterflyButterfly;
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, pair[0], 1.0f, false);
    SpecialCoverLogic::specialCoverLightUpAtPos(logic, pair[1], 1.0f, false);
    chargeBoth(logic, pair);
}

void SpecialMatchLogic::lineAndButterfly(GameBoardLogic* logic, const Pair& pair, TileConst kind) {
    // One action type serves whichever kind the caller passes, so value is what tells a row line
    // from a column line.
    butterflyPair(logic, pair, T::BombLineButterfly, kind, GamePlayConfig::ScoreScaleSwapMissleButterfly);
    chargeBoth(logic, pair);
}

void SpecialMatchLogic::specialSwapBombWithCollide(GameBoardLogic* logic, const Pair& pair,
                                                   const std::function<void()>& callback) {
    Record* record = appendSpecial(logic, T::BombSpecialCollide, Record::NO_TIMEOUT, pair);
    // Stored, not called. No points, goals or bombed marks are set here, so any such follow-up has
    // to come from this callback.
    record->callback = callback;
}
