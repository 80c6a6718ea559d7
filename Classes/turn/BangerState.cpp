#include "turn/BangerState.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

namespace {
constexpr int FUSE = 3;
}

int BangerState::firstFuse(const GameItemData* cell) {
    for (const auto& route : cell->routes) {
        if (route.second.type == FUSE) return route.first;
    }
    return -1;
}

bool BangerState::isMatched() {
    chain.clear();
    for (GameItemData* cell : logic->book.view.items) {
        // A fuse is lit where it runs through a cell without its firecracker.
        if (cell == nullptr || cell->routes.empty() || cell->kind == Tile::Banger) continue;
        find(cell);
    }
    return !chain.empty();
}

void BangerState::find(GameItemData* cell) {
    int key = firstFuse(cell);
    if (key < 0) return;
    find(key, cell, 0);
    // It burns once: the lit cell is read along the way and loses the fuse after.
    cell->routes.erase(key);
}

BangerState::Link* BangerState::linked(const GameItemData* cell) {
    for (Link& link : chain) {
        if (link.first == cell) return &link;
    }
    return nullptr;
}

void BangerState::find(int key, GameItemData* from, int depth) {
    auto route = from->routes.find(key);
    if (route == from->routes.end()) return;
    // Copied: the walk below may reach this cell again.
    const IntCoord next = route->second.next;
    const IntCoord previous = route->second.previous;
    reach(key, next, depth);
    reach(key, previous, depth);
}

void BangerState::reach(int key, const IntCoord& c, int depth) {
    if (c.isnpos()) return;
    GameItemData* cell = logic->book.get(c);
    if (cell == nullptr) return;
    if (Link* known = linked(cell)) {
        if (depth < known->second) known->second = depth;
        return;
    }
    // A spent firecracker (level 0) does not carry the fire on.
    if (cell->routes.count(key) == 0 || cell->kind != Tile::Banger || cell->level(0) == 0) return;
    chain.emplace_back(cell, depth);
    find(key, cell, depth + 1);
}

int BangerState::play() {
    for (const Link& link : chain) {
        GameItemData* cell = link.first;
        if (cell->status == ItemStatus::None) cell->addItemStatus(ItemStatus::Blasted);
        queue(GameItemActionType::Banger, {cell->coord})->value = link.second;
    }
    return static_cast<int>(chain.size());
}
