#pragma once

#include <vector>

#include "turn/HammerInteraction.h"

// The colour booster's aim: a piece that can take the colour blast (a plain
// piece that is no bird, a butterfly, an explore power or a crystal),
// highlighted with every piece of its colour. It never hints.
class ColorInteraction : public HammerInteraction {
public:
    void initialize() override;
    bool hasSuggest(InteractionSuggestType type) override;
    bool isUseEnabled(const std::vector<IntCoord>& cells) override;

protected:
    std::vector<IntCoord> highlightAround(const IntCoord& s) const override;
};
