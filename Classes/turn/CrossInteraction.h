#pragma once

#include <vector>

#include "turn/HammerInteraction.h"

// The cross booster's aim: any cell the hammer can hit, highlighted with its
// row and column; its finishing hint is a cell whose row and column together
// finish every goal.
class CrossInteraction : public HammerInteraction {
public:
    void initialize() override;
    // Hints at the cell (a gold floor when asked) whose cross reaches every listed item.
    void checkForSuggest(const std::vector<GameItemData*>& items, const IntCoord& c, bool goldOnly);

protected:
    std::vector<IntCoord> highlightAround(const IntCoord& s) const override;
    void addFinishingSuggest(TargetLogic::Grouper& goals) override;
};
