#pragma once

#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "turn/BaseStableState.h"

class GameBoardActionDataSet;
class GameItemData;

// Puts the boosters chosen before the level on the board: extra moves, and
// plain pieces turned into specials. Entered directly when the level applies
// them, with a callback for when it is done, and in every settled turn after
// a move, for what is left.
class PrevPropsState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the booster records and answers how many.
    int play();
    // Applies one unit of the booster; false, with its count kept, when it cannot.
    bool useProps(GamePropsType type, const std::vector<IntCoord>& cells);
    bool usePropsAddStep(int moves);
    // False when no plain piece is left.
    bool usePropsChangeAnimal(TileConst kind);

    // The plain pieces still free this run, taken from the back.
    std::vector<GameItemData*> animalCells;
    // The records of this run, in the order made, until they go on the main list.
    std::vector<GameBoardActionDataSet*> pendingActions;

private:
    // Hands on to the next state and runs the stored callback once.
    void handOver();
};
