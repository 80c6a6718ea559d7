#pragma once

#include <vector>

#include "resolve/TargetLogic.h"
#include "turn/BaseInteraction.h"

class TileSprite;

// The aim of the boosters that strike one cell: the player touches a cell the
// blow can reach and the booster is applied there. While the player is idle
// it hints a cell whose blow finishes the level when few moves remain, or a
// special piece that no swap reaches but whose blow helps a goal. The cross,
// wrap and colour aims change the usable cells, the highlight and the hints.
class HammerInteraction : public BaseInteraction {
public:
    // The finishing hint waits until this few moves remain.
    static constexpr int FINISHING_MOVES = 4;

    HammerInteraction() = default;
    ~HammerInteraction() override;

    void onEnter() override;
    bool onTouchBegan(const eng::Vec2& world) override;
    bool hasSuggest(InteractionSuggestType type) override;
    void showSuggest() override;
    void hideSuggest() override;
    bool needSuggestGrouper(InteractionSuggestType type) override;
    bool isUseEnabled(const std::vector<IntCoord>& cells) override;
    void initialize() override;
    void updateEffect() override;
    // A special piece no swap reaches whose blow reaches a goal; never twice for one piece.
    virtual void addSpecialSuggest();

    // The finishing hint may still be given (once per level).
    bool targetHintOnce = true;
    // The hint marker on show, held until it is hidden.
    TileSprite* hintSprite = nullptr;

protected:
    // The cells highlighted with an aim at s.
    virtual std::vector<IntCoord> highlightAround(const IntCoord& s) const;
    // Hints at the cells whose blow finishes every goal.
    virtual void addFinishingSuggest(TargetLogic::Grouper& goals);
    // Keeps one finishing hint at random, and gives no other for the rest of the level.
    void keepOneFinishingHint();
    bool finishes(const TargetLogic::Grouper& goals, TargetLogic::Coverer& blow) const;
    TargetLogic::Coverer blowFrom(GameItemData* item) const;

private:
    bool finishingHintDue(const TargetLogic::Grouper& goals) const;
    void removeHintSprite();
};
