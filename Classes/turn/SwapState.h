#pragma once

#include <functional>

#include "board/GameItemActionType.h"
#include "turn/GameState.h"

class GameBoardActionDataSet;
class TileSprite;

// Plays the swap list: the exchange of a valid swap, and the bump and move
// back of an invalid one.
class SwapState final : public GameState {
public:
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // The view step for one record by itself.
    void runSwapActionView(GameBoardActionDataSet* record);
    // Whether the swap list's view step plays records of the type (the swap, the bump, the move back).
    static bool playsRecord(GameItemActionType type);
    // The exchange move of a valid swap.
    void runSwapItemAction(GameBoardActionDataSet* record);
    // Hands the sprites of the two cells over to each other's item views.
    void runSwapItemActionComplete(GameBoardActionDataSet* record);

private:
    // False when the step has taken the record out of its list.
    bool runSwapActionLogic(GameBoardActionDataSet* record);
    void moveSprites(GameBoardActionDataSet* record, float share, int frames);
    GameBoardView* currentView() const;
};
