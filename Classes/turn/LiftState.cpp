/*
 * Plans a path for the lifts that have a route, then queues one movement record per lift and
 * clears the cells they leave. Entering the state runs play, and its count goes to enterTurn; each
 * record carries a completion callback. The direction is remembered on the lift's layer, so a lift
 * between the two ends of its route keeps heading the same way.
 */
#include "turn/LiftState.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "os/Random.h"

namespace {

// The first lift route entry that leads anywhere, or -1.
int routeKey(const GameItemData* cell) {
    for (const auto& entry : cell->routes) {
        const GameItemData::ItemRoute& route = entry.second;
        if (route.type != LiftState::ROUTE_TYPE) continue;
        if (!route.next.isnpos() || !route.previous.isnpos()) return entry.first;
    }
    return -1;
}

}  // namespace

void LiftState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void LiftState::onComplete() {
    completeTurn();
}

void LiftState::onExit() {
    exitTurn();
}

int LiftState::play() {
    liftMoves.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->layer(Tile::Lift)) continue;
        int key = routeKey(cell);
        if (key < 0) continue;
        std::vector<IntCoord> path = walk(cell, key, takeDirection(cell, key));
        // A route that ends at once leaves nowhere to go: the lift stays.
        if (path.empty()) continue;
        liftMoves.push_back(LiftMove{cell, std::move(path)});
    }
    for (const LiftMove& move : liftMoves) launch(move);
    return static_cast<int>(liftMoves.size());
}

// An end of the route forces the direction: 0 follows next, 1 follows previous. In the middle the
// stored value wins, and a lift without one draws 0 or 1 at random.
int LiftState::takeDirection(GameItemData* cell, int key) {
    const GameItemData::ItemRoute& route = cell->routes.at(key);
    std::vector<int>& values = cell->layer(Tile::Lift)->values;
    int direction = 0;
    if (route.previous.isnpos()) {
        direction = 0;
    } else if (route.next.isnpos()) {
        direction = 1;
    } else {
        direction = values.empty() ? sys::rand() % 2 : values.front();
    }
    if (values.empty()) {
        values.push_back(direction);
    } else {
        values.front() = direction;
    }
    return direction;
}

std::vector<IntCoord> LiftState::walk(GameItemData* cell, int key, int direction) const {
    std::vector<IntCoord> path;
    int steps = cell->routes.at(key).step;
    GameItemData* current = cell;
    // With step 3 and next links from A to B to C to D the path is B, C, D; if C has no next it is
    // just B, C.
    for (int i = 0; i < steps; ++i) {
        auto entry = current->routes.find(key);
        if (entry == current->routes.end()) break;
        IntCoord to = direction == 0 ? entry->second.next : entry->second.previous;
        GameItemData* reached = to.isnpos() ? nullptr : logic->book.get(to);
        // Level data may end a route early: the lift stops at its last cell.
        if (!reached) break;
        path.push_back(to);
        current = reached;
    }
    return path;
}

void LiftState::launch(const LiftMove& move) {
    GameItemData* cell = move.cell;
    GameBoardActionDataSet* record =
        GameBoardActionDataSet::create(GameItemActionType::Lift, GameBoardActionDataSet::NO_TIMEOUT,
                                       std::vector<IntCoord>{cell->coord, move.path.back()});
    record->cells = move.path;
    // The copy must come before the cleaning below, or the record would carry a cell already
    // stripped of its piece and lift.
    record->item = cell->copy();
    record->callback = completion();
    logic->actions.append(GameBoardActionArray::Main, record);
    cell->cleanAnimalLikeData();
    cell->eraseAny({Tile::Lift});
    logic->checkItemBlock(cell);
}
