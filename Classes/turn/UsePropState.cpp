/*
 * Carries out the boosters queued on the booster list. Each frame the records are stepped: a new
 * one goes to the view, a running one counts down, and a finished one is looked up in the table of
 * effects, which changes the board and removes the record. Effects either hit cells directly or
 * queue plans on the special list for later play. Most of them then send the machine to falling
 * and matching; only the reshuffle goes back to waiting.
 */
#include "turn/UsePropState.h"

#include <algorithm>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "board/GameItemData.h"
#include "board/GameMode.h"
#include "board/TileSide.h"
#include "board/TileZOrder.h"
#include "os/Random.h"
#include "resolve/BombFrames.h"
#include "resolve/BombItemLogic.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/SpecialCoverLogic.h"
#include "resolve/SwapItemLogic.h"
#include "turn/BoosterAim.h"
#include "turn/FallingMatchState.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

// A hammer blow comes from every side at once.

// The cross hammer's hits, outermost pair first: a size reaches the pairs of
// that size and below, and the column arm grows first.
struct CrossHit {
    int size;
    int dRow;
    int dColumn;
};
constexpr CrossHit CROSS_HITS[] = {
    {9, 0, 4},  {9, 0, -4}, {8, 4, 0},  {8, -4, 0}, {7, 0, 3},  {7, 0, -3}, {6, 3, 0},  {6, -3, 0}, {5, 0, 2},
    {5, 0, -2}, {4, 2, 0},  {4, -2, 0}, {3, 0, 1},  {3, 0, -1}, {2, 1, 0},  {2, -1, 0}, {1, 0, 0},
};
constexpr int CROSS_SIZE_MAX = 9;

// The big hammer's square, row by row.
constexpr int BIG_HAMMER[][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// The result may lie outside the board; runHammerAction does the check for the cells built here.
IntCoord offset(const IntCoord& c, int dRow, int dColumn) {
    return IntCoord{c.row + dRow, c.column + dColumn, c.page};
}

// A plain piece of the cell's colour turned into the special of the kind; a
// bird has no colour. Another kind leaves the special type as it is.
void makeSpecial(GameItemData* cell, TileConst kind) {
    // The kind is set even when the range test below returns early, so any cell passed in ends up
    // as an animal.
    cell->kind = Tile::Animal;
    cell->property.tile = Tile::Animal;
    if (kind < Tile::Line || kind > Tile::Bird) return;
    // Keeps the distance from the first special, so the tile kinds and special types from line to
    // bird must stay in the same order. Tile::Line gives SpecialType::Line, and the next kind
    // gives the next type.
    cell->specialType = SpecialType::Line + (kind - Tile::Line);
    if (kind == Tile::Bird) cell->property.color = 0;
}

void becomeColourlessBird(GameItemData* cell) {
    cell->changeItemType(0, SpecialType::Bird);
    cell->kind = Tile::Animal;
    cell->property.tile = Tile::Animal;
}

void redrawPiece(GameBoardLogic* logic, const IntCoord& c) {
    if (logic->view) logic->view->updateTileSprite(c, TileLayer::Main, false);
}

// The flourish over a generated piece; none without a view or when its skeleton does not load. It
// takes itself off the board once played, on the next turn of the game thread.
void showGenerated(GameBoardLogic* logic, const IntCoord& c) {
    constexpr int kShowZOrder = 38;
    if (!logic->view) return;
    qz::Spine* show = qz::Spine::create("bonus_item_show");
    if (!show) return;
    show->setPosition(logic->view->getGameItemPosInView(c));
    logic->view->addChild(show, kShowZOrder);
    show->setAnimation(0, "show", false);
    show->setCompleteListener([](skel::TrackEntry*) {}, [show](skel::TrackEntry*) { show->removeFromParent(); });
}

Record* appendPlan(GameBoardLogic* logic, T type, int frames, const IntCoord& c, AnimalTypeConfig color,
                   float factor) {
    Record* plan = Record::create(type, static_cast<float>(frames), std::vector<IntCoord>{c});
    plan->color = color;
    plan->factor = factor;
    // Plans go to the special list, not the booster list, so they outlive the booster record that
    // asked for them.
    logic->actions.append(GameBoardActionArray::Special, plan);
    return plan;
}

}  // namespace

const std::map<int, UsePropState::Effect>& UsePropState::effects() {
    static const std::map<int, Effect> table = {
        {static_cast<int>(T::PropsHammer), &UsePropState::runGamePropsHammerAction},
        {static_cast<int>(T::PropSwap), &UsePropState::runningGamePropSwapAction},
        {static_cast<int>(T::PropsCross), &UsePropState::runGamePropsCrossAction},
        {static_cast<int>(T::PropsWrap), &UsePropState::runGamePropsWrapAction},
        {static_cast<int>(T::PropsColor), &UsePropState::runGamePropsColorAction},
        {static_cast<int>(T::PrevPropsChange), &UsePropState::runGamePrevPropsChangeAction},
        {static_cast<int>(T::RandomGenerateLine), &UsePropState::runRandomLines},
        {static_cast<int>(T::RandomGenerateWrap), &UsePropState::runRandomWraps},
        {static_cast<int>(T::CrossHammerRandom), &UsePropState::runRandomCrossHammer},
        {static_cast<int>(T::CrossHammer), &UsePropState::runCrossHammerAction},
        {static_cast<int>(T::BigHammer), &UsePropState::runBigHammerAction},
        {static_cast<int>(T::PassRefreshItemFlying), &UsePropState::runningGameItemRefresh_Item_Flying},
    };
    // Built once, on the first call, and shared by all instances. A new booster type needs an
    // entry here, or its finished record finds no effect to run.
    return table;
}

void UsePropState::onEnter() {
    nextState = nullptr;
}

void UsePropState::onExit() {
    nextState = nullptr;
}

void UsePropState::update(float) {
    GameBoardActionArray& actions = logic->actions;
    const GameBoardActionArray::Pass records(actions, GameBoardActionArray::Booster);
    for (Record* record : records) {
        // A record erased by an earlier step of this pass is not touched again.
        if (!records.unchanged() && actions.listOf(record) != GameBoardActionArray::Booster) continue;
        if (!runPropsActionLogic(logic, record)) continue;
        runPropsActionView(logic->view, record);
    }
    // A booster that left nothing to play still hands the board on, or it would never wait again.
    if (nextState == nullptr && actions.list(GameBoardActionArray::Booster).empty()) {
        nextState = machine->fallingMatchState;
        logic->setNeedCheckFalling(false);
    }
}

bool UsePropState::runPropsActionLogic(GameBoardLogic* owner, Record* record) {
    if (record->state == Record::Running) {
        // An untimed record has no countdown here and keeps running until something else marks it
        // done.
        if (!record->timed) return true;
        // A spent countdown is handled in the following frame.
        if (record->frames >= 0) {
            // Counting goes below zero: a record with 2 frames is lowered on three passes, marked
            // done on the fourth, and has its effect on the fifth.
            --record->frames;
        } else {
            record->state = Record::Done;
        }
        return true;
    }
    if (record->state != Record::Done) return true;
    owner->clearItemEffect();
    auto effect = effects().find(static_cast<int>(record->type));
    if (effect == effects().end()) return true;
    // Every effect ends by erasing its record.
    (this->*effect->second)(owner, record);
    // The effect has erased the record, so the caller must not hand it to the view.
    return false;
}

void UsePropState::finishBooster(GameBoardLogic* owner, Record* record) {
    // The record is gone after this line, so an effect has to read all it needs from it before
    // finishing.
    owner->actions.erase(record);
    nextState = machine->fallingMatchState;
    owner->setNeedCheckFalling(false);
}

// ---- hammers ----

void UsePropState::runHammerAction(GameBoardLogic* owner, const IntCoord& c) {
    // Cross and square hammers near an edge also aim at cells off the board; those blows end here
    // without touching the book.
    GameItemData* cell = owner->isGridVisible(c) ? owner->book.get(c) : nullptr;
    if (!cell) return;
    owner->addItemEffectSide(c.row, c.column, TileSideAll, true);
    if (cell->has(Tile::Rafflesia)) {
        // A rafflesia can name another cell as its anchor, and the effect is applied there.
        // Without a stored coordinate the struck cell is the anchor.
        IntCoord anchor = cell->property.coords.empty() ? c : cell->property.coords.front();
        SpecialCoverLogic::RafflesiaRecord visited;
        SpecialCoverLogic::doEffectRafflesia(owner, anchor, visited, nullptr);
    }
    SpecialCoverLogic::specialCoverLightUpAtPos(owner, c, 1.0f, false);
    BombItemLogic::tryCoverByBomb(owner, c, true, 1.0f, false, false);
    SpecialCoverLogic::specialCoverAtPos(owner, c, 0, 1.0f, false, false, nullptr);
    SpecialCoverLogic::specialCoverAroundFenceAtPos(owner, c, 1.0f);
}

void UsePropState::runCrossHammer(GameBoardLogic* owner, const IntCoord& c, int size) {
    // A size outside 1 to 9 hits nothing, yet the calling effect still finishes its record.
    if (size < 1 || size > CROSS_SIZE_MAX) return;
    for (const CrossHit& hit : CROSS_HITS) {
        // Each step in size adds one pair of cells: size 1 strikes the centre, size 2 adds the
        // cells one row above and below, size 3 adds those to the left and right, and size 9
        // strikes all 17.
        if (size >= hit.size) runHammerAction(owner, offset(c, hit.dRow, hit.dColumn));
    }
}

void UsePropState::runGamePropsHammerAction(GameBoardLogic* owner, Record* record) {
    runHammerAction(owner, record->from);
    finishBooster(owner, record);
}

void UsePropState::runBigHammerAction(GameBoardLogic* owner, Record* record) {
    for (const auto& d : BIG_HAMMER) runHammerAction(owner, offset(record->from, d[0], d[1]));
    finishBooster(owner, record);
}

void UsePropState::runCrossHammerAction(GameBoardLogic* owner, Record* record) {
    runCrossHammer(owner, record->from, record->value);
    finishBooster(owner, record);
}

void UsePropState::runRandomCrossHammer(GameBoardLogic* owner, Record* record) {
    // The size is coded in the value: 10080 gives 1 and 10088 gives 9. Anything beyond that range
    // is turned away by runCrossHammer.
    runCrossHammer(owner, record->from, record->value - 10079);
    finishBooster(owner, record);
}

// ---- plans of special pieces ----

void UsePropState::runGamePropsCrossAction(GameBoardLogic* owner, Record* record) {
    GameItemData* cell = owner->book.get(record->from);
    AnimalTypeConfig color = cell ? cell->property.color : 0;
    // Two plans start from the same cell, one for the line and one for the column, and both carry
    // the colour of the piece there, or 0 when there is no cell.
    appendPlan(owner, T::BombSpecialLine, BombFrames::Line, record->from, color, 1.0f);
    appendPlan(owner, T::BombSpecialColumn, BombFrames::Line, record->from, color, 1.0f);
    finishBooster(owner, record);
}

void UsePropState::runGamePropsWrapAction(GameBoardLogic* owner, Record* record) {
    GameItemData* cell = owner->book.get(record->from);
    AnimalTypeConfig color = cell ? cell->property.color : 0;
    appendPlan(owner, T::BombSpecialWrap, Record::NO_TIMEOUT, record->from, color, 1.0f);
    finishBooster(owner, record);
}

// The piece under the colour booster becomes a colourless bird that starts
// what a bird swapped with that piece would.
void UsePropState::runGamePropsColorAction(GameBoardLogic* owner, Record* record) {
    const IntCoord c = record->from;
    GameItemData* cell = owner->book.get(c);
    if (!cell) {
        finishBooster(owner, record);
        return;
    }
    // Colour and special type are read before the piece becomes a bird, since that step wipes
    // both. A piece without a colour takes one chosen by the board.
    AnimalTypeConfig color = cell->property.color != 0 ? cell->property.color : owner->getBirdEliminateColor();
    const int special = cell->specialType;
    T spread = T::None;
    float factor = 4.5f;
    // The special type is tested before the butterfly kind, so a butterfly that is also a line,
    // column or wrap special spreads as that special.
    if (special == SpecialType::Line || special == SpecialType::Column) {
        spread = T::BombSpecialColorSpreadLine;
        factor = 4.0f;
    } else if (special == SpecialType::Wrap) {
        spread = T::BombSpecialColorSpreadWrap;
    } else if (cell->kind == Tile::Butterfly) {
        spread = T::BombSpecialColorSpreadButterfly;
    }
    if (spread != T::None) {
        // The old animal type must be stored before the next line changes the piece. Here the
        // plan's colour is the one to spread, and its value tells what the piece was.
        appendPlan(owner, spread, BombFrames::Color, c, color, factor)->value = cell->getAnimalType();
        becomeColourlessBird(cell);
    } else {
        becomeColourlessBird(cell);
        cell->addItemStatus(ItemStatus::ColorMarked);
        // For an ordinary piece the roles differ: the plan itself has colour 0, and the colour to
        // clear travels in its value.
        appendPlan(owner, T::BombSpecialColor, BombFrames::Color, c, 0, 1.0f)->value = color;
    }
    redrawPiece(owner, c);
    finishBooster(owner, record);
}

// ---- pieces that change ----

void UsePropState::runGamePrevPropsChangeAction(GameBoardLogic* owner, Record* record) {
    if (GameItemData* cell = owner->book.get(record->from)) {
        // The bombed flag is reset along with the change, so the new special does not inherit it
        // from the old piece.
        cell->bombed = false;
        makeSpecial(cell, record->kind);
        redrawPiece(owner, record->from);
    }
    finishBooster(owner, record);
}

TileConst UsePropState::randomLineKind(int) {
    // The lowest random bit picks Tile::Line or the kind right after it. The index is unused and
    // is there only to fit KindOf.
    return Tile::Line + (sys::rand() & 1);
}

void UsePropState::runRandomGenerate(GameBoardLogic* owner, const KindOf& kindOf, int count) {
    std::vector<GameItemData*> cells;
    for (GameItemData* cell : owner->book.view.items) {
        if (BoosterAim::ordinary(cell)) cells.push_back(cell);
    }
    // Besides ending early, this keeps a negative count away from the cast below, where it would
    // turn into a huge size.
    if (cells.empty() || count <= 0) return;
    sys::clockShuffle(cells);
    // Cutting the shuffled list picks distinct cells: a count of 3 keeps the first three, and a
    // count of 50 with 12 ordinary pieces changes all 12.
    cells.resize(std::min(cells.size(), static_cast<size_t>(count)));
    for (size_t i = 0; i < cells.size(); ++i)
        runGenerate(owner, cells[i]->coord, kindOf(static_cast<int>(i)));
}

void UsePropState::runRandomGenerate(GameBoardLogic* owner, TileConst kind, int count) {
    runRandomGenerate(owner, [kind](int) { return kind; }, count);
}

void UsePropState::runGenerate(GameBoardLogic* owner, const IntCoord& c, TileConst kind) {
    GameItemData* cell = owner->book.get(c);
    if (!cell) return;
    makeSpecial(cell, kind);
    redrawPiece(owner, c);
    showGenerated(owner, c);
}

void UsePropState::runRandomLines(GameBoardLogic* owner, Record* record) {
    // The value holds the count above a fixed base, so 10052 makes three line pieces. A value at
    // or below the base makes none.
    runRandomGenerate(owner, &UsePropState::randomLineKind, record->value - 10049);
    finishBooster(owner, record);
}

void UsePropState::runRandomWraps(GameBoardLogic* owner, Record* record) {
    // Same scheme with another base: 10041 makes two wraps.
    runRandomGenerate(owner, Tile::Wrap, record->value - 10039);
    finishBooster(owner, record);
}

// ---- forced swap ----

// The pieces change places whether or not they match; no move is spent.
void UsePropState::runningGamePropSwapAction(GameBoardLogic* owner, Record* record) {
    const IntCoord a = record->from;
    const IntCoord b = record->to;
    GameItemData* first = owner->book.get(a);
    GameItemData* second = owner->book.get(b);
    if (first && second) {
        // A swap that matches is resolved by the swap logic itself, and its cells are remembered
        // as the last action. Otherwise the contents are exchanged by hand below.
        if (SwapItemLogic::trySwapedMatchItem(owner, {a, b})) {
            owner->lastActionCells = {a, b};
        } else {
            // Copies are taken first because the first assignment overwrites the second cell,
            // whose old contents the first cell still needs.
            GameItemData copyOfA(*first);
            GameItemData copyOfB(*second);
            second->getAnimalLikeDataFrom(&copyOfA);
            first->getAnimalLikeDataFrom(&copyOfB);
            // Moving a magic lamp calls for the blocking of both cells to be checked again, and
            // the help map is updated only after both checks.
            if (first->kind == Tile::MagicLamp || second->kind == Tile::MagicLamp) {
                owner->checkItemBlock(a);
                owner->checkItemBlock(b);
                FallingItemLogic::preUpdateHelpMap(owner);
            }
        }
    }
    // Reached even when a cell is missing, so the booster is used up and play goes on without an
    // exchange.
    owner->setNeedCheckFalling(false);
    nextState = machine->fallingMatchState;
    if (owner->mode) {
        owner->mode->afterSwap(a);
        owner->mode->afterSwap(b);
    }
    owner->actions.erase(record);
}

// ---- reshuffle ----

void UsePropState::runningGameItemRefresh_Item_Flying(GameBoardLogic* owner, Record* record) {
    // The callback is stored in the record and must run before the erase.
    if (record->callback) record->callback();
    owner->actions.erase(record);
    const GameBoardActionArray::List& boosters = owner->actions.list(GameBoardActionArray::Booster);
    // The player gets the board back once the last piece has landed.
    bool flying = std::any_of(boosters.begin(), boosters.end(),
                              [](const Record* other) { return other->type == T::PassRefreshItemFlying; });
    if (!flying) nextState = machine->waitingState;
}
