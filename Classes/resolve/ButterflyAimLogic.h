#pragma once

#include <vector>

class GameBoardActionDataSet;
class GameBoardLogic;
class GameItemData;

// Where a set-off butterfly flies: one cell of the visible page, chosen by the
// level's goals, ingredients and a fixed order of obstacles. The choice, the
// reservation of the cell and the record's second cell are rules, so a
// butterfly breaks the same cell whether the board is drawn or not; only the
// flight is a look.
class ButterflyAimLogic {
public:
    // How long the flight takes, with or without a target.
    static constexpr float FLIGHT_TIME = 1.5f;

    // The target cell, or null when no cell of the visible page qualifies. It changes no cell,
    // but draws the order in which alike candidates are tried from the level's generator.
    static GameItemData* findAimItem(GameBoardLogic* logic);
    // Picks the target, reserves it (its aim count) and writes it into the record's second
    // cell; null, with the second cell left as it was, when there is none. The landing rule
    // frees the reservation. A record that already names a target keeps it, unreserved.
    static GameItemData* takeAim(GameBoardLogic* logic, GameBoardActionDataSet* record);

    // The candidates of the visible page in page order, and the ingredients beside them.
    static void collect(GameBoardLogic* logic, std::vector<GameItemData*>& candidates,
                        std::vector<GameItemData*>& ingredients);
    // Fisher-Yates from the front on a minimal-standard generator seeded from the level's
    // generator, so a replayed seed tries the candidates in the same order.
    static void shuffle(GameBoardLogic* logic, std::vector<GameItemData*>& cells);
};
