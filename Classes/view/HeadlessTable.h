#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "board/GameItemActionType.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;

// How the view side of every action record is played while the board has no
// sprites: one entry per (list, record type). An entry says when the view
// step takes the record up, and which steps follow: after how many frames,
// which model change the handler makes, which status word it writes, and
// whether it marks the record done. Where a handler names no duration the
// step comes on the next frame.
//
// The entries of a list live in the file of its area: HeadlessTableMain.cpp
// (main list), HeadlessTableResolve.cpp (special, destroy and falling
// lists), HeadlessTableTurn.cpp (swap and booster lists). A type that only the
// logic plays carries the LogicOnly mark instead of steps.
class HeadlessTable : public RecordSteps {
public:
    // The view step of a record of that list; false when no entry plays it.
    static bool play(GameBoardView* view, int list, GameBoardActionDataSet* record);

    using Key = std::pair<int, GameItemActionType>;
    using Map = std::map<Key, Entry>;

    // Null when the table has no entry for the type on that list.
    static const Entry* find(int list, GameItemActionType type);
    static const Map& entries();

private:
    static void addMainEntries(Map& map);
    static void addResolveEntries(Map& map);
    static void addTurnEntries(Map& map);
};
