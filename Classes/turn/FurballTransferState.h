#pragma once

#include <set>
#include <vector>

#include "turn/BaseStableState.h"

class GameItemData;

// Moves the furballs to neighbouring cells.
class FurballTransferState : public BaseStableState {
public:
    // One furball that may hop this turn.
    struct FurballTransferData {
        GameItemData* item = nullptr;  // null once it has hopped
        std::vector<GameItemData*> targets;
    };
    using Entries = std::vector<FurballTransferData>;
    using FreeCells = std::set<GameItemData*>;

    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();

    void allFurballs(Entries& entries, FreeCells& free);
    void possibleItems(FurballTransferData& entry);
    int moveOnlyOneSide(Entries& entries, FreeCells& free);
    int moveOnlyOneFreeSide(Entries& entries, FreeCells& free);
    int moveRandomSide(Entries& entries, FreeCells& free);
    void checkFurballs(Entries& entries, FreeCells& free);
    void moveFurball(GameItemData* from, GameItemData* to);

private:
    // The target an entry hops to in a stage, or null for none.
    using Choice = GameItemData* (FurballTransferState::*)(const FurballTransferData&, const FreeCells&);

    int runStage(Entries& entries, FreeCells& free, Choice choose);
    GameItemData* onlySide(const FurballTransferData& entry, const FreeCells& free);
    GameItemData* onlyFreeSide(const FurballTransferData& entry, const FreeCells& free);
    GameItemData* randomSide(const FurballTransferData& entry, const FreeCells& free);
    static std::vector<GameItemData*> freeTargets(const FurballTransferData& entry, const FreeCells& free);
};
