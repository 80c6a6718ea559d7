#pragma once

#include "board/BoardChanges.h"

// A cell's link to the changes of the board it belongs to. A copy of a cell
// is detached (an undo entry, a carried item); assigning over a linked cell
// is a change of that cell.
class CellNotice {
public:
    CellNotice() = default;
    CellNotice(const CellNotice& /*other*/) {}
    CellNotice& operator=(const CellNotice& /*other*/) {
        note();
        return *this;
    }

    void attach(BoardChanges* changes, int index) {
        _changes = changes;
        _index = index;
    }
    void note(unsigned passes = BoardChanges::ALL) const {
        if (_changes != nullptr) _changes->note(_index, passes);
    }
    bool linkedTo(const BoardChanges* changes, int index) const { return _changes == changes && _index == index; }

private:
    BoardChanges* _changes = nullptr;
    int _index = -1;
};
