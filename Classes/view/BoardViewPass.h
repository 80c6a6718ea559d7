#pragma once

class GameBoardActionDataSet;
class GameBoardView;

// The view side of the logic's falling list. The falling executor calls the
// walk first in each of its frames and moves the records' states itself; the
// view keys on the status word.
class BoardViewPass {
public:
    static void runAllAction(GameBoardView* view);
    static void runGameItemActionPass(GameBoardView* view, GameBoardActionDataSet* record);
};
