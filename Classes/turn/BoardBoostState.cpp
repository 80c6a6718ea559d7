/*
 * Moves the visible page down a book that has more rows below it. Entering queues at most one
 * record, which carries the number of rows, and the state waits for its completion; with nothing
 * to scroll it chooses the next state at once. scrollPage makes the change in the model and works
 * from the logic alone.
 */
#include "turn/BoardBoostState.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameMapInitialLogic.h"
#include "resolve/TargetLogic.h"

void BoardBoostState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void BoardBoostState::onComplete() {
    completeTurn();
}

void BoardBoostState::onExit() {
    exitTurn();
}

namespace {
constexpr int MAX_ROWS = 3;
}

int BoardBoostState::play() {
    const GameItemBook& book = logic->book;
    if (book.view.items.empty() || book.items.empty()) return 0;
    if (book.view.items.size() == book.items.size()) return 0;
    // The same last cell in both lists means that the page already stands at the bottom.
    if (book.view.items.back() == book.items.back()) return 0;
    // The board waits while a goal still has its items on the page.
    if (TargetLogic::has(logic)) return 0;
    int originIndex = book.index(book.view.origin);
    if (originIndex < 0 || book.size.width <= 0) return 0;
    // Rows still hidden below the page: a book of 20 rows, a page of 9 and an origin index of 45
    // at width 9 (row 5) leave 20 - 9 - 5 = 6, then capped to 3.
    int rows = book.size.height - book.view.size.height - originIndex / book.size.width;
    rows = std::min(rows, MAX_ROWS);
    if (rows <= 0) return 0;
    auto* record = GameBoardActionDataSet::create(GameItemActionType::BoardBoost, -1.0f);
    record->value = rows;
    record->callback = completion();
    logic->actions.append(GameBoardActionArray::Main, record);
    return 1;
}

int BoardBoostState::scrollPage(GameBoardLogic* logic, int requested) {
    if (!logic || requested <= 0) return 0;
    GameItemBook& book = logic->book;
    // Copied, because the old top row is still needed after the page has moved.
    const IntCoord origin = book.view.origin;
    const int height = book.view.size.height;
    int rows = std::min(requested, std::max(book.size.height - (origin.row + height), 0));
    if (rows <= 0) return 0;
    book.make_view(origin + IntCoord{rows, 0, 0});
    GameMapInitialLogic::randomSetColor(logic);
    // With an old origin row of 9 and a height of 9, rows from 18 on are new, and only their cells
    // are queued for matching.
    const int firstNewRow = origin.row + height;
    for (GameItemData* cell : book.view.items) {
        if (cell && cell->coord.row >= firstNewRow) logic->matchCheckQueue.push_back(cell->coord);
    }
    return rows;
}
