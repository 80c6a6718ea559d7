#pragma once

#include <vector>

#include "turn/HammerInteraction.h"

// The wrap booster's aim: any cell the hammer can hit, highlighted with the
// cells its blast reaches. It never hints.
class WrapInteraction : public HammerInteraction {
public:
    void initialize() override;
    bool hasSuggest(InteractionSuggestType type) override;

protected:
    std::vector<IntCoord> highlightAround(const IntCoord& s) const override;
};
