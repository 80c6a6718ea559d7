#pragma once

#include <set>

#include "board/GameItemActionType.h"
#include "board/TileConst.h"
#include "turn/OnMatchState.h"

// An item that goes off once it is charged (a battery) or spent (a gun bomb,
// a magic lamp). A cell that went off carries the state's mark, so it fires
// once per settled turn; the end of the turn takes the mark off and puts the
// item back for the next.
class ChargedItemState : public OnMatchState {
public:
    bool isMatched() override;
    void onSleep() override;
    int play() override;

    std::set<GameItemData*> cells;
    // Set by a play, cleared when the marks are taken off.
    bool played = false;

protected:
    ChargedItemState(TileConst mark, GameItemActionType type, bool resetWholeBoard)
        : _mark(mark), _type(type), _resetWholeBoard(resetWholeBoard) {}

    // Whether the state looks at the board at all.
    virtual bool present() { return true; }
    // Whether the item of the cell is ready to go off.
    virtual bool ready(const GameItemData* cell) const = 0;
    // The item of a cell that went off, made ready to count again.
    virtual void reset(GameItemData* cell) = 0;

private:
    TileConst _mark;
    GameItemActionType _type;
    bool _resetWholeBoard;
};
