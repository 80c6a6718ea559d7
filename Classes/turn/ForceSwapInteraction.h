#pragma once

#include <vector>

#include "turn/BaseInteraction.h"

// The forced swap's aim: the player touches a piece and drags it onto a
// neighbouring piece; the booster then exchanges the two whether or not they
// match. While one piece is chosen its swappable neighbours are highlighted.
class ForceSwapInteraction : public BaseInteraction {
public:
    void onEnter() override;
    bool onTouchBegan(const eng::Vec2& world) override;
    void onTouchMoved(const eng::Vec2& world) override;
    void onTouchEnded(const eng::Vec2& world) override;
    // Two swappable pieces side by side; no cell at all may always be chosen.
    bool isUseEnabled(const std::vector<IntCoord>& cells) override;
    void updateEffect() override;
};
