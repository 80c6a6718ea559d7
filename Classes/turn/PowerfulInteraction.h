#pragma once

#include <vector>

#include "turn/BaseInteraction.h"

class TileSprite;

// The powerful booster's aim: a plain piece that it repaints in the colour
// its neighbourhood needs most. Its hint is the piece whose repainting makes
// the strongest match, previewed by the neighbours sliding onto it and the
// special piece that match would make.
class PowerfulInteraction : public BaseInteraction {
public:
    // Each leg of the preview: the slide in, the pause, the slide back.
    static constexpr float PREVIEW_STEP = 0.3f;

    void onEnter() override;
    bool onTouchBegan(const eng::Vec2& world) override { return aimAt(world); }
    bool hasSuggest(InteractionSuggestType type) override;
    void showSuggest() override;
    void hideSuggest() override;
    // A swappable plain piece without a locker, chest, dandelion or crystal bottle; no cell at all is fine.
    bool isUseEnabled(const std::vector<IntCoord>& cells) override;
    void updateEffect() override { showAimWith({}); }
    void onUse(const std::vector<IntCoord>& cells) override;

    // What the hint's fly-in calls when it lands: nothing once the hint is hidden.
    void preview();

    bool hintShown = true;
    // The cells whose piece sprites the preview has hidden.
    std::vector<IntCoord> hiddenCells;

private:
    // The neighbours of the hint's cell that slide onto it; the first one's legs act.
    void slideOnto(const Property& hint, const std::vector<IntCoord>& matched);
    void runLegs(TileSprite* clone, const IntCoord& to, bool acts);
};
