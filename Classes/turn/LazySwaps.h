#pragma once

#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"

// Every swap of the board, rated once and only when first asked for.
class LazySwaps {
public:
    explicit LazySwaps(GameBoardLogic* logic) : _logic(logic) {}
    const SwapItemLogic::Grouper& get() {
        if (!_built) SwapItemLogic::groupTrySwap(_logic, _grouper, true, {});
        _built = true;
        return _grouper;
    }

private:
    GameBoardLogic* _logic;
    SwapItemLogic::Grouper _grouper;
    bool _built = false;
};
