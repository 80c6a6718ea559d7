#pragma once

class GameBoardLogic;

// Destruction of marked cells. Until move resolution lands nothing is ever
// marked, so the pass is idle.
class DestroyItemLogic {
public:
    // True when something was destroyed or is still being destroyed.
    static bool update(GameBoardLogic* logic);
};
