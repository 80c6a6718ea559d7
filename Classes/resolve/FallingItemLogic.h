#pragma once

class GameBoardLogic;

// Decides the falls. Until move resolution lands the board never falls: the
// help map is not built and no item starts to move.
class FallingItemLogic {
public:
    static void preUpdateHelpMap(GameBoardLogic* logic);
    static void updateHelpMapByDeleteBlock(GameBoardLogic* logic);
    // True when at least one item started to move.
    static bool FallingGameItemCheck(GameBoardLogic* logic);
};
