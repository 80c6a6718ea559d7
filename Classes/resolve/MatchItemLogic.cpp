/*
 * Turns the queued cells into matches and carries them out. Each queued cell is tested for a
 * vertical and a horizontal line of its colour; cells of a line share a group number in matchSign,
 * and matchGroups maps that number to what the group makes. Once the queue is walked, the groups
 * are executed in one pass: cells are marked matched or turned into a special piece, then drop
 * events, cover effects and bombs follow. Signs, groups and merge positions are scratch state,
 * cleared before and after a check.
 */
#include "resolve/MatchItemLogic.h"

#include <algorithm>
#include <random>
#include <set>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardEvent.h"
#include "board/CellWalk.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "os/Random.h"
#include "resolve/BombItemLogic.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/MatchCoverLogic.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"

namespace {

// Group values below 2 only remove their cells; from 2 up the value is also the special type
// formSpecial gives the merge cell. When groups join, the larger value wins.
constexpr int GROUP_PLAIN = 1;
constexpr int GROUP_WRAP = 9;
constexpr int GROUP_BIRD = 10;
constexpr int SPECIAL_MIX_FRAMES = 12;

// A vertical line keeps its column and lets index run over the rows; a horizontal one keeps its
// row. With row 4, column 2 and index 6 that gives (6, 2) or (4, 6).
IntCoord lineCell(int row, int column, int page, int index, bool vertical) {
    return vertical ? IntCoord{index, column, page} : IntCoord{row, index, page};
}

// The range stops at Wrap, so a bird that is overwritten by a new special piece is not set off
// first.
bool holdsSetOffPiece(const GameItemData* cell) {
    return (cell->specialType >= SpecialType::Line && cell->specialType <= SpecialType::Wrap) ||
           cell->kind == Tile::Butterfly;
}

bool holdsSpecialPiece(const GameItemData* cell) {
    return (cell->specialType >= SpecialType::Line && cell->specialType <= SpecialType::Bird) ||
           cell->kind == Tile::Butterfly;
}

}  // namespace

namespace {

// Tests for nonzero rather than positive, because formSpecial leaves a negated sign on the merge
// cell that has to be cleared too.
bool hasSign(const GameItemData* cell) {
    return cell->matchSign != 0;
}

}  // namespace

// Only cells a match gave a sign carry one.
void MatchItemLogic::clearMatchState(GameBoardLogic* logic) {
    const std::vector<GameItemData*>& cells = logic->book.items;
    CellWalk::up(logic->cellChanges(), BoardChanges::Signed, "clearMatchState", cells, 0,
                 static_cast<int>(cells.size()), hasSign, hasSign, [](GameItemData* cell) { cell->matchSign = 0; });
    logic->matchGroups.clear();
    logic->mergePositions.clear();
}

bool MatchItemLogic::checkPossibleMatch(GameBoardLogic* logic) {
    clearMatchState(logic);
    // Nothing to check: the state just cleared is the state to leave.
    if (logic->matchCheckQueue.empty()) return false;
    // Groups are collected over the whole queue before any is carried out, so a line found late
    // can still join one found early.
    bool found = false;
    // The queue may grow from the handlers run below; they wait for the next check.
    std::vector<IntCoord> queue = logic->matchCheckQueue;
    for (const IntCoord& c : queue) {
        GameItemData* cell = logic->book.get(c);
        if (!cell || !cell->exists) continue;
        if (checkMatchStep1(logic, c, cell->property.color)) found = true;
    }
    if (found) {
        _MatchSuccessAndMix(logic);
        // Read by ProductItemLogic::product, which deals new items differently once this count
        // passes a bound.
        ++logic->cascadeRounds;
    }
    logic->matchCheckQueue.clear();
    clearMatchState(logic);
    return found;
}

// Both directions get the same new number. If the vertical line registers, the start cell already
// carries a sign when the horizontal one is checked, so an L, T or cross ends up as one group.
// Colour 0, which formSpecial gives a bird, starts no line.
bool MatchItemLogic::checkMatchStep1(GameBoardLogic* logic, const IntCoord& c, AnimalTypeConfig color) {
    if (color == 0) return false;
    GameItemData* cell = logic->book.get(c);
    if (!cell || !cell->canBeCoverByMatch()) return false;
    // Joined groups keep their old entries in matchGroups, so size + 1 is still unused after a
    // join. Erasing absorbed entries would let a live number be handed out twice.
    int group = static_cast<int>(logic->matchGroups.size()) + 1;
    bool vertical = checkLine(logic, c, color, true, group);
    bool horizontal = checkLine(logic, c, color, false, group);
    return vertical || horizontal;
}

// Expects a start cell that exists, as checkMatchStep1 has made sure. Returns false for a line
// under three and for one whose cells all carry the start cell's sign already, which happens when
// several cells of the same line are queued.
bool MatchItemLogic::checkLine(GameBoardLogic* logic, const IntCoord& start, AnimalTypeConfig color,
                               bool vertical, int group) {
    int startSign = logic->book.get(start)->matchSign;
    int count = 1;
    // A start cell without a group is never part of a registered line; counting
    // it as one would drop the cell that joins two groups.
    bool registered = startSign >= 1;
    int first = walkLine(logic, start, color, vertical, -1, startSign, count, registered);
    int last = walkLine(logic, start, color, vertical, 1, startSign, count, registered);
    if (count < 3 || registered) return false;
    _checkCombineItem(logic, start, first, last, vertical, group);
    return true;
}

// Adds to count and can only turn registered off, so the two walks from one start may share both
// variables. The start cell itself is not counted here: with two matching cells on one side and
// one on the other, count goes from 1 to 4.
int MatchItemLogic::walkLine(GameBoardLogic* logic, const IntCoord& start, AnimalTypeConfig color,
                             bool vertical, int step, int startSign, int& count, bool& registered) {
    int index = vertical ? start.row : start.column;
    for (;;) {
        IntCoord next = lineCell(start.row, start.column, start.page, index + step, vertical);
        // This test has to come first, since the cell is read below without a null check.
        if (!logic->isGridVisibleAndUsed(next)) break;
        const GameItemData* cell = logic->book.get(next);
        if (cell->property.color != color || !cell->canBeCoverByMatch()) break;
        index += step;
        ++count;
        // One unsigned cell, or one from another group, is enough to make the line new and send it
        // on to be joined.
        if (cell->matchSign < 1 || (startSign >= 1 && cell->matchSign != startSign)) registered = false;
    }
    return index;
}

// A line that touches no sign founds a group under the new number. Otherwise every group it
// touches is merged into the one with the smallest number and the new number stays unused.
void MatchItemLogic::_checkCombineItem(GameBoardLogic* logic, const IntCoord& start, int first, int last,
                                       bool vertical, int group) {
    int length = last - first + 1;
    if (length < 3) return;
    std::set<int> signs;
    for (int i = first; i <= last; ++i) {
        const GameItemData* cell =
            logic->book.get(lineCell(start.row, start.column, start.page, i, vertical));
        if (cell && cell->matchSign != 0) signs.insert(cell->matchSign);
    }
    // Five or more give a bird and three a plain group. Four give the type Line when vertical and
    // Column when horizontal.
    if (signs.empty()) {
        int special = length >= 5   ? GROUP_BIRD
                      : length == 3 ? GROUP_PLAIN
                                    : (vertical ? SpecialType::Line : SpecialType::Column);
        logic->matchGroups[group] = special;
        _swapHelpMakeSign(logic, start.row, start.column, first, last, vertical, group);
        return;
    }
    // The line crosses or extends registered groups: they become one.
    int special = length >= 5 ? GROUP_BIRD : GROUP_WRAP;
    // Two crossing threes give max(9, 1) = 9, a wrap. A three that crosses a five gives max(9, 10)
    // = 10, so the bird is kept.
    for (int sign : signs) special = std::max(special, logic->matchGroups[sign]);
    int smallest = *signs.begin();
    if (smallest > 0) {
        // The absorbed groups reach beyond this line, so the cells in view are searched. With
        // signs 2 and 5 on the line, all cells in view signed 5 become 2.
        for (GameItemData* cell : logic->book.view.items) {
            if (cell && signs.count(cell->matchSign)) cell->matchSign = smallest;
        }
    }
    logic->matchGroups[smallest] = special;
    _swapHelpMakeSign(logic, start.row, start.column, first, last, vertical, smallest);
}

// Overwrites whatever sign a cell had, so existing groups must be relabelled before this runs. The
// Signed note is the same kind of change that clearMatchState names for its walk.
void MatchItemLogic::_swapHelpMakeSign(GameBoardLogic* logic, int row, int column, int first, int last,
                                       bool vertical, int group) {
    int page = logic->book.view.origin.page;
    for (int i = first; i <= last; ++i) {
        GameItemData* cell = logic->book.get(lineCell(row, column, page, i, vertical));
        if (!cell) continue;
        cell->matchSign = group;
        cell->noteChange(1u << BoardChanges::Signed);
    }
}

// Prefers a cell of the player's last action, the later one if two qualify, and otherwise takes a
// recently landed cell.
IntCoord MatchItemLogic::calculateSpecialMergePos(GameBoardLogic* logic, int group) {
    // The answer must stay the same for the whole pass: the fallback is random, and
    // _MatchSuccessAndMix asks again for each cell of the group. Without the cache a group could
    // form several special pieces or none.
    auto cached = logic->mergePositions.find(group);
    if (cached != logic->mergePositions.end()) return cached->second;
    IntCoord position = IntCoord::NPOS;
    for (const IntCoord& c : logic->lastActionCells) {
        const GameItemData* cell = logic->book.get(c);
        if (cell && cell->matchSign == group && cell->canBeEliminateByMatch()) position = c;
    }
    if (position == IntCoord::NPOS) position = pickLatestLanded(logic, group);
    logic->mergePositions[group] = position;
    return position;
}

// Picks at random among the cells that share the latest landing time. Times 70, 70 and 50 give a
// run of 2, so one of the first two is taken.
IntCoord MatchItemLogic::pickLatestLanded(GameBoardLogic* logic, int group) {
    std::vector<GameItemData*> candidates;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && cell->matchSign == group && cell->canBeEliminateByMatch()) candidates.push_back(cell);
    }
    // Also protects the shuffle below, where size() - 1 would wrap around on an empty list.
    if (candidates.empty()) return IntCoord::NPOS;
    std::minstd_rand shuffler = sys::clockSeededMinstd();
    for (size_t i = candidates.size() - 1; i > 0; --i) {
        std::swap(candidates[i], candidates[shuffler() % (i + 1)]);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const GameItemData* a, const GameItemData* b) { return a->landedAt > b->landedAt; });
    size_t run = 1;
    while (run < candidates.size() && candidates[run]->landedAt == candidates[0]->landedAt) ++run;
    std::uniform_int_distribution<size_t> pick(0, run - 1);
    return candidates[pick(sys::sharedEngine())]->coord;
}

// The cell stays on the board with the Matched status; both move targets are dropped so that no
// pending move remains on it.
void MatchItemLogic::markMatched(GameItemData* cell) {
    cell->addItemStatus(ItemStatus::Matched);
    cell->moveTo = IntCoord::NPOS;
    cell->moveFrom = IntCoord::NPOS;
    cell->noteChange();
}

// The order matters. The goal count, battery, old piece's blast and cover effect all come before
// the type change, because afterwards the old colour and type are gone.
void MatchItemLogic::formSpecial(GameBoardLogic* logic, GameItemData* cell, int special) {
    const IntCoord c = cell->coord;
    logic->tryDoOrderList(c, {Tile::Animal, cell->property.color}, 1, 0, cell->status);
    DestroyItemLogic::chargeBattery(logic, c);
    if (holdsSetOffPiece(cell)) {
        BombItemLogic::bombItemToChange(logic, c, cell->getAnimalType(), 2, 1.0f, true,
                                        cell->has(Tile::GoldFloor) ? 3 : 0);
    }
    MatchCoverLogic::doEffect(logic, c);
    cell->kind = Tile::Animal;
    cell->bombed = false;
    // A bird takes colour 0; other special pieces keep the colour of the match.
    cell->changeItemType(special == SpecialType::Bird ? 0 : cell->property.color, special);
    std::vector<IntCoord> cells = logic->getMatchCoords(c);
    // A sign of 3 becomes -3, so the cell no longer equals its group's number and the pass in
    // _MatchSuccessAndMix would skip it. The group's cells are fetched before this for the action
    // record.
    cell->matchSign = -cell->matchSign;
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(
        GameItemActionType::SpecialMix, SPECIAL_MIX_FRAMES, std::vector<IntCoord>{c});
    record->special = special;
    record->cells = std::move(cells);
    logic->actions.append(GameBoardActionArray::Main, record);
    // Only a board that draws has sprites; one that does not stays bare.
    if (logic->view && logic->view->isDrawing()) {
        TileSprite* sprite = TileSprite::create(cell->getAnimalType(), cell->property.color);
        if (sprite) logic->view->setTileSprite(c, TileLayer::Main, sprite, eng::Vec2());
    }
}

// Decides the fate of each removable signed cell, then runs the follow-up effects once for the
// whole board. Lines are built with canBeCoverByMatch but removal asks canBeEliminateByMatch, so a
// signed cell may be passed over here.
void MatchItemLogic::_MatchSuccessAndMix(GameBoardLogic* logic) {
    PlainGroups plain;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || cell->matchSign <= 0 || !cell->canBeEliminateByMatch()) continue;
        int group = cell->matchSign;
        int special = logic->matchGroups[group];
        if (special < 2) {
            plain[group].emplace_back(cell->coord, cell->landedAt);
            // Flags a special piece that stands off the gold floor while another cell of its match
            // stands on it.
            if (holdsSpecialPiece(cell) && !cell->has(Tile::GoldFloor)) {
                for (const IntCoord& c : logic->getMatchCoords(cell->coord)) {
                    const GameItemData* member = logic->book.get(c);
                    if (member && member->has(Tile::GoldFloor)) cell->newlyMixed = true;
                }
            }
            markMatched(cell);
        } else if (calculateSpecialMergePos(logic, group) != cell->coord) {
            markMatched(cell);
        } else {
            formSpecial(logic, cell, special);
        }
    }
    dispatchDropEvents(logic, plain);
    MatchCoverLogic::signEffectByMatchHelpMap(logic);
    MatchCoverLogic::doEffectByMatchHelpMap(logic);
    BombItemLogic::BombByMatch(logic);
    // Cleared last, because both the merge position and the drop events depend on these cells.
    logic->lastActionCells.clear();
}

// Removes entries from the caller's map: a group with even one cell from the last action is
// dropped.
void MatchItemLogic::dispatchDropEvents(GameBoardLogic* logic, PlainGroups& groups) {
    // The player's own plain match raises no drop event.
    for (auto it = groups.begin(); it != groups.end();) {
        bool moved = std::any_of(it->second.begin(), it->second.end(), [logic](const auto& entry) {
            return std::find(logic->lastActionCells.begin(), logic->lastActionCells.end(), entry.first) !=
                   logic->lastActionCells.end();
        });
        // erase returns the next valid iterator; stepping from the erased one would be undefined.
        it = moved ? groups.erase(it) : std::next(it);
    }
    for (auto& group : groups) {
        auto& cells = group.second;
        // The latest landed cell comes first and gives the event its position; on equal times the
        // order of collection is kept.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        GameBoardEvent event(GameBoardEvent::EVENT_DROP_COMPOUND_EFFECTS);
        event.addItem(Tile::Animal);
        event.positions.push_back(logic->getGameItemWorldPosInView(cells.front().first));
        event.dispatch();
    }
}
