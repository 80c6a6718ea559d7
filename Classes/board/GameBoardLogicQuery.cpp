// Board queries and bookkeeping of the level logic.
#include <algorithm>
#include <array>

#include "board/GameBoardLogic.h"
#include "board/GenerateCondition.h"
#include "board/RandomObject.h"
#include "os/Random.h"
#include "screens/UIFormGame.h"
#include "view/GameBoardView.h"

namespace {

constexpr float OFFSET_GOAL_SHIFT = 35.0f;

// The sides a side code names: 0 to 3 one side, 4 top and bottom, 5 left and
// right, 6 all four.
std::vector<int> sidesOf(int code) {
    static const std::array<std::vector<int>, 7> SIDES = {{{0}, {1}, {2}, {3}, {0, 1}, {2, 3}, {0, 1, 2, 3}}};
    // An unknown code gives an empty list, so the callers loop over nothing instead of reading
    // past the table.
    if (code < 0 || code >= static_cast<int>(SIDES.size())) return {};
    return SIDES[code];
}

// The neighbour across a side and the side of it that faces back.
struct Facing {
    int dRow;
    int dColumn;
    int side;
};
// Indexed by side. Side 0 leads to the row above, whose side 1 faces back; side 2 leads to the
// column on the left, whose side 3 faces back.
const std::array<Facing, 4> FACING = {{{-1, 0, 1}, {1, 0, 0}, {0, -1, 3}, {0, 1, 2}}};

// The colour named by the lowest of the bits 1 to 6 of a goal value, 0 for none.
AnimalTypeConfig colorOfBits(int value) {
    // A value of 20 has bits 2 and 4 set and gives colour 2. Bit 0 is not looked at, so a value of
    // 1 gives none.
    for (AnimalTypeConfig c = AnimalColor::First; c <= AnimalColor::Last; ++c) {
        if (value & (1 << c)) return c;
    }
    return AnimalColor::None;
}

// Counts from the start of the slice and stops at the first null or unfitting cell: fit, fit,
// other, fit gives 2.
int runOf(const Page<GameItemData*>::Slice& cells, const std::function<bool(const GameItemData*)>& counts) {
    int n = 0;
    for (const GameItemData* cell : cells) {
        if (!cell || !counts(cell)) break;
        ++n;
    }
    return n;
}

}  // namespace

bool GameBoardLogic::isPosValid(int row, int column) const {
    return isPosValid(IntCoord{row, column, 0});
}

// Covers the whole book, while isGridVisible covers only the page in view, so a cell can be valid
// without being visible.
bool GameBoardLogic::isPosValid(const IntCoord& c) const {
    return book.index(c) >= 0;
}

bool GameBoardLogic::isPosValid(const std::vector<IntCoord>& coords) const {
    // An empty list counts as valid.
    return std::all_of(coords.begin(), coords.end(), [this](const IntCoord& c) { return isPosValid(c); });
}

bool GameBoardLogic::isGridVisible(int row, int column) const {
    return isGridVisible(IntCoord{row, column, 0});
}

bool GameBoardLogic::isGridVisible(const IntCoord& c) const {
    return book.view.index(c) >= 0;
}

bool GameBoardLogic::isGridVisibleAndUsed(const IntCoord& c) const {
    GameItemData* cell = book.view.get(c);
    return cell && cell->exists;
}

eng::Vec2 GameBoardLogic::getGameItemWorldPosInView(const IntCoord& c) const {
    // Lets goal counting work without a view; the position is then simply zero.
    if (!view) return eng::Vec2();
    return view->convertToWorld(view->getGameItemPosInView(c));
}

// Loops over the live list, so the callback may change the cells it gets but must not add or
// remove list entries.
void GameBoardLogic::forEachItems(const std::function<void(GameItemData*)>& callback, bool wholeBook) const {
    const std::vector<GameItemData*>& cells = wholeBook ? book.items : book.view.items;
    for (GameItemData* cell : cells) {
        if (cell && cell->exists) callback(cell);
    }
}

// Counts over the whole book, unlike getIngredientsOnScreen, which looks at the page in view.
int GameBoardLogic::getItemAmountByItemType(TileConst kind) const {
    return static_cast<int>(
        std::count_if(book.items.begin(), book.items.end(),
                      [kind](const GameItemData* cell) { return cell && cell->kind == kind; }));
}

int GameBoardLogic::getIngredientsOnScreen() const {
    return static_cast<int>(
        std::count_if(book.view.items.begin(), book.view.items.end(),
                      [](const GameItemData* cell) { return cell && cell->kind == Tile::Ingredient; }));
}

// Vacant cells and places without a cell are left out, so a status on one of them does not make
// the board count as moving.
bool GameBoardLogic::isItemAllStable() const {
    for (const GameItemData* cell : book.items) {
        if (cell && cell->exists && !cell->vacant && cell->kind != Tile::NoCell &&
            cell->status != ItemStatus::None)
            return false;
    }
    return true;
}

// Enters the elements to be counted. updateElemCountsOnBoard fills only the entries it finds, so
// an element not entered here or elsewhere stays uncounted.
void GameBoardLogic::addToOrderList() {
    for (const GameTarget& target : targets.targets) {
        Element element = target.getType();
        elementCounts[element] = 0;
        // A honey jar goal also needs the puddles counted, so they get an entry under the same
        // first number.
        if (element.second == Tile::HoneyJar) elementCounts[Element(element.first, Tile::HoneyPuddle)] = 0;
    }
}

void GameBoardLogic::updateElemCountsOnBoard() {
    for (auto& entry : elementCounts) {
        entry.second = 0;
        for (const GameItemData* cell : book.view.items) {
            if (!cell || !cell->exists) continue;
            // A cell adds one to an entry even if both of its flags fit, but it can count for
            // several entries when its two flags differ.
            if (cell->getItemFlag() == entry.first || cell->getFlag() == entry.first) ++entry.second;
        }
    }
}

// An element without an entry gives 0, the same as one that is tracked but absent. Looking it up
// with find adds no entry.
int GameBoardLogic::countsOnBoard(const Element& element) const {
    auto it = elementCounts.find(element);
    return it == elementCounts.end() ? 0 : it->second;
}

// Only elements with a first number of 1 name colours; a second number of 8 has bit 3 set and
// takes out colour 3. One copy is removed, and a colour not in the list is ignored.
void GameBoardLogic::removeMapColor(const Element& element) {
    if (element.first != 1 || element.second == 0) return;
    AnimalTypeConfig color = colorOfBits(element.second);
    if (color == AnimalColor::None) return;
    auto it = std::find(levelColors.begin(), levelColors.end(), color);
    if (it != levelColors.end()) levelColors.erase(it);
}

void GameBoardLogic::addMapColor(const Element& element) {
    if (element.first != 1 || element.second == 0) return;
    AnimalTypeConfig color = colorOfBits(element.second);
    // No test for duplicates: a colour added twice fills two places in the list that randomColor
    // draws from, and removeMapColor takes away one of them at a time.
    if (color != AnimalColor::None) levelColors.push_back(color);
}

AnimalTypeConfig GameBoardLogic::randomColor() {
    // Keep rules can take every colour out of the deal; then there is none to give.
    if (levelColors.empty()) return AnimalColor::None;
    int last = static_cast<int>(levelColors.size()) - 1;
    // The clamp keeps the index inside the list whatever the generator returns.
    int i = std::clamp(random->rand(0, last), 0, last);
    return levelColors[static_cast<size_t>(i)];
}

// One ready condition is enough. A producer without conditions is not ready.
bool GameBoardLogic::isConditionOK(int producer) {
    auto it = generateConditions.find(producer);
    if (it == generateConditions.end()) return false;
    for (GenerateCondition* condition : it->second) {
        if (condition && condition->isConditionOK()) return true;
    }
    return false;
}

// The order of the conditions is their priority: the first ready one makes the element and the
// rest are not asked. Element 0, 0 stands for nothing to produce.
GameBoardLogic::Element GameBoardLogic::generateElement(int producer) {
    auto it = generateConditions.find(producer);
    if (it == generateConditions.end()) return Element(0, 0);
    for (GenerateCondition* condition : it->second) {
        if (condition && condition->isConditionOK()) return condition->generateElement();
    }
    return Element(0, 0);
}

// Adds n to a goal and passes the remaining number on to the form. On levels with collect floors,
// the place and the cause also decide whether the pieces count.
bool GameBoardLogic::tryDoOrderList(const IntCoord& c, const KindColor& key, int n, int extra,
                                    GameItemStatusType cause) {
    GameTarget* target = targets.get(key);
    if (!target) return false;
    // Worked out before the cap. At 8 of 10, adding 1 gives true; adding 2 fills the goal and
    // gives false.
    bool open = target->count + n < target->total;
    int before = target->count;
    // Capped at the total, so 9 of 10 plus 3 becomes 10 and the remaining number does not go
    // negative.
    target->count = std::min(target->total, target->count + n);
    eng::Vec2 at = getGameItemWorldPosInView(c);
    if (target->kind == Tile::RafflesiaHit) at += eng::Vec2(OFFSET_GOAL_SHIFT, -OFFSET_GOAL_SHIFT);
    int remaining = target->total - target->count;
    if (!isCollectFloorEnable()) {
        setTargetNumber(key, remaining, at, extra);
        return open;
    }
    // A piece on a floor of its own colour counts, and a blasted one counts anywhere.
    if (isCollectFloorCollectEnable(c) || cause == ItemStatus::Blasted) {
        setTargetNumber(key, remaining, at, extra);
        return true;
    }
    if (cause != ItemStatus::Matched) return false;
    GameItemData* cell = book.get(c);
    if (!cell || cell->specialType == SpecialType::None) {
        // A capped count goes back to what it was, not below it.
        target->count = before;
        return false;
    }
    setTargetNumber(key, remaining, at, extra);
    return true;
}

void GameBoardLogic::setTargetNumber(const KindColor& key, int remaining, const eng::Vec2& at, int extra) {
    if (form) form->setTargetNumber(key, remaining, at, extra);
}

// The book is searched on the first call and the answer kept, with a negative state meaning not
// searched yet. Floors that come or go later do not change the kept answer.
bool GameBoardLogic::isCollectFloorEnable() {
    if (collectFloorState < 0) {
        bool found = std::any_of(book.items.begin(), book.items.end(), [](const GameItemData* cell) {
            return cell && cell->has(Tile::CollectFloor);
        });
        collectFloorState = found ? 1 : 0;
    }
    return collectFloorState == 1;
}

// True when the piece has the colour its floor asks for. It also needs a sprite on the main layer,
// so without a view the answer is false.
bool GameBoardLogic::isCollectFloorCollectEnable(const IntCoord& c) const {
    const GameItemData* cell = book.get(c);
    if (!cell || !cell->has(Tile::CollectFloor)) return false;
    if (!view || !view->getTileSprite(c, TileLayer::Main)) return false;
    AnimalTypeConfig color = cell->property.color;
    if (color < AnimalColor::First || color > AnimalColor::Last) return false;
    const GameItemProperty* floor = cell->layer(Tile::CollectFloor);
    // The floor may be a layer under the piece or the cell's own kind; its tile number is read
    // from whichever applies.
    TileConst grade = floor ? floor->tile : cell->kind == Tile::CollectFloor ? cell->property.tile : 0;
    // Floor tiles are numbered by colour: colour 1 fits the base tile and colour 3 fits the base
    // tile plus 2.
    return grade == Tile::CollectFloor + color - 1;
}

bool GameBoardLogic::isCollectFloorCollectEnable() const {
    return std::any_of(book.items.begin(), book.items.end(), [this](const GameItemData* cell) {
        return cell && isCollectFloorCollectEnable(cell->coord);
    });
}

void GameBoardLogic::clearItemEffect() {
    for (GameItemData* cell : book.items) {
        if (cell) std::fill(std::begin(cell->sideEffects), std::end(cell->sideEffects), 0);
    }
}

// Each matched cell adds 1 to its own four sides and 1 to the side of each neighbour that faces
// it. For two matched cells next to each other, the shared edge therefore counts 2 on both.
void GameBoardLogic::countItemEffectSideForSwap() {
    for (GameItemData* cell : book.view.items) {
        if (!cell || !cell->exists || cell->matchSign == 0 || cell->has(Tile::Locker)) continue;
        for (int64_t& counter : cell->sideEffects) counter += 1;
        std::array<GameItemData*, 4> near = book.view.side(cell->coord);
        for (size_t s = 0; s < near.size(); ++s) {
            // The neighbours have to come in the order of the side codes, since the same index
            // picks the entry in FACING.
            if (near[s] && near[s]->exists) near[s]->sideEffects[FACING[s].side] += 1;
        }
    }
}

void GameBoardLogic::markEffectSide(int row, int column, int side) {
    GameItemData* cell = book.get(IntCoord{row, column, 0});
    if (!cell) return;
    for (int s : sidesOf(side)) cell->sideEffects[s] += 1;
}

// A negative delta takes marks back. Neighbours are looked up in the whole book, and those beyond
// its edge are skipped.
void GameBoardLogic::markFacingSides(int row, int column, int side, int delta) {
    for (int s : sidesOf(side)) {
        const Facing& f = FACING[static_cast<size_t>(s)];
        GameItemData* near = book.get(IntCoord{row + f.dRow, column + f.dColumn, 0});
        if (near) near->sideEffects[f.side] += delta;
    }
}

// A missing, locked or unavailable cell marks nothing, not even its neighbours. Side code 6 with
// neighbours raises four counters of the cell and one on each neighbour.
void GameBoardLogic::addItemEffectSide(int row, int column, int side, bool neighbours) {
    GameItemData* cell = book.get(IntCoord{row, column, 0});
    if (!cell || cell->has(Tile::Locker) || !cell->isAvailable()) return;
    markEffectSide(row, column, side);
    if (neighbours) markFacingSides(row, column, side, 1);
}

// Takes back what addItemEffectSide marked with neighbours, and on request clears the help map
// where no effect is left.
void GameBoardLogic::subItemEffectSide(int row, int column, int side, bool clearHelp) {
    IntCoord at{row, column, 0};
    GameItemData* cell = book.view.get(at);
    if (!cell) return;
    // With no marks on the cell there is nothing to take back, and returning here also leaves the
    // neighbours' counters alone.
    if (std::all_of(std::begin(cell->sideEffects), std::end(cell->sideEffects),
                    [](int64_t v) { return v == 0; }))
        return;
    // Collects the cells that were changed, so the help map is tested for those only.
    std::vector<GameItemData*> lowered;
    std::vector<int> sides = sidesOf(side);
    if (sides.empty()) return;
    for (int s : sides) cell->sideEffects[s] -= 1;
    lowered.push_back(cell);
    for (int s : sides) {
        const Facing& f = FACING[static_cast<size_t>(s)];
        GameItemData* near = book.get(IntCoord{row + f.dRow, column + f.dColumn, 0});
        if (!near) continue;
        near->sideEffects[f.side] -= 1;
        lowered.push_back(near);
    }
    if (!clearHelp) return;
    for (GameItemData* c : lowered) {
        bool quiet = std::all_of(std::begin(c->sideEffects), std::end(c->sideEffects),
                                 [](int64_t v) { return v == 0; });
        // An entry is cleared only when all four counters are back at zero and the cell is in no
        // match; otherwise it is still in use.
        if (!quiet || c->matchSign != 0) continue;
        // The map is indexed from the origin of the book, so the cell coordinate has to be shifted
        // before the range test and the access.
        int r = c->coord.row - book.origin.row;
        int col = c->coord.column - book.origin.column;
        if (r >= 0 && r < static_cast<int>(effectHelpMap.size()) && col >= 0 &&
            col < static_cast<int>(effectHelpMap[r].size()))
            effectHelpMap[r][col] = 0;
    }
}

// Finds the cells of a match by their shared sign, the asked cell included. The sign should not be
// 0: unmatched cells share that value and would all be returned.
std::vector<IntCoord> GameBoardLogic::getMatchCoords(const IntCoord& c) const {
    std::vector<IntCoord> result;
    const GameItemData* origin = book.view.get(c);
    if (!origin) return result;
    for (const GameItemData* cell : book.view.items) {
        if (cell && cell->matchSign == origin->matchSign) result.push_back(cell->coord);
    }
    return result;
}

// Tells whether the colour would make a match at c, which counts as the third cell. One fitting
// cell above and one below give 1 + 1 = 2, which is enough; one above and one to the left are not,
// as the two lines are counted apart.
bool GameBoardLogic::checkMatchQuick(const IntCoord& c, AnimalTypeConfig color) const {
    auto same = [color](const GameItemData* cell) { return cell->property.color == color; };
    const Page<GameItemData*>& page = book.view;
    if (runOf(page.slice_top(c, 2), same) + runOf(page.slice_bottom(c, 2), same) >= 2) return true;
    return runOf(page.slice_left(c, 2), same) + runOf(page.slice_right(c, 2), same) >= 2;
}

// Measures the full runs instead of stopping at two, and returns vertical before horizontal. One
// fitting cell above and two below give a vertical count of 3. The listed tiles break a run even
// if their colour fits.
std::pair<int, int> GameBoardLogic::checkMaxMatchTimes(const IntCoord& c, AnimalTypeConfig color) const {
    auto counts = [color](const GameItemData* cell) {
        return cell->exists &&
               !cell->hasAny({Tile::Chest, Tile::Chest2, Tile::Dandelion, Tile::CrystalBottle}) &&
               cell->property.color == color;
    };
    const Page<GameItemData*>& page = book.view;
    int vertical = runOf(page.slice_top(c), counts) + runOf(page.slice_bottom(c), counts);
    int horizontal = runOf(page.slice_left(c), counts) + runOf(page.slice_right(c), counts);
    return {vertical, horizontal};
}

// Finds the most frequent colour among the cells in view that are free to be hit, or none when no
// cell qualifies.
AnimalTypeConfig GameBoardLogic::getBirdEliminateColor() const {
    // One slot more than the last colour, so a colour can be used directly as the index.
    std::array<int, AnimalColor::Last + 1> counts{};
    for (const GameItemData* cell : book.view.items) {
        if (!cell || !cell->exists || !cell->isAvailable()) continue;
        GameItemStatusType s = cell->status;
        if (s == ItemStatus::Blasted || s == ItemStatus::Falling || s == ItemStatus::ColorMarked ||
            s == ItemStatus::Hit)
            continue;
        AnimalTypeConfig color = cell->property.color;
        if (color < AnimalColor::First || color > AnimalColor::Last || !cell->isColorful()) continue;
        if (cell->hasAny({Tile::Dandelion, Tile::CrystalBottle}) || cell->hasChest()) continue;
        const IntCoord& from = cell->spreadFrom;
        // Both row -1 and the coordinate 0, 0 count as not set. Cells with another source are left
        // out of the count.
        bool unset = from.row == -1 || (from.row == 0 && from.column == 0);
        if (unset) ++counts[static_cast<size_t>(color)];
    }
    AnimalTypeConfig best = AnimalColor::None;
    for (AnimalTypeConfig c = AnimalColor::First; c <= AnimalColor::Last; ++c) {
        // Only a larger count replaces the best, so a tie goes to the lower colour: five each of
        // colours 2 and 4 gives 2.
        if (counts[c] > 0 && (best == AnimalColor::None || counts[c] > counts[best])) best = c;
    }
    return best;
}

int GameBoardLogic::getGunRotation() const {
    switch (gunRotationFlag) {
        case 1:
            return -1;
        case 2:
            return 1;
        case 3:
            // Drawn anew on each call, so a caller that needs one direction throughout has to keep
            // the result.
            return sys::rand() % 2 == 0 ? -1 : 1;
        default:
            return 0;
    }
}

void GameBoardLogic::checkItemBlock() {
    // Goes on after the first hit, because checkBlock has to run on each cell.
    for (GameItemData* cell : book.items) checkItemBlock(cell);
}

void GameBoardLogic::checkItemBlock(GameItemData* cell) {
    // Only raises the flag; updateFallingAndBlockStatus lowers it after the rebuild. An unchanged
    // cell thus cannot wipe out a change found earlier, and a null cell is ignored.
    if (cell && cell->checkBlock()) blockersChanged = true;
}

void GameBoardLogic::checkItemBlock(const IntCoord& c) {
    checkItemBlock(book.get(c));
}
