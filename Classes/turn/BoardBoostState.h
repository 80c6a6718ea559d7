#pragma once

#include "turn/BaseStableState.h"

// Scrolls a board taller than its visible page.
class BoardBoostState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
    // What the scroll record changes in the model: the page moves down by up to that many rows
    // (never past the book's last row), the cells that come in get their colours and are
    // checked for matches. Answers the rows it moved; needs no board view.
    static int scrollPage(GameBoardLogic* logic, int rows);
};
