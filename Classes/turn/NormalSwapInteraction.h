#pragma once

#include "board/GameItemActionType.h"
#include "resolve/SwapItemInfo.h"
#include "resolve/TargetLogic.h"
#include "turn/BaseInteraction.h"

class GameBoardActionDataSet;

// The plain move: a drag from a piece into a neighbouring cell, and the move hint.
class NormalSwapInteraction : public BaseInteraction {
public:
    static constexpr float SUGGEST_INTERVAL = 8.5f;
    static constexpr float TOUCH_SCALE = 1.2f;

    NormalSwapInteraction();

    bool onTouchBegan(const eng::Vec2& world) override;
    void onTouchMoved(const eng::Vec2& world) override;
    void onTouchEnded(const eng::Vec2& world) override;
    bool hasSuggest(InteractionSuggestType type) override;
    void showSuggest() override;
    void hideSuggest() override;
    bool needSuggestGrouper(InteractionSuggestType type) override { return type == 2; }
    void onUse(const std::vector<IntCoord>& cells) override;

    void swapAfterAction(bool accepted, SwapItemResultType result, const SwapItemInfo& info);
    void swapBoardView(const std::array<IntCoord, 2>& pair);
    // The touch feedback on the piece of the first selected cell.
    void runAnimalTouchAction(float scale, bool immediately);
    // A touched ingredient answers with its little jump.
    void runRabbitTouchAction(const IntCoord& c);
    void addSwapAction(GameBoardActionDataSet* record);

private:
    // A random swap that moves one of the grouped goal items into a match.
    bool pickTargetSwap(const TargetLogic::Grouper& goals, SwapItemInfo& chosen);
    void queueSwap(GameItemActionType type, float frames, const std::array<IntCoord, 2>& pair);
    void completeSwap(const std::array<IntCoord, 2>& pair);
};
