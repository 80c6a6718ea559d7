#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// Finds lines of three or more, joins crossing lines into groups, picks the
// cell each group's special piece forms on and carries the groups out.
class MatchItemLogic {
public:
    // --- the colour a plain animal needs for its strongest match ---
    // (priority, colour): 6 down to -6, ordered by priority then colour.
    using ColorNeedKey = std::pair<int, AnimalTypeConfig>;
    using ColorNeedGroups = std::map<ColorNeedKey, std::vector<GameItemData*>>;
    static ColorNeedGroups groupMostNeedOfColor(GameBoardLogic* logic, bool flag);
    static AnimalTypeConfig checkMostNeedOfColor(GameBoardLogic* logic, const IntCoord& c);
    // The cells that would match with that colour at c, c itself left out.
    static std::vector<IntCoord> matchCoords(GameBoardLogic* logic, const IntCoord& c,
                                             AnimalTypeConfig color);

    // One match check over the queued cells; true when a group was registered.
    static bool checkPossibleMatch(GameBoardLogic* logic);
    // Registers the vertical and horizontal lines of that colour through c.
    static bool checkMatchStep1(GameBoardLogic* logic, const IntCoord& c, AnimalTypeConfig color);
    static void _checkCombineItem(GameBoardLogic* logic, const IntCoord& start, int first, int last,
                                  bool vertical, int group);
    static void _swapHelpMakeSign(GameBoardLogic* logic, int row, int column, int first, int last,
                                  bool vertical, int group);
    // (-1, -1, -1) when no cell of the group can take the special piece.
    static IntCoord calculateSpecialMergePos(GameBoardLogic* logic, int group);
    static void _MatchSuccessAndMix(GameBoardLogic* logic);

    // Match signs, groups and merge positions back to nothing.
    static void clearMatchState(GameBoardLogic* logic);

private:
    // Plain groups of one pass: their cells with the time each landed.
    using PlainGroups = std::map<int, std::vector<std::pair<IntCoord, int64_t>>>;

    // Walks one way from the start; answers the last index reached.
    static int walkLine(GameBoardLogic* logic, const IntCoord& start, AnimalTypeConfig color, bool vertical,
                        int step, int startSign, int& count, bool& registered);
    static bool checkLine(GameBoardLogic* logic, const IntCoord& start, AnimalTypeConfig color, bool vertical,
                          int group);
    static IntCoord pickLatestLanded(GameBoardLogic* logic, int group);
    static void markMatched(GameItemData* cell);
    static void formSpecial(GameBoardLogic* logic, GameItemData* cell, int special);
    static void dispatchDropEvents(GameBoardLogic* logic, PlainGroups& groups);
};
