#pragma once

class GameBoardLogic;

// The staged special effects. Until move resolution lands no effect is ever
// staged, so the pass has nothing to play.
class DestructionPlanLogic {
public:
    // True while some effect is still running.
    static bool update(GameBoardLogic* logic);
};
