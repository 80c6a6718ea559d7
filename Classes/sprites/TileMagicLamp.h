#pragma once

#include <string>

#include "sprites/TileSprite.h"

// The sprite of a magic lamp (81 across, 82 down, 83 wrap): its level falls with each hit and
// is reset when it recovers.
class TileMagicLamp : public TileSprite {
public:
    int getLevel() const override { return property.params.empty() ? 0 : property.params[0]; }
    const std::string& getDirectionWord() const { return directionWord; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    // The look's name with the direction word and the numbers in place of "%s" and the "%d"s.
    std::string lookName(const char* pattern, int a, int b = 0) const;

    std::string directionWord;
};
