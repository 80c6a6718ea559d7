#pragma once

#include <functional>

#include "sprites/TileSprite.h"

// The sprite of venom, which infects a neighbouring cell: the infection plays over the target.
class TilePoison : public TileSprite {
public:
    // The infection look of an active request over its second cell, on the sprite's parent just
    // above the sprite, which stays raised until the look ends; then next. False when the
    // sprite has no skeleton (nothing started).
    static bool spread(TileSprite* sprite, const Animation& request, const std::function<void()>& next);

protected:
    bool initSpine() override;
    void playAnimation() override;
};
