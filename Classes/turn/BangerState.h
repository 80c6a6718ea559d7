#pragma once

#include <utility>
#include <vector>

#include "turn/OnMatchState.h"

// Sets off the firecrackers strung on a fuse once the fuse is lit: a cell
// on the fuse whose firecracker is gone lights every firecracker it reaches
// along the fuse, the nearer ones first.
class BangerState : public OnMatchState {
public:
    using Link = std::pair<GameItemData*, int>;

    bool isMatched() override;
    int play() override;
    // Follows the fuse `key` from the cell in both directions; depth counts from the lit cell's neighbours.
    void find(int key, GameItemData* from, int depth);
    // Lights the first fuse of the cell.
    void find(GameItemData* cell);

    // Each firecracker once, in the order found, with its depth.
    std::vector<Link> chain;

private:
    // The key of the cell's first fuse, or -1.
    static int firstFuse(const GameItemData* cell);
    Link* linked(const GameItemData* cell);
    void reach(int key, const IntCoord& c, int depth);
};
