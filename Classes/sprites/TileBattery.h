#pragma once

#include "sprites/TileSprite.h"

namespace eng {
class Label;
}

// The sprite of the battery: a counting bomb whose label counts the charges it still needs, the
// charges flying in from the cells that fed it; it goes off and starts again at the level's
// charge energy.
class TileBattery : public TileSprite {
public:
    static constexpr float LABEL_STEP = 0.1f;

    void setLevel(int n) override;
    int getCount() const { return property.params.empty() ? 0 : property.params[0]; }
    int getShownCount() const { return shownCount; }
    eng::Label* getCountLabel() const { return countLabel; }
    // The charge flying from the cell into the battery; nothing for no cell.
    void flyChargeParticle(GameBoardLogic* logic, const IntCoord& c);
    void update(float dt) override;

protected:
    void initialize() override;
    bool initLabel() override;
    void layout() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;

private:
    bool hasSlot() const;
    void lowerCount(int by);
    void playBomb();
    void playCharge(Animation& front);
    // The count a battery starts again with after going off.
    int energyOf(const GameBoardLogic* logic) const;

    int shownCount = 0;
    float countTimer = 0.0f;
    eng::Label* countLabel = nullptr;
};
