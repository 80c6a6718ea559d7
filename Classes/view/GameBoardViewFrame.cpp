/*
 * Drives the board view's frame: it steps the logic, copies the offsets of moved cells into their
 * cell views, plays the records, rebuilds main layers that no longer match the model and lets idle
 * pieces shine. The opening delays each cell by its distance from the centre and schedules the
 * frame update only at its end; the closing sweep delays cells by one of eight patterns. Two hold
 * lists, one keyed by record and one by token, keep the rebuilding away from cells that a look is
 * still moving.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "board/CellWalk.h"
#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "sprites/TileSprite.h"
#include "turn/InteractionController.h"
#include "view/BoardViewAction.h"
#include "view/GameBoardView.h"

namespace {

// Seconds between two rings of the opening and two steps of the closing sweep.
constexpr double SWEEP_STEP = 0.12;
constexpr float GOLD_FLOOR_FADE = 0.45f;

// A matched or blasted piece plays its end in the view while the model still holds it.
bool isBeingDestroyed(const GameItemData* cell) {
    // Hit counts as well. followModelPieces passes over these cells; otherwise it would replace a
    // sprite in the middle of its end.
    return cell->status == ItemStatus::Matched || cell->status == ItemStatus::Blasted ||
           cell->status == ItemStatus::Hit;
}

}  // namespace

// The order matters: the logic steps first, so the offsets copied next are this frame's. The local
// pointer is not used after updateGame; the later steps fetch the logic anew.
void GameBoardView::update(float dt) {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    logic->updateGame(dt);
    // A callback of this frame may have replaced the level.
    if (!getLogic()) return;
    updateItemViewByLogic();
    BoardViewAction::runAllAction(this);
    // Comes after the records have run, so it judges the sprites as this frame's records left
    // them.
    if (_drawing) followModelPieces();
    updateRandColor();
    if (_controller) _controller->update(dt);
}

namespace {

bool hasMoved(const GameItemData* cell) {
    return cell->landed;
}

}  // namespace

// Only cells the falling executor moved carry the flag.
void GameBoardView::updateItemViewByLogic() {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    auto follow = [this](GameItemData* cell) {
        if (ItemView* item = getItemView(cell->coord)) {
            for (TileZOrder layer :
                 {TileLayer::Main, TileLayer::Furball, TileLayer::Chest, TileLayer::CrystalBottle})
                item->setLayerOffset(layer, cell->offset);
            // These two layers take offsets of their own, fallDistance and passOffset, while the
            // layers above share the cell's offset.
            item->setLayerOffset(TileLayer::FallIn, cell->fallDistance);
            item->setLayerOffset(TileLayer::Leave, cell->passOffset);
            item->upDatePosBoardDataPos(cell);
        }
        // Cleared even when the cell has no view, so a move is handled once and the cell is passed
        // over until it is flagged again.
        cell->landed = false;
    };
    int first = 0;
    int end = 0;
    // Without a run of the visible page inside book.items, the page's own list is walked, which
    // may hold null entries.
    if (!logic->book.viewRun(first, end)) {
        for (GameItemData* cell : logic->book.view.items)
            if (cell && hasMoved(cell)) follow(cell);
        return;
    }
    CellWalk::up(logic->cellChanges(), BoardChanges::Moved, "updateItemViewByLogic", logic->book.items, first, end,
                 hasMoved, hasMoved, follow);
}

// The record pointer serves as a key here. A pair may be entered more than once; all its entries
// go together once the logic's actions no longer contain the record.
void GameBoardView::holdCells(const GameBoardActionDataSet* record, std::initializer_list<IntCoord> cells) {
    for (const IntCoord& c : cells) _held.emplace_back(record, c);
}

// The list keeps weak pointers, so the caller's token alone keeps the hold. A caller that ignores
// the result frees the cells at once. The int's value is not used.
std::shared_ptr<int> GameBoardView::holdCellsForLook(const std::vector<IntCoord>& cells) {
    auto token = std::make_shared<int>(0);
    for (const IntCoord& c : cells) _lookHeld.emplace_back(token, c);
    return token;
}

std::function<void()> GameBoardView::holdCellsUntilCalled(const std::vector<IntCoord>& cells) {
    std::shared_ptr<int> hold = holdCellsForLook(cells);
    // Mutable, because the call resets the captured token. Each copy of the callback has a token
    // of its own, so the cells stay held until every copy has run or been dropped.
    return [hold]() mutable { hold.reset(); };
}

bool GameBoardView::isHeld(const IntCoord& c) const {
    for (const auto& held : _held) {
        if (held.second == c) return true;
    }
    // A look's hold ends as soon as its token dies, even before the entry is erased. A record's
    // hold, tested above by cell alone, counts until followModelPieces erases it.
    for (const auto& held : _lookHeld) {
        if (held.second == c && !held.first.expired()) return true;
    }
    return false;
}

void GameBoardView::followModelPieces() {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    // Erased before any cell is judged, since isHeld does not check whether a record still lives.
    _held.erase(std::remove_if(_held.begin(), _held.end(),
                               [logic](const auto& held) { return !logic->actions.contains(held.first); }),
                _held.end());
    _lookHeld.erase(std::remove_if(_lookHeld.begin(), _lookHeld.end(),
                                   [](const auto& held) { return held.first.expired(); }),
                    _lookHeld.end());
    // Falling pieces are handed from cell to cell by their records.
    for (GameBoardActionDataSet* record : GameBoardActionArray::Pass(logic->actions, GameBoardActionArray::Falling))
        holdCells(record, {record->from, record->to});
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists || isBeingDestroyed(cell)) continue;
        ItemView* item = getItemView(cell->coord);
        if (!item) continue;
        // Most pieces show what they are; sameness is cheaper than the hold lists.
        TileSprite::Property wanted = TileSprite::propertyFor(cell, TileLayer::Main, false);
        TileSprite* shown = item->getTileSprite(TileLayer::Main);
        // With a sprite on show, kind and colour must both match. Without one, the layer is right
        // only if the model wants kind 0. A piece shown over a cell that now wants kind 0
        // therefore counts as different and is updated.
        bool same = shown ? shown->getKind() == wanted.kind && shown->getColor() == wanted.color : wanted.kind == 0;
        if (same || item->isFallingIn() || isHeld(cell->coord)) continue;
        // Counts the attempt, also when the update leaves the layer without a sprite.
        ++_followedPieces;
        TileSprite* sprite = updateTileSprite(cell->coord, TileLayer::Main, false);
        // A new sprite is placed by the cell's data at once; updateItemViewByLogic would do that
        // only for a cell flagged as moved.
        if (sprite) item->upDatePosBoardDataPos(cell);
    }
}

// Does nothing while a falling check is due; the counter then keeps its value and goes on later.
void GameBoardView::updateRandColor() {
    GameBoardLogic* logic = getLogic();
    if (!logic || logic->needCheckFalling) return;
    // A look: it draws from the looks' generator, never from one the rules use.
    std::mt19937& looks = TileSprite::looksRandom();
    // The threshold is drawn anew each frame, from 180 to 300. The counter thus fires at 181 at
    // the earliest, with a chance of 1 in 121, and at 301 at the latest.
    int n = static_cast<int>(looks() % 121) + 180;
    if (_shineCounter <= n) {
        ++_shineCounter;
        return;
    }
    _shineCounter = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || cell->hasAny({Tile::Locker, Tile::Dandelion, Tile::CrystalBottle}) || cell->hasChest())
            continue;
        bool plain =
            cell->kind == Tile::ExplorePower || cell->kind == Tile::Crystal || cell->isNormalAnimal();
        // Plain pieces shine only on a draw of 0 to 9 out of 400, that is 2.5% of the time. Other
        // pieces that passed the filter above shine each round, and no number is drawn for them.
        if (plain && looks() % 400 > 9) continue;
        if (TileSprite* sprite = getTileSprite(cell->coord, TileLayer::Main)) sprite->shine(1);
    }
}

void GameBoardView::seedLooks(unsigned seed) {
    TileSprite::looksRandom().seed(seed);
}

void GameBoardView::showOpening(const std::function<void()>& callback) {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    IntCoord centre = logic->book.center(true);
    for (auto& item : _itemViews) {
        IntCoord d = item->getCoord() - centre;
        double distance =
            std::sqrt(static_cast<double>(d.column * d.column + d.row * d.row + d.page * d.page));
        // A cell 3 columns and 4 rows from the centre is 5 away and starts after 0.6 seconds.
        item->showOpening(static_cast<float>(distance * SWEEP_STEP));
    }
    IntSize used = logic->book.entity(true);
    // The longer side sets the wait: a used area of 9 by 7 waits 9 * 0.12 = 1.08 seconds before
    // play starts.
    float wait = static_cast<float>(std::max(used.width, used.height) * SWEEP_STEP);
    std::function<void()> next = callback;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(wait), eng::CallFunc::create([this, next] { startPlay(next); })}));
}

// Touch is already on when the callback runs, and the frame update is scheduled only after it, so
// what the callback sets up is there for the first frame.
void GameBoardView::startPlay(const std::function<void()>& callback) {
    setTouchEnabled(true);
    if (callback) callback();
    scheduleUpdate();
}

void GameBoardView::showClosing(const std::function<void()>& callback) {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    IntSize used = logic->book.entity(true);
    int c = used.width, r = used.height;
    // Patterns 0 and 1 sweep by rows and are open only to areas taller than wide; 6 and 7 sweep by
    // columns and need a wider one. A square area draws from 2 to 5, the diagonals.
    int low = r > c ? 0 : 2, high = r < c ? 7 : 5;
    int pattern = std::uniform_int_distribution<int>(low, high)(TileSprite::looksRandom());
    for (GameItemData* cell : logic->book.view.items) {
        // closingDelay splits the slot into row and column, so cells outside the view's array are
        // left out.
        if (!cell || !isInArray(cell->coord)) continue;
        showItemClosing(cell->coord, closingDelay(pattern, slotOf(cell->coord)));
    }
    // Row patterns wait by the height, column patterns by the width, diagonals by the longer side.
    // A square of 9 gives (9 + 1) * 0.12 = 1.2 seconds plus the configured delay.
    int span = pattern <= 1 ? r : (pattern >= 6 ? c : std::max(r, c));
    float wait = static_cast<float>((span + 1) * SWEEP_STEP + GamePlayConfig::BoardViewShowClosingDelay);
    std::function<void()> next = callback;
    runAction(eng::Sequence::create({eng::DelayTime::create(wait), eng::CallFunc::create([next] {
                                         if (next) next();
                                     })}));
}

float GameBoardView::closingDelay(int pattern, int index) const {
    // Slots run row by row, and the integer division happens before the conversion to double. With
    // a width of 9, slot 20 is row 2, column 2; pattern 2 then gives (2 + 2) * 0.75 = 3 steps, or
    // 0.36 seconds.
    const double R = index / _width, C = index % _width, H = _height, W = _width;
    const double unit[] = {R * 0.5,           (H - R) * 0.75,    (R + C) * 0.75, (H + W - R - C) * 0.5,
                           (H - R + C) * 0.5, (R + W - C) * 0.5, C * 0.5,        (W - C) * 0.5};
    // The clamp keeps the index inside the table of eight.
    return static_cast<float>(unit[std::clamp(pattern, 0, 7)] * SWEEP_STEP);
}

void GameBoardView::showItemClosing(const IntCoord& c, float delay) {
    ItemView* item = getItemView(c);
    if (!item) return;
    item->showClosing(delay);
    // The gold floor gets a fade of its own besides the cell view's closing, starting after the
    // same delay.
    if (TileSprite* gold = item->getTileSprite(TileLayer::GoldFloor))
        gold->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeOut::create(GOLD_FLOOR_FADE)}));
}
