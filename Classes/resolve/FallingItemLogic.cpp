/*
 * Chooses which empty board cells take an item and from where: straight down, diagonally, through
 * a portal or from a producer. preUpdateHelpMap prepares the ground by cutting the board into
 * vertical columns, linking cells to their neighbours and storing a source type in fallSource.
 * FallingGameItemCheck then works from that map and moves items into waiting cells. A move hands
 * the item's data to the target cell at once and queues a Falling record, while offset keeps the
 * picture at its old place. checkStopFallingDown uses the same columns to judge an arriving item.
 * The map needs rebuilding after blocks, fences, portals or producers change, as the frame check
 * does not retype cells.
 */
#include "resolve/FallingItemLogic.h"

#include <algorithm>
#include <map>
#include <memory>

#include "board/CellWalk.h"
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
// Tied to CELL and to the executor's SLIDE_STEP: 70 / 8 = 8.75 per frame. Changing one of the
// three alone makes a slide end short of its cell or past it.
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

// Tests only whether the cell can be part of a path. An empty cell is open too, so the source
// types built on this do not depend on where items stand.
bool isOpen(const GameItemData* cell) {
    return cell != nullptr && cell->exists && !cell->blocked;
}

// A missing neighbour counts as having no fence, so callers can pass cells beyond the board's edge
// without a test of their own.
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
    // With a portal exit or a closed top the caller passes top as false, and the result then names
    // sides only. For example top and right give SourceTopRight, right alone gives SourceRight.
    if (top) {
        if (left && right) return L::SourceTopLeftRight;
        if (left) return L::SourceTopLeft;
        return right ? L::SourceTopRight : L::SourceTop;
    }
    if (left && right) return L::SourceLeftRight;
    if (left) return L::SourceLeft;
    return right ? L::SourceRight : L::SourceNone;
}

// Fills the waiting cell with the item of the source cell and empties the source.
void takeItem(GameItemData* target, GameItemData* source) {
    // The target's moveTo is its own place. Until that is cleared canMove refuses the cell, so an
    // item already on its way cannot be taken again by the cell below.
    target->moveTo = target->coord;
    target->moveFrom = source->coord;
    target->getAnimalLikeDataFrom(source);
    target->settled = false;
    target->status = ItemStatus::Falling;
    target->vacant = false;
    // Must come after the data has been read. It leaves the source vacant, which lets the same
    // pass refill it from above.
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

// A column starts at an open cell that nothing can enter from straight above. If rows 2 to 6 are
// open and row 4 has a fence on its top side, rows 2 and 4 are both starts.
bool FallingItemLogic::isPosStartOfColumn(GameBoardLogic* logic, const IntCoord& c) {
    if (!isOpen(cellAt(logic, c))) return false;
    IntCoord above = shifted(c, -1, 0);
    if (!isOpen(cellAt(logic, above))) return true;
    return isAboveSeparated(logic, c) || isBelowSeparated(logic, above);
}

int FallingItemLogic::getColumnLength(GameBoardLogic* logic, const IntCoord& start) {
    int length = 0;
    for (IntCoord c = start; isOpen(cellAt(logic, c)); c = shifted(c, 1, 0)) {
        // The test is skipped for the first cell: a start often has a top fence or a portal exit
        // itself, and testing it would give length 0.
        if (length > 0 && isAboveSeparated(logic, c)) break;
        ++length;
        // Checked after counting, because a cell with a bottom fence or a portal entrance still
        // belongs to the column it closes. Open rows 2 to 6 with an entrance at row 4 give length
        // 3.
        if (isBelowSeparated(logic, c)) break;
    }
    return length;
}

// Appends to fallingScanList without clearing it, so the caller must empty the list first or the
// old columns stay in it beside the new ones.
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
                // The key may be changed only because the node is outside the map; inserting it
                // afterwards puts it in its right order.
                node.key() = at;
                node.mapped() = column;
                byCell.insert(std::move(node));
            }
        }
    }
    // Comes last because the links store positions in the finished fallingScanList.
    buildLinks(logic);
}

// Makes one link per entry of book.items, at the same index, so a pass can reach a cell's
// neighbours, portal entrance and column without searching. Reset links for empty slots are left
// as they are.
void FallingItemLogic::buildLinks(GameBoardLogic* logic) {
    const GameItemBook& book = logic->book;
    std::vector<FallingLink>& links = logic->fallingLinks;
    links.assign(book.items.size(), FallingLink());
    for (size_t i = 0; i < book.items.size(); ++i) {
        const GameItemData* cell = book.items[i];
        if (cell == nullptr) continue;
        FallingLink& link = links[i];
        const IntCoord& c = cell->coord;
        link.above = cellAt(logic, shifted(c, -1, 0));
        link.upLeft = cellAt(logic, shifted(c, -1, -1));
        link.upRight = cellAt(logic, shifted(c, -1, 1));
        link.below = cellAt(logic, shifted(c, 1, 0));
        if (cell->hasPortalExit()) link.portalEnter = cellAt(logic, cell->getPortalEnter());
    }
    // A cell entered twice keeps its last column, as the map does.
    const std::vector<FallingColumn>& columns = logic->fallingScanList;
    for (size_t k = 0; k < columns.size(); ++k) {
        for (int r = 0; r < columns[k].length; ++r) {
            int at = book.index(shifted(columns[k].start, r, 0));
            if (at >= 0) links[static_cast<size_t>(at)].column = static_cast<int>(k);
        }
    }
    // Records which state of the book the links belong to; links() compares this number to find
    // out whether the stored pointers are still current.
    logic->fallingLinksBook = book.generation();
}

// Rebuilds the links when the book's generation or size has changed. It reuses the present
// fallingScanList and leaves fallSource alone, so it does not replace preUpdateHelpMap.
const std::vector<FallingLink>& FallingItemLogic::links(GameBoardLogic* logic) {
    if (logic->fallingLinksBook != logic->book.generation() ||
        logic->fallingLinks.size() != logic->book.items.size())
        buildLinks(logic);
    return logic->fallingLinks;
}

// ---- source types ----

bool FallingItemLogic::canFallingFromTop(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    GameItemData* above = cellAt(logic, shifted(c, -1, 0));
    if (cell == nullptr || !isOpen(above)) return false;
    if (hasFence(cell, TileSideTop) || hasFence(above, TileSideBottom)) return false;
    return !above->hasPortalEnter() && !cell->hasPortalExit();
}

// The diagonal from the upper left passes the corner shared with the left neighbour. Fences on any
// of the edges tested here close it: under the upper-left cell, on the top or right of the left
// cell, and on the left of this one.
bool FallingItemLogic::canFallingFromLeft(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    GameItemData* upperLeft = cellAt(logic, shifted(c, -1, -1));
    GameItemData* left = cellAt(logic, shifted(c, 0, -1));
    if (cell == nullptr || !isOpen(upperLeft)) return false;
    if (hasFence(upperLeft, TileSideBottom) || hasFence(left, TileSideTop) || hasFence(left, TileSideRight) ||
        hasFence(cell, TileSideLeft))
        return false;
    // The left neighbour may be missing at the board's edge, which does not close the diagonal;
    // only a portal exit standing there does.
    return !upperLeft->hasPortalEnter() && !(left != nullptr && left->hasPortalExit());
}

// Mirror image of canFallingFromLeft; a change to the rule on one side is needed on the other as
// well, or slides become lopsided.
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

// A producer at the top of its column is valid. A lower one counts only if nothing else feeds the
// column above it: no open portal at the start and no other producer on the way. With a column
// from row 1 and producers at rows 1 and 3, the one at row 3 is refused.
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

// The order sets the priority: a valid producer, then an open portal, then the neighbours. A
// refused producer falls through and is typed like an ordinary cell.
int FallingItemLogic::getPosFallingSourceType(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    if (!isOpen(cell)) return SourceNone;
    if (cell->producer && isProducerValidInFC(logic, c.row, c.column)) return SourceProduct;
    bool left = canFallingFromLeft(logic, c);
    bool right = canFallingFromRight(logic, c);
    // If the entrance is blocked the cell drops to the last line, where canFallingFromTop is false
    // for any portal exit, so just the sides remain.
    if (cell->hasPortalExit() && !isEnterPortalBlock(logic, cell)) {
        if (left && right) return SourcePassLeftRight;
        if (left) return SourcePassLeft;
        return right ? SourcePassRight : SourcePass;
    }
    return sourceFromSides(canFallingFromTop(logic, c), left, right);
}

// The steps depend on their order: the columns must be ready before cells are typed, since
// isProducerValidInFC looks its column up.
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
    int at = logic->book.index(c);
    if (at < 0) return nullptr;
    return columnOf(logic, links(logic)[static_cast<size_t>(at)]);
}

const FallingColumn* FallingItemLogic::columnOf(GameBoardLogic* logic, const FallingLink& link) {
    if (link.column < 0 || static_cast<size_t>(link.column) >= logic->fallingScanList.size()) return nullptr;
    return &logic->fallingScanList[static_cast<size_t>(link.column)];
}

// Looks from row itself down to the last cell for a vacancy. With start row 2 and length 4 the
// last row is 5, so row 3 checks rows 3 to 5, while row 5 answers true without looking.
bool FallingItemLogic::isFallingColumnBelowFull(GameBoardLogic* logic, const FallingColumn& column, int row) {
    int last = column.start.row + column.length - 1;
    if (row >= last) return true;
    bool full = true;
    for (int r = row; r <= last; ++r) {
        GameItemData* cell = cellAt(logic, IntCoord{r, column.start.column, column.start.page});
        if (cell == nullptr) continue;
        // A lamp ends the search with true, whatever lies below it.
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

// Counts cells whether filled or not. Start row 2, length 4 and row 3 give 2 + 4 - 3 - 1 = 2,
// which are rows 4 and 5.
int FallingItemLogic::getNumFallingColumnBelowTile(GameBoardLogic* /*logic*/, const FallingColumn& column,
                                                   int row) {
    return column.start.row + column.length - row - 1;
}

bool FallingItemLogic::isFallingColumnEmpty(GameBoardLogic* logic, const FallingColumn& column) {
    for (int k = 0; k < column.length; ++k) {
        GameItemData* cell = cellAt(logic, shifted(column.start, k, 0));
        // A vacant cell with moveFrom set still has an item bound for it, so the column does not
        // count as empty.
        if (cell != nullptr && (!cell->vacant || !cell->moveFrom.isnpos())) return false;
    }
    return true;
}

// ---- the per-frame check ----

bool FallingItemLogic::isItemHasGameItemCanFalling(GameBoardLogic* logic, const IntCoord& c) {
    return canMove(cellAt(logic, c));
}

// Tells whether another cell may take the item standing here. The item must not have a move under
// way, must not be a lamp and must be in one of the three statuses listed, which keeps items busy
// with something else in place.
bool FallingItemLogic::canMove(const GameItemData* cell) {
    if (cell == nullptr || !cell->exists || cell->vacant || cell->blocked) return false;
    if (!cell->moveTo.isnpos()) return false;
    if (cell->kind == Tile::NoCell || cell->kind == Tile::MagicLamp) return false;
    return cell->status == ItemStatus::None || cell->status == ItemStatus::Falling ||
           cell->status == ItemStatus::FallEnded;
}

// Waiting means vacant with nothing on its way. Without the moveFrom test a cell could be promised
// to two items.
bool FallingItemLogic::isWaiting(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    return cell != nullptr && cell->exists && cell->vacant && cell->moveFrom.isnpos();
}

namespace {

// Each cell is the board's cell of its own place, so it is asked directly.
inline bool isWaitingCell(const GameItemData* cell) {
    return cell->exists && cell->vacant && cell->moveFrom.isnpos();
}

int indexOf(GameBoardLogic* logic, const GameItemData* cell) {
    return cell != nullptr ? logic->book.index(cell->coord) : -1;
}

}  // namespace

// Returns true if at least one item was set moving in this call. A null logic or a board without
// waiting cells gives false.
bool FallingItemLogic::FallingGameItemCheck(GameBoardLogic* logic) {
    // Every move and every slide fills a waiting cell: without one the passes find nothing.
    return logic != nullptr && hasWaitingCell(logic) && fillWaitingCells(logic);
}

// A cell waits once it is emptied or its incoming item stops; the set keeps
// every cell that waits, so it alone is asked.
bool FallingItemLogic::hasWaitingCell(GameBoardLogic* logic) {
    const std::vector<GameItemData*>& cells = logic->book.items;
    BoardChanges& changes = logic->cellChanges();
    BoardChanges::Set& waiting = changes.set(BoardChanges::Waiting);
    bool found = false;
    for (int i = waiting.next(0); i >= 0; i = waiting.next(i + 1)) {
        const GameItemData* cell = cells[static_cast<size_t>(i)];
        if (cell != nullptr && isWaitingCell(cell)) {
            found = true;
            break;
        }
        // Entries that no longer wait are dropped on the way, so the set shrinks to real
        // candidates. The search stops at the first hit, and stale entries after it stay until a
        // later call.
        waiting.remove(i);
    }
    // With the check on, the tracked set is compared with a scan of the whole board, which shows
    // up a cell that began to wait without being entered in the set.
    if (PassCheck::on()) {
        CellWalk::checkKept(changes, BoardChanges::Waiting, "hasWaitingCell", cells, isWaitingCell);
        bool scanned = std::any_of(cells.begin(), cells.end(),
                                   [](const GameItemData* cell) { return cell != nullptr && isWaitingCell(cell); });
        if (found != scanned)
            PassCheck::differ(changes.frame(), "hasWaitingCell", IntCoord::NPOS,
                              found ? "tracked finds a waiting cell, scan none" : "scan finds a waiting cell, tracked none");
    }
    return found;
}

// The pass order is the priority: portals first, then straight falls and producers, then side
// slides, and last the snow slides. A later pass works on the cells still waiting after the
// earlier ones.
bool FallingItemLogic::fillWaitingCells(GameBoardLogic* logic) {
    bool moved = false;
    using Try = bool (*)(GameBoardLogic*, GameItemData*, const FallingLink&);
    struct Pass {
        Try attempt;
        const char* name;
    };
    static const Pass PASSES[] = {{&tryFromPass, "fallingFromPass"},
                                  {&tryFrom16, "falling16"},
                                  {&tryFrom234, "falling234"}};
    const std::vector<GameItemData*>& cells = logic->book.items;
    const std::vector<FallingLink>& linked = links(logic);
    BoardChanges& changes = logic->cellChanges();
    const int n = static_cast<int>(cells.size());
    // Backwards, so a cell emptied by a move is reached later in the same pass.
    for (const Pass& pass : PASSES) {
        // Take items in rows 1 to 3 above an empty row 4. Row 4 takes from row 3, row 3 then waits
        // and takes from row 2, and row 2 from row 1, so the whole stack starts in one pass.
        // Forwards, only the lowest item would start.
        CellWalk::down(changes, BoardChanges::Waiting, pass.name, cells, 0, n, isWaitingCell, isWaitingCell,
                       [logic, &linked, &pass, &moved](GameItemData* cell) {
                           int i = indexOf(logic, cell);
                           if (i >= 0 && pass.attempt(logic, cell, linked[static_cast<size_t>(i)])) moved = true;
                       });
    }
    if (snowSlides(logic)) moved = true;
    return moved;
}

bool FallingItemLogic::tryGetFallingFromPass(GameBoardLogic* logic, const IntCoord& c) {
    int i = logic->book.index(c);
    GameItemData* cell = cellAt(logic, c);
    // The null test has to come before the index is used: -1 turned into size_t would read far
    // outside the links.
    return cell != nullptr && tryFromPass(logic, cell, links(logic)[static_cast<size_t>(i)]);
}

bool FallingItemLogic::tryGetFalling16(GameBoardLogic* logic, const IntCoord& c) {
    int i = logic->book.index(c);
    GameItemData* cell = cellAt(logic, c);
    return cell != nullptr && tryFrom16(logic, cell, links(logic)[static_cast<size_t>(i)]);
}

bool FallingItemLogic::tryGetFalling234(GameBoardLogic* logic, const IntCoord& c) {
    int i = logic->book.index(c);
    GameItemData* cell = cellAt(logic, c);
    return cell != nullptr && tryFrom234(logic, cell, links(logic)[static_cast<size_t>(i)]);
}

bool FallingItemLogic::tryFromPass(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link) {
    if (!isPassSource(cell->fallSource)) return false;
    // The entrance the help map found when it typed the cell.
    GameItemData* enter = link.portalEnter != nullptr ? link.portalEnter : cellAt(logic, cell->getPortalEnter());
    if (PassCheck::on() && enter != cellAt(logic, cell->getPortalEnter()))
        PassCheck::differ(logic->cellChanges().frame(), "fallingFromPass", cell->coord, "portal entrance moved");
    if (!canMove(enter)) return false;
    return moveThroughPortal(logic, cell, enter);
}

// Tells a producer inside a column whether items are still above it. The cell's own row is left
// out, and a cell without a column counts as clear.
bool FallingItemLogic::isColumnAboveClear(GameBoardLogic* logic, const FallingLink& link, const GameItemData* cell) {
    const FallingColumn* fc = columnOf(logic, link);
    if (fc == nullptr) return true;
    const IntCoord& c = cell->coord;
    for (int r = fc->start.row; r < c.row; ++r) {
        GameItemData* above = cellAt(logic, IntCoord{r, c.column, c.page});
        if (above != nullptr && above->exists && !above->vacant) return false;
    }
    return true;
}

bool FallingItemLogic::tryFrom16(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link) {
    int source = cell->fallSource;
    if (source == SourceProduct) {
        // A new item is made only when nothing is left above in the column. Otherwise the cell
        // takes the item directly above or, if that one is not there yet, stays empty for this
        // frame so the upper item can come down first.
        if (isColumnAboveClear(logic, link, cell)) return _tryGetFallingItemFromProduct(logic, cell->coord);
        return canMove(link.above) && moveDown(logic, cell, link.above);
    }
    bool top = source == SourceTop || source == SourceTopLeft || source == SourceTopRight ||
               source == SourceTopLeftRight;
    if (!top) return false;
    // If the cell above is merely empty, nothing slides in here, since an item may still come from
    // the top. The side is used only under a lamp, or later by the snow slides.
    if (canMove(link.above)) return moveDown(logic, cell, link.above);
    const GameItemData* lamp = link.above;
    if (lamp == nullptr || !lamp->exists || lamp->vacant || lamp->kind != Tile::MagicLamp) return false;
    // A lamp never falls, so the cell below it takes from the sides, left first.
    if ((source == SourceTopLeft || source == SourceTopLeftRight) && canMove(link.upLeft))
        return slideFrom(logic, cell, link.upLeft, -1);
    if ((source == SourceTopRight || source == SourceTopLeftRight) && canMove(link.upRight))
        return slideFrom(logic, cell, link.upRight, 1);
    return false;
}

// Handles cells with no way in from the top. Those that have one belong to tryFrom16 and the snow
// slides.
bool FallingItemLogic::tryFrom234(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link) {
    switch (cell->fallSource) {
        case SourceLeftRight:
            return slideEitherWay(logic, cell, link);
        case SourceRight:
            return canMove(link.upRight) && slideFrom(logic, cell, link.upRight, 1);
        case SourceLeft:
            return canMove(link.upLeft) && slideFrom(logic, cell, link.upLeft, -1);
        default:
            return false;
    }
}

// ---- the moves ----

void FallingItemLogic::appendFalling(GameBoardLogic* logic, GameItemActionType type, int frames,
                                     const IntCoord& from, const IntCoord& to, const GameItemData* target) {
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(type, static_cast<float>(frames));
    record->from = from;
    record->to = to;
    record->targetIndex = indexOf(logic, target);
    logic->actions.append(GameBoardActionArray::Falling, record);
}

// Does not ask canMove, so the caller must already know that the item above may be taken. The same
// holds for slide and _tryGetFallingItemFromPass.
bool FallingItemLogic::_tryGetFallingItemFromUp(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* target = cellAt(logic, c);
    GameItemData* source = cellAt(logic, shifted(c, -1, 0));
    return target != nullptr && source != nullptr && moveDown(logic, target, source);
}

bool FallingItemLogic::moveDown(GameBoardLogic* logic, GameItemData* target, GameItemData* source) {
    takeItem(target, source);
    target->offset.x = 0.0f;
    // Added rather than set, to keep a remainder the item still has. With 12 left in offset.y
    // after takeItem it becomes 82, so the picture does not jump when one fall runs into the next.
    target->offset.y += CELL;
    appendFalling(logic, Type::FallingUpDown, FALL_FRAMES, source->coord, target->coord, target);
    return true;
}

bool FallingItemLogic::slide(GameBoardLogic* logic, const IntCoord& c, int dColumn) {
    GameItemData* target = cellAt(logic, c);
    GameItemData* source = cellAt(logic, shifted(c, -1, dColumn));
    return target != nullptr && source != nullptr && slideFrom(logic, target, source, dColumn);
}

bool FallingItemLogic::slideFrom(GameBoardLogic* logic, GameItemData* target, GameItemData* source, int dColumn) {
    takeItem(target, source);
    // A slide moves by a fixed step, so it starts without speed from an earlier fall.
    target->fallSpeed = 0.0f;
    // The picture starts over the source cell: dColumn -1 gives (-70, 70), up and to the left of
    // the target.
    target->offset = eng::Vec2(CELL * static_cast<float>(dColumn), CELL);
    appendFalling(logic, Type::FallingLeftRight, SLIDE_FRAMES, source->coord, target->coord, target);
    return true;
}

bool FallingItemLogic::_tryGetFallingItemFromLeftUp(GameBoardLogic* logic, const IntCoord& c) {
    return slide(logic, c, -1);
}

bool FallingItemLogic::_tryGetFallingItemFromRightUp(GameBoardLogic* logic, const IntCoord& c) {
    return slide(logic, c, 1);
}

bool FallingItemLogic::_tryGetFallingItemFromLeftRightUp(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = cellAt(logic, c);
    int i = logic->book.index(c);
    return cell != nullptr && slideEitherWay(logic, cell, links(logic)[static_cast<size_t>(i)]);
}

// Draws a random number only when both sides can give an item; rand() % 2 + 1 yields 1 for left
// and 2 for right. With one side available the choice is fixed.
bool FallingItemLogic::slideEitherWay(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link) {
    bool left = canMove(link.upLeft);
    bool right = canMove(link.upRight);
    if (left && right) {
        if (sys::rand() % 2 + 1 == 1) return slideFrom(logic, cell, link.upLeft, -1);
        return slideFrom(logic, cell, link.upRight, 1);
    }
    if (left) return slideFrom(logic, cell, link.upLeft, -1);
    if (right) return slideFrom(logic, cell, link.upRight, 1);
    return false;
}

bool FallingItemLogic::_tryGetFallingItemFromProduct(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* target = cellAt(logic, c);
    if (target == nullptr) return false;
    // The made item is owned here and freed on return, so its data has to be handed to the target
    // before that.
    std::unique_ptr<GameItemData> made(ProductItemLogic::product(logic, c));
    if (!made) return false;
    target->moveTo = c;
    // There is no source cell, so ZERO stands here, and the record names the producer's own cell
    // as from and NPOS as to.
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
    appendFalling(logic, Type::FallingProduct, FALL_FRAMES, c, IntCoord::NPOS, target);
    return true;
}

bool FallingItemLogic::_tryGetFallingItemFromPass(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* target = cellAt(logic, c);
    GameItemData* source = target != nullptr ? cellAt(logic, target->getPortalEnter()) : nullptr;
    return target != nullptr && source != nullptr && moveThroughPortal(logic, target, source);
}

bool FallingItemLogic::moveThroughPortal(GameBoardLogic* logic, GameItemData* target, GameItemData* source) {
    takeItem(target, source);
    target->fallDistance.y = CELL;
    // The item leaves the exit at this set speed instead of carrying on with the one it had, and
    // its offset is set to one full cell instead of added to.
    target->fallSpeed = FallingSpeedConfig::passSpeed;
    target->offset = eng::Vec2(0.0f, CELL);
    source->passOffset.y = 0.0f;
    // The entrance's sprites slide out of sight inside its clip.
    if (ItemView* item = logic->view ? logic->view->getItemView(source->coord) : nullptr)
        item->takeSpriteToClippingEnterNode();
    appendFalling(logic, Type::FallingPass, FALL_FRAMES, source->coord, target->coord, target);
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
    // One walk is enough because a cell depends on marks in the row above. Under a blocked cell in
    // row 2, a row 3 cell with closed sides has SourceNone and is marked; row 4 with SourceTop is
    // then marked through row 3.
    for (size_t i = 0; i < book.items.size(); ++i) {
        const GameItemData* cell = book.items[i];
        // Cells holding an item or expecting one are never marked, so whatever lies below them
        // still counts as fillable.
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
            // A producer cell can be filled at some point, so it stays unmarked.
            case L::SourceProduct:
                break;
            default:
                // The rest are the portal exits, which depend on the column of their entrance and
                // not on the cells above.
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

// True when the portal has nothing left to send: the entrance's column has no producer at its
// start, holds no item and expects none. An entrance that lies in no column also gives true.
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
    // Columns are handled from the top row down and from left to right, so when two could take the
    // same item the first in this order gets it.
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

// The unfillable map is a walk down the whole board, made only on a frame
// where the top cell of some column waits.
bool FallingItemLogic::snowSlides(GameBoardLogic* logic) {
    bool topWaits = std::any_of(logic->fallingScanList.begin(), logic->fallingScanList.end(),
                                [logic](const FallingColumn& column) { return isWaiting(logic, column.start); });
    if (!topWaits) return false;
    bool moved = false;
    // The list is worked out once, before the first slide. Later columns may find the board
    // changed, so tryGetFallingSnowSlide tests each cell again.
    for (const FallingColumn& column : getFCNeedSnowSlide(logic)) {
        if (tryGetFallingSnowSlide(logic, column)) moved = true;
    }
    return moved;
}

// Goes down from the column's top and lets the first cell that can draw from a side take one item,
// so a call starts at most one slide. With rows 3 and 4 waiting and row 5 filled, it tries 3, then
// 4, and gives up at 5.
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
            // Needs no look at fromLeft or fromRight, as slideEitherWay tests both sides itself.
            // If neither can give, the walk goes on to the next cell.
            if (_tryGetFallingItemFromLeftRightUp(logic, c)) return true;
        } else {
            // For the remaining source types the type does not settle the sides here, so the open
            // ways are worked out again from fences and portals.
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
    // Held means the portal will still make room. At row 4 of a column over rows 2 to 5, one item
    // and one cell lie below: with one empty cell in the exit column 1 < 1 + 1 holds the item,
    // with none 1 < 1 fails and it lands.
    if (belowItems < exitEmpty + getNumFallingColumnBelowTile(logic, *fc, c.row)) return StopHeld;
    return StopLanded;
}
