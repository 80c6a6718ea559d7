#pragma once

#include "sprites/TileSprite.h"

// A belt piece of a conveyor, one kind per direction (130 to 141), each with its own loops in the
// "belt" skeleton. Its show request plays the belt's move; without a skeleton it completes at once.
class TileConveyorFloor : public TileSprite {
public:
    bool isStandEnabled() const { return standEnabled; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    std::string named(const char* pattern) const;

    bool standEnabled = true;
};
