#pragma once

#include "board/TileConst.h"

class GameBoardLogic;
class GameItemData;

// Points of removed and set-off items, the combo chain of one move with its
// sounds and closing praise, and the adding of points to the level score.
class ScoreCountLogic {
public:
    // The praise that closes a chain of that length; null name for none.
    struct Praise {
        const char* animation = nullptr;
        const char* particle = nullptr;
        int level = 0;
    };

    static void addScoreToTotal(GameBoardLogic* logic, int points);
    // Adds the groups of one match pass to the chain.
    static void addCombo(GameBoardLogic* logic, int groups);
    static int getComboWithCount(GameBoardLogic* logic, int n);
    // Closes the chain; only while the level is being played.
    static void endCombo(GameBoardLogic* logic);

    static int getItemDestroyBaseScore(TileConst kind);
    static int getScoreWithItemBomb(const GameItemData* cell);
    static int getScoreWithSpecialTypeCombine(int specialType);
    static Praise praiseFor(int comboCount);
};
