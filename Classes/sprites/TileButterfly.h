#pragma once

#include "sprites/TileSprite.h"

// The butterfly (kind 23). Set off, it flies to the cell the rules picked for it (the record's
// second cell), turning along its curve, with its trail and an aim marker on the target, and
// completes on arrival. Which cell that is belongs to the rules (ButterflyAimLogic), so the
// flight only draws it; without a target it completes after the flight's time.
class TileButterfly : public TileSprite {
public:
    static constexpr int FLIGHT_ACTION_TAG = 23;

    // The rules' choice for a butterfly set off now; changes no cell.
    GameItemData* findAimItem(GameBoardLogic* logic);
    // The carried special of the record on skeleton slot "yuansu0<n>"; false when nothing went on.
    bool addAttach(GameBoardActionDataSet* action, int slot);
    // Slot 1, and for a line or column slot 2 as well; the last attach's answer.
    bool addAttach(GameBoardActionDataSet* action);
    eng::Node* getAimMarker() const { return aimMarker; }

    void update(float dt) override;

protected:
    void initialize() override;
    void updateSkin() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void playFlight(const Animation& front);
    void chooseBody(GameBoardActionDataSet* action);
    void arrive();

    eng::Node* aimMarker = nullptr;
    bool flying = false;
};
