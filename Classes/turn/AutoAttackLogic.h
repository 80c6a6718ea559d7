#pragma once

class GameBoardLogic;

// Plays one move by itself: the board's best swap, preferring swaps that hit
// or border poison, handed to the controller exactly as a drag would be.
class AutoAttackLogic {
public:
    static void attack(GameBoardLogic* logic);
};
