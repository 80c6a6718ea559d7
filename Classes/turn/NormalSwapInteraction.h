#pragma once

#include "resolve/SwapItemInfo.h"
#include "turn/BaseInteraction.h"

// The plain move: a drag from a piece into a neighbouring cell, and the move hint.
class NormalSwapInteraction : public BaseInteraction {
public:
    static constexpr float SUGGEST_INTERVAL = 8.5f;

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

private:
    IntCoord cellAt(const eng::Vec2& world) const;
    void queueSwap(int type, float frames, const std::array<IntCoord, 2>& pair);
    void completeSwap(const std::array<IntCoord, 2>& pair);
};
