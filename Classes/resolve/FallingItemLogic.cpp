#include "resolve/FallingItemLogic.h"

#include <algorithm>
#include <map>
#include <memory>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "resolve/FallingSpeedConfig.h"
#include "resolve/ProductItemLogic.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

constexpr float CELL = 70.0f;
constexpr int FALL_FRAMES = 3000;
constexpr int SLIDE_FRAMES = 8;

using Type = GameItemActionType;

GameItemData* cellAt(GameBoardLogic* logic, const IntCoord& c) {
    return logic->book.get(c);
}

IntCoord shifted(const IntCoord& c, int dRow, int dColumn) {
    IntCoord result = c;
    result.row += dRow;
    result.column += dColumn;
    return result;
}

bool isOpen(const GameItemData* cell) {
    return cell != nullptr && cell->exists && !cell->blocked;
}

bool hasFence(const GameItemData* cell, TileSide side) {
    return cell != nullptr && cell->fence.hasSide(side);
}

bool isAnyOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isPassSource(int source) {
    return isAnyOf(source, {FallingItemLogic::SourcePass, FallingItemLogic::SourcePassLeft,
                            FallingItemLogic::SourcePassRight, FallingItemLogic::SourcePassLeftRight});
}

// Source type from the three neighbour tests when no portal or producer decides.
int sourceFromSides(bool top, bool left, bool right) {
    using L = FallingItemLogic;
    if (top) {
        if (left && right) return L::SourceTopLeftRight;
        if (left) return L::SourceTopLeft;
        return right ? L::SourceTopRight : L::SourceTop;
    }
    if (left && right) return L::SourceLeftRight;
    if (left) return L::SourceLeft;
    return right ? L::SourceRight : L::SourceNone;
}

void appendFalling(GameBoardLogic* logic, Type type, int frames, const IntCoord& from, const IntCoord& to) {
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(type, static_cast<float>(frames));
    record->from = from;
    record->to = to;
    logic->actions.append(GameBoardActionArray::Falling, record);
}

// Fills the waiting cell with the item of the source cell and empties the source.
void takeItem(GameItemData* target, GameItemData* source) {
    target->moveTo = target->coord;
    target->moveFrom = source->coord;
    target->getAnimalLikeDataFrom(source);
    target->settled = false;
    target->status = ItemStatus::Falling;
    target->vacant = false;
    source->cleanAnimalLikeData();
}

}  // namespace

// ---- separation and columns ----

bool FallingItemLogic::isAboveSeparated(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    return cell != nullptr && (hasFence(cell, TileSideTop) || cell->hasPortalExit());
}

bool FallingItemLogic::isBelowSeparated(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    return cell != nullptr && (hasFence(cell, TileSideBottom) || cell->hasPortalEnter());
}

bool FallingItemLogic::isPosStartOfColumn(GameBoardLogic* logic, const IntCoord& c) {
    if (!isOpen(cellAt(logic, c))) return false;
    IntCoord above = shifted(c, -1, 0);
    if (!isOpen(cellAt(logic, above))) return true;
    return isAboveSeparated(logic, c) || isBelowSeparated(logic, above);
}

int FallingItemLogic::getColumnLength(GameBoardLogic* logic, const IntCoord& start) {
    int length = 0;
    for (IntCoord c = start; isOpen(cellAt(logic, c)); c = shifted(c, 1, 0)) {
        if (length > 0 && isAboveSeparated(logic, c)) break;
        ++length;
        if (isBelowSeparated(logic, c)) break;
    }
    return length;
}

void FallingItemLogic::buildFallingColumns(GameBoardLogic* logic) {
    for (GameItemData* cell : logic->book.items) {
        if (cell == nullptr || !isPosStartOfColumn(logic, cell->coord)) continue;
        logic->fallingScanList.push_back(FallingColumn{cell->coord, getColumnLength(logic, cell->coord)});
    }
    // The map's nodes are used again for the new cells, so a rebuild allocates only for growth.
    std::map<IntCoord, FallingColumn>& byCell = logic->fallingColumns;
    std::vector<std::map<IntCoord, FallingColumn>::node_type> spare;
    spare.reserve(byCell.size());
    while (!byCell.empty()) spare.push_back(byCell.extract(byCell.begin()));
    for (const FallingColumn& column : logic->fallingScanList) {
        for (int k = 0; k < column.length; ++k) {
            IntCoord at = shifted(column.start, k, 0);
            auto found = byCell.find(at);
            if (found != byCell.end()) {
                found->second = column;
            } else if (spare.empty()) {
                byCell.emplace(at, column);
            } else {
                auto node = std::move(spare.back());
                spare.pop_back();
                node.key() = at;
                node.mapped() = column;
                byCell.insert(std::move(node));
            }
        }
    }
}

// ---- source types ----

bool FallingItemLogic::canFallingFromTop(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    GameItemData* above = cellAt(logic, shifted(c, -1, 0));
    if (cell == nullptr || !isOpen(above)) return false;
    if (hasFence(cell, TileSideTop) || hasFence(above, TileSideBottom)) return false;
    return !above->hasPortalEnter() && !cell->hasPortalExit();
}

bool FallingItemLogic::canFallingFromLeft(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    GameItemData* upperLeft = cellAt(logic, shifted(c, -1, -1));
    GameItemData* left = cellAt(logic, shifted(c, 0, -1));
    if (cell == nullptr || !isOpen(upperLeft)) return false;
    if (hasFence(upperLeft, TileSideBottom) || hasFence(left, TileSideTop) || hasFence(left, TileSideRight) ||
        hasFence(cell, TileSideLeft))
        return false;
    return !upperLeft->hasPortalEnter() && !(left != nullptr && left->hasPortalExit());
}

bool FallingItemLogic::canFallingFromRight(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    GameItemData* upperRight = cellAt(logic, shifted(c, -1, 1));
    GameItemData* right = cellAt(logic, shifted(c, 0, 1));
    if (cell == nullptr || !isOpen(upperRight)) return false;
    if (hasFence(upperRight, TileSideBottom) || hasFence(right, TileSideTop) ||
        hasFence(right, TileSideLeft) || hasFence(cell, TileSideRight))
        return false;
    return !upperRight->hasPortalEnter() && !(right != nullptr && right->hasPortalExit());
}

bool FallingItemLogic::isEnterPortalBlock(GameBoardLogic* logic, const GameItemData* cell) {
    if (cell == nullptr) return true;
    // An entrance off the board can send nothing, so it counts as blocked.
    GameItemData* enter = cellAt(logic, cell->getPortalEnter());
    return enter == nullptr || enter->blocked;
}

bool FallingItemLogic::isProducerValidInFC(GameBoardLogic* logic, int row, int column) {
    IntCoord c{row, column, 0};
    const FallingColumn* fc = getFallingColumnByPos(logic, c);
    if (fc == nullptr) return false;
    if (row <= fc->start.row) return true;
    GameItemData* start = cellAt(logic, fc->start);
    if (start != nullptr && start->hasPortalExit() && !isEnterPortalBlock(logic, start)) return false;
    for (int r = fc->start.row; r < row; ++r) {
        GameItemData* cell = cellAt(logic, IntCoord{r, column, fc->start.page});
        if (cell != nullptr && cell->producer) return false;
    }
    return true;
}

int FallingItemLogic::getPosFallingSourceType(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    if (!isOpen(cell)) return SourceNone;
    if (cell->producer && isProducerValidInFC(logic, c.row, c.column)) return SourceProduct;
    bool left = canFallingFromLeft(logic, c);
    bool right = canFallingFromRight(logic, c);
    if (cell->hasPortalExit() && !isEnterPortalBlock(logic, cell)) {
        if (left && right) return SourcePassLeftRight;
        if (left) return SourcePassLeft;
        return right ? SourcePassRight : SourcePass;
    }
    return sourceFromSides(canFallingFromTop(logic, c), left, right);
}

void FallingItemLogic::preUpdateHelpMap(GameBoardLogic* logic) {
    if (logic == nullptr) return;
    logic->fallingScanList.clear();
    buildFallingColumns(logic);
    for (GameItemData* cell : logic->book.items) {
        if (cell != nullptr) cell->fallSource = getPosFallingSourceType(logic, cell->coord);
    }
}

void FallingItemLogic::updateHelpMapByDeleteBlock(GameBoardLogic* logic) {
    preUpdateHelpMap(logic);
}

// ---- column queries ----

const FallingColumn* FallingItemLogic::getFallingColumnByPos(GameBoardLogic* logic, const IntCoord& c) {
    auto it = logic->fallingColumns.find(c);
    return it == logic->fallingColumns.end() ? nullptr : &it->second;
}

bool FallingItemLogic::isFallingColumnBelowFull(GameBoardLogic* logic, const FallingColumn& column, int row) {
    int last = column.start.row + column.length - 1;
    if (row >= last) return true;
    bool full = true;
    for (int r = row; r <= last; ++r) {
        GameItemData* cell = cellAt(logic, IntCoord{r, column.start.column, column.start.page});
        if (cell == nullptr) continue;
        if (cell->kind == Tile::MagicLamp) return true;
        if (cell->vacant) full = false;
    }
    return full;
}

int FallingItemLogic::getNumFallingColumnEmptyTile(GameBoardLogic* logic, const FallingColumn& column) {
    int n = 0;
    for (int k = 0; k < column.length; ++k) {
        GameItemData* cell = cellAt(logic, shifted(column.start, k, 0));
        if (cell != nullptr && cell->vacant) ++n;
    }
    return n;
}

int FallingItemLogic::getNumFallingColumnBelowItem(GameBoardLogic* logic, const FallingColumn& column,
                                                   int row) {
    int n = 0;
    for (int r = row + 1; r < column.start.row + column.length; ++r) {
        GameItemData* cell = cellAt(logic, IntCoord{r, column.start.column, column.start.page});
        if (cell != nullptr && !cell->vacant) ++n;
    }
    return n;
}

int FallingItemLogic::getNumFallingColumnBelowTile(GameBoardLogic* /*logic*/, const FallingColumn& column,
                                                   int row) {
    return column.start.row + column.length - row - 1;
}

bool FallingItemLogic::isFallingColumnEmpty(GameBoardLogic* logic, const FallingColumn& column) {
    for (int k = 0; k < column.length; ++k) {
        GameItemData* cell = cellAt(logic, shifted(column.start, k, 0));
        if (cell != nullptr && (!cell->vacant || !cell->moveFrom.isnpos())) return false;
    }
    return true;
}

// ---- the per-frame check ----

bool FallingItemLogic::isItemHasGameItemCanFalling(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    if (cell == nullptr || !cell->exists || cell->vacant || cell->blocked) return false;
    if (!cell->moveTo.isnpos()) return false;
    if (cell->kind == Tile::NoCell || cell->kind == Tile::MagicLamp) return false;
    return isAnyOf(cell->status, {ItemStatus::None, ItemStatus::Falling, ItemStatus::FallEnded});
}

bool FallingItemLogic::isWaiting(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    return cell != nullptr && cell->exists && cell->vacant && cell->moveFrom.isnpos();
}

namespace {

// Each cell is the board's cell of its own place, so it is asked directly.
inline bool isWaitingCell(const GameItemData* cell) {
    return cell != nullptr && cell->exists && cell->vacant && cell->moveFrom.isnpos();
}

}  // namespace

bool FallingItemLogic::FallingGameItemCheck(GameBoardLogic* logic) {
    // Every move and every slide fills a waiting cell: without one the passes find nothing.
    return logic != nullptr && hasWaitingCell(logic) && fillWaitingCells(logic);
}

bool FallingItemLogic::hasWaitingCell(GameBoardLogic* logic) {
    const std::vector<GameItemData*>& cells = logic->book.items;
    return std::any_of(cells.begin(), cells.end(),
                       [](const GameItemData* cell) { return isWaitingCell(cell); });
}

bool FallingItemLogic::fillWaitingCells(GameBoardLogic* logic) {
    bool moved = false;
    using Try = bool (*)(GameBoardLogic*, const IntCoord&);
    const std::vector<GameItemData*>& cells = logic->book.items;
    // Backwards, so a cell emptied by a move is reached later in the same pass.
    for (Try attempt : {&tryGetFallingFromPass, &tryGetFalling16, &tryGetFalling234}) {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            if (isWaitingCell(*it) && attempt(logic, (*it)->coord)) moved = true;
        }
    }
    for (const FallingColumn& column : getFCNeedSnowSlide(logic)) {
        if (tryGetFallingSnowSlide(logic, column)) moved = true;
    }
    return moved;
}

bool FallingItemLogic::tryGetFallingFromPass(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    if (cell == nullptr || !isPassSource(cell->fallSource)) return false;
    if (!isItemHasGameItemCanFalling(logic, cell->getPortalEnter())) return false;
    return _tryGetFallingItemFromPass(logic, c);
}

bool FallingItemLogic::isColumnAboveClear(GameBoardLogic* logic, const IntCoord& c) {
    const FallingColumn* fc = getFallingColumnByPos(logic, c);
    if (fc == nullptr) return true;
    for (int r = fc->start.row; r < c.row; ++r) {
        GameItemData* cell = cellAt(logic, IntCoord{r, c.column, c.page});
        if (cell != nullptr && cell->exists && !cell->vacant) return false;
    }
    return true;
}

bool FallingItemLogic::tryGetFalling16(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    if (cell == nullptr) return false;
    int source = cell->fallSource;
    IntCoord above = shifted(c, -1, 0);
    if (source == SourceProduct) {
        if (isColumnAboveClear(logic, c)) return _tryGetFallingItemFromProduct(logic, c);
        return isItemHasGameItemCanFalling(logic, above) && _tryGetFallingItemFromUp(logic, c);
    }
    if (!isAnyOf(source, {SourceTop, SourceTopLeft, SourceTopRight, SourceTopLeftRight})) return false;
    if (isItemHasGameItemCanFalling(logic, above)) return _tryGetFallingItemFromUp(logic, c);
    GameItemData* top = cellAt(logic, above);
    if (top == nullptr || !top->exists || top->vacant || top->kind != Tile::MagicLamp) return false;
    // A lamp never falls, so the cell below it takes from the sides, left first.
    if (isAnyOf(source, {SourceTopLeft, SourceTopLeftRight}) &&
        isItemHasGameItemCanFalling(logic, shifted(c, -1, -1)))
        return _tryGetFallingItemFromLeftUp(logic, c);
    if (isAnyOf(source, {SourceTopRight, SourceTopLeftRight}) &&
        isItemHasGameItemCanFalling(logic, shifted(c, -1, 1)))
        return _tryGetFallingItemFromRightUp(logic, c);
    return false;
}

bool FallingItemLogic::tryGetFalling234(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    if (cell == nullptr) return false;
    switch (cell->fallSource) {
        case SourceLeftRight:
            return _tryGetFallingItemFromLeftRightUp(logic, c);
        case SourceRight:
            return isItemHasGameItemCanFalling(logic, shifted(c, -1, 1)) &&
                   _tryGetFallingItemFromRightUp(logic, c);
        case SourceLeft:
            return isItemHasGameItemCanFalling(logic, shifted(c, -1, -1)) &&
                   _tryGetFallingItemFromLeftUp(logic, c);
        default:
            return false;
    }
}

// ---- the moves ----

bool FallingItemLogic::_tryGetFallingItemFromUp(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* target = cellAt(logic, c);
    GameItemData* source = cellAt(logic, shifted(c, -1, 0));
    if (target == nullptr || source == nullptr) return false;
    takeItem(target, source);
    target->offset.x = 0.0f;
    target->offset.y += CELL;
    appendFalling(logic, Type::FallingUpDown, FALL_FRAMES, source->coord, c);
    return true;
}

bool FallingItemLogic::slide(GameBoardLogic* logic, const IntCoord& c, int dColumn) {
    GameItemData* target = cellAt(logic, c);
    GameItemData* source = cellAt(logic, shifted(c, -1, dColumn));
    if (target == nullptr || source == nullptr) return false;
    takeItem(target, source);
    target->fallSpeed = 0.0f;
    target->offset = eng::Vec2(CELL * static_cast<float>(dColumn), CELL);
    appendFalling(logic, Type::FallingLeftRight, SLIDE_FRAMES, source->coord, c);
    return true;
}

bool FallingItemLogic::_tryGetFallingItemFromLeftUp(GameBoardLogic* logic, const IntCoord& c) {
    return slide(logic, c, -1);
}

bool FallingItemLogic::_tryGetFallingItemFromRightUp(GameBoardLogic* logic, const IntCoord& c) {
    return slide(logic, c, 1);
}

bool FallingItemLogic::_tryGetFallingItemFromLeftRightUp(GameBoardLogic* logic, const IntCoord& c) {
    bool left = isItemHasGameItemCanFalling(logic, shifted(c, -1, -1));
    bool right = isItemHasGameItemCanFalling(logic, shifted(c, -1, 1));
    if (left && right) {
        if (sys::rand() % 2 + 1 == 1) return _tryGetFallingItemFromLeftUp(logic, c);
        return _tryGetFallingItemFromRightUp(logic, c);
    }
    if (left) return _tryGetFallingItemFromLeftUp(logic, c);
    if (right) return _tryGetFallingItemFromRightUp(logic, c);
    return false;
}

bool FallingItemLogic::_tryGetFallingItemFromProduct(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* target = cellAt(logic, c);
    if (target == nullptr) return false;
    std::unique_ptr<GameItemData> made(ProductItemLogic::product(logic, c));
    if (!made) return false;
    target->moveTo = c;
    target->moveFrom = IntCoord::ZERO;
    target->getAnimalLikeDataFrom(made.get());
    target->settled = false;
    target->status = ItemStatus::Falling;
    GameItemData* below = cellAt(logic, shifted(c, 1, 0));
    // Dropped onto a falling item, the new one starts where that one is: they move as a stack.
    target->fallDistance.y = (below != nullptr && below->offset.y != 0.0f) ? below->offset.y : CELL;
    target->offset = eng::Vec2(0.0f, target->fallDistance.y);
    target->vacant = false;
    target->incoming = true;
    appendFalling(logic, Type::FallingProduct, FALL_FRAMES, c, IntCoord::NPOS);
    return true;
}

bool FallingItemLogic::_tryGetFallingItemFromPass(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* target = cellAt(logic, c);
    GameItemData* source = target != nullptr ? cellAt(logic, target->getPortalEnter()) : nullptr;
    if (target == nullptr || source == nullptr) return false;
    takeItem(target, source);
    target->fallDistance.y = CELL;
    target->fallSpeed = FallingSpeedConfig::passSpeed;
    target->offset = eng::Vec2(0.0f, CELL);
    source->passOffset.y = 0.0f;
    // The entrance's sprites slide out of sight inside its clip.
    if (ItemView* item = logic->view ? logic->view->getItemView(source->coord) : nullptr)
        item->takeSpriteToClippingEnterNode();
    appendFalling(logic, Type::FallingPass, FALL_FRAMES, source->coord, c);
    return true;
}

// ---- snow slides ----

namespace {

// The cells nothing can fall into, marked by their index in the book (each
// cell stands at the index of its own place). Cells above come first, so a
// cell's sources are settled when it is reached.
std::vector<char> unfillableCells(GameBoardLogic* logic) {
    const GameItemBook& book = logic->book;
    std::vector<char> marked(book.items.size(), 0);
    auto in = [&book, &marked](const IntCoord& c) {
        int i = book.index(c);
        return i >= 0 && marked[static_cast<size_t>(i)] != 0;
    };
    using L = FallingItemLogic;
    for (size_t i = 0; i < book.items.size(); ++i) {
        const GameItemData* cell = book.items[i];
        if (cell == nullptr || !cell->exists || !(cell->vacant || cell->blocked) || !cell->moveFrom.isnpos())
            continue;
        const IntCoord& c = cell->coord;
        IntCoord above = shifted(c, -1, 0), upLeft = shifted(c, -1, -1), upRight = shifted(c, -1, 1);
        bool add = false;
        switch (cell->fallSource) {
            case L::SourceNone:
                add = true;
                break;
            case L::SourceTop:
                add = in(above);
                break;
            case L::SourceLeft:
                add = in(upLeft);
                break;
            case L::SourceRight:
                add = in(upRight);
                break;
            case L::SourceLeftRight:
                add = in(upLeft) && in(upRight);
                break;
            case L::SourceTopLeft:
                add = in(above) && in(upLeft);
                break;
            case L::SourceTopRight:
                add = in(above) && in(upRight);
                break;
            case L::SourceTopLeftRight:
                add = in(above) && in(upLeft) && in(upRight);
                break;
            case L::SourceProduct:
                break;
            default:
                add = L::isPortalExitNeedSlide(logic, c.row, c.column);
                break;
        }
        if (add) marked[i] = 1;
    }
    return marked;
}

}  // namespace

FallingItemLogic::TileSet FallingItemLogic::getUnfillableTileMap(GameBoardLogic* logic) {
    std::vector<char> marked = unfillableCells(logic);
    TileSet map;
    for (size_t i = 0; i < marked.size(); ++i)
        if (marked[i] != 0) map.insert(logic->book.items[i]->coord);
    return map;
}

bool FallingItemLogic::isPortalExitNeedSlide(GameBoardLogic* logic, int row, int column) {
    GameItemData* cell = cellAt(logic, IntCoord{row, column, 0});
    if (cell == nullptr || !isPassSource(cell->fallSource)) return false;
    const FallingColumn* fc = getFallingColumnByPos(logic, cell->getPortalEnter());
    if (fc == nullptr) return true;
    GameItemData* start = cellAt(logic, fc->start);
    if (start != nullptr && start->producer) return false;
    return isFallingColumnEmpty(logic, *fc);
}

std::vector<FallingColumn> FallingItemLogic::getFCNeedCheckSnowSlide(GameBoardLogic* logic) {
    std::vector<FallingColumn> result;
    for (const FallingColumn& column : logic->fallingScanList) {
        if (isWaiting(logic, column.start)) result.push_back(column);
    }
    std::stable_sort(result.begin(), result.end(), [](const FallingColumn& a, const FallingColumn& b) {
        if (a.start.row != b.start.row) return a.start.row < b.start.row;
        return a.start.column < b.start.column;
    });
    return result;
}

std::vector<FallingColumn> FallingItemLogic::getFCNeedSnowSlide(GameBoardLogic* logic) {
    std::vector<FallingColumn> candidates = getFCNeedCheckSnowSlide(logic);
    if (candidates.empty()) return candidates;
    std::vector<char> unfillable = unfillableCells(logic);
    std::vector<FallingColumn> result;
    for (const FallingColumn& column : candidates) {
        int i = logic->book.index(column.start);
        if (i >= 0 && unfillable[static_cast<size_t>(i)] != 0) result.push_back(column);
    }
    return result;
}

bool FallingItemLogic::tryGetFallingSnowSlide(GameBoardLogic* logic, const FallingColumn& column) {
    for (int k = 0; k < column.length; ++k) {
        IntCoord c = shifted(column.start, k, 0);
        GameItemData* cell = cellAt(logic, c);
        if (cell == nullptr || !cell->vacant || !cell->moveFrom.isnpos()) return false;
        bool fromLeft = isItemHasGameItemCanFalling(logic, shifted(c, -1, -1));
        bool fromRight = isItemHasGameItemCanFalling(logic, shifted(c, -1, 1));
        int source = cell->fallSource;
        if (isAnyOf(source, {SourceTopLeft, SourcePassLeft})) {
            if (fromLeft) return _tryGetFallingItemFromLeftUp(logic, c);
        } else if (isAnyOf(source, {SourceTopRight, SourcePassRight})) {
            if (fromRight) return _tryGetFallingItemFromRightUp(logic, c);
        } else if (isAnyOf(source, {SourceTopLeftRight, SourcePassLeftRight})) {
            if (_tryGetFallingItemFromLeftRightUp(logic, c)) return true;
        } else {
            bool left = canFallingFromLeft(logic, c);
            bool right = canFallingFromRight(logic, c);
            if (left && right) {
                if (_tryGetFallingItemFromLeftRightUp(logic, c)) return true;
            } else if (left && fromLeft) {
                return _tryGetFallingItemFromLeftUp(logic, c);
            } else if (right && fromRight) {
                return _tryGetFallingItemFromRightUp(logic, c);
            }
        }
    }
    return false;
}

// ---- the stop test ----

int FallingItemLogic::checkStopFallingDown(GameBoardLogic* logic, const IntCoord& c) {
    if (cellAt(logic, shifted(c, 1, 0)) == nullptr || logic->fallingScanList.empty()) return StopLanded;
    const FallingColumn* fc = getFallingColumnByPos(logic, c);
    if (fc == nullptr) return StopLanded;
    if (!isFallingColumnBelowFull(logic, *fc, c.row)) return StopFallOn;
    GameItemData* bottom = cellAt(logic, shifted(fc->start, fc->length - 1, 0));
    if (bottom == nullptr || !bottom->hasPortalEnter()) return StopLanded;
    const FallingColumn* exitColumn = getFallingColumnByPos(logic, bottom->getPortalExit());
    int exitEmpty = exitColumn != nullptr ? getNumFallingColumnEmptyTile(logic, *exitColumn) : 0;
    int belowItems = getNumFallingColumnBelowItem(logic, *fc, c.row);
    if (belowItems < exitEmpty + getNumFallingColumnBelowTile(logic, *fc, c.row)) return StopHeld;
    return StopLanded;
}
