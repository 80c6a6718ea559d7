#pragma once

#include "sprites/TileSprite.h"

// The rabbit hat under the bottom row that takes the ingredients in. Its look for an ingredient
// follows the first value of the cell the request names.
class TileRabbitHat : public TileSprite {
public:
    static const char* const SOUND;

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    // "collect_01" for a cell whose first value is not 0, else "collect_02" (also off the page).
    static std::string collectLook(const Animation& request);
};
