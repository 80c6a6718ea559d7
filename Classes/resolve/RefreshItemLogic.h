#pragma once

#include <functional>
#include <set>
#include <vector>

class GameBoardLogic;
class GameItemData;

// Finds a board without a move and shuffles its plain pieces until it has
// one, handing the view a flight per moved piece. Static operations.
class RefreshItemLogic {
public:
    static constexpr int ATTEMPTS = 1000;

    // True when no swap of the visible page makes a match (the board is dead).
    static bool checkNeedRefresh(GameBoardLogic* logic);
    static bool checkNeedRefresh(GameBoardLogic* logic, const std::vector<GameItemData*>& cells);
    static bool checkNeedRefresh(GameBoardLogic* logic, const std::set<GameItemData*>& cells);
    // Shuffles the plain pieces; true when the board now has a move and no line.
    // On success the moved cells carry their piece's origin until runRefreshAction.
    static bool tryRefresh(GameBoardLogic* logic);
    // One flight record per moved piece; the booster list's records carry no callback.
    static void runRefreshAction(GameBoardLogic* logic, bool booster, const std::function<void()>& callback);

private:
    static bool hasMoveFrom(GameBoardLogic* logic, const GameItemData* cell);
    static std::vector<GameItemData*> candidates(GameBoardLogic* logic);
    static bool arrangementWorks(GameBoardLogic* logic, const std::vector<GameItemData*>& cells);
};
