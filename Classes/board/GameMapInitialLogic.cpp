/*
 * Builds a playable board from a level: cells from tiles, then routes, animals and colours, then
 * portal links and block status. The steps pass their results on through the cells of the logic's
 * book and its levelColors, so their order counts. A plain animal without a colour marks work
 * still to do: watering may paint a few such cells to arrange a chosen swap, and randomSetColor
 * deals colours to the rest or makes init fail.
 */
#include "board/GameMapInitialLogic.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "engine/base/Log.h"
#include "engine/ui/MessageBox.h"
#include "os/ProcessRegistry.h"
#include "os/Random.h"
#include "resolve/RefreshItemLogic.h"
#include "resolve/SwapItemLogic.h"

namespace {

enum Direction { None = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

// Rows grow downwards, so (2,3) to (1,3) is Up. Equal or diagonal positions give None; distance
// does not matter.
Direction directionOf(const IntCoord& from, const IntCoord& to) {
    if (from.row == to.row && from.column != to.column) return to.column < from.column ? Left : Right;
    if (from.column == to.column && from.row != to.row) return to.row < from.row ? Up : Down;
    return None;
}

// Road piece of an end cell by its one direction.
TileConst endPiece(Direction d) {
    static const std::map<Direction, TileConst> PIECES = {
        {Up, 230}, {Down, 231}, {Left, 232}, {Right, 233}, {None, Tile::ExploreRoadNone}};
    return PIECES.at(d);
}

// Road piece of a middle cell by entering and leaving direction; 0 keeps the piece.
TileConst middlePiece(Direction in, Direction out) {
    static const std::map<std::pair<Direction, Direction>, TileConst> PIECES = {
        {{Up, Up}, 230},     {{Up, Left}, 234},     {{Up, Right}, 240},  {{Down, Down}, 231},
        {{Down, Left}, 238}, {{Down, Right}, 236},  {{Left, Left}, 232}, {{Left, Up}, 239},
        {{Left, Down}, 235}, {{Right, Right}, 233}, {{Right, Up}, 237},  {{Right, Down}, 241}};
    auto it = PIECES.find({in, out});
    // Reversals such as Up then Down, and pairs with None, have no entry; layRoad then leaves the
    // tile that insert gave.
    return it == PIECES.end() ? 0 : it->second;
}

// The positions of a route from one origin, kept to those on the board.
std::vector<IntCoord> routeCoords(const GameBoardLogic* logic, const Level::Route& route,
                                  const IntCoord& origin) {
    std::vector<IntCoord> coords;
    IntCoord at = origin;
    if (logic->book.get(at)) coords.push_back(at);
    for (const IntCoord& offset : route.offsetList) {
        // Offsets add up, also through positions off the board: origin (0,0) with two offsets of
        // (0,1) gives columns 0, 1 and 2. Skipped positions leave a gap, so consecutive entries
        // need not touch on the board.
        at = at + offset;
        if (logic->book.get(at)) coords.push_back(at);
    }
    return coords;
}

// Points each cell's link of route `number` at the cell after it in `coords`.
void linkAlong(GameBoardLogic* logic, int number, const Level::Route& route,
               const std::vector<IntCoord>& coords, IntCoord GameItemData::ItemRoute::*toward) {
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. The last cell
    // gets no link from this pass.
    for (size_t i = 0; i + 1 < coords.size(); ++i) {
        GameItemData::ItemRoute& link = logic->book.get(coords[i])->routes[number];
        link.type = route.type;
        link.step = route.step;
        link.*toward = coords[i + 1];
    }
}

// Takes coords by value since it reverses them. For cells at columns 0, 1, 2 the first pass sets
// next on 0 and 1, the second sets previous on 2 and 1. Without reverse, previous stays NPOS.
void linkRoute(GameBoardLogic* logic, int number, const Level::Route& route, std::vector<IntCoord> coords) {
    linkAlong(logic, number, route, coords, &GameItemData::ItemRoute::next);
    if (!route.reverse) return;
    std::reverse(coords.begin(), coords.end());
    linkAlong(logic, number, route, coords, &GameItemData::ItemRoute::previous);
}

void layRoad(GameBoardLogic* logic, const std::vector<IntCoord>& coords) {
    size_t n = coords.size();
    for (size_t i = 0; i < n; ++i) {
        GameItemData* cell = logic->book.get(coords[i]);
        GameItemProperty* road = &cell->insert(Tile::ExploreRoad);
        TileConst piece;
        // The first cell looks forward, the last looks back; a road of one cell has no coords[1]
        // and takes the None piece.
        if (i == 0)
            piece = endPiece(n > 1 ? directionOf(coords[0], coords[1]) : None);
        else if (i + 1 == n)
            piece = endPiece(directionOf(coords[i - 1], coords[i]));
        else
            piece = middlePiece(directionOf(coords[i - 1], coords[i]), directionOf(coords[i], coords[i + 1]));
        if (piece != 0) road->tile = piece;
    }
}

using ColorSwapGroups = SwapItemLogic::ColorSwapGroups;

void paintIfColourless(GameItemData* cell, AnimalTypeConfig color) {
    if (cell && cell->isColorful() && cell->property.color == AnimalColor::None) cell->property.color = color;
}

// The cell that receives a side's piece and that side's partners take the piece's colour.
void paintSide(GameBoardLogic* logic, const SwapItemInfo& info, size_t side) {
    AnimalTypeConfig color = info.colors[1 - side];
    if (color == AnimalColor::None) return;
    std::vector<GameItemData*> cells = {logic->book.get(info.cells[1 - side])};
    info.actors(side, cells);
    for (GameItemData* cell : cells) paintIfColourless(cell, color);
}

// The group of the wanted result, else the best below it that still matches on both sides.
ColorSwapGroups::iterator groupToPick(ColorSwapGroups& groups, SwapItemResultType wanted) {
    auto exact = groups.find(wanted);
    if (exact != groups.end()) return exact;
    // With groups 1, 3 and 5 and a wanted 4, lower_bound stops at 5 and the entry before it, 3, is
    // taken. With groups 1 and 5 and a wanted 3 it lands on 1, which is refused.
    auto above = groups.lower_bound(wanted);
    if (above == groups.begin()) return groups.end();
    auto below = std::prev(above);
    return below->first >= 3 ? below : groups.end();
}

// Takes the board's plain colours away so that the planning may choose them; returns them by cell.
std::map<GameItemData*, AnimalTypeConfig> takeColours(GameBoardLogic* logic) {
    std::map<GameItemData*, AnimalTypeConfig> taken;
    for (GameItemData* cell : logic->book.items) {
        if (!cell || !cell->isColorful() || cell->specialType != SpecialType::None) continue;
        if (cell->property.color == AnimalColor::None) continue;
        taken[cell] = cell->property.color;
        cell->property.color = AnimalColor::None;
    }
    return taken;
}

}  // namespace

int GameMapInitialLogic::colorAttemptLimit = GameMapInitialLogic::COLOR_ATTEMPTS;
// Exists for its initialiser, which hands the registry a callback that puts the limit back to its
// default.
static const bool colorAttemptLimitEnlisted = sys::ProcessRegistry::enlistValue(
    "GameMapInitialLogic::colorAttemptLimit",
    [] { GameMapInitialLogic::colorAttemptLimit = GameMapInitialLogic::COLOR_ATTEMPTS; });

bool GameMapInitialLogic::init(GameBoardLogic* logic, Level* level, unsigned failures) {
    if (!logic || !level) return false;
    logic->chargeBombEnergy = level->chargeBombEnergy;
    logic->gunRotationFlag = level->gunRotationFlag;
    initTileData(logic, level);
    initRoute(logic, level);
    initColorAndSpecialData(logic, level->specialAnimalMap, level->numberOfColours);
    initColorType(logic, level->numberOfColours);
    // Must come before the random colouring, which passes over cells that already have a colour
    // and so leaves the painted swap standing.
    watering(logic, failures, level->adjustList);
    if (!randomSetColor(logic)) {
        eng::logError(
            "level %d: no colouring of the board without a ready line of three and with a move in %d "
            "attempts",
            level->totalLevel, colorAttemptLimit);
        // The board stays half built here: portals are not linked and the final block and falling
        // pass has not run.
        return false;
    }
    linkPortals(logic, level);
    logic->checkItemBlock();
    logic->updateFallingAndBlockStatus();
    return true;
}

void GameMapInitialLogic::initTileData(GameBoardLogic* logic, Level* level) {
    const GameTileBook* tiles = level->getTiles();
    int width = logic->book.size.width;
    if (!tiles || width <= 0) return;
    size_t n = std::min(tiles->tiles.size(), logic->book.items.size());
    for (size_t i = 0; i < n; ++i) {
        // Tiles lie row by row on page 0: with width 9, index 20 is row 2, column 2.
        IntCoord at{static_cast<int>(i) / width, static_cast<int>(i) % width, 0};
        logic->book.items[i]->initByConfig(at, tiles->tiles[i], logic->chargeBombEnergy,
                                           [logic] { return logic->getGunRotation(); });
    }
    // Waits for the end of the loop, since a neighbour later in the array would otherwise be built
    // over the piece spread to it.
    spreadRafflesias(logic);
}

void GameMapInitialLogic::spreadRafflesias(GameBoardLogic* logic) {
    for (GameItemData* anchor : logic->book.items) {
        if (!anchor || anchor->kind != Tile::Rafflesia || !anchor->property.coords.empty()) continue;
        IntCoord corner = anchor->coord + IntCoord{1, 1, 0};
        for (GameItemData* cell : logic->book.slice_rectangle(anchor->coord, corner)) {
            if (!cell || cell == anchor) continue;
            // The anchor's coordinate ties the cell to its anchor and makes coords non-empty,
            // which keeps this same walk from taking the cell for another anchor.
            cell->set(Tile::Rafflesia, anchor->property).coords.push_back(anchor->coord);
            cell->blocked = true;
            logic->checkItemBlock(cell);
        }
    }
}

void GameMapInitialLogic::initRoute(GameBoardLogic* logic, Level* level) {
    for (const auto& entry : level->routes) {
        const Level::Route& route = entry.second;
        for (const IntCoord& origin : route.originList) {
            switch (route.type) {
                case Level::Route::Fuse:
                case Level::Route::Lift:
                    // Each origin uses the same route number, so where two runs share a cell the
                    // later one overwrites its link.
                    linkRoute(logic, entry.first, route, routeCoords(logic, route, origin));
                    break;
                case Level::Route::ExploreRoad:
                    layRoad(logic, routeCoords(logic, route, origin));
                    break;
                case Level::Route::Unknown:
                    eng::MessageBox::show("not find", "route type");
                    break;
                default:
                    break;
            }
        }
    }
}

void GameMapInitialLogic::initColorAndSpecialData(GameBoardLogic* logic,
                                                  const std::vector<std::vector<int>>& animalMap,
                                                  int colors) {
    std::set<AnimalTypeConfig> found;
    for (size_t r = 0; r < animalMap.size(); ++r) {
        for (size_t c = 0; c < animalMap[r].size(); ++c) {
            GameItemData* cell = logic->book.get(IntCoord{static_cast<int>(r), static_cast<int>(c), 0});
            if (!cell) continue;
            cell->initByAnimalDef(animalMap[r][c]);
            if (cell->kind == Tile::Animal && cell->property.color != AnimalColor::None)
                found.insert(cell->property.color);
        }
    }
    logic->levelColors.insert(logic->levelColors.end(), found.begin(), found.end());
    // The max keeps a negative count from becoming a huge size_t. If 2, 5 and 6 were found and
    // colors is 2, an empty levelColors ends as 2, 5; animals of colour 6 keep theirs.
    size_t keep = static_cast<size_t>(std::max(colors, 0));
    if (logic->levelColors.size() > keep) logic->levelColors.resize(keep);
}

void GameMapInitialLogic::initColorType(GameBoardLogic* logic, int colors) {
    // Draws run from 1 to Last, so asking for more than Last different colours would keep the loop
    // running for ever; the clamp prevents that.
    int wanted = std::clamp(colors, 0, static_cast<int>(AnimalColor::Last));
    std::set<AnimalTypeConfig> inPlay(logic->levelColors.begin(), logic->levelColors.end());
    while (static_cast<int>(inPlay.size()) < wanted) {
        AnimalTypeConfig c = sys::rand() % AnimalColor::Last + 1;
        if (inPlay.insert(c).second) logic->levelColors.push_back(c);
    }
}

void GameMapInitialLogic::watering(GameBoardLogic* logic, unsigned failures,
                                   const std::map<uint64_t, std::set<int>>& adjustList) {
    if (!logic) return;
    // With failures 5 and entries at 2 and 4, the results of 4 are tried first, then those of 2.
    // Zero failures arrange nothing.
    for (uint64_t k = failures; k >= 1; --k) {
        auto found = adjustList.find(k);
        if (found == adjustList.end()) continue;
        for (int result : found->second) {
            if (watering(logic, result)) return;
        }
    }
}

bool GameMapInitialLogic::watering(GameBoardLogic* logic, SwapItemResultType result) {
    if (!logic || result < 3 || result > SwapResult::LastMatch) return false;
    ColorSwapGroups groups;
    std::map<GameItemData*, AnimalTypeConfig> taken;
    // Plans first with the colours as they stand. Failing that, plain colours are lifted and
    // planning runs again; if groups is still empty the loop below is skipped.
    if (!SwapItemLogic::groupTryColorSwap(logic, groups, result)) {
        taken = takeColours(logic);
        groups.clear();
        SwapItemLogic::groupTryColorSwap(logic, groups, result);
    }
    while (!groups.empty()) {
        auto group = groupToPick(groups, result);
        if (group == groups.end()) break;
        std::vector<SwapItemInfo>& list = group->second;
        std::uniform_int_distribution<size_t> draw(0, list.size() - 1);
        size_t i = draw(sys::sharedEngine());
        SwapItemInfo info = list[i];
        // A drawn swap leaves the list whether or not it works, so the loop ends. Dropping an
        // emptied group keeps a later draw from computing size() - 1 on an empty list.
        list.erase(list.begin() + static_cast<long>(i));
        if (list.empty()) groups.erase(group);
        if (!info.matched()) continue;
        paintSide(logic, info, 0);
        paintSide(logic, info, 1);
        // On success the lifted colours are not put back, since they could spoil the planned swap;
        // randomSetColor runs next in init.
        return true;
    }
    for (const auto& [cell, color] : taken) cell->property.color = color;
    return false;
}

// Each colour is written at once so that checks for later cells can take it into account. A false
// return leaves earlier cells coloured; randomSetColor clears them.
bool GameMapInitialLogic::colorOnce(GameBoardLogic* logic, const std::vector<GameItemData*>& cells) {
    for (GameItemData* cell : cells) {
        bool colored = false;
        for (int draw = 0; draw < DRAWS_PER_CELL && !colored; ++draw) {
            AnimalTypeConfig c = logic->randomColor();
            if (logic->checkMatchQuick(cell->coord, c)) continue;
            cell->property.color = c;
            colored = true;
        }
        if (!colored) return false;
    }
    return true;
}

bool GameMapInitialLogic::randomSetColor(GameBoardLogic* logic) {
    if (!logic) return false;
    std::vector<GameItemData*> cells;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && cell->isColorful() && cell->property.color == AnimalColor::None &&
            cell->specialType == SpecialType::None)
            cells.push_back(cell);
    }
    // Nothing to colour: repeating the move test could not change its answer,
    // and a dead board is left to the shuffle of the turn flow.
    if (cells.empty()) return true;
    // Without a colour to deal no attempt can succeed.
    if (logic->levelColors.empty()) return false;
    for (int attempt = 0; attempt < colorAttemptLimit; ++attempt) {
        // A full colouring without a move is thrown away like a failed one. The reset covers just
        // the cells collected above, so colours from the level or from watering survive.
        if (colorOnce(logic, cells) && !RefreshItemLogic::checkNeedRefresh(logic)) return true;
        for (GameItemData* cell : cells) cell->property.color = AnimalColor::None;
    }
    return false;
}

void GameMapInitialLogic::linkPortals(GameBoardLogic* logic, Level* level) {
    const std::vector<GamePortal>* portals = level->getPortals();
    if (!portals) return;
    for (const GamePortal& portal : *portals) {
        GameItemData* enter = logic->book.get(portal.enter);
        GameItemData* exit = logic->book.get(portal.exit);
        GameItemProperty* enterLayer = enter ? enter->layer(portal.enterKind) : nullptr;
        GameItemProperty* exitLayer = exit ? exit->layer(portal.exitKind) : nullptr;
        // The ends are linked independently: one without the layer of its kind is passed over
        // while the other still gets its partner. Appending lets one layer hold several partners.
        if (enterLayer) enterLayer->coords.push_back(portal.exit);
        if (exitLayer) exitLayer->coords.push_back(portal.enter);
    }
}
