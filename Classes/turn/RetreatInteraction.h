#pragma once

#include <functional>
#include <vector>

#include "turn/BaseInteraction.h"

// The retreat booster's interaction. It may be chosen once a swap has left
// an undo snapshot. While it is offered (its hints on), it also watches the
// player's swaps: a weak swap made while a much stronger one stood elsewhere
// is held back, the stronger one is shown and the retreat is offered; taking
// the offer drops the weak swap, declining it lets the swap go on.
class RetreatInteraction : public BaseInteraction {
public:
    // A swap this strong or stronger is never questioned; elsewhere one this strong is worth the offer.
    static constexpr SwapItemResultType STRONG_SWAP = 13;

    bool onTouchBegan(const eng::Vec2& world) override { return tapToUse(world); }
    bool isUseEnabled(const std::vector<IntCoord>& cells) override;
    void updateEffect() override;
    bool onSwaped(SwapItemResultType result, const std::vector<IntCoord>& cells,
                  const std::function<void(bool)>& proceed) override;

private:
    void onChoice(GamePropsType chosen, const std::function<void(bool)>& proceed);
};
