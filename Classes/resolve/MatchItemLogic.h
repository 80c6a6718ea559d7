#pragma once

class GameBoardLogic;

// Match finding. Until move resolution lands no match is looked for; the
// queue of cells to check is emptied as a real pass would.
class MatchItemLogic {
public:
    // True when at least one group was registered.
    static bool checkPossibleMatch(GameBoardLogic* logic);
};
