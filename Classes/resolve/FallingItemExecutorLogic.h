#pragma once

class GameBoardLogic;

// Moves falling items frame by frame. Until move resolution lands nothing
// falls, so the pass is idle.
class FallingItemExecutorLogic {
public:
    // True when the falling list was not empty.
    static bool update(GameBoardLogic* logic);
};
