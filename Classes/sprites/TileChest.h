#pragma once

#include <string>

#include "sprites/TileSprite.h"

// The sprite of a chest of grades 1 to 4. While closed it can hold the cell's item and furball
// on its skeleton's slot; it lets them out once, when it opens.
class TileChest : public TileSprite {
public:
    int getLevel() const override;
    // For the broken state, the skeleton's "close" event: whether the chest reports when it opens.
    skel::EventData* findEventData(int state) const override;
    // Puts what the slot holds back into the request's cell, once per sprite.
    void _pullSlot(const Animation& request);
    bool isSlotPulled() const { return slotPulled; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void playBroken();
    void onEvent(const std::string& name);

    bool slotPulled = false;
};
