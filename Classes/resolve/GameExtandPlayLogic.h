#pragma once

#include <functional>

#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// Venom spreading after a move, and the grade loss of dig jewels and snow.
class GameExtandPlayLogic {
public:
    // One possible spread: from a venom cell across one side to its target.
    struct PositionItem {
        GameItemData* venom = nullptr;
        GameItemData* target = nullptr;
        IntCoord step = IntCoord::NPOS;
    };

    // True when a spread was started; the callback then runs when it finishes.
    static bool checkVenomSpread(GameBoardLogic* logic, const std::function<void()>& callback);
    static void decreaseDigJewel(GameBoardLogic* logic, const IntCoord& c, float factor, bool quiet,
                                 bool unused);
    static void itemDestroyHandler(GameBoardLogic* logic, const IntCoord& c);

private:
    static bool isVenomSource(const GameItemData* cell);
    static bool isVenomTarget(const GameItemData* cell, int side);
};
