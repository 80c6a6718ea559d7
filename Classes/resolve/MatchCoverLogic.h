#pragma once

#include <map>
#include <vector>

#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// What a match does besides removing its pieces: group scores, covers and
// floors under matched cells, fences and neighbouring blockers.
class MatchCoverLogic {
public:
    // Anchor of a rafflesia -> the match signs that already hit it.
    using RafflesiaRecord = std::map<IntCoord, std::vector<int>>;

    // On a merge cell before its special piece forms.
    static void doEffect(GameBoardLogic* logic, const IntCoord& c);
    static void signEffectByMatchHelpMap(GameBoardLogic* logic);
    static void resetEffectHalpMap(GameBoardLogic* logic);
    static void trySignAtByAround(GameBoardLogic* logic, const IntCoord& c);
    static void doEffectByMatchHelpMap(GameBoardLogic* logic);
    static void doEffectAtByMatchAt(GameBoardLogic* logic, const IntCoord& c, bool goldFloor);
    static void doEffectAtByMatchAround(GameBoardLogic* logic, const IntCoord& c);
    static void _doEffectRafflesia(GameBoardLogic* logic, const IntCoord& c, RafflesiaRecord& record);
    static bool doEffectToLightUp(GameBoardLogic* logic, const IntCoord& c);
    static bool _doEffectHoneyPuddle(GameBoardLogic* logic, const IntCoord& c);
    static bool _doEffectMoss(GameBoardLogic* logic, int row, int column);
    static void _doEffectFence(GameBoardLogic* logic, int row, int column, bool score);

    // The help-map entry of a cell; 0 outside the board.
    static int helpAt(const GameBoardLogic* logic, const IntCoord& c);

private:
    static int* helpSlot(GameBoardLogic* logic, const IntCoord& c);
    static void tallyMatchedCell(GameBoardLogic* logic, GameItemData* cell);
    // Before the pass adds its groups to the combo chain.
    static void scoreGroups(GameBoardLogic* logic);
};
